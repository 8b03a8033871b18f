#pragma once

#include "rules/meta/GeneratedMetaTables.h"
#include "rules/meta/MetaEntity.h"
#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/IMetaEntity.h"

#include <boost/date_time/posix_time/ptime.hpp>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace quarinrules_54_0 {

class IFormatDefinition;
class IMetaContainer;
class IMetaFeld;
class ITableCache;
class IXMLReader;
class IXMLWriter;
class MetaContainer;
class MetaDataValidierungIntern;
class MetaFeld;

// The meta model of one form, built once from the form's generated tables; owns containers, fields, payload
// reader and writer and the validation view.
class MetaDatenartVZApp : public IMetaDatenartVZApp {
public:
    MetaDatenartVZApp(const DatenartKopf& header, FeldTabellenListe fieldTables,
                      const ContainerEintrag* containers, const ITableCache* tableCache);
    ~MetaDatenartVZApp() override;
    MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
    MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;

    const std::set<std::string>& getSchluessel() const override { return properties_.getSchluessel(); }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& key) const override;
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override;

    // The form owns what it is given.
    void setXMLReader(const IXMLReader* reader);
    void setXMLWriter(const IXMLWriter* writer);
    const ITableCache& getTableCache() const;
    IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const;
    const MetaContainer* getMetaContainer(const std::string& path) const;
    const MetaFeld* getMetaFeldByPfad(const std::string& path) const;
    const MetaFeld* getMetaFeldByUniqueName(const std::string& uniqueName) const;
    const MetaFeld* getMetaFeldEindeutig(const std::string& uniqueName) const;
    MetaDataValidierungIntern& getValidierung() const { return *validierung_; }

    // What the lookups by name answer, gathered once per field path, unique name and container path.
    struct NameEntry {
        const MetaFeld* field = nullptr;           // by path for names starting with "/", else by unique name
        const MetaFeld* fieldEindeutig = nullptr;  // a unique name resolved through its path first
        const MetaFeld* fieldByPath = nullptr;
        const MetaFeld* fieldByUniqueName = nullptr;
        const MetaContainer* container = nullptr;
        IFormatDefinition* format = nullptr;
        const MaxIndexVector* maxIndices = nullptr;           // of fieldEindeutig
        const MaxIndexVector* containerMaxIndices = nullptr;  // of container
        int32_t maxUsb = -2;
        int32_t maxZeile = 0;
        bool indexField = false;  // fieldEindeutig is an index field
    };
    // Null for a name the form does not know.
    const NameEntry* findName(const std::string& name) const {
        auto it = names_.find(name);
        return it == names_.end() ? nullptr : &it->second;
    }

private:
    void buildNameTable();

    void enterAnnotations(const std::string& entity, const std::map<std::string, std::string>& annotations);

    std::string name_;
    MetaEntity properties_;
    std::unordered_map<std::string, IFormatDefinition*> formatByUniqueName_;
    std::unordered_map<std::string, MetaContainer*> containerByPath_;
    std::vector<const IMetaContainer*> topContainers_;
    std::unordered_map<std::string, MetaContainer*> topContainerByName_;
    std::vector<std::string> usbIndexFeldNamen_;
    std::unordered_map<std::string, MetaFeld*> fieldByPath_;
    std::unordered_map<std::string, MetaFeld*> fieldByUniqueName_;
    std::unordered_map<std::string, std::string> pathByUniqueName_;
    std::unique_ptr<MetaDataValidierungIntern> validierung_;
    boost::posix_time::ptime vzDatum_;
    std::unordered_map<std::string, int32_t> maxUsbByName_;
    std::unordered_map<std::string, int32_t> maxZeileByUniqueName_;
    std::unordered_map<std::string, NameEntry> names_;
    const ITableCache* tableCache_;
    std::unordered_map<std::string, std::map<std::string, std::string>> annotationIndex_;
    std::vector<std::unique_ptr<MetaContainer>> ownedContainers_;
    std::vector<std::unique_ptr<MetaFeld>> ownedFields_;
};

}  // namespace quarinrules_54_0
