// The key-field occurrence rules of owners and parcels through the validator, under every rule kind.

#include "HeaderRulesSupport.h"
#include "RuleTestHarness.h"
#include "frame/tests/StoredPayload.h"

#include "grundsteuerwert/RuleDeclarations.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace headertest;
namespace gw = nubo_grundsteuerwert_2;

// Limits the comparison to the occurrence rules, so findings of other rules on these sparse
// payloads do not matter.
const std::set<std::string> kIds{"mandatoryField", "solitaryIndex", "uniqueIndex", "uniqueField"};

// Owner e with its key ("" none) and, when named, a name.
Values owner(int e, const std::string& key, bool named = true) {
    // The key and the name can be left out separately. A name without key provokes mandatoryField,
    // a key without name provokes solitaryIndex, and owner(e, "", false) adds nothing at all.
    Values v;
    if (!key.empty())
        v.push_back({"/GW1/Eigentuemer/Beteiligter", {1, e, 1}, key});
    if (named)
        v.push_back({"/GW1/Eigentuemer/E7404513", {1, e, 1}, "Mustermann"});
    return v;
}

// Parcel p of municipality m with its key ("" none) and, when counted, its parcel number.
Values parcel(int m, int p, const std::string& key, bool counted = true) {
    // The second index is the municipality and the fourth the parcel, so {1, 2, 1, 3, 1} is parcel
    // 3 of municipality 2.
    const std::string at = "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/";
    Values v;
    if (!key.empty())
        v.push_back({at + "FlurstueckNr", {1, m, 1, p, 1}, key});
    if (counted)
        v.push_back({at + "E7402113", {1, m, 1, p, 1}, "57"});
    return v;
}

