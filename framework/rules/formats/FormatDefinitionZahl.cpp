/*
 * Checks, converts and compares decimal numbers and money amounts. The constructor turns the digit
 * limits of the record into patterns, zero texts and parsed bounds. The check first reads the
 * shape of the text, then applies the rules on sign, separator, digits, length and range in a
 * fixed order, and reports the first violation. The number of the message depends on the kind of
 * error, the number variant and whether a sign is permitted. Values are checked with the separator
 * of the display, and convert exchanges it for the default one.
 */
#include "rules/values/FormatDefinitionZahl.h"

#include <algorithm>

#include "rules/meta/FormalCheckContext.h"
#include "rules/runtime/DarstellungsEinstellungen.h"
#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/RuntimeConstants.h"
#include "rules/values/RuleText.h"
#include "rules/verifiers/FehlerLookup.h"

namespace quarinrules_54_0 {

namespace {

bool fullMatch(const ValueRegex& regex, const std::string& value) {
    ValueRegexMatcher matcher(regex, value);
    return matcher.matches();
}

// The counts of a text of the form sign? digits (separator digits)?, as the number patterns read it.
struct NumberShape {
    std::size_t integerDigits = 0;
    std::size_t decimals = 0;
    bool hasSeparator = false;
};

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Accepts the text only if it is used up completely. With the sign '-' and the separator ',',
// "-12,50" gives 2 integer digits and 2 decimals, while "12," fails because a separator needs at
// least one decimal after it. On failure the shape may be partly filled, so it counts only after a
// true result.
bool readNumberShape(const std::string& v, char sign, bool signRequired, char separator, NumberShape& shape) {
    const std::size_t n = v.size();
    std::size_t i = 0;
    if (i < n && v[i] == sign) {
        ++i;
    } else if (signRequired) {
        return false;
    }
    std::size_t start = i;
    while (i < n && isAsciiDigit(v[i])) {
        ++i;
    }
    shape.integerDigits = i - start;
    shape.decimals = 0;
    shape.hasSeparator = false;
    if (shape.integerDigits == 0) {
        return false;
    }
    if (i == n) {
        return true;
    }
    if (v[i] != separator) {
        return false;
    }
    start = ++i;
    while (i < n && isAsciiDigit(v[i])) {
        ++i;
    }
    shape.decimals = i - start;
    shape.hasSeparator = true;
    return shape.decimals > 0 && i == n;
}

std::string textOf(const char* text) { return text == nullptr ? std::string() : std::string(text); }

// The bounds are stored with a point and need the display separator only inside messages.
std::string withSeparator(const std::string& value, char sep) {
    return sep == '.' ? value : replaceChar(value, '.', sep);
}

}  // namespace

FormatDefinitionZahl::FormatDefinitionZahl(const FormatDatenZahl& record)
    : record_(record),
      vorkommastellen_(record.vorkommastellen),
      nachkommastellen_(record.nachkommastellen),
      nachkommastellenBis_(record.nachkommastellenBis),
      minLaenge_(record.minLaenge),
      maxLaenge_(record.maxLaenge),
      fuehrendeNullenErlaubt_(record.fuehrendeNullenErlaubt),
      nullErlaubt_(record.nullErlaubt),
      mitVorzeichen_(record.mitVorzeichen),
      istZahl_(!record.istGeldbetrag),
      minWert_(textOf(record.minWert)),
      maxWert_(textOf(record.maxWert)) {
    std::string feldtyp = "Zahl";
    if (record.istGeldbetrag) {
        feldtyp = record.nachkommastellen != 0 ? "GeldBetragMitCent" : "GeldBetragOhneCent";
    }
    feldtypParameter_ = feldtyp;
    nachkommastellenParameter_ =
        static_cast<int>(record.nachkommastellen == -1 ? 0 : record.nachkommastellen);
    minLaengeParameter_ = static_cast<int>(record.minLaengeParameter);
    maxLaengeParameter_ = static_cast<int>(record.maxLaengeParameter);

    // Index 0 holds the patterns for the decimal point and index 1 those for the comma; check
    // picks the same index from the display settings.
    for (int k = 0; k < 2; ++k) {
        const std::string sepPart = numberPatternPart(k);
        if (nachkommastellen_ > 0 &&
            (nachkommastellenBis_ == nachkommastellen_ || nachkommastellenBis_ == -1)) {
            exakt_[k].emplace("[-]?[0-9]+" + sepPart + "[0-9]{" + std::to_string(nachkommastellen_) + "}");
        }
    }
    if (nachkommastellen_ > 0 && (nachkommastellenBis_ == nachkommastellen_ || nachkommastellenBis_ == -1)) {
        // The zero text exists only for a fixed number of decimals: 2 gives "00". It stays empty
        // otherwise, and getZeroText takes that as the sign to return a plain "0".
        nullen_ = std::string(static_cast<std::size_t>(nachkommastellen_), '0');
    }
    if (nachkommastellenBis_ > 0) {
        if (nachkommastellen_ == 0 || nachkommastellen_ == -1) {
            // An open lower limit of -1 becomes 0 when an upper limit exists, because check and
            // getFehlerNummer recognise the "up to" case by the value 0.
            nachkommastellen_ = 0;
            for (int k = 0; k < 2; ++k) {
                bis_[k].emplace("[-]?[0-9]+(" + numberPatternPart(k) + "[0-9]{0," +
                                std::to_string(nachkommastellenBis_) + "})?");
            }
        }
        // This is built for equal limits too, so 2 and 2 give {2,2}. The check relies on it there,
        // as it consults the exact pattern only when the upper limit is -1.
        if (nachkommastellen_ > 0) {
            for (int k = 0; k < 2; ++k) {
                bereich_[k].emplace("[-]?[0-9]+" + numberPatternPart(k) + "[0-9]{" +
                                    std::to_string(nachkommastellen_) + "," +
                                    std::to_string(nachkommastellenBis_) + "}");
            }
        }
    }
    if (vorkommastellen_ > 0) {
        vorkomma_.emplace("[-]?[0-9]{1," + std::to_string(vorkommastellen_) + "}");
    }
    // The bounds are parsed once, and an empty text leaves the bound unset, which means no limit.
    if (!minWert_.empty()) {
        minimum_.emplace(minWert_);
    }
    if (!maxWert_.empty()) {
        maximum_.emplace(maxWert_);
    }
}

// Only an amount with exactly 2 decimals counts as one with cents. The value tested is the member,
// after the constructor's adjustment.
ZahlVariante FormatDefinitionZahl::getVariante() const {
    if (istZahl_) {
        return ZahlVariante::Zahl;
    }
    return nachkommastellen_ == 2 ? ZahlVariante::GeldBetragMitCent : ZahlVariante::GeldBetragOhneCent;
}

// Computes the message number from a base per error kind and variant. Where a sign matters, s adds
// 1 to reach the wording for signed fields. A signed amount with 2 decimals that is not a number
// gives 34 + 1 = 35.
int FormatDefinitionZahl::getFehlerNummer(ZahlFehlerArt art) const {
    const int s = mitVorzeichen_ ? 1 : 0;
    const int n = nachkommastellen_;
    const int b = nachkommastellenBis_;
    int g = 0;
    // g describes the decimals of a plain number: 1 for none, 4 for a range, 5 for no fixed rule,
    // and 2 or 3 for an exact count without or with a sign. With n = 2 and b = -1 on an unsigned
    // field it is 2; with n = 0 and b = 3 it is 4.
    if (n == 0 && (b == 0 || b == -1)) {
        g = 1;
    } else if (b > 0 && n != b) {
        g = 4;
    } else if (n <= 0 || (n != b && b != -1)) {
        g = 5;
    } else {
        g = 2 + s;
    }
    // Columns: Zahl, GeldBetragOhneCent, GeldBetragMitCent.
    struct Row {
        int zahl, ohneCent, mitCent;
    };
    Row row{};
    switch (art) {
        case ZahlFehlerArt::KeineZahl:
        // These three kinds share one message, which describes the expected form as a whole.
        case ZahlFehlerArt::DezimalTrennerFehlt:
        case ZahlFehlerArt::FalscheNachkommastellen:
            row = {g, 22 + s, 34 + s};
            break;
        case ZahlFehlerArt::ZuLang:
            row = {19, 31, 43};
            break;
        case ZahlFehlerArt::VorzeichenNichtErlaubt:
            row = {7, 24, 36};
            break;
        case ZahlFehlerArt::Plus:
            row = {7 + s, 24 + s, 36 + s};
            break;
        case ZahlFehlerArt::NullNichtErlaubt:
            row = {15 + s, 15 + s, 15 + s};
            break;
        case ZahlFehlerArt::FuehrendeNullen:
            row = {17, 29, 41};
            break;
        case ZahlFehlerArt::DezimalTrennerInGanzzahl:
            row = {9, 22 + s, 34};
            break;
        case ZahlFehlerArt::ZuvieleVorkommastellen:
            // For plain numbers the wording differs between fields with decimals (11) and whole
            // numbers (13).
            row = {(n != 0 || b >= 1) ? 11 + s : 13 + s, 27 + s, 39 + s};
            break;
        case ZahlFehlerArt::NullMitVorzeichen:
            row = {10, 26, 38};
            break;
        case ZahlFehlerArt::ZuKurz:
            row = {18, 30, 42};
            break;
        case ZahlFehlerArt::ZuKlein:
            row = {20, 32, 44};
            break;
        case ZahlFehlerArt::ZuGross:
            row = {21, 33, 45};
            break;
    }
    switch (getVariante()) {
        case ZahlVariante::Zahl:
            return row.zahl;
        case ZahlVariante::GeldBetragOhneCent:
            return row.ohneCent;
        case ZahlVariante::GeldBetragMitCent:
            break;
    }
    return row.mitCent;
}

std::string FormatDefinitionZahl::buildFehlertext(ZahlFehlerArt art, char sep) const {
    std::string text = getFormalErrorText(getFehlerNummer(art));
    text = replaceAll(text, "<decimalSeparator>", std::string(1, sep));
    // Names the separator that is not accepted, in German: if the display uses the point, the
    // commas are the wrong ones. The closing bracket in the placeholders keeps the replacement
    // above from touching this one.
    text = replaceAll(text, "<decimalSeparatorInvalid>", sep == '.' ? "Kommata" : "Punkte");
    text = replaceAll(text, "<zeros>", nullen_);
    text = replaceAll(text, "<numberOfDecimalPlaces>", std::to_string(nachkommastellen_));
    text = replaceAll(text, "<maxNumberOfDecimalPlaces>", std::to_string(nachkommastellenBis_));
    text = replaceAll(text, "<numberOfDigitsBeforeDecimalPoint>", std::to_string(vorkommastellen_));
    text = replaceAll(text, "<minLength>", std::to_string(minLaenge_));
    text = replaceAll(text, "<maxLength>", std::to_string(maxLaenge_));
    text = replaceAll(text, "<minValue>", withSeparator(minWert_, sep));
    text = replaceAll(text, "<maxValue>", withSeparator(maxWert_, sep));
    return text;
}

int FormatDefinitionZahl::report(ZahlFehlerArt art, const std::string& errorKey, char sep,
                                 const FormalCheckContext& context) const {
    return reportFormalError(errorKey, buildFehlertext(art, sep), context);
}

// The order of the tests decides which message appears when several rules are broken. The tests
// after the shape rely on it: from there on, the text has at most one leading minus, digits, and
// at most one separator.
int FormatDefinitionZahl::check(FormalCheckContext& context, const IMetaDataValidierung* meta) const {
    (void)meta;
    const DarstellungsEinstellungen& settings = context.getDarstellungsEinstellungen();
    const char sep = settings.getDezimalTrenner();
    const int k = settings.usesDezimalKomma() ? 1 : 0;
    const std::string& v = context.getWert();
    // "[+][0-9]+(s[0-9]+)?" and "[-]?[0-9]+(s[0-9]+)?" with the separator s of the display.
    const char patternSeparator = k == 0 ? '.' : ',';
    NumberShape shape;
    // A well-formed number with a plus gets its own message: "+12" is reported for its plus sign,
    // but "+1x" fails both readings and counts as not a number.
    if (readNumberShape(v, '+', true, patternSeparator, shape)) {
        return report(ZahlFehlerArt::Plus, ERRORKEY_zahlMitPlus, sep, context);
    }
    // This call overwrites the shape, so the counts used below belong to this reading.
    if (!readNumberShape(v, '-', false, patternSeparator, shape)) {
        return report(ZahlFehlerArt::KeineZahl, ERRORKEY_zahlHatUngueltigeZeichen, sep, context);
    }
    std::size_t digits = 0;
    for (char c : v) {
        if (c != '-' && c != sep) {
            ++digits;
        }
    }
    // Up to 15 digits are accepted, leading zeros and decimals included, while sign and separator
    // are not counted. "-1234567890123,45" has 13 + 2 = 15 and passes.
    if (digits >= 16) {
        std::string text = replaceAll(getFormalErrorText(ZAHL_STELLIGKEIT_ZU_LANG), "<maxLength>", "15");
        return reportFormalError(ERRORKEY_stelligkeitZuLang, text, context);
    }
    // A number text is zero when all its digits are.
    const bool zero = v.find_first_of("123456789") == std::string::npos;
    const bool minus = v.find('-') != std::string::npos;
    const bool hasSep = v.find(sep) != std::string::npos;
    // Covers fields where both zero and a minus are permitted on their own, but not together, as
    // in "-0".
    if (zero && nullErlaubt_ && mitVorzeichen_ && minus) {
        return report(ZahlFehlerArt::NullMitVorzeichen, ERRORKEY_zahlNullEnthaeltVorzeichen, sep, context);
    }
    if (!mitVorzeichen_ && minus) {
        // An amount that permits neither sign nor zero reports "-0" as a zero; a plain number
        // reports the sign instead.
        if (zero && !nullErlaubt_ && !istZahl_) {
            return report(ZahlFehlerArt::NullNichtErlaubt, ERRORKEY_zahlIstNull, sep, context);
        }
        return report(ZahlFehlerArt::VorzeichenNichtErlaubt, ERRORKEY_zahlMitVorzeichen, sep, context);
    }
    if (nachkommastellen_ == 0 && nachkommastellenBis_ < 1 && hasSep) {
        return report(ZahlFehlerArt::DezimalTrennerInGanzzahl, ERRORKEY_zahlHatDezimalTrenner, sep, context);
    }
    if (nachkommastellen_ > 0 && !hasSep) {
        return report(ZahlFehlerArt::DezimalTrennerFehlt, ERRORKEY_zahlOhneDezimalTrenner, sep, context);
    }
    // The decimal patterns on a text of the number shape come down to counting its decimals.
    const auto n = static_cast<std::size_t>(std::max(nachkommastellen_, 0));
    // The clamp keeps -1 from turning into a huge unsigned number.
    const auto m = static_cast<std::size_t>(std::max(nachkommastellenBis_, 0));
    bool decimalsWrong = false;
    // The three cases are an exact count, an upper limit with optional decimals, and a range. With
    // an upper limit of 2, "7" and "7,25" pass and "7,125" fails. With a range from 2 to 4, "1,5"
    // fails and so does "1", since the separator is then required.
    if (nachkommastellen_ >= 1 && nachkommastellenBis_ == -1) {
        decimalsWrong = exakt_[k] && !(shape.hasSeparator && shape.decimals == n);
    } else if (nachkommastellenBis_ > 0 && nachkommastellen_ == 0) {
        decimalsWrong = bis_[k] && shape.hasSeparator && shape.decimals > m;
    } else if (nachkommastellenBis_ > 0 && nachkommastellen_ > 0 && bereich_[k]) {
        decimalsWrong = n <= m ? !(shape.hasSeparator && shape.decimals >= n && shape.decimals <= m)
                               : !fullMatch(*bereich_[k], v);
    }
    if (decimalsWrong) {
        return report(ZahlFehlerArt::FalscheNachkommastellen, ERRORKEY_zahlFalscheAnzahlNachkommastellen, sep,
                      context);
    }
    // The counted digits can be used only if the display separator is the one the shape was read
    // with. Otherwise the part before the separator is matched against the pattern.
    if (vorkomma_ &&
        (sep == patternSeparator ? shape.integerDigits > static_cast<std::size_t>(vorkommastellen_)
                                 : !fullMatch(*vorkomma_, v.substr(0, v.find(sep))))) {
        return report(ZahlFehlerArt::ZuvieleVorkommastellen, ERRORKEY_zahlZuvieleVorkommastellen, sep,
                      context);
    }
    if (zero && !nullErlaubt_) {
        return report(ZahlFehlerArt::NullNichtErlaubt, ERRORKEY_zahlIstNull, sep, context);
    }
    if (!fuehrendeNullenErlaubt_) {
        // m skips the sign. A zero counts as leading only if another character follows that is not
        // the separator, so "0" and "-0,5" pass and "-05" is reported.
        const std::size_t m = (!v.empty() && (v[0] == '+' || v[0] == '-')) ? 1 : 0;
        if (v.size() > m + 1 && v[m] == '0' && v[m + 1] != sep) {
            return report(ZahlFehlerArt::FuehrendeNullen, ERRORKEY_zahlHatFuehrendeNullen, sep, context);
        }
    }
    // The length covers the whole text with sign and separator, so "-1,50" has 5 characters. A
    // limit of -1 means none.
    if (minLaenge_ != -1 && v.size() < static_cast<std::size_t>(std::max(minLaenge_, 0))) {
        return report(ZahlFehlerArt::ZuKurz, ERRORKEY_zahlZuKurz, sep, context);
    }
    if (maxLaenge_ != -1 && v.size() > static_cast<std::size_t>(std::max(maxLaenge_, 0))) {
        return report(ZahlFehlerArt::ZuLang, ERRORKEY_zahlZuLang, sep, context);
    }
    if (!minimum_ && !maximum_) {
        return 0;
    }
    // The value is parsed only if a bound exists. Both bounds are inclusive, because a value equal
    // to one of them compares as 0.
    const RationalNumber value(v);
    if (minimum_ && value.compare(*minimum_) < 0) {
        return report(ZahlFehlerArt::ZuKlein, ERRORKEY_zahlZuKlein, sep, context);
    }
    if (maximum_ && value.compare(*maximum_) > 0) {
        return report(ZahlFehlerArt::ZuGross, ERRORKEY_zahlZuGross, sep, context);
    }
    return 0;
}

const boost::any& FormatDefinitionZahl::getParameter(const std::string& name) const {
    if (name == KEY_MinLaenge) {
        return minLaengeParameter_;
    }
    if (name == KEY_MaxLaenge) {
        return maxLaengeParameter_;
    }
    if (name == KEY_Feldtyp) {
        return feldtypParameter_;
    }
    if (name == KEY_Nachkommastellen) {
        return nachkommastellenParameter_;
    }
    return emptyParameter_;
}

std::string FormatDefinitionZahl::getZeroText(const IMetaDataValidierung* meta,
                                              const DarstellungsInformation& display) const {
    if (nullen_.empty()) {
        return "0";
    }
    // Without metadata, the comma and the year 2000 serve as defaults for building the display
    // settings.
    const char defaultSep = meta != nullptr ? meta->getDezimalTrenner() : ',';
    const int basisJahr = meta != nullptr ? meta->getBasisJahr() : 2000;
    DarstellungsEinstellungen settings(defaultSep, display, basisJahr);
    // Zeros "00" and a comma give "0,00".
    std::string text(1, '0');
    text += settings.getDezimalTrenner();
    text += nullen_;
    return text;
}

std::string FormatDefinitionZahl::convert(const std::string& value, const DarstellungsEinstellungen& settings,
                                          bool toDarstellung, IDefdatenSteuernummer* defdaten) const {
    (void)defdaten;
    // Without a separator in the settings there is nothing to exchange. The conversion replaces
    // just this character: with the default '.' and the display ',', "1.5" becomes "1,5" and back
    // again.
    if (value.empty() || !settings.hasDezimalTrenner()) {
        return value;
    }
    if (toDarstellung) {
        return replaceChar(value, settings.getDefaultDezimalTrenner(), settings.getDezimalTrenner());
    }
    return replaceChar(value, settings.getDezimalTrenner(), settings.getDefaultDezimalTrenner());
}

// Compares by numeric value and not by text. An empty text is not parsed but stands for a
// default-constructed number.
int FormatDefinitionZahl::compareValues(const std::string& a, const std::string& b) const {
    const RationalNumber x = a.empty() ? RationalNumber() : RationalNumber(a);
    const RationalNumber y = b.empty() ? RationalNumber() : RationalNumber(b);
    return x.compare(y);
}

}  // namespace quarinrules_54_0
