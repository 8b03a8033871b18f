/*
 * Evaluates two conditions that add up parcel areas times the owner's share and compare the sum
 * with a limit or another area. Both first get the field paths from the meta model and check their
 * shape, because the index positions used later depend on the depth. One walk over the data then
 * collects the texts and the largest row number, and a loop from 1 to that number feeds the rows
 * to addRow. The sums are exact fractions, so no rounding can tip a comparison. Broken
 * preconditions are thrown as the exception that failure builds.
 */
#include "plugin/pipeline/AreaSumConditions.h"

#include "plugin/datablocks/JUXIdentifier.h"
#include "rules/runtime/IDaten.h"
#include "rules/runtime/IMetaEntity.h"
#include "util/GermanNumberText.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace nubo::jux2 {

using quarinrules_54_0::BigInt;
using quarinrules_54_0::BigRational;
using quarinrules_54_0::RationalNumber;

namespace {

// Applies to the trimmed text. It also bounds the power of ten that parseDezimalzahl builds from
// the number of decimals.
constexpr std::size_t kMaxNumberText = 1000;

// Checks every character before BigInt sees the text, so that notations BigInt might read itself,
// such as a "0x" prefix, are refused.
BigInt parseWholeNumber(const std::string& text) {
    std::size_t digits = text.size() > 0 && text[0] == '-' ? 1 : 0;
    // True for the empty text and for a lone "-", neither of which has a digit.
    if (digits == text.size())
        throw std::runtime_error("Keine ganze Zahl: '" + text + "'");
    for (std::size_t i = digits; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            throw std::runtime_error("Keine ganze Zahl: '" + text + "'");
    return BigInt(text);
}

std::string trimmed(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    // Without this return, substr would throw for a text of blanks only, as its start would be
    // npos.
    if (begin == std::string::npos)
        return std::string();
    return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

// For a path that starts with "/", this is the number of its levels and thus of the indices an
// instance has.
std::size_t countSlashes(const std::string& path) { return std::count(path.begin(), path.end(), '/'); }

// The text before the last "/"; a path without "/" has no parent and matches nothing.
bool sameParent(const std::vector<std::string>& paths) {
    std::string parent;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::size_t slash = paths[i].rfind('/');
        if (slash == std::string::npos)
            return false;
        // The first path sets the parent and the others must match it: "/A/B" and "/A/C" share
        // "/A".
        if (i == 0)
            parent = paths[i].substr(0, slash);
        else if (paths[i].substr(0, slash) != parent)
            return false;
    }
    return true;
}

// Used while an exception is being built, so it must not throw one of its own for a missing entry:
// no meta data, a failed lookup and a value that is not a string all give the empty text.
std::string metaText(const quarinrules_54_0::IMetaDatenartVZApp* meta, const std::string& key) {
    if (!meta)
        return std::string();
    try {
        const boost::any& value = meta->getWert(key);
        // The pointer form of any_cast gives null for another type instead of throwing.
        if (const std::string* text = boost::any_cast<std::string>(&value))
            return *text;
    } catch (const std::exception&) {
    }
    return std::string();
}

RationalNumber toRational(const BigRational& value) {
    return RationalNumber::fromFraction(boost::multiprecision::numerator(value),
                                        boost::multiprecision::denominator(value));
}

std::string readValue(const quarinrules_54_0::IDaten& data, const std::string& path,
                      std::vector<int> indices) {
    return data.getWert(JUXIdentifier(path, std::move(indices), -2));
}

// Whether the identifier has no Usb and its indices are all 1 but those at the free positions, which are at
// least 1: the instances the sums read.
bool isKeyInstance(const quarinrules_54_0::IIdentifier& id, std::size_t count, std::size_t free,
                   std::size_t alsoFree = std::string::npos) {
    const std::vector<int>& indices = id.getIndizes();
    if (id.getLfdNr() != -2 || indices.size() != count)
        return false;
    // The condition before "?" covers both comparisons. With count 6 and free positions 2 and 4,
    // {1, 1, 3, 1, 2, 1} passes and {1, 2, 3, 1, 2, 1} does not. The default npos for alsoFree
    // matches no position.
    for (std::size_t i = 0; i < count; ++i)
        if (i == free || i == alsoFree ? indices[i] < 1 : indices[i] != 1)
            return false;
    return true;
}

// The three values of a parcel row: area, numerator, denominator.
using RowTexts = std::array<std::string, 3>;

// parseDezimalzahl as an exact number. The plain form - blanks around, an optional "-", at most 18 digits
// with at most one "," among them - is read directly; every other text goes through parseDezimalzahl, which
// reads or refuses it.
RationalNumber readDezimalzahl(const std::string& text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    const bool negative = begin < end && text[begin] == '-';
    int64_t digits = 0;
    // A value of -1 for decimals means that no comma has been seen yet; from 0 on it counts the
    // digits after it.
    int count = 0, decimals = -1;
    for (std::size_t i = begin + (negative ? 1 : 0); i < end; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            // Eighteen digits stay below 10^18 and fit into int64_t. Leading zeros count as well,
            // so a longer text takes the slower way even if its value is small.
            if (++count > 18)
                return toRational(parseDezimalzahl(text));
            digits = digits * 10 + (c - '0');
            if (decimals >= 0)
                ++decimals;
        } else if (c == ',' && decimals < 0) {
            decimals = 0;
        } else {
            return toRational(parseDezimalzahl(text));
        }
    }
    // Reached by texts such as "", "-" or ",", which have no digit; parseDezimalzahl decides on
    // them.
    if (count == 0)
        return toRational(parseDezimalzahl(text));
    // Powers from 10^0 to 10^18, one for each possible number of decimals; raising the limit of 18
    // digits would need more entries and a wider type.
    static const int64_t powers[] = {1,
                                     10,
                                     100,
                                     1000,
                                     10000,
                                     100000,
                                     1000000,
                                     10000000,
                                     100000000,
                                     1000000000,
                                     10000000000,
                                     100000000000,
                                     1000000000000,
                                     10000000000000,
                                     100000000000000,
                                     1000000000000000,
                                     10000000000000000,
                                     100000000000000000,
                                     1000000000000000000};
    // "-12,50" arrives with digits 1250 and decimals 2, giving -1250/100, which is -25/2.
    return RationalNumber::fromFraction(negative ? -digits : digits, powers[decimals < 0 ? 0 : decimals]);
}

// Adds area times share of one row; true when the row is half filled (an area without its share or a share
// without an area), which decides the condition at once. The denominator is read first, then the numerator,
// then the area.
bool addRow(const std::string& a, const std::string& z, const std::string& n, RationalNumber& sum,
            bool& complete) {
    if (!a.empty()) {
        if (z.empty() || n.empty())
            return true;
        // When several values are malformed, this reading order decides which error the caller
        // sees.
        const RationalNumber denominator = readDezimalzahl(n);
        if (denominator.sign() == 0)
            throw std::overflow_error("Integer division by zero");
        const RationalNumber share = readDezimalzahl(z);
        const RationalNumber area = readDezimalzahl(a);
        // An area of 500 with the share 1 and the denominator 2 adds 250.
        sum = RationalNumber::add(sum,
                                  RationalNumber::divide(RationalNumber::multiply(area, share), denominator));
        // Set only for a full row and never reset, so after the loop it tells whether at least one
        // row counted.
        complete = true;
        return false;
    }
    // A row with all three values empty is skipped: it gives false and leaves the sum and the flag
    // alone.
    return !z.empty() || !n.empty();
}

// Integer division cuts off towards zero: 25/2 becomes 12 and -3/2 becomes -1.
BigInt wholePart(const RationalNumber& value) {
    const BigRational exact = value.toBigRational();
    return BigInt(boost::multiprecision::numerator(exact) / boost::multiprecision::denominator(exact));
}

}  // namespace

