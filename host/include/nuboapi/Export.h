#pragma once

// Classes and functions of the host library that plug-ins see across the library boundary.
#define NUBOAPI_EXPORT __attribute__((visibility("default")))
