// Key-field occurrence rules of the parcel lists identified by their running number: the parcels of the
// property annex (/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur, key FlurstueckNr_0) and of the
// agriculture annex (/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck, key FlurstueckNr_1), each group a
// row of data. The owners' rules are the federal ones. They report formal errors at the key field of the
// occurrence, in every check.

#include "grundsteuerni/RuleDeclarations.h"

#include "frame/KeyedGroups.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;

namespace {

// The parcels of the property annex: every present parcel of every list of land, with their unbuilt and
// built parts.
const Section kGemarkungFlur{
    "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur", "@-2@1@1@e@1@e", "@-2@1@1@e@1@e@1",
    Space::present({-2, 1, 1, 1, 1, 1, 1}, {Iterated{3, 99999}, Iterated{5, 99999}})};
const Section kUnbebaut{"/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Unbebautes_Grundstueck",
                        "@-2@1@1@e@1@e@1..99", "@-2@1@1@e@1@e@1..99@1", kGemarkungFlur.space};
const Section kBebaut{"/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Bebautes_Grundstueck",
                      "@-2@1@1@e@1@e@1..99", "@-2@1@1@e@1@e@1..99@1", kGemarkungFlur.space};

// The parcels of the agriculture annex: every present parcel of every municipality listing, and their uses.
const Section kFlurstueck{"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck", "@-2@1@e@1@e",
                          "@-2@1@e@1@e@1",
                          Space::present({-2, 1, 1, 1, 1, 1}, {Iterated{2, 99999}, Iterated{4, 99999}})};
const Section kNutzungen{"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung", "@-2@1@e@1@e@1..99",
                         "@-2@1@e@1@e@1..99@1", kFlurstueck.space};

const KeyedGroup kPropertyParcels{
    kGemarkungFlur,
    "FlurstueckNr_0",
    {"E7423516", "E7423511", "E7423513", "E7423514", "E7423515", "E7423512", "E7423517", "E7423518"},
    {&kUnbebaut, &kBebaut},
    5,
    "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/vk_vkFlurstueckNr_req",
    "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/vk_vkFlurstueckNr_solo",
    "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/vk_vkGemarkungFlur_vk_grp_FlurstueckNr_unq"};

const KeyedGroup kAgricultureParcels{
    kFlurstueck,
    "FlurstueckNr_1",
    {"E7402119", "E7402111", "E7402112", "E7402113", "E7402114", "E7402115"},
    {&kNutzungen},
    4,
    "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/vk_vkFlurstueckNr_req",
    "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/vk_vkFlurstueckNr_solo",
    "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/vk_vkFlurstueck_vk_grp_FlurstueckNr_unq"};

}  // namespace

void mvk_vk_vkGemarkungFlur_vk_grp_FlurstueckNr_unq(const RuleObject&, MainValidatorController& c,
                                                    const OuterIndices& outer) {
    runKeyUnique(c, outer, kPropertyParcels);
}
void mvk_vk_vkFlurstueckNr_req_0(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runKeyRequired(c, outer, kPropertyParcels);
}
void mvk_vk_vkFlurstueckNr_solo_0(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runKeySolitary(c, outer, kPropertyParcels);
}

void mvk_vk_vkFlurstueck_vk_grp_FlurstueckNr_unq(const RuleObject&, MainValidatorController& c,
                                                 const OuterIndices& outer) {
    runKeyUnique(c, outer, kAgricultureParcels);
}
void mvk_vk_vkFlurstueckNr_req_1(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runKeyRequired(c, outer, kAgricultureParcels);
}
void mvk_vk_vkFlurstueckNr_solo_1(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runKeySolitary(c, outer, kAgricultureParcels);
}

}  // namespace nubo_grundsteuerni_2
