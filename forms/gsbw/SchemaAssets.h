#pragma once

#include "plugin/services/PluginRegistration.h"

namespace nubo::gsbw {

// The schema files of the plug-in's forms, generated from their form tables.
const nubo::jux2::SchemaAssets& grundsteuerbwSchemas();
const nubo::jux2::SchemaAssets& grundsteueraendazbwSchemas();

}  // namespace nubo::gsbw
