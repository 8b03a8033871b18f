/*
 * Keeps a form's compressed schema files in a map by file name and answers the host's lookups from
 * it. The map holds pointers to the embedded bytes, not copies, so those arrays must outlive the
 * service. Schemas have to be added before resolveSchema can find them, and the bytes are handed
 * out still compressed.
 */
#include "plugin/services/SchemaResolverService.h"

namespace nubo::jux2 {

namespace {
// Only null means "none"; an empty string counts as a present value, so getMainSchemaName would
// return true with an empty name.
std::optional<std::string> optionalText(const char* text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
}
}  // namespace

BaseResolverService::BaseResolverService(nubo::plugin2::iface::HostContext* hostContext,
                                         const char* mainSchemaName, const char* secondSchemaName,
                                         const char* label)
    : BasePluginService(hostContext),
      mainSchemaName_(optionalText(mainSchemaName)),
      secondSchemaName_(optionalText(secondSchemaName)),
      label_(optionalText(label)) {}

void BaseResolverService::addSchemas(const unsigned char* const* data, const char* const* names,
                                     const uint32_t* compressedSizes, const uint32_t* uncompressedSizes) {
    // If one of the four arrays is missing, nothing is added at all.
    if (!data || !names || !compressedSizes || !uncompressedSizes)
        return;
    // Only data carries the end mark that stops the loop, so the other three arrays need at least
    // as many entries.
    for (std::size_t i = 0; data[i]; ++i)
        schemas_.emplace(names[i], Entry{data[i], compressedSizes[i], uncompressedSizes[i]});
}

bool BaseResolverService::getMainSchemaName(std::string& name) const {
    if (!mainSchemaName_)
        return false;
    name = *mainSchemaName_;
    return true;
}

bool BaseResolverService::getSecondSchemaName(std::string& name) const {
    if (!secondSchemaName_)
        return false;
    name = *secondSchemaName_;
    return true;
}

bool BaseResolverService::resolveSchema(const std::string& fileName, const unsigned char*& data,
                                        uint64_t& uncompressedSize, uint64_t& compressedSize) const {
    // On a miss only this size is reset; data and compressedSize keep the caller's values, so the
    // result must be checked before they are used.
    uncompressedSize = 0;
    const auto it = schemas_.find(fileName);
    if (it == schemas_.end())
        return false;
    data = it->second.data;
    uncompressedSize = it->second.uncompressedSize;
    compressedSize = it->second.compressedSize;
    return true;
}

// NN stands in for a null label only; an empty label is returned as it is.
std::string BaseResolverService::getSchemaLabel() const { return label_ ? *label_ : std::string("NN"); }

BaseResolverService* createSchemaResolverService(nubo::plugin2::iface::HostContext* hostContext,
                                                 const char* mainSchemaName, const char* secondSchemaName,
                                                 const char* label) {
    return new BaseResolverService(hostContext, mainSchemaName, secondSchemaName, label);
}

}  // namespace nubo::jux2
