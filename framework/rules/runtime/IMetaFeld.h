#pragma once

#include <string>
#include <vector>

#include "rules/runtime/IMetaEntity.h"

namespace quarinrules_54_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;

// One field of a form.
class IMetaFeld : public IMetaEntity {
public:
    // Additional text (Kennzahl) of the field's SbKz entry for an occurrence.
    virtual const std::string& getSbKzZusatz(const std::vector<int>& indices,
                                             const std::string& indexValue) const = 0;
    virtual boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const = 0;
    // Code text (Sachbereich) of the field's SbKz entry for an occurrence.
    virtual const std::string& getSbKzEintrag(const std::vector<int>& indices,
                                              const std::string& indexValue) const = 0;
    // Converts a value between display form and stored form.
    virtual std::string convertFromDarstellung(const std::string& value,
                                               const DarstellungsInformation* display, bool flag,
                                               IDefdatenSteuernummer* defdaten) const = 0;
};

}  // namespace quarinrules_54_0
