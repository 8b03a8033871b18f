#pragma once

#include "plugin/services/PluginRegistration.h"

namespace nubo::gshe {

// The schema files of the plug-in's forms, generated from their form tables.
const nubo::jux2::SchemaAssets& grundsteuerheSchemas();
const nubo::jux2::SchemaAssets& grundsteueraendazheSchemas();

}  // namespace nubo::gshe
