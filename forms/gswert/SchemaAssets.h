#pragma once

#include <cstdint>

namespace nubo::gswert {

// A form's schema files, embedded zlib-compressed at build time; the lists end with a null pointer.
struct SchemaAssets {
    const unsigned char* const* data;
    const char* const* names;
    const uint32_t* compressedSizes;
    const uint32_t* uncompressedSizes;
};

const SchemaAssets& grundsteuerwertSchemas();
const SchemaAssets& grundsteueraendazSchemas();

}  // namespace nubo::gswert
