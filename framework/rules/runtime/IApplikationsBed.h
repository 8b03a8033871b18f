#pragma once

#include <set>

namespace quarinrules_54_0 {

class IDaten;
class IIdentifier;
class ILogger;

// A plug-in-side check that rules call as an application condition.
class IApplikationsBed {
public:
    // True when the condition holds; may throw.
    virtual bool evaluate(IDaten* data, const IIdentifier& anchor, std::set<const IIdentifier*>& found,
                          const std::set<const IIdentifier*>& faulty, ILogger* logger) = 0;
    virtual ~IApplikationsBed() = default;
};

}  // namespace quarinrules_54_0
