#pragma once

#include <boost/any.hpp>
#include <memory>
#include <string>
#include <vector>

namespace quarinrules_54_0 {

class DarstellungsEinstellungen;
class DarstellungsInformation;
class IDefdatenSteuernummer;
class IFormatDefinition;
class IMetaDataValidierung;
class IMetaEntity;

// Answer of "Validierung" when no check can be made without tax-number definitions.
enum ValidType : int { ValidTypeUngeprueft = 0 };

// Judges and converts single values of one field outside a rule run, each check in a throwaway context.
// The field's meta data answers its "Validierung", "MaxLaenge"/"MinLaenge" requests and its display
// conversion through this object.
class FeldWertPruefung {
public:
    // field: the field's own properties; form: the form's properties ("VZ", "Dezimaltrenner"); format and
    // view may be null (then nothing is checked). None is owned.
    FeldWertPruefung(const IMetaEntity& field, const IMetaEntity& form, const IFormatDefinition* format,
                     const IMetaDataValidierung* view)
        : field_(field), form_(form), format_(format), view_(view) {}

    // "VZ" of the form read like atoi; 2000 when the form has none.
    int getBasisJahr() const;
    std::unique_ptr<DarstellungsEinstellungen> createDarstellungsEinstellungen(
        const DarstellungsInformation* display) const;
    // The text of the first formal error of the value, empty when it is valid.
    std::string getFormalFehlertext(const std::string& value, const DarstellungsEinstellungen& settings,
                                    IDefdatenSteuernummer* defdaten) const;
    // Whether this object answers the key with these parameters ("Validierung"; "MaxLaenge"/"MinLaenge" of
    // date and yes fields with one parameter, or with too many parameters).
    bool answers(const std::string& key, const std::vector<boost::any>& params) const;
    // The answer for a key that answers() accepts.
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const;
    // Length of the display form of a date or yes field under the caller's presentation.
    int getDarstellungsLaenge(const DarstellungsInformation& display, const std::string& key) const;
    // The value converted between the caller's display form and the internal form; throws
    // FormalUngueltigException when the value is not valid under the presentation.
    std::string convertFromDarstellung(const std::string& value, const DarstellungsInformation* display,
                                       bool toDarstellung, IDefdatenSteuernummer* defdaten) const;

private:
    std::string feldtyp() const;
    std::string textProperty(const std::string& key) const;
    char dezimalTrenner() const;

    const IMetaEntity& field_;
    const IMetaEntity& form_;
    const IFormatDefinition* format_;
    const IMetaDataValidierung* view_;
};

}  // namespace quarinrules_54_0