BigRational parseDezimalzahl(const std::string& text) {
    if (text.empty())
        throw std::runtime_error("Input string cannot be empty.");
    const std::string trim = trimmed(text);
    if (trim.size() > kMaxNumberText)
        throw std::runtime_error("Die Zahl ist zu lang (" + std::to_string(trim.size()) + " Zeichen)");
    std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        return BigRational(parseWholeNumber(nubo::util::normalizeNumberText(text)));
    // Removes only the first comma; a second one stays in the text, which then is not a number.
    std::string withoutComma = text.substr(0, comma) + text.substr(comma + 1);
    BigInt numerator = parseWholeNumber(nubo::util::normalizeNumberText(withoutComma));
    // Counted on the trimmed text, so that blanks at the end are not taken for decimals. " 12,50 "
    // has 5 - 2 - 1 = 2 decimals and becomes 1250/100; "5," has none and is divided by 1.
    std::size_t decimals = trim.size() - trim.find(',') - 1;
    BigInt denominator = boost::multiprecision::pow(BigInt(10), static_cast<unsigned>(decimals));
    return BigRational(numerator, denominator);
}

// Returns the exception for the caller to throw. It also works when meta_ is null, since metaText
// then gives empty texts.
quarinrules_54_0::ValidatorException CheckSummeFlurstuecksflaechen::failure(const std::string& reason) const {
    return quarinrules_54_0::ValidatorException("Nubo", metaText(meta_, "AppVersion"),
                                                metaText(meta_, "Datenart"),
                                                "Fehler in CheckSummeFlurstuecksflaechen: " + reason);
}

