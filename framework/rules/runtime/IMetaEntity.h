#pragma once

#include <boost/any.hpp>
#include <set>
#include <string>
#include <vector>

namespace quarinrules_54_0 {

// Every object of the meta model: typed values under a fixed set of text keys.
class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;
    // The keys the entity answers.
    virtual const std::set<std::string>& getSchluessel() const = 0;
    virtual const std::string& getName() const = 0;
    // The value stored under a key; empty when the key has no value.
    virtual const boost::any& getWert(const std::string& key) const = 0;
};

// The meta model of one form.
class IMetaDatenartVZApp : public IMetaEntity {
public:
    // The value of a key that takes parameters; a new value owned by the caller.
    virtual boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const = 0;
};

}  // namespace quarinrules_54_0
