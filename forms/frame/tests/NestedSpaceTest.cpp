#include "frame/RuleFrame.h"

#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace NUBO_TU {

namespace {

using nubo::forms::Eval;
using nubo::forms::Iterated;
using nubo::forms::OuterIndices;
using nubo::forms::RuleDef;
using nubo::forms::Space;
using quarinrules_54_0::ruleapi::RuleApiFixture;
namespace qr = quarinrules_54_0;
using States = std::vector<std::vector<int>>;

// A group with two iterated levels below the section: municipalities (position 2), each with a list (position
// 3) of parcels (position 4) that carry a number; a municipality may have its own data and no parcel.
struct Parcels : RuleApiFixture {
    Parcels() {
        form.addContainer("/GW3", {1});
        form.addContainer("/GW3/Gemeinde", {1, 99999});
        form.addContainer("/GW3/Gemeinde/Daten", {1, 99999, 1});
        form.addContainer("/GW3/Gemeinde/Liste", {1, 99999, 1});
        form.addContainer("/GW3/Gemeinde/Liste/Stueck", {1, 99999, 1, 99999});
        form.addField("Land", "/GW3/Gemeinde/Daten/Land", {1, 99999, 1, 1});
        form.addField("Nr", "/GW3/Gemeinde/Liste/Stueck/Nr", {1, 99999, 1, 99999, 1});
    }
    void parcel(int m, int p, const std::string& nr) {
        set(qr::RtInternalIdentifier("Nr", {1, m, 1, p, 1}, -2), nr);
    }
    void municipality(int m) { set(qr::RtInternalIdentifier("Land", {1, m, 1, 1}, -2), "BE"); }
};

Space parcels() { return Space::present({-2, 1, 1, 1, 1, 1}, {Iterated{2, 99999}, Iterated{4, 99999}}); }

const RuleDef kParcelRule{"T_030", "/GW3/Gemeinde/Liste/Stueck/T_030", nubo::forms::kError, "Nr", "doppelt"};

States visited(Parcels& f, const OuterIndices& outer) {
    States seen;
    nubo::forms::runRule(f.controller(), outer, kParcelRule, parcels(), [&](Eval& x) {
        return x.holds([&](const Eval& e) {
            seen.push_back(e.state().indices());
            return qr::False;
        });
    });
    return seen;
}

// Every parcel of every municipality present, municipality after municipality; a municipality without parcels
// is visited at its first parcel position, as the levels below a level that advanced restart without a
// presence test.
TEST(NestedSpace, TwoIteratedLevelsVisitEveryParcelOfEveryMunicipality) {
    Parcels f;
    f.parcel(1, 1, "1");
    f.parcel(1, 2, "2");
    f.municipality(2);
    f.parcel(3, 1, "1");
    f.parcel(3, 2, "2");
    f.parcel(3, 3, "3");
    const States all{{-2, 1, 1, 1, 1, 1}, {-2, 1, 1, 1, 2, 1}, {-2, 1, 2, 1, 1, 1},
                     {-2, 1, 3, 1, 1, 1}, {-2, 1, 3, 1, 2, 1}, {-2, 1, 3, 1, 3, 1}};
    EXPECT_EQ(visited(f, {0}), all);
    EXPECT_EQ(visited(f, {0, 3}), (States{{-2, 1, 3, 1, 1, 1}, {-2, 1, 3, 1, 2, 1}, {-2, 1, 3, 1, 3, 1}}));
    EXPECT_EQ(visited(f, {0}), all);
    EXPECT_TRUE(visited(f, {0, 4}).empty());
}

// The repetition test over the parcel level groups the parcels of one municipality: its cache is cleared at
// the first parcel of each municipality, so a number repeated in a later municipality is found and the same
// number in two municipalities is no repetition.
TEST(NestedSpace, RepetitionsAreTestedPerMunicipality) {
    Parcels f;
    f.parcel(1, 1, "1");
    f.parcel(1, 2, "2");
    f.municipality(2);
    f.parcel(3, 1, "1");
    f.parcel(3, 2, "2");
    f.parcel(3, 3, "1");
    f.parcel(4, 1, "5");
    f.parcel(4, 2, "5");
    static const qr::FieldReferences nr{nubo::forms::ref("Nr@-2@1@e@1@e@1")};
    nubo::forms::runRule(f.controller(), {0}, kParcelRule, parcels(),
                         [](Eval& x) { return x.isRepetitionNotUnique(nr, {4}, 4); });
    States reported;
    for (const auto& finding : f.ergebnis.findings)
        reported.push_back(finding.indices);
    EXPECT_EQ(reported, (States{{1, 3, 1, 1, 1}, {1, 3, 1, 3, 1}, {1, 4, 1, 1, 1}, {1, 4, 1, 2, 1}}));
}

}  // namespace

}  // namespace NUBO_TU
