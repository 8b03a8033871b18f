/*
 * Runs the rules that tie the parcels of the main form to the land-value areas of the property
 * annex, each one directly on a small set of stored fields instead of on a whole declaration. The
 * builders below produce these fields, a table lists which lines a rule must return, and separate
 * checks compare message texts. The cases cover both directions of the link: an area to which no
 * parcel is assigned, and a parcel that refers to an area the annex lacks. The remaining cases
 * concern a missing Flur, parcels listed for a farm and parcels without an assignment.
 */
#include "../BwRuleCases.h"
#include "grundsteuerbw/RuleDeclarations.h"

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace bw = nubo_grundsteuerbw_2;
using namespace bw::test;

// These builders name a field by its bare id, unlike those in MainFormCases.h, which write out the
// full path. The third index is the parcel number, and either parcel(p) or key(p, ...) alone is
// enough to bring parcel p into a case.
Stored parcel(int p) { return {"E7401141", {1, 1, p, 1}, "Gemarkung " + std::to_string(p)}; }
Stored flur(int p) { return {"E7401143", {1, 1, p, 1}, "7"}; }
// The message texts give 1 as the first area and 3 as both areas; the cases below treat 2 as the
// second area.
Stored key(int p, const char* k) { return {"E7410704", {1, 1, p, 1}, k}; }
Stored area(int a) { return {"E7403010", {1, a, 1}, "500"}; }
Stored kind(const char* k) { return {"E7401310", {1, 1, 1}, k}; }

