#pragma once

#include <cstdint>
#include <string>

#include "rules/verifiers/IFeldtypVordefiniert.h"

// Verifiers checked by shape plus a check-digit method or a lookup; none converts values.
namespace quarinrules_54_0 {

// Personal tax identification number: 701 to 705 (705: a valid test number).
class IdNrVerifier : public IFeldtypVordefiniert {
public:
    int32_t check(const std::string& value, IDefdatenSteuernummer* defdaten) const override;
    static bool hasValidZiffernverteilung(const std::string& value);
    static bool checkPruefzifferIso7064(const std::string& value);
};

class WIdNrVerifier : public IFeldtypVordefiniert {
public:
    int32_t check(const std::string& value, IDefdatenSteuernummer* defdaten) const override;
};

class WIdNrUVerifier : public IFeldtypVordefiniert {
public:
    int32_t check(const std::string& value, IDefdatenSteuernummer* defdaten) const override;
};

// Criminal-case file numbers FFFFDNNNNNNNNNNNP.
class StrafAzVerifier : public IFeldtypVordefiniert {
public:
    int32_t check(const std::string& value, IDefdatenSteuernummer* defdaten) const override;
    static int berechnePruefzifferStrafAz(const std::string& value);
    static bool hasValidPruefzifferStrafAz(const std::string& value);
};

class BundesfinanzamtsnummerVerifier : public IFeldtypVordefiniert {
public:
    int32_t check(const std::string& value, IDefdatenSteuernummer* defdaten) const override;
};

class LaenderkuerzelVerifier : public IFeldtypVordefiniert {
public:
    int32_t check(const std::string& value, IDefdatenSteuernummer* defdaten) const override;
};

class DatumMMJJVerifier : public IFeldtypVordefiniert {
public:
    int32_t check(const std::string& value, IDefdatenSteuernummer* defdaten) const override;
};

class DatumTTMMJJVerifier : public IFeldtypVordefiniert {
public:
    int32_t check(const std::string& value, IDefdatenSteuernummer* defdaten) const override;
};

// The nine digits of a German VAT id without country code.
class DeutscheUStIdNrVerifier : public IFeldtypVordefiniert {
public:
    int32_t check(const std::string& value, IDefdatenSteuernummer* defdaten) const override;
};

// A VAT id with its two-letter country code.
class UStIdNrVerifier : public IFeldtypVordefiniert {
public:
    int32_t check(const std::string& value, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace quarinrules_54_0
