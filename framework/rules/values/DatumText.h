#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <string>
#include <vector>

#include "rules/values/DatumTeil.h"

namespace quarinrules_54_0 {

// A date as written, paired with its pattern (such as dd.MM.yyyy).
struct DatumText {
    DatumText(std::string v, std::string p) : value(std::move(v)), pattern(std::move(p)) {}

    std::string value;
    std::string pattern;

    // Lenient parse: parts missing from the pattern take their defaults; a value that does not
    // match gives 1 January 1970.
    boost::posix_time::ptime toTimePoint() const;
    // Strict parse: throws std::runtime_error when nothing matches or the parts are invalid.
    boost::posix_time::ptime toTimePointStrict() const;
    bool isParsable() const;
    void completeYear(const std::string& p, bool alignSeparator, int year);

    // Completions of value and pattern.
    void appendYearIfMissing(int year);
    void completeToBoundary(const PeriodBoundary& boundary);
    void alignTrailingSeparator();

    // Parts of a partly known date.
    std::string getPart(const DatumTeil& part) const;
    bool setPart(const DatumTeil& part, const std::string& text);
    bool isPartUnknown(const DatumTeil& part) const;
    bool isYearUnknown() const;
    bool replacePartIfUnknown(const DatumTeil& part, const std::string& text);
    void fillUnknownParts(const PeriodBoundary& boundary);
    void replaceUnknownParts(std::vector<DatumTeil>& replaced);
    void restoreParts(const std::vector<DatumTeil>& replaced);
};

}  // namespace quarinrules_54_0
