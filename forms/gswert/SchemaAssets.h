#pragma once

#include "plugin/services/PluginRegistration.h"

namespace nubo::gswert {

// The schema files of the plug-in's forms, generated from their form tables.
const nubo::jux2::SchemaAssets& grundsteuerwertSchemas();
const nubo::jux2::SchemaAssets& grundsteueraendazSchemas();

}  // namespace nubo::gswert
