#pragma once

// Small declarations for the tests of the main-form rules: values put into the data store by hand and one rule
// called on them, or a payload checked by the validator; the findings of the rules under test as lines.

#include "grundsteuerwert/JXValidator_nubo_grundsteuerwert_2.h"
#include "grundsteuerwert/MainFormRuleOps.h"
#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/Meta_nubo_grundsteuerwert_2.h"

#include "plugin/AreaSumConditions.h"
#include "plugin/JUXDaten.h"
#include "plugin/JUXIdentifier.h"
#include "rules/MetaDataValidierungIntern.h"
#include "rules/RuntimeConstants.h"
#include "rules/ValidationOptions.h"
#include "rules/tests/RuleApiTestSupport.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace nubo_grundsteuerwert_2::test {

namespace qr = quarinrules_54_0;

// "kind ruleId path[i1,i2,...] text"; kind "E" error, "H" hint, "I" information.
inline std::string findingLine(const qr::ruleapi::Finding& f) {
    std::ostringstream out;
    out << (f.kind == "Fehler" ? "E" : f.kind == "Hinweis" ? "H" : "I") << ' ' << f.ruleId << ' ' << f.path << '[';
    for (std::size_t i = 0; i < f.indices.size(); ++i)
        out << (i ? "," : "") << f.indices[i];
    out << ']';
    return out.str();
}

inline std::vector<std::string> findingLines(const std::vector<qr::ruleapi::Finding>& findings,
                                             const std::set<std::string>& ruleIds) {
    std::vector<std::string> out;
    for (const auto& f : findings)
        if (ruleIds.empty() || ruleIds.count(f.ruleId))
            out.push_back(findingLine(f));
    return out;
}

// The reference time of every run: 15 March 2024, 23:59 German local time.
inline boost::posix_time::ptime referenceTime() {
    return boost::posix_time::ptime(boost::gregorian::date(2024, 3, 15),
                                    boost::posix_time::hours(23) + boost::posix_time::minutes(59));
}

// Values put into the data store by hand; the rules are called on it directly, without the formal check.
class StoreRun {
public:
    StoreRun()
        : meta(static_cast<Meta_nubo_grundsteuerwert_2*>(getMetaInstance())),
          store(&meta->model().getValidierung(), nullptr, nullptr) {
        options.now = referenceTime();
    }

    // Field id and indices from level 1 on, as {1, 1, 1} for /GW1/Lage/E7401124; the enclosing container
    // instances are recorded as the formal check records them.
    StoreRun& set(const std::string& field, std::vector<int> indices, const std::string& value) {
        std::string path = meta->model().getValidierung().getPfadName(field);
        std::vector<int> containerIndices = indices;
        store.setValue(qr::RtInternalIdentifier(field, std::move(indices), -2), value, value);
        for (std::size_t cut = path.rfind('/'); cut != std::string::npos && cut > 0 && !containerIndices.empty();
             cut = path.rfind('/')) {
            path.resize(cut);
            containerIndices.pop_back();
            store.setValue(qr::RtInternalIdentifier(path, containerIndices, -2), qr::SKIP_MARKER, qr::SKIP_MARKER);
        }
        return *this;
    }
    StoreRun& refuse(const std::string& field, std::vector<int> indices) {
        store.markInvalid(qr::RtInternalIdentifier(field, std::move(indices), -2));
        return *this;
    }

    qr::MainValidatorController& controller() {
        if (!controller_) {
            store.setDaten(&daten);
            store.buildIdentifierTables();
            controller_ = std::make_unique<qr::MainValidatorController>(ergebnis, store, validationLogger, options,
                                                                        meta->model().getValidierung(), nullptr);
        }
        return *controller_;
    }

    StoreRun& run(nubo::forms::RuleFunction rule, const nubo::forms::OuterIndices& outer = {1}) {
        static const nubo::forms::RuleObject none;
        rule(none, controller(), outer);
        return *this;
    }

    std::vector<std::string> lines() const { return findingLines(ergebnis.findings, {}); }

    Meta_nubo_grundsteuerwert_2* meta;
    qr::RtDataStore store;
    qr::ValidationOptions options;
    qr::ruleapi::RecordingLogger logger;
    qr::ValidationLogger validationLogger{&logger};
    qr::ruleapi::RecordingErgebnis ergebnis;
    qr::ruleapi::TestDaten daten;

private:
    std::unique_ptr<qr::MainValidatorController> controller_;
};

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

// A small declaration, the rule kind it is checked with, and the findings of the rules under test.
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
