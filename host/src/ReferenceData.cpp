/*
 * Loads semicolon-separated reference data on German states and tax offices and answers lookups
 * and tax number checks from it. fromFile hands the text to fromText, which splits each line,
 * checks its fields through LineReader and fills the maps by record type. Lookups that accept
 * either a state number or an office prefix resolve it through landFuer. The check digit test uses
 * the same public lookups for format and method, then runs one of three calculations. Loading
 * throws on the first bad line, so no half-filled object is returned.
 */
#include "standin/ReferenceData.h"

#include <charconv>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#ifndef NUBO_HOST_DATA_DIR
// Fallback when the build sets no directory; being relative, it depends on the working directory
// of the process.
#define NUBO_HOST_DATA_DIR "host/data"
#endif

namespace iface = nubo::plugin2::iface;

namespace nubo::standin {
namespace {

// Holds its own copy of the record, so it stays valid after the ReferenceData is gone. The
// returned string references live only as long as this object.
class FormatierungObject : public iface::HostFormatierung {
public:
    explicit FormatierungObject(const ReferenceData::Formatierung& f) : f_(f) {}
    int32_t getStellenBezirk() const override { return f_.stellenBezirk; }
    int32_t getStellenFinanzamt() const override { return f_.stellenFinanzamt; }
    int32_t getStellenGesamt() const override { return f_.stellenGesamt; }
    int32_t getStellenUnterscheidungsnummer() const override { return f_.stellenUnterscheidungsnummer; }
    const std::string& getPraefix() const override { return f_.praefix; }
    const std::string& getTrenner1() const override { return f_.trenner1; }
    const std::string& getTrenner2() const override { return f_.trenner2; }
    const std::string& getTrenner3() const override { return f_.trenner3; }

private:
    ReferenceData::Formatierung f_;
};

// Copies its record for the same reason as FormatierungObject; the factor and summand lists are
// handed out by reference into that copy.
class VerfahrenObject : public iface::HostPruefziffernverfahren {
public:
    explicit VerfahrenObject(const ReferenceData::Verfahren& v) : v_(v) {}
    const std::string& getBezeichnung() const override { return v_.bezeichnung; }
    const std::vector<int32_t>& getFaktoren() const override { return v_.faktoren; }
    const std::vector<int32_t>& getSummanden() const override { return v_.summanden; }

private:
    ReferenceData::Verfahren v_;
};

// Keeps empty fields: "a;;b" gives three, the middle one empty. The result has at least one entry,
// which is why fromText can read f[0] unchecked.
std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t semi = line.find(';', start);
        fields.push_back(line.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
        if (semi == std::string::npos)
            return fields;
        start = semi + 1;
    }
}

// Carries source name and line number so that each parse error says where it happened.
class LineReader {
public:
    LineReader(std::string source, int line) : source_(std::move(source)), line_(line) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("Referenzdaten " + source_ + ", Zeile " + std::to_string(line_) + ": " +
                                 what);
    }

    // The whole field must be one number. from_chars skips no blanks and stops at the first
    // foreign character, so "12a", " 12" and an empty field fail, as does a value too large for 32
    // bits. A minus sign is accepted.
    int32_t number(const std::string& text) const {
        int32_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            fail("keine Zahl: '" + text + "'");
        return value;
    }

    // Splits at white space; an empty field gives an empty list, so a method can go without
    // summands.
    std::vector<int32_t> numbers(const std::string& text) const {
        std::vector<int32_t> values;
        std::istringstream in(text);
        std::string word;
        while (in >> word)
            values.push_back(number(word));
        return values;
    }

    void expect(const std::vector<std::string>& fields, std::size_t count) const {
        if (fields.size() != count)
            fail(std::to_string(count) + " Felder erwartet, " + std::to_string(fields.size()) + " gefunden");
    }

private:
    std::string source_;
    int line_;
};

// Weighs each digit with its factor and takes the sum modulo 11. A sum of 25 leaves 3, giving
// check digit 8, or 3 itself with remainderItself. A remainder of 1 (or 10 with remainderItself)
// yields 10, which no single digit can match, so such numbers are invalid. The text must have at
// least as many digits as there are factors.
int32_t checkDigitMod11(const std::string& d, const std::vector<int32_t>& f, bool remainderItself) {
    int32_t sum = 0;
    for (std::size_t i = 0; i < f.size(); ++i)
        sum += (d[i] - '0') * f[i];
    const int32_t r = sum % 11;
    if (remainderItself)
        return r;
    return r == 0 ? 0 : 11 - r;
}

