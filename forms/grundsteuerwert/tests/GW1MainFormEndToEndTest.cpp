// Main-form rules through the declaration's validator: a payload, its formal check and the rule lists of the
// requested rule kind, and the receiving tax office filled from the data block's recipient.

#include "grundsteuerwert/JXValidator_nubo_grundsteuerwert_2.h"

#include "plugin/datablocks/JUXDaten.h"
#include "plugin/datablocks/JUXIdentifier.h"
#include "plugin/pipeline/EnrichmentSteps.h"
#include "rules/runtime/ValidationOptions.h"
#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace NUBO_TU {

namespace {

namespace gw = nubo_grundsteuerwert_2;
namespace qr = quarinrules_54_0;
using nubo::jux2::JUXDaten;
using nubo::jux2::JUXIdentifier;

// The findings of the rule ids of interest, as "id kind".
std::vector<std::string> check(JUXDaten& daten, int regelart, const std::set<std::string>& ids) {
    // The validator is built once and shared by every call. The result collector, logger and
    // options are created anew, so findings of one check cannot turn up in the next.
    static const gw::JXValidator_nubo_grundsteuerwert_2 validator;
    qr::ruleapi::RecordingErgebnis ergebnis;
    qr::ruleapi::RecordingLogger logger;
    qr::ValidationOptions options;
    // The rule kind decides which lists run. By the cases below, 0 gives errors, 1 gives hints, 3
    // gives both and 2 gives none of these findings.
    options.regelart = regelart;
    validator.checkAll(daten, {}, ergebnis, options, logger);
    std::vector<std::string> out;
    // A payload may set off further rules that a test does not care about, so those ids are
    // dropped here. Order and repeats are kept, which lets a test expect the same entry twice.
    for (const auto& f : ergebnis.findings)
        if (ids.count(f.ruleId))
            out.push_back(f.ruleId + " " + f.kind);
    return out;
}

void add(JUXDaten& daten, const std::string& path, std::vector<int> indices, const std::string& value) {
    daten.addWert(JUXIdentifier(path, std::move(indices), -2), value);
}

// A farm updated in kind (error GW1_118) whose line 30 holds both fields (hint GW1_301).
void fill(JUXDaten& daten) {
    add(daten, "/GW1/Ang_Feststellung/E7401310", {1, 1, 1}, "3");
    add(daten, "/GW1/Ang_Feststellung/E7401311", {1, 1, 1}, "3");
    add(daten, "/GW1/Erg_Angaben/E7413001", {1, 1, 1}, "1");
    add(daten, "/GW1/Erg_Angaben/E7411702", {1, 1, 1}, "Hinweistext");
}

TEST(GW1MainFormEndToEnd, ErrorsHintsAndBoth) {
    const std::set<std::string> ids{"GW1_118", "GW1_301", "GW1_302"};
    const std::vector<std::pair<int, std::vector<std::string>>> cases{
        {0, {"GW1_118 Fehler"}},
        {1, {"GW1_301 Hinweis"}},
        {3, {"GW1_118 Fehler", "GW1_301 Hinweis"}},
        {2, {}},
    };
    for (const auto& [regelart, expected] : cases) {
        // Each rule kind gets its own payload, so no case depends on the one before it.
        JUXDaten daten("");
        fill(daten);
        EXPECT_EQ(check(daten, regelart, ids), expected) << regelart;
    }
}

TEST(GW1MainFormEndToEnd, RepeatedIdentificationNumberAmongOwners) {
    // Three owners exist by name, but just the first and the third carry the number. Each of the
    // two gets its own finding, hence two equal entries, and the owner without a number adds none.
    JUXDaten daten("");
    for (int e = 1; e <= 3; ++e)
        add(daten, "/GW1/Eigentuemer/E7404513", {1, e, 1}, "Name");
    add(daten, "/GW1/Eigentuemer/E7404519", {1, 1, 1}, "02476291358");
    add(daten, "/GW1/Eigentuemer/E7404519", {1, 3, 1}, "02476291358");
    EXPECT_EQ(check(daten, 0, {"GW1_1013"}),
              (std::vector<std::string>{"GW1_1013 Fehler", "GW1_1013 Fehler"}));
}

TEST(GW1MainFormEndToEnd, ReceivingOfficeFromTheRecipientGivesTheStateHint) {
    const std::set<std::string> ids{"GW1_BB_801", "GW1_BE_801", "GW1_NW_801"};
    // A recipient with surrounding blanks and a line break must still lead to the Brandenburg
    // hint. An empty recipient gives no office, so the postcode alone reports nothing.
    const std::vector<std::tuple<const char*, const char*, std::vector<std::string>>> cases{
        {" 3046\n", "10115", {"GW1_BB_801 Hinweis"}},
        {"3046", "14467", {}},
        {"", "10115", {}},
    };
    for (const auto& [recipient, postcode, expected] : cases) {
        JUXDaten daten("");
        // The recipient has to be set before the step runs, since the step reads it through
        // getEmpfaenger to fill the office value that the state rules look at.
        daten.setEmpfaenger(recipient);
        add(daten, "/GW1/Lage/E7401121", {1, 1, 1}, postcode);
        nubo::jux2::AnreichernContent step(&JUXDaten::getEmpfaenger,
                                           JUXIdentifier("/Vorsatz/Bundesfinanzamtsnummer", {1, 1}, -2));
        nubo::jux2::ProcessingContext context(nullptr, nullptr);
        // Stops the test if the step fails, because the checks after it depend on the office
        // having been filled. An empty recipient also has to return 0.
        ASSERT_EQ(step.process(nullptr, daten, context, nullptr), 0);
        EXPECT_EQ(check(daten, 1, ids), expected) << recipient;
        // The same payload checked for errors must give none of these ids, since the state rules
        // report hints.
        EXPECT_EQ(check(daten, 0, ids), std::vector<std::string>{}) << recipient;
    }
}

}  // namespace

}  // namespace NUBO_TU
