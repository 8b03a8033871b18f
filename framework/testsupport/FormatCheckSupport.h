/*
 * Each call of run builds its form, settings, sink and loggers anew, passes them to the format's
 * check and condenses the outcome, so no finding carries over to the next call. Tests compare the
 * text in Outcome with expectedText, which uses the same fieldId and therefore the same index
 * path.
 */
#pragma once

// Runs one format check in a context of its own and collects what it reported.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "RuntimeTestForm.h"
#include "rules/meta/FormalCheckContext.h"
#include "rules/payload/DatenImpl.h"
#include "rules/payload/ErgebnisFacade.h"
#include "rules/payload/LoggerImpl.h"
#include "rules/runtime/DarstellungsEinstellungen.h"
#include "rules/runtime/RtExternalIdentifier.h"
#include "rules/runtime/ValidationLogger.h"
#include "rules/values/IFormatDefinition.h"
#include "rules/values/RuleText.h"

namespace quarinrules_54_0::formatcheck {

// Key and text come from the first finding only and stay empty without one; findings gives the
// full number.
struct Outcome {
    int result = 0;
    int findings = 0;
    std::string key;
    std::string text;
};

// The static object lives until the program ends, so the returned reference stays valid for every
// context.
inline const RtExternalIdentifier& fieldId() {
    static const RtExternalIdentifier id("/GW1/E7401311", {1, 1}, -2);
    return id;
}

inline DarstellungsInformation info(const std::vector<std::pair<std::string, std::string>>& entries) {
    DarstellungsInformation result;
    for (const auto& [key, value] : entries) {
        result.set(key, value);
    }
    return result;
}

inline Outcome run(const IFormatDefinition& format, const std::string& value,
                   const DarstellungsInformation& display = DarstellungsInformation(),
                   bool suppressed = false, IDefdatenSteuernummer* defdaten = nullptr) {
    testform::TestForm meta;
    DarstellungsEinstellungen settings(meta.getDezimalTrenner(), display, meta.getBasisJahr());
    ErgebnisFacade sink;
    LoggerImpl silent;
    ValidationLogger logger(&silent);
    DatenImpl daten;
    // The context receives addresses of the locals above, which are declared earlier and so
    // outlive it.
    FormalCheckContext context(value, fieldId(), &sink, suppressed, settings, defdaten, &logger, &daten);
    Outcome outcome;
    outcome.result = format.check(context, &meta);
    auto entries = sink.getEintraege();
    outcome.findings = static_cast<int>(entries.size());
    if (!entries.empty()) {
        outcome.key = entries[0].ruleId;
        outcome.text = entries[0].text;
        // A mismatch marks the test as failed, but the outcome is still returned.
        EXPECT_EQ(entries[0].ruleName, "formalePruefung");
    }
    return outcome;
}

// The catalogue text of a number with the given placeholders and the field's index path filled in.
inline std::string expectedText(int number, const std::vector<std::pair<std::string, std::string>>& fill) {
    std::string text = getFormalErrorText(number);
    // Replacements run in the given order on the growing text, so a value that contains a later
    // placeholder is itself filled in.
    for (const auto& [placeholder, value] : fill) {
        text = replaceAll(text, placeholder, value);
    }
    DatenImpl daten;
    return replaceAll(text, "<fieldName>", daten.getIndexPfad(fieldId()));
}

// A placeholder left in a message.
inline bool hasPlaceholder(const std::string& text) {
    // Only letters may stand between the brackets: "<fieldName>" is found, "<a1>" and "<>" are
    // not. The static expression is compiled once.
    static const std::regex placeholder("<[A-Za-z]+>");
    return std::regex_search(text, placeholder);
}

}  // namespace quarinrules_54_0::formatcheck
