#pragma once

// Small state declarations in their form's tests: values put into the data store by hand and rules run on
// them, or a payload checked by the declaration's validator, with the findings as lines "kind ruleId
// path[i1,i2,...]" ("E" error, "H" hint, "I" information; the path the anchor field's). Each form gives its
// meta model as a form description,
//
//     struct Form {
//         using Meta = ...;  // the declaration's meta model
//         static constexpr auto metaInstance = &getMetaInstance;
//     };
//
// and its store and declaration to the runs.

#include "frame/RuleFrame.h"
#include "frame/tests/FormCheckSupport.h"
#include "frame/tests/FormDeclaration.h"
#include "frame/tests/FormStore.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>
#include <boost/date_time/posix_time/posix_time.hpp>

#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace nubo::forms::test::declaration {

namespace qr = quarinrules_54_0;
using nubo::forms::test::TracingLogger;

// The declaration's meta model.
template <class Form>
struct Model {
    const qr::MetaDatenartVZApp& operator()() const {
        return static_cast<typename Form::Meta*>(Form::metaInstance())->model();
    }
};

// The reference time of every run: 15 March 2024, 23:59 German local time.
inline boost::posix_time::ptime referenceTime() { return formReferenceTime(); }

// Values of the declaration's fields put into its data store by hand.
template <class Form>
class DeclarationStore : public FormStore {
public:
    DeclarationStore() : FormStore(Model<Form>{}()) { options.now = referenceTime(); }
};

using qr::ruleapi::findingLine;
using qr::ruleapi::findingLines;

// The text of the first finding of the rule, empty without one; the text of the only finding.
inline std::string textOf(const std::vector<qr::ruleapi::Finding>& findings, const std::string& ruleId) {
    for (const auto& f : findings)
        if (f.ruleId == ruleId)
            return f.text;
    return "";
}
inline std::string textOf(const std::vector<qr::ruleapi::Finding>& findings) {
    return findings.empty() ? "" : findings.front().text;
}

// The texts of the findings of the rule, in order; the texts of all findings.
inline std::vector<std::string> textsOf(const std::vector<qr::ruleapi::Finding>& findings,
                                        const std::string& ruleId) {
    std::vector<std::string> texts;
    for (const auto& f : findings)
        if (f.ruleId == ruleId)
            texts.push_back(f.text);
    return texts;
}
inline std::vector<std::string> findingTexts(const std::vector<qr::ruleapi::Finding>& findings) {
    std::vector<std::string> out;
    for (const auto& f : findings)
        out.push_back(f.text);
    return out;
}

// One payload value: path, indices from level 1 on, text.
struct Value {
    std::string path;
    std::vector<int> indices;
    std::string text;
};
using Values = std::vector<Value>;

inline Values operator+(Values a, const Values& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The findings of a payload of the values checked with the rule kind by the form's declaration.
template <class Declaration>
struct Checked {
    std::vector<qr::ruleapi::Finding> operator()(const Values& values, int regelart) const {
        Declaration d;
        for (const Value& v : values)
            d.add(v.path, v.indices, v.text);
        return d.check(regelart);
    }
};

// One value stored by hand for the rules alone: field id, indices from level 1 on, text.
struct Stored {
    std::string field;
    std::vector<int> indices;
    std::string text;
};
using StoredValues = std::vector<Stored>;

inline StoredValues join(std::initializer_list<StoredValues> parts) {
    StoredValues out;
    for (const StoredValues& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The findings of one rule, or of rules one after the other, run on the stored values in the form's store,
// each with the outer indices, without application conditions.
template <class FormStore>
struct RanOn {
    std::vector<qr::ruleapi::Finding> operator()(const StoredValues& values, RuleFunction rule,
                                                 const OuterIndices& outer = {1}) const {
        return (*this)(values, std::vector<RuleFunction>{rule}, outer);
    }
    std::vector<qr::ruleapi::Finding> operator()(const StoredValues& values,
                                                 const std::vector<RuleFunction>& rules,
                                                 const OuterIndices& outer = {1}) const {
        FormStore store;
        for (const Stored& v : values)
            store.set(v.field, v.indices, v.text);
        for (RuleFunction rule : rules)
            store.run(rule, outer);
        return store.ergebnis.findings;
    }
};

// A case of a declaration: its values and the lines of the findings of the rules under test.
struct DeclarationCase {
    const char* name;
    Values values;
    std::vector<std::string> expected;
};

template <class Declaration>
struct ExpectDeclarationCases {
    void operator()(const std::vector<DeclarationCase>& cases, const std::set<std::string>& ruleIds,
                    int regelart = 3) const {
        for (const DeclarationCase& c : cases)
            EXPECT_EQ(findingLines(Checked<Declaration>{}(c.values, regelart), ruleIds), c.expected)
                << c.name;
    }
};

// A case of a rule table: the stored values and the lines the rule reports.
struct RuleCase {
    const char* name;
    StoredValues values;
    std::vector<std::string> expected;
};

template <class FormStore>
struct ExpectRuleCases {
    void operator()(RuleFunction rule, const std::vector<RuleCase>& cases,
                    const OuterIndices& outer = {1}) const {
        for (const RuleCase& c : cases)
            EXPECT_EQ(findingLines(RanOn<FormStore>{}(c.values, rule, outer)), c.expected) << c.name;
    }
};

// Outer indices a list may pass.
struct OuterCase {
    OuterIndices outer;
};

}  // namespace nubo::forms::test::declaration
