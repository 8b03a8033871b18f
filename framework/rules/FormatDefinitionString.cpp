/*
 * Builds the format of a closed enumeration from its generated record and answers questions about
 * it. The constructor copies the record's pointer arrays into lists and an attribute table, then
 * stores copies of them as boost::any for getParameter. Comparison and column lookup work on the
 * lists and the table, so the record is not needed after construction.
 */
#include "rules/FormatDefinitionString.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace quarinrules_54_0 {

namespace {
// A null list gives an empty result, and reading stops at the first null pointer, so the array
// must end with one.
std::vector<std::string> readList(Werteliste list) {
    std::vector<std::string> result;
    for (; list != nullptr && *list != nullptr; ++list) {
        result.emplace_back(*list);
    }
    return result;
}
} // namespace

FormatDefinitionString::FormatDefinitionString(const FormatDatenEnumeration& record)
    : feldtyp_("Enumeration"),
      werte_(readList(record.werte)),
      oberflaechenwerte_(readList(record.oberflaechenwerte)),
      sValue_(record.sValue != nullptr ? record.sValue : "") {
    std::vector<std::string> columns = readList(record.attributSpalten);
    std::vector<std::string> texts = readList(record.attributWerte);
    // The attribute texts lie row by row, one row per value. With 2 columns, value 1 and column 1
    // read text 1 * 2 + 1 = 3. Missing texts leave their cells out, and for a repeated value or
    // column name the first text stays.
    for (std::size_t i = 0; i < werte_.size(); ++i) {
        auto& row = attribute_[werte_[i]];
        for (std::size_t j = 0; j < columns.size(); ++j) {
            std::size_t at = i * columns.size() + j;
            if (at < texts.size() && row.find(columns[j]) == row.end()) {
                row[columns[j]] = texts[at];
            }
        }
    }
    // Copied only now that the lists and the table are complete; later changes to them would not
    // reach these parameters.
    feldtypParameter_ = feldtyp_;
    werteParameter_ = werte_;
    oberflaechenParameter_ = oberflaechenwerte_;
    attributeParameter_ = attribute_;
    // An empty text leaves the parameter without content, so a caller can tell it from a set one
    // with empty().
    if (!sValue_.empty()) {
        sValueParameter_ = sValue_;
    }
}

int FormatDefinitionString::check(FormalCheckContext&, const IMetaDataValidierung*) const {
    throw std::logic_error("FormatDefinitionString::check is not available in this build");
}

// Returns a reference to a member, valid as long as this object. An unknown name yields the empty
// parameter instead of an error.
const boost::any& FormatDefinitionString::getParameter(const std::string& name) const {
    if (name == "Feldtyp") {
        return feldtypParameter_;
    }
    if (name == "EnumerationWerte") {
        return werteParameter_;
    }
    if (name == "EnumerationOberflaechenwerte") {
        return oberflaechenParameter_;
    }
    if (name == "EnumerationCategoryValues") {
        return attributeParameter_;
    }
    if (name == "SValue") {
        return sValueParameter_;
    }
    return emptyParameter_;
}

std::string FormatDefinitionString::getZeroText(const IMetaDataValidierung*, const DarstellungsInformation&) const {
    return std::string();
}

int FormatDefinitionString::compareValues(const std::string& a, const std::string& b) const {
    if (werte_.empty()) {
        // Byte by byte after upper-casing in the default locale, bytes compared as signed values.
        auto less = [](const std::string& x, const std::string& y) {
            // The cast to unsigned char is required because toupper is undefined for negative
            // values other than EOF. Comparing as signed puts bytes from 0x80 up before the ASCII
            // letters: 0xC4 counts as -60, A as 65.
            return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
                return static_cast<signed char>(std::toupper(static_cast<unsigned char>(p))) <
                       static_cast<signed char>(std::toupper(static_cast<unsigned char>(q)));
            });
        };
        return less(a, b) ? -1 : (less(b, a) ? 1 : 0);
    }
    // Values rank by their place in the list, not by their text: with the list B, A, comparing B
    // to A gives -1. An unlisted value gets the position after the last entry, so it sorts behind
    // the listed ones and equals any other unlisted value.
    auto position = [this](const std::string& v) {
        return std::find(werte_.begin(), werte_.end(), v) - werte_.begin();
    };
    auto d = position(a) - position(b);
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

std::set<std::string> FormatDefinitionString::getEnumerationCategoryValues(const std::vector<std::string>&) const {
    return std::set<std::string>();
}

std::string FormatDefinitionString::getEnumerationColumnValue(const std::string& value,
                                                              const std::string& column) const {
    // Uses find because operator[] would insert missing rows and is not available in a const
    // method.
    auto row = attribute_.find(value);
    if (row == attribute_.end()) {
        return std::string();
    }
    auto cell = row->second.find(column);
    return cell == row->second.end() ? std::string() : cell->second;
}

} // namespace quarinrules_54_0
