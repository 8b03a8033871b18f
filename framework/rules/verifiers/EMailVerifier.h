#pragma once

#include "rules/verifiers/IFeldtypVordefiniert.h"

namespace quarinrules_54_0 {

// E-mail addresses: local part, '@', dot-separated labels; the last label must be a listed
// top-level domain. 0 or 501.
class EMailVerifier : public IFeldtypVordefiniert {
public:
    int32_t check(const std::string& value, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace quarinrules_54_0