// Repeats the digit sum until one digit is left: 99 becomes 18, then 9.
int32_t singleDigitSum(int32_t n) {
    while (n >= 10) {
        int32_t s = 0;
        for (; n > 0; n /= 10)
            s += n % 10;
        n = s;
    }
    return n;
}

// Adds the summand to the digit, keeps the last digit, multiplies by the factor and reduces the
// product to one digit. Digit 7, summand 5 and factor 8 give 12, then 2, then 16, then 7. The
// shorter of the two lists decides how many digits count.
int32_t checkDigitMod10(const std::string& d, const std::vector<int32_t>& f, const std::vector<int32_t>& a) {
    int32_t sum = 0;
    for (std::size_t i = 0; i < a.size() && i < f.size(); ++i)
        sum += singleDigitSum(((d[i] - '0') + a[i]) % 10 * f[i]);
    const int32_t r = sum % 10;
    return r == 0 ? 0 : 10 - r;
}

int32_t checkDigitModified(const std::string& d, const std::vector<int32_t>& f) {
    int32_t sum = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        int32_t p = (d[i] - '0') * f[i];
        // For products from 10 to 19 this is the digit sum: 7 times 2 is 14 and counts as 5.
        if (p >= 10)
            p = p % 10 + 1;
        sum += p;
    }
    const int32_t r = sum % 10;
    return r == 0 ? 0 : 10 - r;
}

}  // namespace

const std::string& ReferenceData::defaultFixturePath() {
    static const std::string path = std::string(NUBO_HOST_DATA_DIR) + "/referenzdaten.txt";
    return path;
}

ReferenceData ReferenceData::fromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("Referenzdaten " + path + " koennen nicht gelesen werden");
    std::ostringstream text;
    text << in.rdbuf();
    return fromText(text.str(), path);
}

// Order matters in the text: a LAND record must come before the PRAEFIX records that name it. A
// repeated LAND, PRAEFIX or FORMAT key replaces the earlier entry, while VERFAHREN and
// NEGATIVMUSTER records add up under their state number.
ReferenceData ReferenceData::fromText(const std::string& text, const std::string& sourceName) {
    ReferenceData data;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // getline leaves the carriage return of Windows line ends, which would otherwise become
        // part of the last field.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const LineReader r(sourceName, lineNumber);
        const std::vector<std::string> f = splitFields(line);
        const std::string& kind = f[0];
        if (kind == "VERSION") {
            r.expect(f, 2);
            data.version_ = f[1];
        } else if (kind == "STAND") {
            r.expect(f, 2);
            data.stand_ = f[1];
        } else if (kind == "LAND") {
            r.expect(f, 4);
            const int32_t nummer = r.number(f[1]);
            data.laender_[nummer] = Land{nummer, f[2], f[3]};
        } else if (kind == "PRAEFIX") {
            r.expect(f, 3);
            const int32_t land = r.number(f[2]);
            // Refusing unknown states here lets getLaenderkuerzelFuerPraefix use at() without a
            // check of its own.
            if (!data.laender_.count(land))
                r.fail("unbekanntes Land " + f[2]);
            data.praefixZuLand_[r.number(f[1])] = land;
        } else if (kind == "FORMAT") {
            r.expect(f, 10);
            Formatierung fm;
            fm.stellenFinanzamt = r.number(f[2]);
            fm.stellenBezirk = r.number(f[3]);
            fm.stellenUnterscheidungsnummer = r.number(f[4]);
            fm.stellenGesamt = r.number(f[5]);
            fm.praefix = f[6];
            fm.trenner1 = f[7];
            fm.trenner2 = f[8];
            fm.trenner3 = f[9];
            data.formatierungen_[r.number(f[1])] = fm;
        } else if (kind == "VERFAHREN") {
            r.expect(f, 7);
            Verfahren v;
            v.bezirkVon = r.number(f[2]);
            v.bezirkBis = r.number(f[3]);
            v.bezeichnung = f[4];
            v.faktoren = r.numbers(f[5]);
            v.summanden = r.numbers(f[6]);
            // The order of the records is kept, and getPruefziffernverfahren takes the first whose
            // district range fits.
            data.verfahren_[r.number(f[1])].push_back(v);
        } else if (kind == "NEGATIVMUSTER") {
            r.expect(f, 3);
            data.negativmuster_[r.number(f[1])].push_back(f[2]);
        } else if (kind == "FINANZAMT") {
            if (f.size() != 2 && f.size() != 3)
                r.fail("2 oder 3 Felder erwartet");
            // Without a dash, substr takes the whole field and the range is a single office.
            // "2101-2103" enters three offices.
            const std::size_t dash = f[1].find('-');
            const int32_t first = r.number(f[1].substr(0, dash));
            const int32_t last = dash == std::string::npos ? first : r.number(f[1].substr(dash + 1));
            // Office numbers have four digits; the bounds also keep the loop below short.
            if (last < first || first < 1000 || last > 9999)
                r.fail("ungueltiger Bereich " + f[1]);
            // Later lines overwrite earlier ones, so a range may come first and named offices
            // within it afterwards. A missing name is stored empty and filled in by
            // getFinanzamtName.
            for (int32_t fa = first; fa <= last; ++fa)
                data.finanzaemter_[fa] = f.size() == 3 ? f[2] : std::string();
        } else if (kind == "TELENUMMER") {
            r.expect(f, 2);
            data.teleNummern_.insert(f[1]);
        } else {
            r.fail("unbekannte Satzart '" + kind + "'");
        }
    }
    return data;
}

