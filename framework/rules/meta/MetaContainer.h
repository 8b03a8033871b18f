/*
 * Holds a form group both as keyed properties for generic readers and as the typed lists from
 * which those properties are filled. Code that builds the model uses the add and set methods,
 * while readers go through getWert(). The child containers and fields are not owned and must stay
 * valid as long as the container is read.
 */
#pragma once

#include "rules/meta/GeneratedMetaTables.h"
#include "rules/meta/MetaEntity.h"
#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/IMetaFeld.h"

#include <map>
#include <string>
#include <vector>

namespace quarinrules_54_0 {

// One group of a form, built from its generated container record.
class MetaContainer : public IMetaContainer {
public:
    MetaContainer(const ContainerEintrag& record, const std::map<std::string, std::string>& annotations);

    const std::set<std::string>& getSchluessel() const override { return properties_.getSchluessel(); }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& key) const override { return properties_.getWert(key); }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override;

    void addKindContainer(const IMetaContainer* container) { kindContainer_.push_back(container); }
    void addFeld(const IMetaFeld* field);
    void setMaxIndices(const MetaContainer* parent, int32_t maxOccurrences);
    // Kept as text only; the USBIndexFeld property does not change until it is set through
    // setWert().
    void setUsbIndexFeldPfad(const std::string& path) { usbIndexFeldPfad_ = path; }
    const std::string& getUsbIndexFeldPfad() const { return usbIndexFeldPfad_; }
    void publishListen();
    void setWert(const std::string& key, const boost::any& value) { properties_.setWert(key, value); }
    const std::string& getPfadName() const { return pfad_; }

private:
    MetaEntity properties_;
    std::vector<const IMetaContainer*> kindContainer_;
    std::vector<const IMetaFeld*> felder_;
    // The IndexFields property points at this vector, so copying or moving the container would not
    // carry that link over correctly.
    std::vector<const IMetaFeld*> indexFelder_;
    // Names or paths split from the record, compared with every field that is added.
    std::vector<std::string> indexFeldNamen_;
    std::string usbIndexFeldPfad_;
    std::string name_;
    std::string pfad_;
};

}  // namespace quarinrules_54_0
