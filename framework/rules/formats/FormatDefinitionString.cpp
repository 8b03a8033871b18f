/*
 * Describes text fields in four variants, one constructor each: free text, a fixed list of values,
 * an open list, and a list read from a table column. The constructors fill the value lists and
 * lookup maps and then box them as parameters, after which the object is only read, apart from the
 * pattern that is compiled on first use. The check tests line breaks, then the pattern or the
 * value list, then the length. Conversion and ordering use the same lists, and the category and
 * column lookups answer from the table or from the attributes of the record.
 */
#include "rules/runtime/FormatDefinitionString.h"

#include "rules/meta/FormalCheckContext.h"
#include "rules/meta/TableCache.h"
#include "rules/runtime/DarstellungsEinstellungen.h"
#include "rules/runtime/RuntimeConstants.h"
#include "rules/runtime/Utf8CodePoints.h"
#include "rules/values/ValueRegex.h"
#include "rules/verifiers/FehlerLookup.h"
#include "util/StringUtils.h"

#include <algorithm>
#include <locale>
#include <stdexcept>

namespace quarinrules_54_0 {

namespace {
const std::string STRING("String");
const std::string ENUMERATION("Enumeration");
const std::string OFFENE_ENUMERATION("NichtAbgeschlosseneEnumeration");

// The list ends at its first null pointer, so a generated list without that end mark would be read
// past its end. A null list gives an empty vector.
std::vector<std::string> readList(Werteliste list) {
    std::vector<std::string> result;
    for (; list != nullptr && *list != nullptr; ++list) {
        result.emplace_back(*list);
    }
    return result;
}

std::string text(const char* t) { return t != nullptr ? t : ""; }

// The reference points into the table and lives as long as it does. A missing column throws
// instead of giving an empty list, so a wrong column name shows up during construction.
const std::vector<std::string>& column(const TabellenDaten& table, const std::string& name) {
    auto it = table.find(name);
    if (it == table.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return it->second;
}

}  // namespace

FormatDefinitionString::FormatDefinitionString(const FormatDatenString& record)
    : feldtyp_(STRING),
      minLaenge_(record.minLaenge),
      maxLaenge_(record.maxLaenge),
      minLaengeParameter_(record.minLaengeParameter),
      maxLaengeParameter_(record.maxLaengeParameter),
      muster_(text(record.muster)),
      fehlertext_(text(record.fehlertext)),
      zeilenumbruchErlaubt_(record.zeilenumbruchErlaubt),
      skipsFormalCheck_(record.skipsFormalCheck) {
    setParameters();
    // This has to follow setParameters, which sets the minimum length parameter to 1 and boxes
    // even an empty error text. A record value of -1 is published as 1, while minLaenge_ itself
    // keeps the -1 and so switches the length check off.
    minLaengeParameterValue_ = static_cast<int>(minLaenge_ == -1 ? 1 : minLaenge_);
    fehlertextParameter_ = fehlertext_.empty() ? boost::any() : boost::any(fehlertext_);
}

FormatDefinitionString::FormatDefinitionString(const FormatDatenEnumeration& record)
    : feldtyp_(ENUMERATION),
      fehlertext_(text(record.fehlertext)),
      werte_(readList(record.werte)),
      oberflaechenwerte_(readList(record.oberflaechenwerte)),
      sValue_(text(record.sValue)) {
    erlaubteWerte_.insert(werte_.begin(), werte_.end());
    // Values and display texts are paired by position, up to the end of the shorter list. As
    // emplace keeps an existing entry, the first pair wins when a value or a display text occurs
    // twice.
    for (std::size_t i = 0; i < werte_.size() && i < oberflaechenwerte_.size(); ++i) {
        werteZuOberflaeche_.emplace(werte_[i], oberflaechenwerte_[i]);
        oberflaecheZuWerte_.emplace(oberflaechenwerte_[i], werte_[i]);
    }
    kategorieSpalten_ = readList(record.attributSpalten);
    const std::vector<std::string> texts = readList(record.attributWerte);
    for (std::size_t i = 0; i < werte_.size(); ++i) {
        Zeile& row = attribute_[werte_[i]];
        for (std::size_t j = 0; j < kategorieSpalten_.size(); ++j) {
            // The attribute texts lie row by row in one flat list. With 3 columns, value 2 and
            // column 1 (both counted from 0) are found at 2 * 3 + 1 = 7. If the list is too short,
            // the remaining cells are left out.
            const std::size_t at = i * kategorieSpalten_.size() + j;
            if (at < texts.size()) {
                row.emplace(kategorieSpalten_[j], texts[at]);
            }
        }
    }
    // boost::any stores copies, so the lists must be complete before they are boxed.
    setParameters();
}

// The listed values are not binding here: isClosedEnumeration is false for this field type, so the
// check does not compare the input with them.
FormatDefinitionString::FormatDefinitionString(const FormatDatenOffeneEnumeration& record)
    : feldtyp_(OFFENE_ENUMERATION),
      maxLaenge_(record.maxLaenge),
      maxLaengeParameter_(record.maxLaenge),
      werte_(readList(record.werte)) {
    setParameters();
    fehlertextParameter_ = boost::any();
}

FormatDefinitionString::FormatDefinitionString(const FormatDatenTabellenEnumeration& record,
                                               const ITableCache& cache)
    : feldtyp_(ENUMERATION),
      minLaenge_(1),
      fehlertext_(text(record.fehlertext)),
      wertSpalte_(text(record.wertSpalte)) {
    const TabellenDaten& table = cache.getTabelle(text(record.tabelle));
    // Only the address is kept, and getEnumerationColumnValue reads through it later, so the cache
    // must keep the table in place for as long as this object is used.
    tabelle_ = &table;
    anzeigeSpalte_ = table.count(wertSpalte_ + "_Display") != 0 ? wertSpalte_ + "_Display" : wertSpalte_;
    kategorieSpalten_ = readList(record.kategorieSpalten);
    const std::vector<std::string>& values = column(table, wertSpalte_);
    std::vector<const std::vector<std::string>*> categoryColumns;
    for (const std::string& name : kategorieSpalten_) {
        categoryColumns.push_back(&column(table, name));
    }
    std::vector<std::pair<std::string, const std::vector<std::string>*>> valueColumns;
    for (const auto& [name, cells] : table) {
        // The prefix test collects the value column together with the columns derived from its
        // name. For "Land" this takes in "Land", "Land_Display" and "Land.Code", but also any
        // other column whose name starts with "Land".
        if (name.compare(0, wertSpalte_.size(), wertSpalte_) == 0) {
            valueColumns.emplace_back(name, &cells);
        }
    }
    for (std::size_t r = 0; r < values.size(); ++r) {
        Zeile row;
        for (const auto& [name, cells] : valueColumns) {
            if (r < cells->size()) {
                row.emplace(name, (*cells)[r]);
            }
        }
        std::vector<std::string> key;
        for (const auto* cells : categoryColumns) {
            // A short category column contributes an empty string, so a key has one entry per
            // category column. Without category columns all rows share the empty key.
            key.push_back(r < cells->size() ? (*cells)[r] : std::string());
        }
        std::set<std::string, std::less<>>& listed = kategorieWerte_[key];
        if (auto cell = row.find(wertSpalte_); cell != row.end()) {
            listed.insert(cell->second);
        }
        // The key is moved from here, so the lookup in kategorieWerte_ has to come before this
        // line.
        kategorien_[std::move(key)].push_back(std::move(row));
        // The set filters duplicates while werte_ keeps the order of the table, which
        // compareValues uses as the rank of a value.
        if (erlaubteWerte_.insert(values[r]).second) {
            werte_.push_back(values[r]);
        }
    }
    if (anzeigeSpalte_ != wertSpalte_) {
        const std::vector<std::string>& display = column(table, anzeigeSpalte_);
        // The loop below reads both columns with the same row index, so different lengths would
        // mean access past the end.
        if (display.size() != values.size()) {
            throw std::invalid_argument("Inconsistent table for columns " + wertSpalte_ + " and " +
                                        anzeigeSpalte_);
        }
        for (std::size_t r = 0; r < values.size(); ++r) {
            // A repeated value keeps its first display text, and the text is listed only for a new
            // value, so oberflaechenwerte_ stays parallel to werte_. In the other direction, a
            // display text shared by several values leads back to the first of them.
            if (werteZuOberflaeche_.emplace(values[r], display[r]).second) {
                oberflaechenwerte_.push_back(display[r]);
            }
            oberflaecheZuWerte_.emplace(display[r], values[r]);
        }
    }
    setParameters();
}

FormatDefinitionString::~FormatDefinitionString() = default;

// Boxes the current members, so a constructor calls it after filling them and corrects single
// parameters afterwards. The s-value is boxed just for an enumeration that has one; otherwise that
// parameter stays an empty any.
void FormatDefinitionString::setParameters() {
    feldtypParameter_ = feldtyp_;
    minLaengeParameterValue_ = static_cast<int>(1);
    maxLaengeParameterValue_ = static_cast<int>(maxLaenge_);
    fehlertextParameter_ = fehlertext_;
    werteParameter_ = werte_;
    oberflaechenParameter_ = oberflaechenwerte_;
    attributeParameter_ = attribute_;
    if (feldtyp_ == ENUMERATION && !sValue_.empty()) {
        sValueParameter_ = sValue_;
    }
}

bool FormatDefinitionString::isClosedEnumeration() const {
    return !erlaubteWerte_.empty() && feldtyp_ != OFFENE_ENUMERATION;
}

std::string FormatDefinitionString::getMusterFehlertext() const {
    return fehlertext_.empty() ? getFormalErrorText(STRING_FALSCHES_MUSTER) : fehlertext_;
}

// Stops at the first violation and returns what reportFormalError gives for it, or 0 when nothing
// is wrong.
int FormatDefinitionString::check(FormalCheckContext& context, const IMetaDataValidierung*) const {
    const std::string& v = context.getWert();
    if (!zeilenumbruchErlaubt_ && v.find_first_of("\r\n") != std::string::npos) {
        return reportFormalError(ERRORKEY_stringMitNewline, getFormalErrorText(STRING_MIT_NEWLINE), context);
    }
    // Windows line ends are reduced to a single character before matching and counting, so
    // "a\r\nb" has length 3. The copy is built only when a carriage return occurs; otherwise s
    // refers to the input itself.
    const bool hasReturn = v.find('\r') != std::string::npos;
    const std::string replaced = hasReturn ? nubo::util::replaceAll(v, "\r\n", "\n") : std::string();
    const std::string& s = hasReturn ? replaced : v;
    if (!muster_.empty()) {
        // call_once lets concurrent checks share one compiled pattern. If compiling throws, the
        // flag stays unset and the next check tries again. A field with a pattern is not compared
        // with the value list.
        std::call_once(musterOnce_, [this] { musterRegex_ = std::make_unique<ValueRegex>(muster_, 0); });
        ValueRegexMatcher matcher(*musterRegex_, s);
        if (!matcher.matches()) {
            return reportFormalError(ERRORKEY_stringFalschesMuster,
                                     expandFormalErrorMessage(fehlertext_, context), context);
        }
    } else if (isClosedEnumeration()) {
        bool allowed;
        // With conversion switched on, the input is still in display form, so it is compared with
        // the display texts and not with the stored values.
        if (context.getDarstellungsEinstellungen().konvertiereEnumerationen() &&
            !werteZuOberflaeche_.empty()) {
            allowed = std::find(oberflaechenwerte_.begin(), oberflaechenwerte_.end(), s) !=
                      oberflaechenwerte_.end();
        } else {
            allowed = erlaubteWerte_.count(s) != 0;
        }
        if (!allowed) {
            return reportFormalError(ERRORKEY_stringFalschesMuster,
                                     expandFormalErrorMessage(getMusterFehlertext(), context), context);
        }
    }
    // The length is counted in code points, not bytes, so "ä" counts as 1 although UTF-8 needs two
    // bytes for it. A limit of 0 or below, such as -1, switches that test off.
    const std::size_t n = utf8Length(s);
    if (minLaenge_ > 0 && n < static_cast<std::size_t>(minLaenge_)) {
        return reportFormalError(ERRORKEY_stringZuKurz,
                                 nubo::util::replaceAll(getFormalErrorText(STRING_ZU_KURZ), "<minLength>",
                                                        intToString(minLaenge_)),
                                 context);
    }
    if (maxLaenge_ > 0 && n > static_cast<std::size_t>(maxLaenge_)) {
        return reportFormalError(ERRORKEY_stringZuLang,
                                 nubo::util::replaceAll(getFormalErrorText(STRING_ZU_LANG), "<maxLength>",
                                                        intToString(maxLaenge_)),
                                 context);
    }
    return 0;
}

const boost::any& FormatDefinitionString::getParameter(const std::string& name) const {
    if (name == KEY_MinLaenge) {
        return minLaengeParameterValue_;
    }
    if (name == KEY_MaxLaenge) {
        return maxLaengeParameterValue_;
    }
    if (name == KEY_Feldtyp) {
        return feldtypParameter_;
    }
    if (name == KEY_Fehlertext) {
        return fehlertextParameter_;
    }
    if (name == KEY_EnumerationWerte) {
        return werteParameter_;
    }
    if (name == KEY_EnumerationOberflaechenwerte) {
        return oberflaechenParameter_;
    }
    if (name == KEY_EnumerationCategoryValues) {
        return attributeParameter_;
    }
    if (name == KEY_SValue) {
        return sValueParameter_;
    }
    return emptyParameter_;
}

std::string FormatDefinitionString::getZeroText(const IMetaDataValidierung*,
                                                const DarstellungsInformation&) const {
    return std::string();
}

std::string FormatDefinitionString::convert(const std::string& value,
                                            const DarstellungsEinstellungen& settings, bool toDarstellung,
                                            IDefdatenSteuernummer*) const {
    if (werteZuOberflaeche_.empty() || !settings.konvertiereEnumerationen()) {
        return value;
    }
    const auto& map = toDarstellung ? werteZuOberflaeche_ : oberflaecheZuWerte_;
    // An unknown text is returned as it came, so an entry outside the list is not lost by the
    // conversion.
    auto it = map.find(value);
    return it == map.end() ? value : it->second;
}

// Closed lists are ordered by position and other texts by their upper-case characters. A value
// that is not listed gets the position after the last one: with A, B and C, "B" against "X" is 1 -
// 3 = -2 and gives -1. Two unlisted values are equal.
int FormatDefinitionString::compareValues(const std::string& a, const std::string& b) const {
    if (!werte_.empty() && feldtyp_ != OFFENE_ENUMERATION) {
        auto position = [this](const std::string& v) {
            return std::find(werte_.begin(), werte_.end(), v) - werte_.begin();
        };
        const auto d = position(a) - position(b);
        return d < 0 ? -1 : (d > 0 ? 1 : 0);
    }
    const std::locale locale;
    auto less = [&locale](const std::string& x, const std::string& y) {
        const std::size_t n = std::min(x.size(), y.size());
        for (std::size_t i = 0; i < n; ++i) {
            // The signed type decides the order of bytes above 0x7F: 0xC3 counts as -61 and sorts
            // before "A" with 65. Changing it to unsigned would reorder texts with umlauts. When
            // one text is the beginning of the other, the shorter sorts first.
            const signed char cx = static_cast<signed char>(std::toupper(x[i], locale));
            const signed char cy = static_cast<signed char>(std::toupper(y[i], locale));
            if (cx != cy) {
                return cx < cy;
            }
        }
        return x.size() < y.size();
    };
    if (less(a, b)) {
        return -1;
    }
    return less(b, a) ? 1 : 0;
}

// The key must list the category cells in the order of kategorieSpalten_. An unknown key gives an
// empty set, and values repeated within a category appear once.
std::set<std::string> FormatDefinitionString::getEnumerationCategoryValues(
    const std::vector<std::string>& key) const {
    std::set<std::string> result;
    auto it = kategorien_.find(key);
    if (it == kategorien_.end()) {
        return result;
    }
    for (const Zeile& row : it->second) {
        auto cell = row.find(wertSpalte_);
        if (cell != row.end()) {
            result.insert(cell->second);
        }
    }
    return result;
}

bool FormatDefinitionString::isEnumerationCategoryValue(const std::vector<std::string>& key,
                                                        std::string_view value) const {
    // Uses the sets prepared in the constructor instead of walking the rows. Their transparent
    // comparator lets the string_view be looked up without building a string.
    auto it = kategorieWerte_.find(key);
    return it != kategorieWerte_.end() && it->second.find(value) != it->second.end();
}

// Reads from the table if the object was built from one, otherwise from the attributes of the
// record. A missing value, column or cell gives an empty string in both cases, so the caller
// cannot tell it from an empty cell.
std::string FormatDefinitionString::getEnumerationColumnValue(const std::string& value,
                                                              const std::string& columnName) const {
    if (tabelle_ != nullptr) {
        auto values = tabelle_->find(wertSpalte_);
        if (values == tabelle_->end()) {
            return std::string();
        }
        auto row = std::find(values->second.begin(), values->second.end(), value);
        if (row == values->second.end()) {
            return std::string();
        }
        // Table columns carry the value column as a prefix: for "Land" and the column name "Code",
        // the cell comes from "Land.Code". If the value occurs more than once, its first row
        // counts.
        auto cells = tabelle_->find(wertSpalte_ + "." + columnName);
        const std::size_t r = static_cast<std::size_t>(row - values->second.begin());
        return cells == tabelle_->end() || r >= cells->second.size() ? std::string() : cells->second[r];
    }
    auto row = attribute_.find(value);
    if (row == attribute_.end()) {
        return std::string();
    }
    auto cell = row->second.find(columnName);
    return cell == row->second.end() ? std::string() : cell->second;
}

}  // namespace quarinrules_54_0
