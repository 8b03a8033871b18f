#pragma once

// The harness of the declaration's rule tests. Two ways to give a rule its data: values put into a data store
// by hand over the form's real meta data and one rule run on them (StoreRun, RuleCase), or a payload checked
// by the declaration's validator: formal check, lists and rules of the rule kind (Declaration, Case).
// Findings are compared as lines "kind ruleId path[indices]" (findingLine).

#include "grundsteuerwert/JXValidator_nubo_grundsteuerwert_2.h"
#include "grundsteuerwert/Meta_nubo_grundsteuerwert_2.h"
#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"

#include "plugin/datablocks/JUXDaten.h"
#include "plugin/datablocks/JUXIdentifier.h"
#include "plugin/pipeline/AreaSumConditions.h"
#include "rules/meta/MetaDataValidierungIntern.h"
#include "rules/runtime/RtInternalIdentifier.h"
#include "rules/runtime/RuntimeConstants.h"
#include "rules/runtime/ValidationOptions.h"
#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>
#include <boost/date_time/posix_time/posix_time.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace nubo_grundsteuerwert_2::test {

namespace qr = quarinrules_54_0;
using Rule = nubo::forms::RuleFunction;

using qr::ruleapi::findingLine;
using qr::ruleapi::findingLines;

// The reference time of every run: 15 March 2024, 23:59 German local time.
inline boost::posix_time::ptime referenceTime() {
    return boost::posix_time::ptime(boost::gregorian::date(2024, 3, 15),
                                    boost::posix_time::hours(23) + boost::posix_time::minutes(59));
}

inline qr::IMetaDataValidierung& validierung() {
    auto* meta = static_cast<Meta_nubo_grundsteuerwert_2*>(getMetaInstance());
    return meta->model().getValidierung();
}

// One stored value: field id, indices from level 1 on (after the running number), text.
struct StoredValue {
    std::string field;
    std::vector<int> indices;
    std::string text;
};
using StoredValues = std::vector<StoredValue>;

// Values put into the data store by hand; rules are called on it directly, without the formal check, as the
// dispatch lists call them.
class StoreRun {
public:
    explicit StoreRun(const StoredValues& values = {}) {
        options.regelart = 3;
        options.now = referenceTime();
        for (const StoredValue& v : values)
            set(v.field, v.indices, v.text);
    }

    // Field id and indices from level 1 on, as {1, 1, 1} for /GW1/Lage/E7401124; the enclosing container
    // instances are recorded as the formal check records them.
    StoreRun& set(const std::string& field, std::vector<int> indices, const std::string& text) {
        const qr::RtInternalIdentifier id(field, std::move(indices), -2);
        store.setValue(id, text, text);
        std::optional<qr::RtInternalIdentifier> parent =
            qr::makeParentIdentifier(id, validierung().getPfadName(field));
        while (parent && !store.hasValue(*parent)) {
            store.setValue(*parent, qr::SKIP_MARKER, qr::SKIP_MARKER);
            parent = qr::makeParentIdentifier(*parent, parent->getName());
        }
        return *this;
    }
    // A value the formal check refused: not applicable for the rules.
    StoreRun& refuse(const std::string& field, std::vector<int> indices) {
        store.markInvalid(qr::RtInternalIdentifier(field, std::move(indices), -2));
        return *this;
    }

    qr::MainValidatorController& controller() {
        if (!controller_) {
            store.setDaten(&daten);
            store.buildIdentifierTables();
            controller_ = std::make_unique<qr::MainValidatorController>(ergebnis, store, validationLogger,
                                                                        options, validierung(), nullptr);
        }
        return *controller_;
    }

    // Runs the rule once with the outer indices.
    StoreRun& run(Rule rule, const nubo::forms::OuterIndices& outer = {1}) {
        rule(rules, controller(), outer);
        return *this;
    }
    // Runs the rule once and returns the findings it added.
    std::vector<qr::ruleapi::Finding> newFindings(Rule rule, const nubo::forms::OuterIndices& outer = {1}) {
        const std::size_t before = ergebnis.findings.size();
        run(rule, outer);
        return std::vector<qr::ruleapi::Finding>(
            ergebnis.findings.begin() + static_cast<std::ptrdiff_t>(before), ergebnis.findings.end());
    }

