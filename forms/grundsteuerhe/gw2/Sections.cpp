/*
 * Builds the container references for the first GW2 annex, its buildings and its parcels, each on
 * first call; later calls return the same object, so callers may keep the returned reference.
 */
#include "grundsteuerhe/gw2/Sections.h"

namespace nubo_grundsteuerhe_2::gw2 {

using nubo::forms::ref;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

const FieldReference& annex() {
    static const FieldReference container = nubo::forms::ref("/GW2@-2@1");
    return container;
}

const FieldReferences& allBuildings() {
    static const FieldReferences containers{nubo::forms::ref("/GW2/Ang_Wohn@-2@1@1..99999")};
    return containers;
}

const FieldReferences& allParcels() {
    static const FieldReferences containers{nubo::forms::ref("/GW2/Ang_Grund/Gemarkungen@-2@1@1@1..99999")};
    return containers;
}

}  // namespace nubo_grundsteuerhe_2::gw2
