/*
 * Answers questions about a form field that depend on its format: whether a value is valid, how
 * long its display form is, and what it looks like after conversion. Field and form properties
 * supply the type, decimal separator and base year, from which presentation settings are built.
 * Validity is found by running the format's own check in a throwaway context and reading its
 * return code and sink, so nothing reaches a real result or log. Conversion goes through that same
 * check first and throws if it fails.
 */
#include "rules/meta/FeldWertPruefung.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>

#include "rules/meta/FormalCheckContext.h"
#include "rules/payload/DatenImpl.h"
#include "rules/payload/ErgebnisFacade.h"
#include "rules/payload/LoggerImpl.h"
#include "rules/runtime/DarstellungsEinstellungen.h"
#include "rules/runtime/FormalUngueltigException.h"
#include "rules/runtime/FormatDefinitionDatum.h"
#include "rules/runtime/FormatDefinitionDatumBereich.h"
#include "rules/runtime/FormatDefinitionString.h"
#include "rules/runtime/IMetaEntity.h"
#include "rules/runtime/RtExternalIdentifier.h"
#include "rules/runtime/RuntimeConstants.h"
#include "rules/runtime/Utf8CodePoints.h"
#include "rules/runtime/ValidationLogger.h"

namespace quarinrules_54_0 {

namespace {

// The settings hand out this text for a true or false value that was not given, so it is compared
// as a string and not as a null pointer.
const std::string kNull = "null";

// Settings made from no presentation information depend on the separator and the base year only: made once
// per thread for each pair.
const DarstellungsEinstellungen& plainSettings(char separator, int basisJahr) {
    thread_local std::map<std::pair<char, int>, std::unique_ptr<const DarstellungsEinstellungen>> made;
    // operator[] inserts a null pointer for a new pair. If construction below throws, the entry
    // stays null and the next call tries again.
    std::unique_ptr<const DarstellungsEinstellungen>& entry = made[{separator, basisJahr}];
    if (!entry) {
        entry = std::make_unique<const DarstellungsEinstellungen>(separator, DarstellungsInformation(),
                                                                  basisJahr);
    }
    return *entry;
}

// A text shorter than the prefix compares unequal and gives false. "Datum" also matches
// "DatumBereich", and "Ja" also matches "JaNein".
bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Make a new one for each check, so that the sink holds only that check's reports. silent has to
// stay declared before logger, which is initialised with its address.
struct Wegwerfkontext {
    ErgebnisFacade sink;
    LoggerImpl silent;
    ValidationLogger logger{&silent};
    DatenImpl daten;
};

// Runs the format's check on the value in a context of its own; the sink keeps what it reported.
int checkAlone(const IFormatDefinition& format, const IMetaDataValidierung* view, const std::string& value,
               const RtExternalIdentifier& identifier, const DarstellungsEinstellungen& settings,
               IDefdatenSteuernummer* defdaten, Wegwerfkontext& umgebung) {
    FormalCheckContext context(value, identifier, &umgebung.sink, false, settings, defdaten, &umgebung.logger,
                               &umgebung.daten);
    // The callers treat 1 as invalid and any other code as acceptable.
    return format.check(context, view);
}

}  // namespace

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so a property
// that is absent or not a string reads as empty text.
std::string FeldWertPruefung::textProperty(const std::string& key) const {
    const boost::any& value = field_.getWert(key);
    const auto* text = boost::any_cast<std::string>(&value);
    return text == nullptr ? std::string() : *text;
}

std::string FeldWertPruefung::feldtyp() const { return textProperty(KEY_Feldtyp); }

// The property may be a char or a string. Of a string only the first character counts; an empty
// string or another type falls back to the comma.
char FeldWertPruefung::dezimalTrenner() const {
    const boost::any& value = form_.getWert(KEY_Dezimaltrenner);
    if (const auto* c = boost::any_cast<char>(&value)) {
        return *c;
    }
    if (const auto* text = boost::any_cast<std::string>(&value); text != nullptr && !text->empty()) {
        return (*text)[0];
    }
    return ',';
}

// The default 2000 applies only when the property is not a string. Text goes through atoi, so
// "2021" gives 2021 and text without leading digits gives 0.
int FeldWertPruefung::getBasisJahr() const {
    const boost::any& vz = form_.getWert(KEY_VZ);
    if (const auto* text = boost::any_cast<std::string>(&vz)) {
        return std::atoi(text->c_str());
    }
    return 2000;
}

// The caller owns the result. A null display means the same as empty presentation information.
std::unique_ptr<DarstellungsEinstellungen> FeldWertPruefung::createDarstellungsEinstellungen(
    const DarstellungsInformation* display) const {
    return std::make_unique<DarstellungsEinstellungen>(
        dezimalTrenner(), display != nullptr ? *display : DarstellungsInformation(), getBasisJahr());
}

// An empty result means no complaint: there is no format, the check did not return 1, or it
// reported nothing. Of several reports only the first text is returned.
std::string FeldWertPruefung::getFormalFehlertext(const std::string& value,
                                                  const DarstellungsEinstellungen& settings,
                                                  IDefdatenSteuernummer* defdaten) const {
    if (format_ == nullptr) {
        return std::string();
    }
    Wegwerfkontext umgebung;
    const RtExternalIdentifier identifier(field_.getName(), std::vector<int>{1, 1}, -2);
    if (checkAlone(*format_, view_, value, identifier, settings, defdaten, umgebung) != 1) {
        return std::string();
    }
    const auto entries = umgebung.sink.getEintraege();
    return entries.empty() ? std::string() : entries.front().text;
}

// Tells whether getWertParams() works out an answer itself or would merely pass on the stored
// property, so both conditions must change together. It is also true for calls that method
// rejects, such as a length key with two parameters, so that the caller gets the exception.
bool FeldWertPruefung::answers(const std::string& key, const std::vector<boost::any>& params) const {
    if (key == KEY_Validierung) {
        return true;
    }
    if (key == KEY_MaxLaenge || key == KEY_MinLaenge) {
        const std::string typ = feldtyp();
        return params.size() > 1 ||
               (params.size() == 1 && (startsWith(typ, "Datum") || startsWith(typ, "Ja")));
    }
    return false;
}

boost::any FeldWertPruefung::getWertParams(const std::string& key,
                                           const std::vector<boost::any>& params) const {
    if (key == KEY_Validierung) {
        if (params.empty()) {
            throw std::runtime_error(
                "Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
        }
        IDefdatenSteuernummer* defdaten = nullptr;
        if (params.size() >= 2) {
            // The any must hold exactly a pointer to const, otherwise any_cast throws. The const
            // is cast away because the check context takes a non-const pointer. A null pointer
            // passed here counts as not given.
            defdaten =
                const_cast<IDefdatenSteuernummer*>(boost::any_cast<const IDefdatenSteuernummer*>(params[1]));
        }
        const std::string value = boost::any_cast<std::string>(params[0]);
        const std::string typ = feldtyp();
        // These types are not checked without the tax number data. The test precedes the one for a
        // missing format, so the answer is "unchecked" even then.
        if (defdaten == nullptr &&
            (typ == FELDTYP_Steuernummer || typ == FELDTYP_Laenderkuerzel ||
             typ == FELDTYP_Bundesfinanzamtsnummer || typ == FELDTYP_Bundessteuernummer)) {
            return ValidTypeUngeprueft;
        }
        if (format_ == nullptr) {
            return true;
        }
        const std::string pfad = textProperty(KEY_PfadName);
        const DarstellungsEinstellungen settings(dezimalTrenner(), DarstellungsInformation(), getBasisJahr());
        Wegwerfkontext umgebung;
        const RtExternalIdentifier identifier(pfad, std::vector<int>{1, 1}, 1);
        // The sink's text is not used; the exception names just the value and the path. Use
        // getFormalFehlertext() where the reason is wanted.
        if (checkAlone(*format_, view_, value, identifier, settings, defdaten, umgebung) == 1) {
            throw std::runtime_error("Der Wert '" + value + "' ist fuer das Feld '" + pfad +
                                     "' nicht gueltig.");
        }
        return true;
    }
    if (key == KEY_MaxLaenge || key == KEY_MinLaenge) {
        if (params.size() > 1) {
            throw std::runtime_error(
                "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
        }
        const std::string typ = feldtyp();
        // A single parameter for another type is ignored and the stored length is returned below.
        // For a date or yes/no type it must be a DarstellungsInformation.
        if (params.size() == 1 && (startsWith(typ, "Datum") || startsWith(typ, "Ja"))) {
            const auto* display = boost::any_cast<DarstellungsInformation>(&params[0]);
            if (display == nullptr) {
                throw std::runtime_error(
                    "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
            }
            return getDarstellungsLaenge(*display, key);
        }
    }
    return field_.getWert(key);
}

// For the yes/no types the key picks the longer or shorter text; for dates it picks the display
// length (maximum) or the internal length (minimum).
int FeldWertPruefung::getDarstellungsLaenge(const DarstellungsInformation& display,
                                            const std::string& key) const {
    const auto settings = createDarstellungsEinstellungen(&display);
    const bool max = key == KEY_MaxLaenge;
    const std::string typ = feldtyp();
    if (typ == "Ja") {
        // This type has one text, so minimum and maximum agree once a display text is given.
        // Otherwise the stored property is used, which must hold an int.
        if (settings->getWertWahr() == kNull) {
            return boost::any_cast<int>(field_.getWert(key));
        }
        return static_cast<int>(utf8Length(settings->getWertWahr()));
    }
    if (typ == "JaNein") {
        // Each text falls back to the field's own property separately. With "Yes" from the display
        // and "Nein" from the field, the maximum is 4 and the minimum 3.
        const std::string wahr =
            settings->getWertWahr() != kNull ? settings->getWertWahr() : textProperty(KEY_WertWahr);
        const std::string falsch =
            settings->getWertFalsch() != kNull ? settings->getWertFalsch() : textProperty(KEY_WertFalsch);
        const int a = static_cast<int>(utf8Length(wahr));
        const int b = static_cast<int>(utf8Length(falsch));
        return max ? std::max(a, b) : std::min(a, b);
    }
    if (typ == "DatumBereich") {
        // The cast gives null for a missing format or one of another class; pattern and separator
        // are then passed as empty strings.
        const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(format_);
        const std::string muster = bereich != nullptr ? bereich->getDatumsmuster() : std::string();
        const std::string trenner = bereich != nullptr ? bereich->getBereichTrenner() : std::string();
        return max ? settings->getDatumBereichLaenge(muster, trenner)
                   : settings->getInternDatumBereichLaenge(muster, trenner);
    }
    // Any type not handled above is treated as a plain date, so a new type starting with "Datum"
    // or "Ja" needs its own branch before this.
    const auto* datum = dynamic_cast<const FormatDefinitionDatum*>(format_);
    const std::string muster = datum != nullptr ? datum->getDatumsmuster() : std::string();
    return max ? settings->getDatumLaenge(muster) : settings->getInternDatumLaenge(muster);
}

// With toDarstellung the value comes in internal form and leaves in display form, otherwise the
// reverse. Throws FormalUngueltigException if the incoming value fails the formal check.
std::string FeldWertPruefung::convertFromDarstellung(const std::string& value,
                                                     const DarstellungsInformation* display,
                                                     bool toDarstellung,
                                                     IDefdatenSteuernummer* defdaten) const {
    const auto* string = dynamic_cast<const FormatDefinitionString*>(format_);
    // Without a format, or with a string format that skips the check, the value is returned
    // unchanged and unchecked.
    if (format_ == nullptr || (string != nullptr && string->skipsFormalCheck())) {
        return value;
    }
    const char separator = dezimalTrenner();
    const int basisJahr = getBasisJahr();
    // Owns settings built for this call. It must outlive the reference below, which points either
    // into it or into the per-thread cache.
    std::unique_ptr<DarstellungsEinstellungen> given;
    if (display != nullptr && !display->isEmpty()) {
        given = createDarstellungsEinstellungen(display);
    }
    const DarstellungsEinstellungen& settings = given ? *given : plainSettings(separator, basisJahr);
    std::string kept;
    std::string fehler;
    if (toDarstellung) {
        // The incoming value is internal, so it is checked under plain settings; the given ones
        // describe the form it is about to get.
        fehler = getFormalFehlertext(value, plainSettings(separator, basisJahr), defdaten);
    } else {
        if (feldtyp() == FELDTYP_Steuernummer) {
            // Tax numbers are converted before the check, so an exception from the conversion
            // comes ahead of the formal error. The result is kept and returned below, which spares
            // a second conversion.
            kept = format_->convert(value, settings, false, defdaten);
        }
        fehler = getFormalFehlertext(value, settings, defdaten);
    }
    if (!fehler.empty()) {
        throw FormalUngueltigException(
            "Der Wert '" + value +
            "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + fehler);
    }
    if (!kept.empty()) {
        return kept;
    }
    return format_->convert(value, settings, toDarstellung, defdaten);
}

}  // namespace quarinrules_54_0
