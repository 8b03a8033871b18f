#include "print/PrintClassRegistration.h"

#include "plugin/shell/HostLoggerAccess.h"

namespace nubo::print2 {
namespace {

constexpr int INTERNER_FEHLER = 610001032;

// The value-form print before the preparation class.
const std::vector<PrintClassEntry>& valueFormAttendants() {
    static const std::vector<PrintClassEntry> entries{
        {"ErklIteratorAttendant", nullptr},
        {"PropertyPublisherAttendant", nullptr},
    };
    return entries;
}

// The preparation class by the form's Datenart, always under the one name of the value-form templates.
struct Preparation {
    const char* datenart;
    void (*registerUnder)(ObjectFactory& factory, const std::string& name);
};
const char* const kPreparationName = "GrundsteuerwertVorbereitung";
const std::vector<Preparation>& valueFormPreparations() {
    static const std::vector<Preparation> entries{
        {"Grundsteuerwert", nullptr},  // GrundsteuerwertVorbereitung
        {"GrundsteuerBW", nullptr},    // GrundsteuerBWVorbereitung
        {"GrundsteuerBY", nullptr},    // GrundsteuerBYVorbereitung
        {"GrundsteuerNI", nullptr},    // GrundsteuerNIVorbereitung
        {"GrundsteuerHH", nullptr},    // GrundsteuerHHVorbereitung
        {"GrundsteuerHE", nullptr},    // GrundsteuerHEVorbereitung
    };
    return entries;
}

// The value-form print after the preparation class.
const std::vector<PrintClassEntry>& valueFormConditions() {
    static const std::vector<PrintClassEntry> entries{
        {"Bedingung_nichtFuerFABestimmt", nullptr},
        {"Bedingung_istVorschau", nullptr},
        {"Bedingung_hatKennzahl_istSachbereichswechsel", nullptr},
        {"Bedingung_hatKennzahl_keinSachbereichswechsel", nullptr},
        {"Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel", nullptr},
        {"Bedingung_hatUSB", nullptr},
        {"Bedingung_hatUSB_hatKennzahl", nullptr},
        {"Bedingung_hatMZI_1", nullptr},
        {"Bedingung_hatMZI_1_istSachbereichswechsel", nullptr},
        {"Bedingung_mitSendAuthVersendet", nullptr},
        {"Bedingung_hatHilfsspalte", nullptr},
        {"Bedingung_hatKennzahl", nullptr},
        {"Bedingung_istFZDoderKEeU", nullptr},
        {"BlockVariableAttendant", nullptr},
    };
    return entries;
}

const std::vector<PrintClassEntry>& changeNoticeSet() {
    static const std::vector<PrintClassEntry> entries{
        {"GrundsteuerAendAZVorbereitung", nullptr}, {"BasicIteratorAttendant", nullptr},
        {"PropertyPublisherAttendant", nullptr},    {"Bedingung_istVorschau", nullptr},
        {"Bedingung_istFZDoderKEeU", nullptr},      {"BlockVariableAttendant", nullptr},
    };
    return entries;
}

// The watermark condition of the change notice's print, and the one of its embedded PDFs
// (Bedingung_istFalse).
const PrintClassEntry kNichtFuerFABestimmt{"Bedingung_nichtFuerFABestimmt", nullptr};
const PrintClassEntry kNieFuerFABestimmt{"Bedingung_nichtFuerFABestimmt", nullptr};

}  // namespace

void registerAll(ObjectFactory& factory, const std::vector<PrintClassEntry>& entries) {
    for (const PrintClassEntry& entry : entries)
        if (entry.registerUnder)
            entry.registerUnder(factory, entry.name);
}

int registerValueFormClasses(ObjectFactory& factory, const std::string& datenart) {
    registerAll(factory, valueFormAttendants());
    const Preparation* preparation = nullptr;
    for (const Preparation& p : valueFormPreparations())
        if (datenart == p.datenart)
            preparation = &p;
    if (!preparation) {
        nubo::jux2::logLine(4, "Unerwartete Datenart: " + datenart);
        return INTERNER_FEHLER;
    }
    if (preparation->registerUnder)
        preparation->registerUnder(factory, kPreparationName);
    registerAll(factory, valueFormConditions());
    return 0;
}

ObjectFactory& registerChangeNoticeClasses(ObjectFactory& factory) {
    registerAll(factory, changeNoticeSet());
    return factory;
}

void registerChangeNoticePrintClasses(ObjectFactory& factory) {
    registerAll(factory, {kNichtFuerFABestimmt});
    registerChangeNoticeClasses(factory);
}

void registerChangeNoticeWriteClasses(ObjectFactory& factory) {
    registerAll(factory, {kNieFuerFABestimmt});
    registerChangeNoticeClasses(factory);
}

}  // namespace nubo::print2
