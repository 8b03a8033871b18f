/*
 * Runs the three key rules of a repeated group over one set of owners and compares their findings
 * as text. The fixture's run() wires the stored data, the options and a check command into a
 * controller, lets the rules add to the shared findings list, and renders each finding with its
 * indices. A test therefore fills the data first and calls run() last.
 */
#include "frame/KeyedGroups.h"

#include "rules/formats/CheckCommand.h"
#include "rules/runtime/RtInternalIdentifier.h"
#include "rules/runtime/RuntimeConstants.h"
#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::forms::Iterated;
using nubo::forms::KeyedGroup;
using nubo::forms::Section;
using nubo::forms::Space;
using quarinrules_54_0::ruleapi::RuleApiFixture;
namespace qr = quarinrules_54_0;

// The owners of the test form, keyed by Name; Anteil and Betrag are their other fields.
const Section kOwners{"/GW1/Eigentuemer", "@-2@1@e", "@-2@1@e@1",
                      Space::present({-2, 1, 1, 1}, {Iterated{2, 999}})};
const KeyedGroup kGroup{kOwners,
                        "Name",
                        {"Anteil", "Betrag"},
                        {},
                        2,
                        "/GW1/Eigentuemer/vk_vkName_req",
                        "/GW1/Eigentuemer/vk_vkName_solo",
                        "/GW1/vk_vkEigentuemer_vk_grp_Name_unq"};

class KeyedGroupsTest : public ::testing::Test, public RuleApiFixture {
protected:
    // The formal errors of the three rules in order, as "key [indices]".
    std::vector<std::string> run() {
        options.regelart = 0;
        // The controller gets the command as a bare pointer, so the fixture holds it and keeps it
        // alive while the rules run.
        check = std::make_unique<qr::CheckCommand>(nullptr, options, &form, &logger);
        store.setDaten(&daten);
        qr::MainValidatorController c(ergebnis, store, validationLogger, options, form, check.get());
        // The findings are compared as an ordered list, so the order of these calls fixes the
        // expected order: required, solitary, unique.
        nubo::forms::runKeyRequired(c, {0}, kGroup);
        nubo::forms::runKeySolitary(c, {0}, kGroup);
        nubo::forms::runKeyUnique(c, {0}, kGroup);
        std::vector<std::string> lines;
        for (const auto& f : ergebnis.findings) {
            std::string line = f.ruleId + " [";
            for (std::size_t i = 0; i < f.indices.size(); ++i)
                line += (i ? "," : "") + std::to_string(f.indices[i]);
            lines.push_back(line + "]");
        }
        return lines;
    }
    std::unique_ptr<qr::CheckCommand> check;
};

// Owner 2 has a share but no Name, owner 3 has a Name and nothing else, and owners 1 and 4 both
// have the Name "A"; a repeated key is reported at both of its owners, not just at the later one.
TEST_F(KeyedGroupsTest, MissingSolitaryAndRepeatedKeys) {
    set(owner("Name", 1), "A");
    set(owner("Anteil", 1), "1");
    set(owner("Anteil", 2), "2");  // no key
    // The formal check records the owner container of every value.
    for (int e : {1, 2, 3, 4}) {
        const auto container = *qr::makeParentIdentifier(owner("Name", e), "/GW1/Eigentuemer/Name");
        store.setValue(container, qr::SKIP_MARKER, qr::SKIP_MARKER);
    }
    set(owner("Name", 3), "B");  // only the key
    set(owner("Name", 4), "A");
    set(owner("Betrag", 4), "1,00");
    EXPECT_EQ(run(), (std::vector<std::string>{"mandatoryField [1,2,1]", "solitaryIndex [1,3,1]",
                                               "uniqueIndex [1,1,1]", "uniqueIndex [1,4,1]"}));
}

}  // namespace

}  // namespace NUBO_TU
