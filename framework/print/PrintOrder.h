#pragma once

// The print order of a block's repeated groups: a group whose meta data names an index field is renumbered
// by that field's value (the order of its enumeration, or its values sorted), missing index values take the
// field's default, and every value gets the Usb its field's meta data asks for. The block itself stays as
// read: the order is a view of its values under their print identifiers.

#include "plugin/datablocks/JUXIdentifier.h"

#include <map>
#include <memory>
#include <string>

namespace quarinrules_54_0 {
class IMetaDatenartVZApp;
}

namespace nubo::jux2 {

class JUXDaten;

// One value under its print identifier: the text, the block's identifier it comes from (none for a default
// of a missing index value) and its ReferenzId.
struct OrderedValue {
    std::string wert;
    bool stored = true;
    JUXIdentifier source;
    std::string referenzId;
};
using OrderedValues = std::map<JUXIdentifier, OrderedValue>;

// The block's values in print order; null when no group of the form has an index field. Throws
// boost::bad_lexical_cast for a "Zahl" index value that is no number and std::out_of_range "invalid vector
// subscript" for an index list shorter than its group's level (values the formal check refuses).
std::unique_ptr<OrderedValues> orderForPrint(const JUXDaten& block,
                                             const quarinrules_54_0::IMetaDatenartVZApp& meta);

}  // namespace nubo::jux2
