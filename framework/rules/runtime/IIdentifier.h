#pragma once

#include <string>
#include <vector>

namespace quarinrules_54_0 {

// Names one instance of one field in a payload.
class IIdentifier {
public:
    virtual ~IIdentifier() = default;
    // The field path, segments separated by "/".
    virtual const std::string& getPfadName() const = 0;
    // One occurrence index per level of the path, outermost first, counting from 1.
    virtual const std::vector<int>& getIndizes() const = 0;
    // Running number of the data set; -2 means none.
    virtual int getLfdNr() const = 0;
    // A copy of the same kind, owned by the caller.
    virtual IIdentifier* clone() const = 0;
};

}  // namespace quarinrules_54_0
