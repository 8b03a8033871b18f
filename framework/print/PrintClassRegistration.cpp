/*
 * Fills an object factory with the classes that print templates ask for by name, from tables that
 * pair a name with a register function. The value-form path runs in three steps, first the
 * attendants, then one preparation class chosen by Datenart, then the conditions, and it stops
 * after the first step when the Datenart is unknown. The change-notice paths share one table and
 * differ in the class they put under the watermark condition's name. Separately, a field order is
 * registered through an allocator that carries the form's meta model, in which positions are
 * looked up on request.
 */
#include "print/PrintClassRegistration.h"

#include "plugin/shell/HostLoggerAccess.h"
#include "print/IterationAttendants.h"
#include "print/Preparations.h"
#include "print/PrintConditions.h"
#include "print/PublisherAttendants.h"
#include "print2/FeldReihenfolge.h"
#include "rules/runtime/IMetaEntity.h"
#include "rules/runtime/IMetaFeld.h"

#include <boost/any.hpp>

#include <stdexcept>

namespace nubo::print2 {
namespace {

constexpr int INTERNER_FEHLER = 610001032;

// The value-form print before the preparation class.
const std::vector<PrintClassEntry>& valueFormAttendants() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid and nothing depends on the initialisation order of other source files.
    static const std::vector<PrintClassEntry> entries{
        {"ErklIteratorAttendant", &registerClassUnder<ErklIteratorAttendant>},
        {"PropertyPublisherAttendant", &registerClassUnder<PropertyPublisherAttendant>},
    };
    return entries;
}

// The preparation class by the form's Datenart, always under the one name of the value-form templates.
struct Preparation {
    const char* datenart;
    // Points to an instantiation of registerClassUnder, which lets the table pick a class at run
    // time although the class is a template argument.
    void (*registerUnder)(ObjectFactory& factory, const std::string& name);
};
const char* const kPreparationName = "GrundsteuerwertVorbereitung";
const std::vector<Preparation>& valueFormPreparations() {
    static const std::vector<Preparation> entries{
        {"Grundsteuerwert", &registerClassUnder<nubo::grundsteuer::GrundsteuerwertVorbereitung>},
        {"GrundsteuerBW", &registerClassUnder<nubo::grundsteuer::GrundsteuerBWVorbereitung>},
        {"GrundsteuerBY", &registerClassUnder<nubo::grundsteuer::GrundsteuerBYVorbereitung>},
        {"GrundsteuerNI", &registerClassUnder<nubo::grundsteuer::GrundsteuerNIVorbereitung>},
        {"GrundsteuerHH", &registerClassUnder<nubo::grundsteuer::GrundsteuerHHVorbereitung>},
        {"GrundsteuerHE", &registerClassUnder<nubo::grundsteuer::GrundsteuerHEVorbereitung>},
    };
    return entries;
}

// The value-form print after the preparation class.
const std::vector<PrintClassEntry>& valueFormConditions() {
    static const std::vector<PrintClassEntry> entries{
        {"Bedingung_nichtFuerFABestimmt", &registerClassUnder<Bedingung_nichtFuerFABestimmt>},
        {"Bedingung_istVorschau", &registerClassUnder<Bedingung_istVorschau>},
        {"Bedingung_hatKennzahl_istSachbereichswechsel",
         &registerClassUnder<Bedingung_hatKennzahl_istSachbereichswechsel>},
        {"Bedingung_hatKennzahl_keinSachbereichswechsel",
         &registerClassUnder<Bedingung_hatKennzahl_keinSachbereichswechsel>},
        {"Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel",
         &registerClassUnder<Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>},
        {"Bedingung_hatUSB", &registerClassUnder<Bedingung_hatUSB>},
        {"Bedingung_hatUSB_hatKennzahl", &registerClassUnder<Bedingung_hatUSB_hatKennzahl>},
        {"Bedingung_hatMZI_1", &registerClassUnder<Bedingung_hatMZI_1>},
        {"Bedingung_hatMZI_1_istSachbereichswechsel",
         &registerClassUnder<Bedingung_hatMZI_1_istSachbereichswechsel>},
        {"Bedingung_mitSendAuthVersendet", &registerClassUnder<Bedingung_mitSendAuthVersendet>},
        {"Bedingung_hatHilfsspalte", &registerClassUnder<Bedingung_hatHilfsspalte>},
        {"Bedingung_hatKennzahl", &registerClassUnder<Bedingung_hatKennzahl>},
        {"Bedingung_istFZDoderKEeU", &registerClassUnder<Bedingung_istFZDoderKEeU>},
        {"BlockVariableAttendant", &registerClassUnder<BlockVariableAttendant>},
    };
    return entries;
}

// Leaves out Bedingung_nichtFuerFABestimmt because printing and writing need different classes
// under that name; their register functions add it themselves before this set.
const std::vector<PrintClassEntry>& changeNoticeSet() {
    static const std::vector<PrintClassEntry> entries{
        {"GrundsteuerAendAZVorbereitung",
         &registerClassUnder<nubo::grundsteuer::GrundsteuerAendAZVorbereitung>},
        {"BasicIteratorAttendant", &registerClassUnder<BasicIteratorAttendant>},
        {"PropertyPublisherAttendant", &registerClassUnder<PropertyPublisherAttendant>},
        {"Bedingung_istVorschau", &registerClassUnder<Bedingung_istVorschau>},
        {"Bedingung_istFZDoderKEeU", &registerClassUnder<Bedingung_istFZDoderKEeU>},
        {"BlockVariableAttendant", &registerClassUnder<BlockVariableAttendant>},
    };
    return entries;
}

// The watermark condition of the change notice's print, and the one of its embedded PDFs
// (Bedingung_istFalse).
const PrintClassEntry kNichtFuerFABestimmt{"Bedingung_nichtFuerFABestimmt",
                                           &registerClassUnder<Bedingung_nichtFuerFABestimmt>};
const PrintClassEntry kNieFuerFABestimmt{"Bedingung_nichtFuerFABestimmt",
                                         &registerClassUnder<Bedingung_istFalse>};

// A field's position is its number in the form's field table.
class MetaFeldReihenfolge final : public FeldReihenfolge {
public:
    explicit MetaFeldReihenfolge(const quarinrules_54_0::IMetaDatenartVZApp* meta) : meta_(meta) {}
    // Gives -1 for a path without a usable number: an answer that holds no field pointer, a null
    // pointer, a number that is not an int, or a lookup that throws one of the two caught
    // exception types. Other exceptions pass through to the caller.
    int getPosition(const std::string& pfadName) const override {
        try {
            const boost::any answer = meta_->getWertParams("MetaFeld", {boost::any(pfadName)});
            const quarinrules_54_0::IMetaFeld* feld = nullptr;
            // any_cast matches the stored type exactly, so a const and a non-const field pointer
            // need separate tries. The pointer form of the cast gives null on a mismatch instead
            // of throwing.
            if (const auto* f = boost::any_cast<const quarinrules_54_0::IMetaFeld*>(&answer))
                feld = *f;
            else if (const auto* g = boost::any_cast<quarinrules_54_0::IMetaFeld*>(&answer))
                feld = *g;
            if (!feld)
                return -1;
            // A stored int 17 gives position 17; a number stored as another type, even long or a
            // string, gives null here and so -1.
            const int* nummer = boost::any_cast<int>(&feld->getWert("Validierung"));
            return nummer ? *nummer : -1;
        } catch (const std::runtime_error&) {
        } catch (const std::invalid_argument&) {
        }
        return -1;
    }

private:
    const quarinrules_54_0::IMetaDatenartVZApp* meta_;
};

// Carries the meta pointer to each object it creates, so they all read the same model, which has
// to outlive them.
class FeldReihenfolgeAllocator final : public ObjectAllocatorBase {
public:
    explicit FeldReihenfolgeAllocator(const quarinrules_54_0::IMetaDatenartVZApp* meta) : meta_(meta) {}
    BaseObject* create() override { return new MetaFeldReihenfolge(meta_); }

private:
    const quarinrules_54_0::IMetaDatenartVZApp* meta_;
};

}  // namespace

void registerAll(ObjectFactory& factory, const std::vector<PrintClassEntry>& entries) {
    for (const PrintClassEntry& entry : entries)
        if (entry.registerUnder)
            entry.registerUnder(factory, entry.name);
}

// For "GrundsteuerHE" the factory gets the two attendants, then GrundsteuerHEVorbereitung under
// the name in kPreparationName, then the conditions, and the result is 0. The comparison is exact:
// "grundsteuerHE" matches no entry and ends with the error code.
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

// The factory receives a raw pointer to a new allocator, which holds the meta pointer without
// owning it. The null check here is what lets MetaFeldReihenfolge use its pointer without a check
// of its own.
void registerFeldReihenfolge(ObjectFactory& factory, const quarinrules_54_0::IMetaDatenartVZApp* meta) {
    if (meta)
        factory.registerAllocator(FeldReihenfolge::getRegisteredName(), new FeldReihenfolgeAllocator(meta));
}

}  // namespace nubo::print2