// Tries the number as an office prefix first and as a state number second. If a PRAEFIX record
// maps 21 to 1, then 21 gives state 1; without that record, state 21 itself is looked up. Null if
// neither is known. The pointer leads into this object's map.
const ReferenceData::Land* ReferenceData::landFuer(int32_t nummer) const {
    const auto p = praefixZuLand_.find(nummer);
    const auto l = laender_.find(p != praefixZuLand_.end() ? p->second : nummer);
    return l == laender_.end() ? nullptr : &l->second;
}

// An unknown office gives an empty string, a known one without a name gives a text such as
// "Finanzamt 2101".
std::string ReferenceData::getFinanzamtName(int32_t finanzamt) const {
    const auto it = finanzaemter_.find(finanzamt);
    if (it == finanzaemter_.end())
        return {};
    return it->second.empty() ? "Finanzamt " + std::to_string(finanzamt) : it->second;
}

std::vector<int32_t> ReferenceData::getFinanzaemter(int32_t praefix) const {
    std::vector<int32_t> result;
    // The prefix is the first two of the four digits: 2101 / 100 is 21.
    for (const auto& [fa, name] : finanzaemter_)
        if (fa / 100 == praefix)
            result.push_back(fa);
    return result;
}

std::vector<std::string> ReferenceData::getLaenderkuerzelListe() const {
    std::vector<std::string> result;
    for (const auto& [nummer, land] : laender_)
        result.push_back(land.kuerzel);
    return result;
}

std::string ReferenceData::getLandName(int32_t bundeslandnummer) const {
    const Land* land = landFuer(bundeslandnummer);
    return land ? land->name : std::string();
}

// Accepts state numbers only. A mere prefix is false here, although getLandName would resolve it.
bool ReferenceData::isBundesland(int32_t bundeslandnummer) const {
    return laender_.count(bundeslandnummer) != 0;
}

bool ReferenceData::isFinanzamt(int32_t finanzamt) const { return finanzaemter_.count(finanzamt) != 0; }

// Knows prefixes only and does not fall back to state numbers as landFuer does; -1 if there is no
// such prefix.
int32_t ReferenceData::getBundeslandnummer(int32_t praefix) const {
    const auto it = praefixZuLand_.find(praefix);
    return it == praefixZuLand_.end() ? -1 : it->second;
}

// The output is overwritten in any case, with an empty string for an unknown number.
void ReferenceData::getLaenderkuerzel(std::string& kuerzel, int32_t nummer) const {
    const Land* land = landFuer(nummer);
    kuerzel = land ? land->kuerzel : std::string();
}

void ReferenceData::getLaenderkuerzelFuerPraefix(std::string& kuerzel, int32_t praefix) const {
    const auto it = praefixZuLand_.find(praefix);
    kuerzel = it == praefixZuLand_.end() ? std::string() : laender_.at(it->second).kuerzel;
}

// Returns a new object that the caller must delete. A missing state or format is an exception, not
// null, and both callers that test tax numbers rely on catching it.
iface::HostFormatierung* ReferenceData::getFormatierung(int32_t bundesland) const {
    const Land* land = landFuer(bundesland);
    const auto it = land ? formatierungen_.find(land->nummer) : formatierungen_.end();
    if (it == formatierungen_.end())
        throw std::runtime_error("Keine Formatierung fuer Bundesland " + std::to_string(bundesland));
    return new FormatierungObject(it->second);
}

