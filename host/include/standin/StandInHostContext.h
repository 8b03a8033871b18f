#pragma once

#include "nuboapi/HostContext.h"

#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace nubo::plugin2::iface {
class HostSettings;
}

namespace nubo::standin {

// The stand-in's context of one service: what the host factories give for it.
class NUBOAPI_EXPORT StandInHostContext : public nubo::plugin2::iface::HostContext {
public:
    // Settings are not owned; null makes factory 1 yield null.
    explicit StandInHostContext(nubo::plugin2::iface::HostSettings* settings = nullptr);
    ~StandInHostContext() override;

    nubo::plugin2::iface::HostSettings* settings() const { return settings_; }
    void setSettings(nubo::plugin2::iface::HostSettings* settings) { settings_ = settings; }

    // Every progress report of the reporters made for this context: (phase, index, count).
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> progress;
    // Manufacturer ids and the features the stand-in's IHersteller answers for them.
    std::set<std::pair<std::string, int>> herstellerMerkmale;
    // Keys (decoded bytes) that the public-key checker refuses; all others pass when not empty.
    std::set<std::string> refusedKeys;
    // Counts the live objects made by the factories 3, 4, 6 and 7 for this context.
    int liveObjects = 0;
    // The files that the file-system objects of this context created (createFile), in their order.
    std::vector<std::string> createdFiles;

    // Removes each created file that is still empty (what a write-access probe leaves when nothing was
    // written into it); returns how many it removed.
    int removeEmptyCreatedFiles();

private:
    nubo::plugin2::iface::HostSettings* settings_;
};

}  // namespace nubo::standin
