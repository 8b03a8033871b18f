#pragma once

// Declarations of the federal form through the declaration's validator, for the header and occurrence rules:
// the header's fields, a complete header, and tables of changes to it with the findings they give.

#include "grundsteuerwert/JXValidator_nubo_grundsteuerwert_2.h"

#include "frame/tests/FormCheckSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace headertest {

namespace qr = quarinrules_54_0;
using nubo::forms::test::checkThrough;
using nubo::forms::test::lineOf;
using nubo::forms::test::Value;
using nubo::forms::test::Values;
using nubo::forms::test::with;

// A field of the header and of its return-delivery group.
inline Value header(const std::string& field, const std::string& text) {
    return {"/Vorsatz/" + field, {1, 1}, text};
}
inline Value delivery(const std::string& field, const std::string& text) {
    return {"/Vorsatz/Rueckuebermittlung/" + field, {1, 1, 1}, text};
}

// A complete header of a declaration to the Berlin office 1121 under one of its tax numbers, with the office
// number copied in from the recipient as the pipeline does.
inline Values completeHeader() {
    return {header("Unterfallart", "88"),
            header("Vorgang", "01"),
            header("StNr", "1121081508150"),
            header("Zeitraum", "2025"),
            header("AbsName", "Erika Mustermann"),
            header("AbsStr", "Hauptstraße 12"),
            header("AbsOrt", "Berlin"),
            header("Copyright", "Beispielsoftware GmbH"),
            header("OrdNrArt", "S"),
            header("Bundesfinanzamtsnummer", "1121"),
            delivery("Bescheid", "2")};
}

// Checks the declaration with the rule kind and returns the findings of the rule ids (all findings when ids
// is empty).
inline std::vector<std::string> check(const Values& values, int regelart,
                                      const std::set<std::string>& ids = {}) {
    static const nubo_grundsteuerwert_2::JXValidator_nubo_grundsteuerwert_2 validator;
    return checkThrough(validator, values, regelart, ids);
}

// A table row: the changes to the complete header and the findings of the table's rule ids.
struct Case {
    const char* name;
    Values changes;
    std::vector<std::string> expected;
};

inline void runCases(const std::vector<Case>& cases, const std::set<std::string>& ids, int regelart = 0) {
    for (const Case& c : cases)
        EXPECT_EQ(check(with(completeHeader(), c.changes), regelart, ids), c.expected) << c.name;
}

}  // namespace headertest