// The office number in the second parameter plays no part; state and district choose the method,
// with both district bounds included. The caller owns the result, and no match throws.
iface::HostPruefziffernverfahren* ReferenceData::getPruefziffernverfahren(int32_t bundesland, int32_t,
                                                                          int32_t bezirk) const {
    const Land* land = landFuer(bundesland);
    const auto it = land ? verfahren_.find(land->nummer) : verfahren_.end();
    if (it != verfahren_.end())
        for (const Verfahren& v : it->second)
            if (bezirk >= v.bezirkVon && bezirk <= v.bezirkBis)
                return new VerfahrenObject(v);
    throw std::runtime_error("Kein Pruefziffernverfahren fuer Bundesland " + std::to_string(bundesland) +
                             " und Bezirk " + std::to_string(bezirk));
}

// Having no patterns is normal and gives an empty list, unlike a missing format or method.
std::vector<std::string> ReferenceData::getNegativmuster(int32_t bundesland) const {
    const Land* land = landFuer(bundesland);
    const auto it = land ? negativmuster_.find(land->nummer) : negativmuster_.end();
    return it == negativmuster_.end() ? std::vector<std::string>() : it->second;
}

// Rests on -1 as the answer for an unknown abbreviation.
bool ReferenceData::isLaenderkuerzel(const std::string& kuerzel) const {
    return getBundeslandnummerFuerKuerzel(kuerzel) >= 0;
}

std::string ReferenceData::getBundeslandName(const std::string& kuerzel) const {
    for (const auto& [nummer, land] : laender_)
        if (land.kuerzel == kuerzel)
            return land.name;
    return {};
}

int32_t ReferenceData::getBundeslandnummerFuerKuerzel(const std::string& kuerzel) const {
    for (const auto& [nummer, land] : laender_)
        if (land.kuerzel == kuerzel)
            return nummer;
    return -1;
}

bool ReferenceData::isFinanzamtFuerAktenzeichen(int32_t finanzamt, int32_t) const {
    return isFinanzamt(finanzamt);
}

// The check digit test must come first: it guarantees 13 digits, without which substr and stoi
// could throw.
bool ReferenceData::isGueltigeSteuernummer(const std::string& s) const {
    return hatGueltigePruefziffer(s) && isFinanzamt(std::stoi(s.substr(0, 4)));
}

// Expects 13 digits: four for the office, a fixed 0, eight for district, distinguishing number and
// check digit. Whether the office exists is not tested here; isGueltigeSteuernummer adds that.
bool ReferenceData::hatGueltigePruefziffer(const std::string& s) const {
    if (s.size() != 13 || s[4] != '0')
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    const int32_t finanzamt = std::stoi(s.substr(0, 4));
    const int32_t praefix = std::stoi(s.substr(0, 2));
    try {
        const std::unique_ptr<iface::HostFormatierung> f(getFormatierung(praefix));
        // The district starts after the fixed 0. With three district places, "1234056789012" gives
        // 567.
        const int32_t bezirk = std::stoi(s.substr(5, static_cast<std::size_t>(f->getStellenBezirk())));
        if (bezirk == 0)
            return false;
        const std::unique_ptr<iface::HostPruefziffernverfahren> v(
            getPruefziffernverfahren(praefix, finanzamt, bezirk));
        const std::vector<int32_t>& faktoren = v->getFaktoren();
        // One factor for each digit before the check digit. This also keeps the calculations from
        // indexing past the text.
        if (faktoren.size() != 12)
            return false;
        const int32_t expected = s[12] - '0';
        const std::string& name = v->getBezeichnung();
        if (name == "11er-Verfahren")
            return checkDigitMod11(s, faktoren, false) == expected;
        if (name == "11er-Verfahren-NRW")
            return checkDigitMod11(s, faktoren, true) == expected;
        if (name == "2er-Verfahren")
            return checkDigitMod10(s, faktoren, v->getSummanden()) == expected;
        if (name == "modifiziertes 11er-Verfahren")
            return checkDigitModified(s, faktoren) == expected;
        // A method name that matches none of the above counts as invalid.
        return false;
    } catch (const std::runtime_error&) {
        // No format or method for this state and district means the number cannot be valid, so the
        // exception becomes false.
        return false;
    }
}

}  // namespace nubo::standin
