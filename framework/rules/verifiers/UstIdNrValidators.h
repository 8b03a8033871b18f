/*
 * Declares the rule objects behind VAT number checking. Each country class joins the interface
 * IUstIdNrValidator, through which validators are stored and called, with UstIdNrValidatorBase,
 * which lends static character tests to the check methods. Apart from the British country code and
 * the German flag, both set at construction, the classes carry no data, so one instance can serve
 * any number of calls. The country code is not part of the argument to check;
 * getLaenderkennzeichen supplies it separately.
 */
#pragma once

#include <string>

// Country rules of VAT identification numbers: each validator checks the number part after the
// two-letter country code. check never throws; a character that is no digit where a number is read
// makes the number invalid.
namespace quarinrules_54_0 {

// A new country needs a subclass of this and an entry in createUstIdNrValidatorMap; without the
// entry, find returns null for its code.
class IUstIdNrValidator {
public:
    // Virtual because the registry deletes the validators through pointers to this type.
    virtual ~IUstIdNrValidator() = default;
    // Expects the number without its country code and without separators, since lengths are
    // compared exactly and nothing is stripped.
    virtual bool check(const std::string& nummer) const = 0;
    virtual std::string getLaenderkennzeichen() const = 0;
};

// Holds no data. The ranges are plain ASCII comparisons, so the result does not depend on the
// locale, and umlauts and lower-case letters are no upper-case letters here.
class UstIdNrValidatorBase {
public:
    virtual ~UstIdNrValidatorBase() = default;
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isUpperCase(char c) { return c >= 'A' && c <= 'Z'; }
};

// United Kingdom ("GB") and Northern Ireland ("XI").
class BritannienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    // One class serves two codes because the number rule is the same; the code only affects
    // getLaenderkennzeichen.
    explicit BritannienValidator(const char* kennzeichen) : laenderkennzeichen(kennzeichen) {}
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return laenderkennzeichen; }

private:
    // Only the pointer is kept, so the text must outlive the validator. The registry passes string
    // literals, which do.
    const char* laenderkennzeichen;
};

// Germany; a leading 0 is valid only when allowed at construction.
class DeutschlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    // The default is the strict form that rejects a leading 0.
    explicit DeutschlandValidator(bool fuehrendeNullErlaubt = false)
        : fuehrendeNullErlaubt(fuehrendeNullErlaubt) {}
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "DE"; }

private:
    // Read by check before the check digit is computed; the check digit rule itself is the same
    // for both settings.
    bool fuehrendeNullErlaubt;
};

// The letter U followed by eight digits, the last being the check digit.
class AustriaValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "AT"; }
};

// Ten characters: an eight-digit number starting with 0 or 1, then a two-digit check number.
class BelgienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "BE"; }
};

// Nine or ten digits; the length selects the rules.
class BulgarienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "BG"; }
};

// Eight digits, the first not 0.
class DaenemarkValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "DK"; }
};

// Nine digits starting with 10.
class EstlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "EE"; }
};

// Eight digits, the last being the check digit.
class FinnlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "FI"; }
};

class FrankreichValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "FR"; }
};

// Nine digits. The code is EL, matching the key in the registry, not GR.
class GriechenlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "EL"; }
};

class IrlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "IE"; }
};

// Eleven digits; the three before the check digit must be an accepted office code.
class ItalienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "IT"; }
};

// Eleven digits, checked with the same ISO 7064 procedure as the German numbers.
class KroatienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "HR"; }
};

// Eleven digits, valid through the check digit or through a leading date.
class LettlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "LV"; }
};

// Nine or twelve digits; the one before the check digit must be 1.
class LitauenValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "LT"; }
};

// Six digits and a two-digit remainder modulo 89.
class LuxemburgValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "LU"; }
};

// Six digits above 100000 and a two-digit check number.
class MaltaValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "MT"; }
};

// Twelve characters, the last two a number other than 0; two schemes are accepted.
class NiederlandeValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "NL"; }
};

// Ten digits, the last being the check digit.
class PolenValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "PL"; }
};

// Nine digits, the last being the check digit.
class PortugalValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "PT"; }
};

// Five to ten digits; shorter numbers are padded for the calculation only.
class RumaenienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "RO"; }
};

// Ten digits with a check digit, followed by a two-character suffix.
class SchwedenValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "SE"; }
};

// Ten digits without a separate check digit: the whole number must be divisible by 11.
class SlowakeiValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "SK"; }
};

// Eight digits, the first not 0.
class SlowenienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "SI"; }
};

// Nine characters with seven digits in the middle; the first and the last may be letters and
// together select the rule.
class SpanienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "ES"; }
};

// Eight, nine or ten digits, each length with its own rule.
class TschechienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "CZ"; }
};

// Eight digits, the last being the check digit.
class UngarnValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "HU"; }
};

// Eight digits and a check letter; a start with 7, 8 or 12 is invalid.
class ZypernValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& nummer) const override;
    std::string getLaenderkennzeichen() const override { return "CY"; }
};

}  // namespace quarinrules_54_0