// Keeps the order of the parts; nothing is sorted or merged, so a test decides in which order the
// payload is filled.
Values join(std::initializer_list<Values> parts) {
    Values all;
    for (const Values& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The place appears twice in different notations: as an index list after the path, and inside the
// text with an index at each level. Owner 3 gives "[1,3,1]" and
// "$/GW1[1]/Eigentuemer[3]/Beteiligter[1]$".
std::string uniqueOwner(int e) {
    return "E uniqueIndex /GW1/Eigentuemer/Beteiligter[1," + std::to_string(e) +
           ",1]: '$/GW1[1]/Eigentuemer[" + std::to_string(e) +
           "]/Beteiligter[1]$': Die Werte des Feldes müssen "
           "eindeutig sein.";
}
// Both m and p go into each notation, so a finding in the wrong municipality fails the comparison
// even if the parcel number is right.
std::string uniqueParcel(int m, int p) {
    return "E uniqueIndex /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/FlurstueckNr[1," +
           std::to_string(m) + ",1," + std::to_string(p) + ",1]: '$/GW3[1]/Ang_Grundsteuerwert[" +
           std::to_string(m) + "]/Ang_Flurstuecke[1]/Flurstueck[" + std::to_string(p) +
           "]/FlurstueckNr[1]$': Die Werte des Feldes müssen eindeutig sein.";
}
// Unlike the uniqueness text, this one quotes the key's value, so the caller has to pass the key
// that was stored and not the owner's index.
std::string solitaryOwner(int e, const std::string& key) {
    return "E solitaryIndex /GW1/Eigentuemer/Beteiligter[1," + std::to_string(e) +
           ",1]: Sie haben angegeben, dass Sie Angaben für '" + key +
           "' machen möchten, haben aber außer der Angabe "
           "im Feld '$/GW1[1]/Eigentuemer[" +
           std::to_string(e) +
           "]/Beteiligter[1]$' keine weiteren Angaben "
           "getätigt.";
}

// The complete header is always added in front, so the payload under test consists of the header
// and the given values only.
std::vector<std::string> occurrenceFindings(const Values& values, int regelart = 0) {
    return check(join({completeHeader(), values}), regelart, kIds);
}

TEST(SchluesselfelderRules, Owners) {
    // Each entry pairs the payload with the expected findings. A duplicate is reported at each
    // owner that shares the key, so 1, 2, 1 names owners 1 and 3. A share below the owner counts
    // as further data, which keeps an owner without a name from being solitary.
    const std::vector<std::pair<const char*, std::pair<Values, std::vector<std::string>>>> cases{
        {"no owner", {{}, {}}},
        {"owners 1, 2, 3", {join({owner(1, "1"), owner(2, "2"), owner(3, "3")}), {}}},
        {"owners 1, 2, 1",
         {join({owner(1, "1"), owner(2, "2"), owner(3, "1")}), {uniqueOwner(1), uniqueOwner(3)}}},
        {"owner without key",
         {owner(1, ""),
          {"E mandatoryField /GW1/Eigentuemer/Beteiligter[1,1,1]: "
           "'$/GW1[1]/Eigentuemer[1]/Beteiligter[1]$': Das Feld muss angegeben "
           "werden."}}},
        {"key-only owner", {join({owner(1, "1"), owner(2, "2", false)}), {solitaryOwner(2, "2")}}},
        {"key-only owner with a share",
         {join({owner(1, "1"),
                owner(2, "2", false),
                {{"/GW1/Eigentuemer/Anteil/E7404570", {1, 2, 1, 1}, "1"}}}),
          {}}},
        // The uniqueness rule runs first and marks both: the key-only owners get 95, not 96.
        {"key-only owner duplicated",
         {join({owner(1, "1", false), owner(2, "2"), owner(3, "1", false)}),
          {uniqueOwner(1), uniqueOwner(3)}}},
    };
    // The whole list is compared, so an additional finding or a different order fails the case as
    // well.
    for (const auto& [name, c] : cases)
        EXPECT_EQ(occurrenceFindings(c.first), c.second) << name;
}

TEST(SchluesselfelderRules, ParcelsPerMunicipality) {
    // A value one level below parcel 1 of municipality 1. It shows that nested data is enough to
    // keep a parcel with only a key from being solitary.
    const Values usage{
        {"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402121", {1, 1, 1, 1, 1, 1}, "1"}};
    // Gives municipality 2 data but no parcel, so the uniqueness check has to get past a gap and
    // still find the duplicates in municipality 3.
    const Values municipalityOnly{
        {"/GW3/Ang_Grundsteuerwert/Ang_Gemeinde/Bundesland_GW3", {1, 2, 1, 1}, "BE"}};
    // Keys are compared within one municipality only: number 1 in municipalities 1 and 2 is fine.
    // Once municipality 2 has it twice, its two parcels are reported and the equal key in
    // municipality 1 is not.
    const std::vector<std::pair<const char*, std::pair<Values, std::vector<std::string>>>> cases{
        {"number 1 in two municipalities", {join({parcel(1, 1, "1"), parcel(2, 1, "1")}), {}}},
        {"number 1 twice in the second",
         {join({parcel(1, 1, "1"), parcel(2, 1, "1"), parcel(2, 2, "1")}),
          {uniqueParcel(2, 1), uniqueParcel(2, 2)}}},
        {"a municipality without parcels between",
         {join(
              {parcel(1, 1, "1"), municipalityOnly, parcel(3, 1, "1"), parcel(3, 2, "2"), parcel(3, 3, "1")}),
          {uniqueParcel(3, 1), uniqueParcel(3, 3)}}},
        {"parcel without key",
         {parcel(1, 1, ""),
          {"E mandatoryField /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/FlurstueckNr[1,1,1,1,1]: "
           "'$/GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[1]/FlurstueckNr[1]$': Das Feld "
           "muss "
           "angegeben werden."}}},
        {"key and a usage only", {join({parcel(1, 1, "1", false), usage}), {}}},
        {"key only",
         {parcel(1, 1, "7", false),
          {"E solitaryIndex /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/FlurstueckNr[1,1,1,1,1]: Sie "
           "haben "
           "angegeben, dass Sie Angaben für '7' machen möchten, haben aber außer der Angabe im Feld "
           "'$/GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[1]/FlurstueckNr[1]$' keine "
           "weiteren "
           "Angaben getätigt."}}},
    };
    for (const auto& [name, c] : cases)
        EXPECT_EQ(occurrenceFindings(c.first), c.second) << name;
}

// Owners come before parcels, and within each group the uniqueness rule first.
TEST(SchluesselfelderRules, OrderOfTheFormalErrors) {
    // The parcels are put in before the owners on purpose, so the expected order cannot simply
    // come from the order of the payload. Each group has a duplicate pair and one entry without
    // key.
    const Values values = join({parcel(1, 1, "1"), parcel(1, 2, "1"), parcel(1, 3, "", true), owner(1, ""),
                                owner(2, "2"), owner(3, "2")});
    std::vector<std::string> ids;
    // Cuts the line at its first colon, which follows the index list, and so keeps kind, rule id
    // and place without the message text.
    for (const std::string& line : occurrenceFindings(values))
        ids.push_back(line.substr(0, line.find(':')));
    // Owner 1 has the missing key but comes after owners 2 and 3, because the duplicates of a
    // group are reported before its missing keys.
    EXPECT_EQ(
        ids,
        (std::vector<std::string>{
            "E uniqueIndex /GW1/Eigentuemer/Beteiligter[1,2,1]",
            "E uniqueIndex /GW1/Eigentuemer/Beteiligter[1,3,1]",
            "E mandatoryField /GW1/Eigentuemer/Beteiligter[1,1,1]",
            "E uniqueIndex /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/FlurstueckNr[1,1,1,1,1]",
            "E uniqueIndex /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/FlurstueckNr[1,1,1,2,1]",
            "E mandatoryField /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/FlurstueckNr[1,1,1,3,1]"}));
}

// The formal errors reach the findings under the rule kinds 0 and 3 only; the instance is marked under every
// kind.
TEST(SchluesselfelderRules, RuleKinds) {
    const Values duplicated = join({owner(1, "1"), owner(2, "2"), owner(3, "1")});
    for (int regelart : {0, 1, 2, 3}) {
        const bool reported = regelart == 0 || regelart == 3;
        // The same payload is used for the four kinds, so a difference in the findings can come
        // only from regelart.
        const std::vector<std::string> expected =
            reported ? std::vector<std::string>{uniqueOwner(1), uniqueOwner(3)} : std::vector<std::string>{};
        EXPECT_EQ(occurrenceFindings(duplicated, regelart), expected) << regelart;
        // The validator run above shows only findings. The rule is called again on a store of its
        // own so that the marks it leaves on the instances can be read.
        nubo::forms::test::StoredPayload d(nubo_grundsteuerwert_2::test::validierung());
        d.options.regelart = regelart;
        d.reportFormalErrors();
        // The store is addressed by the bare field name, so the path is cut after its last slash:
        // "/GW1/Eigentuemer/Beteiligter" becomes "Beteiligter".
        for (const Value& v : duplicated)
            d.set(v.path.substr(v.path.rfind('/') + 1), v.indices, v.text);
        // Two findings, one for each owner with key 1, or none when the kind does not report.
        EXPECT_EQ(d.run(&gw::mvk_vk_vkEigentuemer_vk_grp_Beteiligter_unq, {0}).size(), reported ? 2u : 0u);
        // Owners 1 and 3 share a key and are marked invalid even under kinds 1 and 2, where
        // nothing was reported; owner 2 stays valid.
        EXPECT_FALSE(d.store.isValidInstance(qr::RtInternalIdentifier("Beteiligter", {1, 1, 1}, -2), false));
        EXPECT_TRUE(d.store.isValidInstance(qr::RtInternalIdentifier("Beteiligter", {1, 2, 1}, -2), false));
        EXPECT_FALSE(d.store.isValidInstance(qr::RtInternalIdentifier("Beteiligter", {1, 3, 1}, -2), false));
    }
}

}  // namespace

}  // namespace NUBO_TU
