#pragma once

#include "plugin/services/PluginRegistration.h"

namespace nubo::gshh {

// The schema files of the plug-in's forms, generated from their form tables.
const nubo::jux2::SchemaAssets& grundsteuerhhSchemas();
const nubo::jux2::SchemaAssets& grundsteueraendazhhSchemas();

}  // namespace nubo::gshh
