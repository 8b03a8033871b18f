#pragma once

#include "nuboapi/Services.h"
#include "plugin/shell/BasePluginService.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace nubo::jux2 {

// Names a form's entry schema and hands out its zlib-compressed schema files (service type 7).
class BaseResolverService : public BasePluginService<nubo::plugin2::iface::ISchemaResolverService> {
public:
    struct Entry {
        const unsigned char* data;
        uint64_t compressedSize;
        uint64_t uncompressedSize;
    };

    // Null names or label: none.
    BaseResolverService(nubo::plugin2::iface::HostContext* hostContext, const char* mainSchemaName,
                        const char* secondSchemaName, const char* label);

    // Adds entry i for every data pointer before the terminating null; a known name keeps its first entry.
    void addSchemas(const unsigned char* const* data, const char* const* names,
                    const uint32_t* compressedSizes, const uint32_t* uncompressedSizes);

    bool getMainSchemaName(std::string& name) const override;
    bool getSecondSchemaName(std::string& name) const override;
    bool resolveSchema(const std::string& fileName, const unsigned char*& data, uint64_t& uncompressedSize,
                       uint64_t& compressedSize) const override;
    std::string getSchemaLabel() const override;
    std::string getExtraText() const override { return {}; }

    const std::map<std::string, Entry>& schemas() const { return schemas_; }

private:
    std::map<std::string, Entry> schemas_;
    std::optional<std::string> mainSchemaName_, secondSchemaName_, label_;
};

BaseResolverService* createSchemaResolverService(nubo::plugin2::iface::HostContext* hostContext,
                                                 const char* mainSchemaName, const char* secondSchemaName,
                                                 const char* label);

}  // namespace nubo::jux2
