#pragma once

#include "nuboapi/HostContext.h"

namespace nubo::jux2 {

// Common base of the plug-in's services over a host service interface: holds and owns the host context.
template <class Interface>
class BasePluginService : public Interface {
public:
    explicit BasePluginService(nubo::plugin2::iface::HostContext* hostContext) : hostContext_(hostContext) {}
    BasePluginService(const BasePluginService&) = delete;
    BasePluginService& operator=(const BasePluginService&) = delete;
    ~BasePluginService() override {
        delete hostContext_;
        hostContext_ = nullptr;
    }

    nubo::plugin2::iface::HostContext* getHostContext() override { return hostContext_; }
    nubo::plugin2::iface::HostContext* getServiceContext() override { return hostContext_; }

private:
    nubo::plugin2::iface::HostContext* hostContext_;
};

}  // namespace nubo::jux2
