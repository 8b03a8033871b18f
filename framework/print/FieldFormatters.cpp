/*
 * Turns the stored value of a form field into the text that is printed and, when the caller passes
 * a kennzahl string, into a second text that may differ from the first. FormatterRegistry maps a
 * format name to a shared formatter. Its format() takes value and layout from the field, and year,
 * variables and print data from the FieldContext. The formatters shown here write nothing back to
 * that context. Where a conversion is impossible, the stored value is printed as it is.
 */
#include "print/FieldFormatters.h"

#include "nuboapi/IPrintDaten.h"
#include "nuboapi/PrintContext.h"
#include "plugin/pipeline/DefdatenSteuernummerImpl.h"
#include "print/PrintLog.h"
#include "print/PrintVariables.h"
#include "print2/DataField.h"
#include "print2/FormatState.h"
#include "util/CharacterSet.h"
#include "util/GermanNumberText.h"
#include "util/Punycode.h"
#include "util/StringUtils.h"
#include "util/Utf8Text.h"

namespace nubo::print2::businesslogic::formatter {
namespace {

using nubo::util::replaceAll;

// A variable of the scope as text; empty when the scope or the variable is missing.
std::string variable(const FieldContext& context, FormatState::variable_scope_t scope,
                     const std::string& name) {
    BaseIntrusivePtr<FormatStateVariables> store;
    std::string value;
    // Print state and scope are checked first because store holds nothing until getVariables
    // succeeds; otherwise value stays empty.
    if (context.printState && context.printState->getVariables(store, scope))
        store->getStringVariable(name, value);
    return value;
}

// Tells a missing local variable from an empty one, which variable() cannot do because it returns
// an empty text for both.
bool hasLocal(const FieldContext& context, const std::string& name) {
    BaseIntrusivePtr<FormatStateVariables> store;
    return context.printState && context.printState->getVariables(store, FormatState::SCOPE_LOCAL) &&
           store->hasVariable(name);
}

// The template text with "${wert}" replaced by the value; the value itself when the text is empty.
std::string filled(const std::string& text, const std::string& value) {
    return text.empty() ? value : replaceAll(text, global::platzhalterWert, value);
}

// The kennzahl text is optional: a null pointer means the caller wants only the printed text, so
// formatters can call this without checking.
void set(std::string* kennzahl, const std::string& text) {
    if (kennzahl)
        *kennzahl = text;
}

std::string digitsOf(const std::string& value) { return nubo::jux2::extractDigits(value); }

// Characters from..from+n of a text (1-based, as the layouts count).
std::string chars(const std::string& text, std::size_t from, std::size_t n) {
    // Counts characters, not bytes, so umlauts are not cut apart. With from 3 and n 2, "3112"
    // gives "12".
    return nubo::util::utf8Left(nubo::util::utf8SubstringFrom(text, from - 1), n);
}

}  // namespace

FieldContext::~FieldContext() = default;
Formatter::~Formatter() = default;

// Printed text and kennzahl are both the unchanged value.
std::string DefaultFormatter::format(const FieldContext& context, std::string* kennzahl) const {
    const std::string& value = context.field->getValue();
    set(kennzahl, value);
    return value;
}

std::string ZahlFormatter::format(const FieldContext& context, std::string* kennzahl) const {
    const DataField& field = *context.field;
    const std::string& value = field.getValue();
    if (field.getValueFormat() == "ha/a/m") {
        // Padding to five characters guarantees at least one for the first part, so n - 4 and n -
        // 3 cannot underflow. "12345" becomes "1/23/45" and "123" becomes "0/01/23".
        const std::string padded = nubo::util::padLeft(value, 5, '0');
        const std::size_t n = nubo::util::utf8CharCount(padded);
        const std::string out = nubo::util::utf8Left(padded, n - 4) + "/" + chars(padded, n - 3, 2) + "/" +
                                nubo::util::utf8Right(padded, 2);
        set(kennzahl, out);
        return out;
    }
    // A year must leave before the steps below, which would group its digits like those of an
    // amount.
    if (field.getValueFormat() == "JJJJ")
        return value;
    // From here on the comma is the decimal sign, so the test below sees whether the value already
    // had decimals.
    std::string text = replaceAll(value, ".", ",");
    // Without a decimal sign, the last two digits of a field with two decimals are the decimals:
    // "5" gives "0,05", "12" gives "0,12", "1234" gives "12,34", and an empty value "0,00". A
    // value that has a sign, such as "12.5", only gets its comma.
    if (field.getNachkommastellen() == 2 && text.find(',') == std::string::npos) {
        const std::size_t n = nubo::util::utf8CharCount(text);
        if (n == 0)
            text = "0,00";
        else if (n == 1)
            text = "0,0" + text;
        else if (n == 2)
            text = "0," + text;
        else
            text = nubo::util::utf8Left(text, n - 2) + "," + nubo::util::utf8Right(text, 2);
    }
    // Grouping comes last because the branches above count characters from the right, and
    // separators would shift those positions.
    text = nubo::util::groupThousands(text);
    set(kennzahl, text);
    return text;
}

std::string JaFormatter::format(const FieldContext& context, std::string* kennzahl) const {
    const std::string& value = context.field->getValue();
    set(kennzahl, filled(variable(context, FormatState::SCOPE_GLOBAL, global::trueKennzahltext), value));
    // Kennzahl and print use separate global templates; where one is empty, the stored value takes
    // its place.
    return filled(variable(context, FormatState::SCOPE_GLOBAL, global::trueDrucktext), value);
}

std::string JaNeinFormatter::format(const FieldContext& context, std::string* kennzahl) const {
    const std::string& value = context.field->getValue();
    std::string ja = variable(context, FormatState::SCOPE_GLOBAL, global::trueDrucktext);
    std::string nein = variable(context, FormatState::SCOPE_GLOBAL, global::falseDrucktext);
    // Copied before the replacement below, so that a "true" or "false" field prints "Ja" or "Nein"
    // while its kennzahl still follows the global texts.
    const std::string kennzahlJa = ja, kennzahlNein = nein;
    const std::string jaWert =
        hasLocal(context, lokal::jaWert) ? variable(context, FormatState::SCOPE_LOCAL, lokal::jaWert) : "";
    if (value == "true" || value == "false") {
        ja = "Ja";
        nein = "Nein";
    }
    // The local variable jaWert decides which stored value means yes; any other value takes the no
    // text.
    const bool istJa = value == jaWert;
    set(kennzahl, filled(istJa ? kennzahlJa : kennzahlNein, value));
    return filled(istJa ? ja : nein, value);
}

std::string DatumFormatter::format(const FieldContext& context, std::string* kennzahl) const {
    const DataField& field = *context.field;
    const std::string& value = field.getValue();
    const std::string& layout = field.getDateFormat();
    const std::size_t n = nubo::util::utf8CharCount(value);
    // A value shorter than its layout prints as stored.
    if (layout == "MM") {
        // The value holds only the month, so the year comes from the context: "03" with 2023 gives
        // "03.2023", for the kennzahl too.
        const std::string out = value + "." + context.veranlagungszeitraum;
        set(kennzahl, out);
        return out;
    }
    if (layout == "TTMM") {
        set(kennzahl, std::string());
        // "3112" prints as "31.12.", while the kennzahl is emptied.
        return n < 4 ? value : chars(value, 1, 2) + "." + chars(value, 3, 2) + ".";
    }
    if (layout == "TT.MM.") {
        set(kennzahl, digitsOf(value));
        // The stored value already ends in a dot, so the year is simply appended: "31.12." with
        // 2023 gives "31.12.2023". The kennzahl keeps only "3112".
        return value + context.veranlagungszeitraum;
    }
    if (layout == "JJJJMMTT") {
        set(kennzahl, std::string());
        // Turns the order round: "20231231" prints as "31.12.2023".
        return n < 8 ? value : chars(value, 7, 2) + "." + chars(value, 5, 2) + "." + chars(value, 1, 4);
    }
    set(kennzahl, digitsOf(value));
    return value;
}

std::string DatumBereichFormatter::format(const FieldContext& context, std::string* kennzahl) const {
    const DataField& field = *context.field;
    const std::string& value = field.getValue();
    // The range is always printed as stored; everything below only serves the kennzahl.
    if (!kennzahl)
        return value;
    const std::string& id = field.getId();
    const std::string tail = id.size() > 8 ? id.substr(id.size() - 8) : id;
    const std::string digits = digitsOf(value);
    const bool clamped = tail == "/0500703" || tail == "/0501903" || tail == "/0503903";
    // Only a full range such as "01.01.2023-31.12.2023", with 21 characters, can be split by
    // position. At least 12 digits are needed because substr throws when its start lies beyond the
    // end.
    if (!clamped || nubo::util::utf8CharCount(value) != 21 || digits.size() < 12) {
        *kennzahl = digits;
        return value;
    }
    const std::string& vz = context.veranlagungszeitraum;
    // The digits run day, month, year for both dates: "0101202331122023" gives d1 "0101", y1
    // "2023", d2 "3112" and y2 "2023".
    std::string d1 = digits.substr(0, 4), d2 = digits.substr(8, 4);
    const std::string y1 = digits.substr(4, 4), y2 = digits.substr(12, 4);
    // Years are compared as text, which matches their numeric order as long as all have four
    // digits. A range wholly before or after the year yields "keinWert".
    if ((y1 < vz && y2 < vz) || (y1 > vz && y2 > vz)) {
        d1 = "keinWert";
        d2.clear();
    } else {
        // Cuts the range to the year: for 2023, "15.11.2022-20.02.2023" gives "0101" and "2002",
        // so the kennzahl is "01012002".
        if (y1 < vz)
            d1 = "0101";
        if (y2 > vz)
            d2 = "3112";
    }
    *kennzahl = d1 + d2;
    return value;
}

std::string VordefiniertFormatter::format(const FieldContext& context, std::string* kennzahl) const {
    const DataField& field = *context.field;
    const std::string& value = field.getValue();
    // The branches follow the field's predefined type, not the name under which the registry found
    // this formatter.
    const std::string& typ = field.getPredefinedType();
    nubo::plugin2::iface::PrintContext* printContext =
        context.printDaten ? context.printDaten->getPrintContext() : nullptr;
    set(kennzahl, std::string());
    if (typ.empty()) {
        logError("Illegales Feldformat für VordefiniertFormatter: " + field.getId());
        return value;
    }
    // These dates print as stored; only the kennzahl loses its separators.
    if (typ == "DATUM_MMJJ" || typ == "DATUM_TTMMJJ") {
        set(kennzahl, digitsOf(value));
        return value;
    }
    set(kennzahl, value);
    if (typ == "Steuernummer") {
        std::string shown;
        // A result of 0 means success. The kennzahl already holds the unconverted number, so only
        // the printed text changes.
        if (printContext && printContext->convertSteuernummer(value, shown) == 0)
            return shown;
        return value;
    }
    if (typ == "EinheitswertAktenzeichen") {
        std::string shown;
        if (printContext && printContext->convertToBescheidEWAz(value, shown) == 0)
            return shown;
        logError("VordefiniertFormatter: convertToBescheidEWAz fehlgeschlagen bei Feld " + field.getId());
        return value;
    }
    if (typ == "EMail") {
        std::string decoded;
        if (!nubo::util::utf8str::decodeDomainToUnicode(value, decoded)) {
            logError("VordefiniertFormatter: Dekodierung von E-Mail-Addresse \"" + value + "\" in Feld " +
                     field.getId() + " fehlgeschlagen.");
            return value;
        }
        // The decoded address is printed only if the character table covers all of it; otherwise
        // the encoded form is printed and the reason logged.
        if (nubo::util::utf8str::isInCharacterTable(decoded, true))
            return decoded;
        nubo::jux2::logLine(3, "VordefiniertFormatter: Die E-Mail-Addresse \"" + value + "\" in Feld " +
                                   field.getId() +
                                   " wird nicht dekodiert gedruckt, weil die dekodierte Zeichenfolge Zeichen "
                                   "ausserhalb von VDM-ZulZeich beinhaltet.");
        return value;
    }
    return value;
}

std::string EnumerationFormatter::format(const FieldContext& context, std::string* kennzahl) const {
    const std::string& value = context.field->getValue();
    set(kennzahl, value);
    // Without print data no display text can be had: the stored value prints.
    if (context.printDaten && hasLocal(context, lokal::oberflaechenwertDrucken))
        return context.printDaten->getOberflaechenwert(context.field->getId(), value);
    // The display text needs the local variable merely to exist, as its content is not read. The
    // kennzahl is the stored value in either case.
    return value;
}

// default_ is set first because several names below share it, as others share the one
// VordefiniertFormatter. A formatter must therefore keep no state between fields.
FormatterRegistry::FormatterRegistry() : default_(new StringFormatter()) {
    const BaseIntrusivePtr<Formatter> vordefiniert(new VordefiniertFormatter());
    const std::pair<const char*, BaseIntrusivePtr<Formatter>> entries[] = {
        {"String", default_},
        {"Zahl", BaseIntrusivePtr<Formatter>(new ZahlFormatter())},
        {"Datum", BaseIntrusivePtr<Formatter>(new DatumFormatter())},
        {"DatumBereich", BaseIntrusivePtr<Formatter>(new DatumBereichFormatter())},
        {"GeldBetragMitCent", BaseIntrusivePtr<Formatter>(new GeldMitCentFormatter())},
        {"GeldBetragOhneCent", BaseIntrusivePtr<Formatter>(new GeldOhneCentFormatter())},
        {"Ja", BaseIntrusivePtr<Formatter>(new JaFormatter())},
        {"JaNein", BaseIntrusivePtr<Formatter>(new JaNeinFormatter())},
        {"EMail", vordefiniert},
        {"IDNr", vordefiniert},
        {"EinheitswertAktenzeichen", vordefiniert},
        {"IBAN", vordefiniert},
        {"BIC", vordefiniert},
        {"Steuernummer", vordefiniert},
        {"Bundesfinanzamtsnummer", vordefiniert},
        {"Länderkürzel", vordefiniert},
        {"Laenderkuerzel", vordefiniert},
        {"UStIdNr", vordefiniert},
        {"DATUM_MMJJ", vordefiniert},
        {"DATUM_TTMMJJ", vordefiniert},
        {"Enumeration", BaseIntrusivePtr<Formatter>(new EnumerationFormatter())},
        {"NichtAbgeschlosseneEnumeration", default_},
        {"Bundessteuernummer", default_},
        {"WirtschaftsIdentifikationsnummer", default_},
    };
    for (const auto& [name, formatter] : entries)
        byName_.emplace(name, formatter);
}

// Built on the first call and kept until the program ends, so references returned by get() stay
// valid that long.
const FormatterRegistry& FormatterRegistry::instance() {
    static const FormatterRegistry registry;
    return registry;
}

const Formatter& FormatterRegistry::get(const std::string& name) const {
    const auto it = byName_.find(name);
    if (it != byName_.end())
        return *it->second;
    // An unknown name is logged but does not stop the printout; the field is printed by the
    // default formatter.
    logError("Unbekanntes Feldformat: " + name + ". Es wird das Feldformat 'String' verwendet.");
    return *default_;
}

}  // namespace nubo::print2::businesslogic::formatter
