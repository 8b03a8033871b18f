#pragma once

// A declaration of the federal form prepared by hand in a data store over the form's real meta data, and one rule
// run on it with its own controller, as the dispatch lists run it.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/Meta_nubo_grundsteuerwert_2.h"

#include "rules/MetaDataValidierungIntern.h"
#include "rules/RtInternalIdentifier.h"
#include "rules/RuntimeConstants.h"
#include "rules/tests/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace gw1test {

namespace qr = quarinrules_54_0;
using Rule = nubo::forms::RuleFunction;

// One stored value: field id, indices after the running number, text.
struct Value {
    std::string field;
    std::vector<int> indices;
    std::string text;
};
using Values = std::vector<Value>;

inline qr::IMetaDataValidierung& validierung() {
    auto* meta = dynamic_cast<nubo_grundsteuerwert_2::Meta_nubo_grundsteuerwert_2*>(nubo_grundsteuerwert_2::getMetaInstance());
    return meta->model().getValidierung();
}

class Declaration {
public:
    explicit Declaration(const Values& values = {}) {
        options.regelart = 3;
        for (const Value& v : values)
            set(v.field, v.indices, v.text);
    }

    Declaration& set(const std::string& field, std::vector<int> indices, const std::string& text) {
        const qr::RtInternalIdentifier id(field, std::move(indices), -2);
        store.setValue(id, text, text);
        // The enclosing containers, as the formal check records them.
        std::optional<qr::RtInternalIdentifier> parent = qr::makeParentIdentifier(id, validierung().getPfadName(field));
        while (parent && !store.hasValue(*parent)) {
            store.setValue(*parent, qr::SKIP_MARKER, qr::SKIP_MARKER);
            parent = qr::makeParentIdentifier(*parent, parent->getName());
        }
        return *this;
    }
    // A value the formal check refused: not applicable for the rules.
    Declaration& refuse(const std::string& field, std::vector<int> indices) {
        store.markInvalid(qr::RtInternalIdentifier(field, std::move(indices), -2));
        return *this;
    }

    // Runs the rule once with the outer indices and returns the findings it added.
    std::vector<qr::ruleapi::Finding> run(Rule rule, const nubo::forms::OuterIndices& outer = {1}) {
        if (!controller_) {
            store.setDaten(&daten);
            controller_ = std::make_unique<qr::MainValidatorController>(ergebnis, store, validationLogger, options,
                                                                        validierung(), nullptr);
        }
        const std::size_t before = ergebnis.findings.size();
        rule(rules, *controller_, outer);
        return std::vector<qr::ruleapi::Finding>(ergebnis.findings.begin() + static_cast<std::ptrdiff_t>(before),
                                                 ergebnis.findings.end());
    }

    qr::RtDataStore store{&validierung(), nullptr, nullptr};
    qr::ValidationOptions options;
    qr::ruleapi::RecordingLogger logger;
    qr::ValidationLogger validationLogger{&logger};
    qr::ruleapi::RecordingErgebnis ergebnis;
    qr::ruleapi::TestDaten daten;
    nubo::forms::RuleObject rules;

private:
    std::unique_ptr<qr::MainValidatorController> controller_;
};

// "rule id@indices" of every finding, e.g. "GW1_1013@1,3,1".
inline std::vector<std::string> summary(const std::vector<qr::ruleapi::Finding>& findings) {
    std::vector<std::string> out;
    for (const auto& f : findings) {
        std::string s = f.ruleId + "@";
        for (std::size_t i = 0; i < f.indices.size(); ++i)
            s.append(i ? "," : "").append(std::to_string(f.indices[i]));
        out.push_back(s);
    }
    return out;
}

// A table row: the declaration's values, the rule and the findings it must report.
struct Case {
    const char* name;
    Values values;
    Rule rule;
    std::vector<std::string> expected;
    nubo::forms::OuterIndices outer{1};
};

inline void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        Declaration d(c.values);
        EXPECT_EQ(summary(d.run(c.rule, c.outer)), c.expected) << c.name;
    }
}

// Owner field at owner e: indices 1, e, 1; share field: 1, e, 1, 1.
inline Value owner(const std::string& field, int e, const std::string& text) { return {field, {1, e, 1}, text}; }
inline Value share(const std::string& field, int e, const std::string& text) { return {field, {1, e, 1, 1}, text}; }
// Single field of a group below GW1 (or another top-level group): indices 1, 1, 1.
inline Value single(const std::string& field, const std::string& text) { return {field, {1, 1, 1}, text}; }
// Parcel row field: indices 1, 1, row, 1.
inline Value parcel(const std::string& field, int row, const std::string& text) { return {field, {1, 1, row, 1}, text}; }

}  // namespace gw1test
