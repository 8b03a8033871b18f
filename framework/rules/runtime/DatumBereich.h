#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <vector>

#include "rules/runtime/ValidationLogger.h"

namespace quarinrules_54_0 {

// A closed period between two real time points, as the rules test periods for overlaps.
class DatumBereich {
public:
    DatumBereich(const boost::posix_time::ptime& start, const boost::posix_time::ptime& end,
                 const ValidationLogger& logger);

    const boost::posix_time::ptime& getStart() const { return start_; }
    const boost::posix_time::ptime& getEnd() const { return end_; }
    // The start does not lie after the end.
    bool isValid() const;
    // Both periods are valid and share at least one moment.
    bool overlaps(const DatumBereich& other) const;
    bool overlapsAny(const std::vector<DatumBereich>& others) const;

private:
    boost::posix_time::ptime start_;
    boost::posix_time::ptime end_;
    ValidationLogger logger_;
};

}  // namespace quarinrules_54_0
