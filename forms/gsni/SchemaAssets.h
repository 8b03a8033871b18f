#pragma once

#include "plugin/services/PluginRegistration.h"

namespace nubo::gsni {

// The schema files of the plug-in's forms, generated from their form tables.
const nubo::jux2::SchemaAssets& grundsteuerniSchemas();
const nubo::jux2::SchemaAssets& grundsteueraendazniSchemas();

}  // namespace nubo::gsni
