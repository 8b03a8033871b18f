#pragma once

#include "nuboapi/FactoryFunctions.h"

namespace nubo::plugin2::iface {
class HostLogger;
}

namespace nubo::standin {

// Replaces the factory of an id (null removes it); resetFactories restores the stand-in's own ones.
NUBOAPI_EXPORT void setFactoryFunc(unsigned id, nubo::plugin2::iface::FactoryFunc factory);
NUBOAPI_EXPORT void resetFactories();

// The logger that factory 8 hands out (null: the factory yields null). Not owned.
NUBOAPI_EXPORT void setHostLogger(nubo::plugin2::iface::HostLogger* logger);
NUBOAPI_EXPORT nubo::plugin2::iface::HostLogger* hostLogger();

}  // namespace nubo::standin