    // Every finding so far, as lines.
    std::vector<std::string> lines() const { return findingLines(ergebnis.findings); }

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

// A table row of a rule on stored values: the values, the rule, the lines of the findings it must add, and
// the outer indices it runs with.
struct RuleCase {
    const char* name;
    StoredValues values;
    Rule rule;
    std::vector<std::string> expected;
    nubo::forms::OuterIndices outer{1};
};

inline void expectRuleCases(const std::vector<RuleCase>& cases) {
    for (const RuleCase& c : cases) {
        StoreRun run(c.values);
        EXPECT_EQ(findingLines(run.newFindings(c.rule, c.outer)), c.expected) << c.name;
    }
}

// Stored values by shape: an owner field at owner e (indices 1, e, 1), a share field (1, e, 1, 1), a single
// field of a group below GW1 or another top-level group (1, 1, 1), a parcel row field (1, 1, row, 1).
inline StoredValue owner(const std::string& field, int e, const std::string& text) {
    return {field, {1, e, 1}, text};
}
inline StoredValue share(const std::string& field, int e, const std::string& text) {
    return {field, {1, e, 1, 1}, text};
}
inline StoredValue single(const std::string& field, const std::string& text) {
    return {field, {1, 1, 1}, text};
}
inline StoredValue parcel(const std::string& field, int row, const std::string& text) {
    return {field, {1, 1, row, 1}, text};
}

// A payload checked by the declaration's validator: formal check, lists and rules of the rule kind.
class Declaration {
public:
    // Payload path and indices from level 1 on, as ("/GW1/Lage/E7401124", {1, 1, 1}).
    Declaration& add(const std::string& path, std::vector<int> indices, const std::string& value) {
        daten.addWert(nubo::jux2::JUXIdentifier(path, std::move(indices), -2), value);
        return *this;
    }

    // Findings of the given rules (all when empty) for the rule kind.
    std::vector<std::string> check(int regelart, const std::set<std::string>& ruleIds = {}) {
        static const JXValidator_nubo_grundsteuerwert_2 validator;
        static nubo::jux2::CheckSummenFlaechenGrundvermoegen areaSums(getMetaInstance());
        std::map<std::string, qr::IApplikationsBed*> conditions{
            {"Summe_AnteiligeFlaechenGrundvermoegen_Unstimmig_BUND", &areaSums}};
        ergebnis.findings.clear();
        qr::ValidationOptions options;
        options.regelart = regelart;
        options.checkMode = 2;
        options.now = referenceTime();
        validator.checkAll(daten, conditions, ergebnis, options, logger);
        return findingLines(ergebnis.findings, ruleIds);
    }

    // The text of the only finding of the rule.
    std::string text(const std::string& ruleId) const {
        std::string found;
        for (const auto& f : ergebnis.findings)
            if (f.ruleId == ruleId)
                found = found.empty() ? f.text : "(mehrere)";
        return found;
    }

    nubo::jux2::JUXDaten daten{""};
    qr::ruleapi::RecordingErgebnis ergebnis;
    qr::ruleapi::RecordingLogger logger;
};

// One payload value: path and indices from level 1 on.
struct Value {
    std::string path;
    std::vector<int> indices;
    std::string value;
};

// A small declaration, the rule kind it is checked with, and the lines of the findings of the rules under
// test.
struct Case {
    std::string name;
    std::vector<Value> values;
    std::vector<std::string> expected;
    int regelart = 0;
};

inline void expectCases(const std::vector<Case>& cases, const std::set<std::string>& ruleIds) {
    for (const Case& c : cases) {
        Declaration declaration;
        for (const Value& v : c.values)
            declaration.add(v.path, v.indices, v.value);
        EXPECT_EQ(declaration.check(c.regelart, ruleIds), c.expected) << c.name;
    }
}

}  // namespace nubo_grundsteuerwert_2::test
