#pragma once

#include "plugin/services/PluginRegistration.h"

namespace nubo::gsby {

// The schema files of the plug-in's forms, generated from their form tables.
const nubo::jux2::SchemaAssets& grundsteuerbySchemas();
const nubo::jux2::SchemaAssets& grundsteueraendazbySchemas();

}  // namespace nubo::gsby
