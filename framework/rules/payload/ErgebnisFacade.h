/*
 * Declares a sink for rule findings that keeps errors, hints and information in one common list.
 * Readers fetch the whole list and tell the entries apart by their kind number.
 */
#pragma once

#include "rules/runtime/IErgebnis.h"
#include "rules/runtime/RtInternalIdentifier.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quarinrules_54_0 {

// Collects findings in insertion order.
class ErgebnisFacade : public IErgebnis {
public:
    // Filled by position in add, so reordering members here requires the same change there.
    struct Eintrag {
        std::string ruleId;
        int32_t kind;  // 0 error, 1 hint, 2 information
        std::string ruleName;
        std::string text;
        RtInternalIdentifier identifier;
    };

    void addInfo(const std::string& ruleName, const std::string& ruleId, const IIdentifier& identifier,
                 const std::string& text) override;
    void addHinweis(const std::string& ruleName, const std::string& ruleId, const IIdentifier& identifier,
                    const std::string& text) override;
    void addFehler(const std::string& ruleName, const std::string& ruleId, const IIdentifier& identifier,
                   const std::string& text) override;
    // Forwards to the virtual overload, so a subclass that overrides that one changes both counts.
    int getAnzahl() override { return getAnzahl(std::string()); }
    // Number of entries of all kinds; the text is not used.
    virtual int getAnzahl(const std::string& text);

    // Returns a copy: findings added later do not show up in it, and each call copies the whole
    // list.
    std::vector<Eintrag> getEintraege() const { return eintraege_; }

private:
    void add(int32_t kind, const std::string& ruleName, const std::string& ruleId,
             const IIdentifier& identifier, const std::string& text);

    std::vector<Eintrag> eintraege_;
};

}  // namespace quarinrules_54_0
