/*
 * Builds the references that rules of several sections share, each on its first call and then
 * kept, so later calls return the same object. The list forms wrap the single references for tests
 * that take a list, and the list of all buildings is put together from the two building lists.
 */
#include "grundsteuerwert/gw2/Sections.h"

namespace nubo_grundsteuerwert_2::gw2 {

using nubo::forms::ref;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

const FieldReference& annex() {
    static const FieldReference container = ref("/GW2@-2@1");
    return container;
}

const FieldReference& propertyType() {
    static const FieldReference field = nubo::forms::ref(kGrundstuecksart.field("E7401322"));
    return field;
}

const FieldReferences& propertyTypes() {
    static const FieldReferences fields{propertyType()};
    return fields;
}

const FieldReference& period() {
    static const FieldReference field = ref("Zeitraum@-2@1@1");
    return field;
}

const FieldReferences& periods() {
    static const FieldReferences fields{period()};
    return fields;
}

const FieldReferences& residentialBuildings() {
    static const FieldReferences containers{ref("/GW2/Ang_Wohn@-2@1@1..99999")};
    return containers;
}

const FieldReferences& nonResidentialBuildings() {
    static const FieldReferences containers{ref("/GW2/AngabenNichtwohn@-2@1@1..99999")};
    return containers;
}

const FieldReferences& allBuildings() {
    // Each source list holds one reference that spans 1..99999, so front() takes the whole range
    // and not just the first building.
    static const FieldReferences containers{residentialBuildings().front(),
                                            nonResidentialBuildings().front()};
    return containers;
}

}  // namespace nubo_grundsteuerwert_2::gw2
