#pragma once

#include "nuboapi/Export.h"

#include <string>

namespace nubo::plugin2::iface {

// Checks a public key for the return delivery (factory id 6); the plug-in deletes it.
class NUBOAPI_EXPORT PublicKeyChecker {
public:
    virtual ~PublicKeyChecker() = default;
    // 0 when the decoded key bytes are a valid key, else a host result code.
    virtual int checkPublicKey(const std::string& keyBytes) = 0;
};

}  // namespace nubo::plugin2::iface
