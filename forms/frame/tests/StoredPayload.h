#pragma once

// A form's payload prepared by hand in a data store over the form's real meta data, and one rule run on it
// with its own controller, as the dispatch lists run it.

#include "frame/RuleFrame.h"

#include "rules/formats/CheckCommand.h"
#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/RtInternalIdentifier.h"
#include "rules/runtime/RuntimeConstants.h"
#include "testsupport/RuleApiTestSupport.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nubo::forms::test {

namespace qr = quarinrules_54_0;

class StoredPayload {
public:
    explicit StoredPayload(qr::IMetaDataValidierung& validierung) : validierung_(validierung) {
        options.regelart = 3;
    }

    // The value of the field at the indices after the running number, with its enclosing containers as the
    // formal check records them.
    StoredPayload& set(const std::string& field, std::vector<int> indices, const std::string& text) {
        const qr::RtInternalIdentifier id(field, std::move(indices), -2);
        store.setValue(id, text, text);
        std::optional<qr::RtInternalIdentifier> parent =
            qr::makeParentIdentifier(id, validierung_.getPfadName(field));
        while (parent && !store.hasValue(*parent)) {
            store.setValue(*parent, qr::SKIP_MARKER, qr::SKIP_MARKER);
            parent = qr::makeParentIdentifier(*parent, parent->getName());
        }
        return *this;
    }
    // A value the formal check refused: not applicable for the rules.
    StoredPayload& refuse(const std::string& field, std::vector<int> indices) {
        store.markInvalid(qr::RtInternalIdentifier(field, std::move(indices), -2));
        return *this;
    }

    // Formal errors that the rules report reach the findings, as the formal check of the run's rule kind
    // (options.regelart) lets them.
    StoredPayload& reportFormalErrors() {
        check_ = std::make_unique<qr::CheckCommand>(nullptr, options, &validierung_, &logger);
        return *this;
    }

    // Runs the rule once with the outer indices and returns the findings it added.
    std::vector<qr::ruleapi::Finding> run(RuleFunction rule, const OuterIndices& outer = {1}) {
        if (!controller_) {
            store.setDaten(&daten);
            controller_ = std::make_unique<qr::MainValidatorController>(ergebnis, store, validationLogger,
                                                                        options, validierung_, check_.get());
        }
        const std::size_t before = ergebnis.findings.size();
        rule(rules, *controller_, outer);
        return std::vector<qr::ruleapi::Finding>(
            ergebnis.findings.begin() + static_cast<std::ptrdiff_t>(before), ergebnis.findings.end());
    }

private:
    qr::IMetaDataValidierung& validierung_;

public:
    qr::RtDataStore store{&validierung_, nullptr, nullptr};
    qr::ValidationOptions options;
    qr::ruleapi::RecordingLogger logger;
    qr::ValidationLogger validationLogger{&logger};
    qr::ruleapi::RecordingErgebnis ergebnis;
    qr::ruleapi::TestDaten daten;
    RuleObject rules;

private:
    std::unique_ptr<qr::CheckCommand> check_;
    std::unique_ptr<qr::MainValidatorController> controller_;
};

}  // namespace nubo::forms::test