quarinrules_54_0::ValidatorException CheckSummenFlaechenGrundvermoegen::failure(
    const std::string& reason) const {
    return quarinrules_54_0::ValidatorException("Nubo", metaText(meta_, "AppVersion"),
                                                metaText(meta_, "Datenart"),
                                                "Fehler in CheckSummenFlaechenGrundvermoegen: " + reason);
}

// Sums over all "Aufstellung" keys together, not per key. A half-filled row makes the result true
// before the variant is looked at.
bool CheckSummeFlurstuecksflaechen::evaluate(quarinrules_54_0::IDaten* data,
                                             const quarinrules_54_0::IIdentifier&,
                                             std::set<const quarinrules_54_0::IIdentifier*>&,
                                             const std::set<const quarinrules_54_0::IIdentifier*>&,
                                             quarinrules_54_0::ILogger*) {
    if (!meta_ || !data)
        throw failure("Unerwartete Felder");
    const std::vector<std::string> paths{getFeldPfadName("E7423516", *meta_),
                                         getFeldPfadName("E7423517", *meta_),
                                         getFeldPfadName("E7423518", *meta_)};
    for (const auto& path : paths)
        if (path.empty())
            throw failure("Unerwartete Felder");
    if (!sameParent(paths))
        throw failure("Inkonsistente Kontextpfade");
    // Six levels make index 2 the key and index 4 the row, the positions read below.
    if (countSlashes(paths[0]) != 6)
        throw failure("Unerwarteter Kontextpfad");

    std::map<int, int> lastRow;  // "Aufstellung" key -> largest parcel row
    // The rows' values at [1, 1, key, 1, row, 1], gathered in the walk rather than looked up one by one.
    std::map<std::pair<int, int>, RowTexts> texts;
    std::unique_ptr<quarinrules_54_0::IDatenIterator> it(data->iterator());
    for (; it && it->isValid(); it->next()) {
        const quarinrules_54_0::IIdentifier& id = it->getIdentifier();
        const auto path = std::find(paths.begin(), paths.end(), id.getPfadName());
        if (path == paths.end())
            continue;
        const std::vector<int>& indices = id.getIndizes();
        int row = indices.at(4);
        // A new key starts at 0. Every matching identifier raises the row number, even one that
        // isKeyInstance turns down, so the loop below can meet rows without texts. A list with
        // fewer than five indices makes at throw.
        int& last = lastRow[indices.at(2)];
        last = std::max(last, row);
        // The position of the path in paths is the column in RowTexts, so both must keep the order
        // area, numerator, denominator.
        if (isKeyInstance(id, 6, 2, 4))
            texts[{indices[2], indices[4]}][static_cast<std::size_t>(path - paths.begin())] = it->getWert();
    }

    RationalNumber sum(0);
    bool complete = false;
    static const RowTexts absent;
    for (const auto& [key, rows] : lastRow) {
        for (int r = 1; r <= rows; ++r) {
            const auto found = texts.find({key, r});
            // A gap in the numbering reads as three empty texts, which addRow skips.
            const RowTexts& row = found == texts.end() ? absent : found->second;
            if (addRow(row[0], row[1], row[2], sum, complete))
                return true;
        }
    }
    // Variants 0 and 1 are exact opposites: a sum of exactly 10000 is true for 0 and false for 1.
    // Without any rows the sum is 0.
    if (variant_ == 0)
        return !sum.greaterThanInt(10000);
    if (variant_ == 1)
        return sum.greaterThanInt(10000);
    const std::string pathBebaut = getFeldPfadName("E7422350", *meta_);
    if (pathBebaut.empty())
        throw failure("Unerwartetes Feld");
    const std::string bebaut = readValue(*data, pathBebaut, std::vector<int>(countSlashes(pathBebaut), 1));
    // True only when the given area is larger than the sum; equal values give false.
    if (!bebaut.empty())
        return readDezimalzahl(bebaut).compare(sum) > 0;
    // Without that area, one full row is enough for true.
    return complete;
}

