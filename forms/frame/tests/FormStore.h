#pragma once

// A form's data store filled by hand, for tests that call rules, filters or controller tests on it directly,
// without the formal check.

#include "frame/RuleFrame.h"
#include "rules/meta/MetaDataValidierungIntern.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/runtime/RtInternalIdentifier.h"
#include "rules/runtime/RuntimeConstants.h"
#include "rules/runtime/ValidationOptions.h"
#include "testsupport/RuleApiTestSupport.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nubo::forms::test {

class FormStore {
public:
    explicit FormStore(const quarinrules_54_0::MetaDatenartVZApp& model)
        : model_(model), store(&model.getValidierung(), nullptr, nullptr) {
        options.regelart = 3;
    }

    // Field id and indices from level 1 on, as {1, 1, 1} for /GW1/Lage/E7401124; the enclosing container
    // instances are recorded as the formal check records them.
    FormStore& set(const std::string& field, std::vector<int> indices, const std::string& text) {
        const quarinrules_54_0::RtInternalIdentifier id(field, std::move(indices), -2);
        store.setValue(id, text, text);
        std::optional<quarinrules_54_0::RtInternalIdentifier> parent =
            quarinrules_54_0::makeParentIdentifier(id, model_.getValidierung().getPfadName(field));
        while (parent && !store.hasValue(*parent)) {
            store.setValue(*parent, quarinrules_54_0::SKIP_MARKER, quarinrules_54_0::SKIP_MARKER);
            parent = quarinrules_54_0::makeParentIdentifier(*parent, parent->getName());
        }
        return *this;
    }
    FormStore& refuse(const std::string& field, std::vector<int> indices) {
        store.markInvalid(quarinrules_54_0::RtInternalIdentifier(field, std::move(indices), -2));
        return *this;
    }

    // The controller over the values set so far; set nothing after the first call.
    quarinrules_54_0::MainValidatorController& controller() {
        if (!controller_) {
            store.setDaten(&daten);
            store.buildIdentifierTables();
            controller_ = std::make_unique<quarinrules_54_0::MainValidatorController>(
                ergebnis, store, validationLogger, options, model_.getValidierung(), nullptr);
        }
        return *controller_;
    }

    FormStore& run(RuleFunction rule, const OuterIndices& outer = {1}) {
        static const RuleObject none;
        rule(none, controller(), outer);
        return *this;
    }

private:
    const quarinrules_54_0::MetaDatenartVZApp& model_;

public:
    quarinrules_54_0::RtDataStore store;
    quarinrules_54_0::ValidationOptions options;
    quarinrules_54_0::ruleapi::RecordingLogger logger;
    quarinrules_54_0::ValidationLogger validationLogger{&logger};
    quarinrules_54_0::ruleapi::RecordingErgebnis ergebnis;
    quarinrules_54_0::ruleapi::TestDaten daten;

private:
    std::unique_ptr<quarinrules_54_0::MainValidatorController> controller_;
};

}  // namespace nubo::forms::test
