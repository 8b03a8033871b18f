/*
 * Builds the processing-information lists of the two kinds of form and reads them back in two
 * ways. A list can fill a ProcessingInfoService, which answers by key from a map, or be held in a
 * DataProcessingInfo, which is searched in list order. Both let the first value of a repeated key
 * win. Values are texts throughout and become numbers in the readers at the end.
 */
#include "plugin/shell/ProcessingInfo.h"

#include "util/ValueConversion.h"

#include <exception>
#include <limits>

namespace nubo::jux2 {

namespace iface = nubo::plugin2::iface;

namespace {

// The pointer leads into the info's own list and is valid as long as the info lives unchanged.
const std::string* findEntry(const DataProcessingInfo& info, const std::string& key) {
    for (const auto& [k, v] : info.getEntries())
        if (k == key)
            return &v;
    return nullptr;
}

// The nine entries both forms share, in a fixed order; callers append their own after them.
ProcessingInfoList commonList(const std::string& verfahren, const std::string& datenArt) {
    const std::string no = nubo::util::toString<bool>(false);
    const std::string yes = nubo::util::toString<bool>(true);
    return {{"isBetaVersion", no},
            {"verfahren", verfahren},
            {"datenArt", datenArt},
            {"allowNonAuthenticatedTransmission", no},
            {"allowAuthenticatedTransmission", yes},
            {"allowPrinting", yes},
            {"transformNutzdaten", yes},
            {"allowTransportSchluessel", no},
            {"validateXmlFull", yes}};
}

}  // namespace

ProcessingInfoService::ProcessingInfoService(iface::HostContext* hostContext)
    : BasePluginService(hostContext) {}

bool ProcessingInfoService::getValue(const std::string& key, std::string& value) const {
    const auto it = values_.find(key);
    if (it == values_.end())
        return false;
    // Written on a hit only, so a caller can preset a default.
    value = it->second;
    return true;
}

void ProcessingInfoService::setValue(const std::string& key, const std::string& value) {
    // emplace leaves an existing key as it is; assigning instead would let later entries overwrite
    // earlier ones.
    values_.emplace(key, value);
}

iface::IProcessingInfoService* fillProcessingInfoService(iface::IProcessingInfoService* service,
                                                         const ProcessingInfoList& list) {
    if (!service)
        return nullptr;
    for (const auto& [key, value] : list)
        service->setValue(key, value);
    return service;
}

ProcessingInfoList erklaerungProcessingInfo(const std::string& datenArt) {
    ProcessingInfoList list = commonList("QuarinErklaerung", datenArt);
    // The largest 32-bit value, 4294967295, serves as no practical limit on the number of blocks.
    list.emplace_back("allowMultipleData",
                      nubo::util::toString<unsigned int>(std::numeric_limits<uint32_t>::max()));
    return list;
}

ProcessingInfoList aenderungProcessingInfo(const std::string& datenArt) {
    ProcessingInfoList list = commonList("QuarinNachricht", datenArt);
    list.emplace_back("maxInputSize", nubo::util::toString<unsigned int>(52428800u));
    list.emplace_back("maxCompressedSize", nubo::util::toString<unsigned int>(104857600u));
    list.emplace_back("allowMultipleData", nubo::util::toString<unsigned int>(1u));
    return list;
}

uint32_t getAllowMultipleData(const DataProcessingInfo& info) {
    const std::string* value = findEntry(info, "allowMultipleData");
    return value ? nubo::util::fromString<unsigned int>(*value) : 1u;
}

uint32_t getUnsignedEntry(const DataProcessingInfo& info, const std::string& key, bool& found) {
    found = false;
    const std::string* value = findEntry(info, key);
    if (!value)
        return 0;
    try {
        const uint32_t number = nubo::util::fromString<unsigned int>(*value);
        // Set after the conversion, so a text that throws leaves found false.
        found = true;
        return number;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace nubo::jux2