bool CheckSummenFlaechenGrundvermoegen::evaluate(quarinrules_54_0::IDaten* data,
                                                 const quarinrules_54_0::IIdentifier&,
                                                 std::set<const quarinrules_54_0::IIdentifier*>&,
                                                 const std::set<const quarinrules_54_0::IIdentifier*>&,
                                                 quarinrules_54_0::ILogger*) {
    if (!meta_ || !data)
        throw failure("Unerwartete Felder");
    const std::vector<std::string> paths{getFeldPfadName("E7411001", *meta_),
                                         getFeldPfadName("E7410702", *meta_),
                                         getFeldPfadName("E7410703", *meta_)};
    const std::string pathFlaeche = getFeldPfadName("E7403010", *meta_);
    for (const auto& path : paths)
        if (path.empty())
            throw failure("Unerwartete Felder");
    if (pathFlaeche.empty())
        throw failure("Unerwartete Felder");
    if (!sameParent(paths))
        throw failure("Inkonsistente Kontextpfade");
    if (countSlashes(paths[0]) != 4)
        throw failure("Unerwarteter Kontextpfad");
    // The area's own index is the last but one: position 1 with three levels, position 2 with
    // four.
    const std::size_t l = countSlashes(pathFlaeche);
    if (l != 3 && l != 4)
        throw failure("Unerwarteter Kontextpfad");

    int rows = 0;
    int areas = 0;
    // The values at [1, 1, row, 1] and the land areas at [1, ..., area, 1], gathered in the walk rather than
    // looked up one by one.
    std::map<int, RowTexts> rowTexts;
    std::map<int, std::string> areaTexts;
    std::unique_ptr<quarinrules_54_0::IDatenIterator> it(data->iterator());
    for (; it && it->isValid(); it->next()) {
        const quarinrules_54_0::IIdentifier& id = it->getIdentifier();
        const std::string& path = id.getPfadName();
        std::size_t k = 0;
        while (k < paths.size() && path != paths[k])
            ++k;
        if (k == 0) {
            // Only the first path, the area, raises the number of rows visited later.
            rows = std::max(rows, id.getIndizes().at(2));
        } else if (path == pathFlaeche) {
            areas = std::max(areas, id.getIndizes().at(l - 2));
            if (isKeyInstance(id, l, l - 2))
                areaTexts[id.getIndizes()[l - 2]] = it->getWert();
        }
        // Kept apart from the branches above so that the area of a row is stored too, not just
        // counted; k equal to paths.size() means that none of the three paths matched.
        if (k < paths.size() && isKeyInstance(id, 4, 2))
            rowTexts[id.getIndizes()[2]][k] = it->getWert();
    }

    RationalNumber s1(0);
    bool has1 = false;
    static const RowTexts absent;
    for (int i = 1; i <= rows; ++i) {
        const auto found = rowTexts.find(i);
        const RowTexts& row = found == rowTexts.end() ? absent : found->second;
        // A half-filled row decides the result before the land areas are added up.
        if (addRow(row[0], row[1], row[2], s1, has1))
            return true;
    }
    RationalNumber s2(0);
    bool has2 = false;
    for (int j = 1; j <= areas; ++j) {
        const auto found = areaTexts.find(j);
        static const std::string none;
        // Both operands are const strings that outlive the reference, so no text is copied.
        const std::string& value = found == areaTexts.end() ? none : found->second;
        if (!value.empty()) {
            s2 = RationalNumber::add(s2, readDezimalzahl(value));
            has2 = true;
        }
    }
    // One side has values and the other has none.
    if (has1 != has2)
        return true;
    // The flags are equal here, so this means that both sides are empty and there is nothing to
    // compare.
    if (!has1)
        return false;
    // Each sum is cut to its whole part before subtracting. 100,9 against 102,1 gives 100 and 102,
    // a difference of 2 and thus true; 100 against 101,9 gives 1 and thus false.
    return abs(wholePart(s1) - wholePart(s2)) > 1;
}

}  // namespace nubo::jux2
