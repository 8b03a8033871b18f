#pragma once

#include "nuboapi/Export.h"

namespace nubo::standin {

// Initialises the Xerces-C platform for the host's lifetime; plug-ins never initialise or terminate it.
class NUBOAPI_EXPORT XercesPlatform {
public:
    XercesPlatform();
    XercesPlatform(const XercesPlatform&) = delete;
    XercesPlatform& operator=(const XercesPlatform&) = delete;
    ~XercesPlatform();
};

}  // namespace nubo::standin
