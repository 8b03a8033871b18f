#pragma once

#include "nuboapi/Services.h"
#include "plugin/shell/BasePluginService.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace nubo::jux2 {

// A form's processing-information list: (key, value) texts in list order.
using ProcessingInfoList = std::vector<std::pair<std::string, std::string>>;

// The data-processing service's copy of its form's processing-information list. Held by value.
class DataProcessingInfo {
public:
    explicit DataProcessingInfo(ProcessingInfoList entries) : entries_(std::move(entries)) {}
    virtual const ProcessingInfoList& getEntries() const { return entries_; }
    virtual const ProcessingInfoList& getEntryList() const { return entries_; }

private:
    ProcessingInfoList entries_;
};

// The processing-information service of a form (service type 4); the first value of a key stays.
class ProcessingInfoService : public BasePluginService<nubo::plugin2::iface::IProcessingInfoService> {
public:
    explicit ProcessingInfoService(nubo::plugin2::iface::HostContext* hostContext);
    bool getValue(const std::string& key, std::string& value) const override;
    void setValue(const std::string& key, const std::string& value) override;

private:
    std::map<std::string, std::string> values_;
};

// Sets every pair of the list in list order; null gives null.
nubo::plugin2::iface::IProcessingInfoService* fillProcessingInfoService(
    nubo::plugin2::iface::IProcessingInfoService* service, const ProcessingInfoList& list);

// The lists of a declaration and of a change notice with the form's data type.
ProcessingInfoList erklaerungProcessingInfo(const std::string& datenArt);
ProcessingInfoList aenderungProcessingInfo(const std::string& datenArt);

// "allowMultipleData" as unsigned number; 1 when absent; throws boost::bad_lexical_cast for another text.
uint32_t getAllowMultipleData(const DataProcessingInfo& info);
// The key's value as unsigned number with found set; 0 with found clear when absent or not a number.
uint32_t getUnsignedEntry(const DataProcessingInfo& info, const std::string& key, bool& found);

}  // namespace nubo::jux2
