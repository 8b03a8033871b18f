#pragma once

#include <boost/any.hpp>

#include <map>
#include <string>

namespace quarinrules_54_0 {

class IApplikationsBed;
class IDaten;
class IErgebnis;
class ILogger;
class IMetaDatenartVZApp;
struct ValidationOptions;

// A form's generated validator: its check entry, its meta model and its properties.
class IJXValidator {
public:
    virtual ~IJXValidator() {}
    virtual void checkAll(IDaten& daten, const std::map<std::string, IApplikationsBed*>& conditions,
                          IErgebnis& ergebnis, const ValidationOptions& options, ILogger& logger) const = 0;
    virtual const IMetaDatenartVZApp* getMetaDatenartVZApp() const = 0;
    virtual boost::any getProperty(const std::string& key) const = 0;
};

}  // namespace quarinrules_54_0
