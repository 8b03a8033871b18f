#pragma once

// Change notices through the change notice's validator: the fields of its sections, a complete notice, and
// tables of changes to it with the findings they give.

#include "frame/tests/StateNoticeForm.h"
#include "grundsteueraendaz/JXValidator_nubo_grundsteueraendaz_2.h"

#include "grundsteueraendaz/Meta_nubo_grundsteueraendaz_2.h"
#include "grundsteueraendaz/RuleDeclarations.h"

#include "frame/tests/FormCheckSupport.h"
#include "frame/tests/StoredPayload.h"

#include "rules/meta/MetaDataValidierungIntern.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace noticetest {

namespace qr = quarinrules_54_0;
using nubo::forms::test::lineOf;
using nubo::forms::test::Value;
using nubo::forms::test::Values;
using nubo::forms::test::with;

// A field of the head data, of the person obliged to notify, of the location, of the description of the
// change, of the receiving agent, of a group of the kind of change and of attachment e (the shared notice
// fields), and of the participation block.
using nubo::forms::test::notice_form::agent;
using nubo::forms::test::notice_form::attachment;
using nubo::forms::test::notice_form::description;
using nubo::forms::test::notice_form::kind;
using nubo::forms::test::notice_form::lage;
using nubo::forms::test::notice_form::notice;
using nubo::forms::test::notice_form::person;
inline Value participation(const std::string& element, const std::string& text) {
    return {"/Aenderungsanzeige/Unterschrift/Mitwirkung/" + element, {1, 1, 1, 1}, text};
}

// A complete notice to the Berlin office 1121 under one of its tax numbers (the office number copied in from
// the recipient as the pipeline does): a natural person with identification number and street address, the
// location with street, house number, postcode and town, another kind of change and its description.
inline Values completeNotice() {
    return {notice("Aenderungsstichtag", "2025"),
            notice("Bundesfinanzamtsnummer", "1121"),
            notice("StNr", "1121081508150"),
            person("AnredeId", "03"),
            person("Vorname_Firma1", "Erika"),
            person("Name_Firma2", "Mustermann"),
            person("IdNr", "86095742719"),
            person("Str", "Hauptstraße"),
            person("HausNr", "12"),
            person("Plz", "10115"),
            person("Ort", "Berlin"),
            person("Eigenschaft_Anzeigepflichtige_Entitaet", "1"),
            lage("Str", "Hauptstraße"),
            lage("HausNr", "12"),
            lage("Plz", "10115"),
            lage("Ort", "Berlin"),
            kind("Aenderung_Sonstiges/Sonstige_Aenderungen", "X"),
            description("Anbau einer Garage")};
}

// Checks the notice with the rule kind and returns the findings of the rule ids (all findings when ids is
// empty).
inline std::vector<std::string> check(const Values& values, int regelart,
                                      const std::set<std::string>& ids = {}) {
    static const nubo_grundsteueraendaz_2::JXValidator_nubo_grundsteueraendaz_2 validator;
    return nubo::forms::test::checkThrough(validator, values, regelart, ids);
}

// A table row: the changes to the complete notice and the findings of the table's rule ids.
struct Case {
    const char* name;
    Values changes;
    std::vector<std::string> expected;
};

inline void runCases(const std::vector<Case>& cases, const std::set<std::string>& ids, int regelart = 3) {
    for (const Case& c : cases)
        EXPECT_EQ(check(with(completeNotice(), c.changes), regelart, ids), c.expected) << c.name;
}

// A change notice prepared by hand in a data store, for a rule on its own: values the formal check would
// refuse, and data that other rules would mark before it runs.
class Notice : public nubo::forms::test::StoredPayload {
public:
    Notice() : StoredPayload(validierung()) {}
    static qr::IMetaDataValidierung& validierung() {
        auto* meta = dynamic_cast<nubo_grundsteueraendaz_2::Meta_nubo_grundsteueraendaz_2*>(
            nubo_grundsteueraendaz_2::getMetaInstance());
        return meta->model().getValidierung();
    }
};

// "kind ruleId path[indices]" of every finding.
inline std::vector<std::string> summary(const std::vector<qr::ruleapi::Finding>& findings) {
    std::vector<std::string> out;
    for (const auto& f : findings) {
        const std::string line = lineOf(f);
        out.push_back(line.substr(0, line.find("]: ") + 1));
    }
    return out;
}

}  // namespace noticetest