// The first list is taken by value and extended, so the caller's list stays unchanged and can be
// reused in the next row.
std::vector<Stored> with(std::vector<Stored> a, const std::vector<Stored>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(GrundsteuerBWLandValueAreas, FlurMissingPerParcel) {
    // The hint is raised per parcel, so of three parcels only index 2 is named. What counts is
    // that the field is absent: a stored "0" is an answer and raises nothing.
    expectCases(&bw::mvk_GW1_070, {
                                      {"three parcels, the second without Flur",
                                       {parcel(1), flur(1), parcel(2), parcel(3), flur(3)},
                                       {"H GW1_070 /GW1/Gemarkungen/Gemarkung/E7401143[1,1,2,1]"}},
                                      {"Flur 0 is a value", {parcel(1), {"E7401143", {1, 1, 1, 1}, "0"}}, {}},
                                      {"no parcel", {kind("1")}, {}},
                                  });
    EXPECT_EQ(
        textOf(ranOn({parcel(1)}, &bw::mvk_GW1_070)),
        "Es wurden Angaben im Abschnitt \"Gemarkung beziehungsweise Flurstück\" getätigt, die Angabe zur "
        "Flur fehlt jedoch. Sie können diesen Hinweis ignorieren, wenn in der Gemarkung keine Flur "
        "vorhanden ist. Bitte lassen Sie in diesem Fall das entsprechende Feld frei und nehmen Sie keine "
        "Eintragung vor.");
}

TEST(GrundsteuerBWLandValueAreas, NoParcelListForAFarm) {
    // A farm gets one finding for the whole list, not one per parcel, and it points at index 1
    // even when only parcel 4 is stored.
    const std::string found = "E GW1_090 /GW1/Gemarkungen/Gemarkung/E7401141[1,1,1,1]";
    expectCases(&bw::mvk_GW1_090, {
                                      {"kind 3 with five parcels",
                                       {kind("3"), parcel(1), parcel(2), parcel(3), parcel(4), parcel(5)},
                                       {found}},
                                      {"kind 3, only the fourth parcel", {kind("3"), parcel(4)}, {found}},
                                      {"kind 1", {kind("1"), parcel(1)}, {}},
                                      {"no kind", {parcel(1)}, {}},
                                      {"kind 3 without parcels", {kind("3")}, {}},
                                  });
}

TEST(GrundsteuerBWLandValueAreas, AreaWithoutParcels) {
    const std::string first = "E GW1_1011 /GW1/Gemarkungen/Gemarkung/E7410704[1,1,1,1]";
    const std::string second = "E GW1_1012 /GW1/Gemarkungen/Gemarkung/E7410704[1,1,1,1]";
    // As soon as an area exists, some parcel must carry key 1 or 3. With area(1), key 2 on parcel
    // 1 and no key on parcel 2, nobody covers the first area, so the rule reports. The finding
    // names parcel 1 even when no parcel is stored, and without an area there is nothing to
    // assign.
    expectCases(&bw::mvk_GW1_1011,
                {
                    {"no parcel, one area", {area(1)}, {first}},
                    {"no parcel, two areas", {area(1), area(2)}, {first}},
                    {"one area, keys 2 and none", {area(1), key(1, "2"), parcel(2)}, {first}},
                    {"one area, a parcel with 1", {area(1), key(1, "2"), key(2, "1")}, {}},
                    {"one area, a parcel with 3", {area(1), key(3, "3")}, {}},
                    {"no area", {key(1, "2")}, {}},
                });
    // The counterpart for the second area: it needs two areas to apply and is satisfied by key 2
    // or 3. With area(1) alone, key 1 is enough and the rule stays silent; once area(2) is added,
    // two parcels that both carry 1 leave the second area uncovered.
    expectCases(&bw::mvk_GW1_1012,
                {
                    {"no parcel, one area", {area(1)}, {}},
                    {"no parcel, two areas", {area(1), area(2)}, {second}},
                    {"two areas, all parcels with 1", {area(1), area(2), key(1, "1"), key(2, "1")}, {second}},
                    {"one area, all parcels with 1", {area(1), key(1, "1")}, {}},
                    {"two areas, a parcel with 3", {area(1), area(2), key(1, "1"), key(2, "3")}, {}},
                    {"two areas, a parcel with 2", {area(1), area(2), key(2, "2")}, {}},
                });
    EXPECT_EQ(
        textOf(ranOn({area(1)}, &bw::mvk_GW1_1011)),
        "Auf der Anlage Grundstück (GW2) wurde ein erster Flächenanteil des Grundstücks angegeben, für den "
        "der erste auf der Anlage Grundstück angegebene Bodenrichtwert gilt. Auf dem Hauptvordruck im "
        "Bereich Gemarkung beziehungsweise Flurstück können ein oder mehrere Flurstücke diesem ersten "
        "Bodenrichtwert zugeordnet werden. Aktuell ist kein Flurstück diesem ersten Bodenrichtwert "
        "zugeordnet. Um eine Zuordnung vorzunehmen, ist auf dem Hauptvordruck für das entsprechende "
        "Flurstück im Bereich Gemarkung beziehungsweise Flurstück der Eintrag in Zeile 11 zum Feld "
        "\"Enthalten in\" entweder mit dem Wert \"1 - erste Fläche\" oder \"3 - beiden Flächen\" zu setzen. "
        "Bitte korrigieren Sie Ihre Angaben.");
}

TEST(GrundsteuerBWLandValueAreas, ParcelRefersToAnAreaTheAnnexLacks) {
    struct Row {
        const char* name;
        std::vector<Stored> areas;
        // Lines expected from GW1_201, GW1_202 and GW1_203 for the same values, so that a row
        // fixes the boundary between the three rules.
        std::vector<std::string> by201, by202, by203;
    };
    const std::vector<Stored> parcels{key(1, "1"), key(2, "2"), key(3, "3")};
    auto at = [](const char* id, int p) {
        return std::string("E ") + id + " /GW1/Gemarkungen/Gemarkung/E7410704[1,1," + std::to_string(p) +
               ",1]";
    };
    // Key 1 needs at least one area, keys 2 and 3 need two. Adding the first area therefore clears
    // only the finding for parcel 1, and adding the second clears the other two.
    const std::vector<Row> rows{
        {"no area", {}, {at("GW1_201", 1)}, {at("GW1_202", 2)}, {at("GW1_203", 3)}},
        {"one area", {area(1)}, {}, {at("GW1_202", 2)}, {at("GW1_203", 3)}},
        {"two areas", {area(1), area(2)}, {}, {}, {}},
    };
    for (const Row& r : rows) {
        const std::vector<Stored> values = with(r.areas, parcels);
        // Whole vectors are compared, so a surplus, repeated or reordered line fails too; the row
        // name tells which number of areas was being run.
        EXPECT_EQ(findingLines(ranOn(values, &bw::mvk_GW1_201, {0})), r.by201) << r.name;
        EXPECT_EQ(findingLines(ranOn(values, &bw::mvk_GW1_202, {0})), r.by202) << r.name;
        EXPECT_EQ(findingLines(ranOn(values, &bw::mvk_GW1_203, {0})), r.by203) << r.name;
    }
    // The finding is raised per parcel: two parcels with key 3 against a single area give two
    // lines, in parcel order.
    expectCases(&bw::mvk_GW1_203,
                {{"two parcels with 3, one area",
                  {area(1), key(1, "3"), key(2, "3")},
                  {at("GW1_203", 1), at("GW1_203", 2)}}},
                {0});
    EXPECT_EQ(
        textOf(ranOn({key(1, "1")}, &bw::mvk_GW1_201, {0})),
        "Auf dem Hauptvordruck wurde bei den Angaben zu Gemarkung(en) und Flurstück(e) des "
        "Grundvermögens über die Angabe in Zeile 11 (\"Enthalten in\") auf die erste Fläche (Anlage "
        "Grundstück, Angaben zum Grund und Boden, erster Bodenrichtwert) Bezug genommen. Auf der Anlage "
        "Grundstück wurde aber noch kein (Teil-)Grundstück erklärt.");
    EXPECT_EQ(
        textOf(ranOn({key(1, "3")}, &bw::mvk_GW1_203, {0})),
        "Auf dem Hauptvordruck wurde bei den Angaben zu Gemarkung(en) und Flurstück(e) des "
        "Grundvermögens über die Angabe in Zeile 11 (\"Enthalten in\") auf beide Flächen (Anlage "
        "Grundstück, Angaben zum Grund und Boden, erster und zweiter Bodenrichtwert) Bezug genommen. Auf "
        "der Anlage Grundstück wurden aber weniger als zwei (Teil-)Grundstücke (damit auch weniger als "
        "zwei Bodenrichtwerte) erklärt.");
}

TEST(GrundsteuerBWLandValueAreas, ParcelOfAPropertyWithoutAssignment) {
    auto at = [](int p) {
        return "H GW1_1101_nubo /GW1/Gemarkungen/Gemarkung/E7410704[1,1," + std::to_string(p) + ",1]";
    };
    // Parcel 2 has nothing but its key, parcels 1 and 3 have no key, so only 1 and 3 can be
    // reported.
    const std::vector<Stored> parcels{parcel(1), key(2, "1"), parcel(3)};
    // The hint needs kind 1, at least one area and a parcel without a key, all together. The first
    // row meets all three conditions, and each later row takes one of them away.
    expectCases(&bw::mvk_GW1_1101_nubo,
                {
                    {"kind 1, one area, parcels 1 and 3 without key",
                     with({kind("1"), area(1)}, parcels),
                     {at(1), at(3)}},
                    {"kind 3", with({kind("3"), area(1)}, parcels), {}},
                    {"no kind", with({area(1)}, parcels), {}},
                    {"no area", with({kind("1")}, parcels), {}},
                    {"no parcel", {kind("1"), area(1)}, {}},
                },
                {0});
}

}  // namespace

}  // namespace NUBO_TU
