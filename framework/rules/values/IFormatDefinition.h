/*
 * Defines the interface through which field formats are checked, converted and compared, with
 * defaults for formats that have no parameters or no separate display form. It uses the
 * surrounding types only by reference or pointer, so forward declarations are enough.
 */
#pragma once

#include <boost/any.hpp>
#include <string>

namespace quarinrules_54_0 {

class FormalCheckContext;
class IMetaDataValidierung;
class DarstellungsInformation;
class DarstellungsEinstellungen;
class IDefdatenSteuernummer;

using FormatTyp = int;

// The format of one field: checks, converts and orders its values and answers named parameters.
class IFormatDefinition {
public:
    virtual ~IFormatDefinition() = default;
    virtual int check(FormalCheckContext& context, const IMetaDataValidierung* meta) const = 0;
    // Returns a reference, so an override needs storage that outlives the call; the default hands
    // out a member that lives as long as the format.
    virtual const boost::any& getParameter(const std::string& name) const {
        (void)name;
        return emptyParameter_;
    }
    virtual std::string getZeroText(const IMetaDataValidierung* meta,
                                    const DarstellungsInformation& display) const = 0;
    virtual FormatTyp getFormatTyp() const = 0;
    // By default the value passes unchanged in both directions.
    virtual std::string convert(const std::string& value, const DarstellungsEinstellungen& settings,
                                bool toDarstellung, IDefdatenSteuernummer* defdaten) const {
        (void)settings;
        (void)toDarstellung;
        (void)defdaten;
        return value;
    }
    virtual int compareValues(const std::string& a, const std::string& b) const = 0;

protected:
    boost::any emptyParameter_;
};

}  // namespace quarinrules_54_0
