/*
 * Builds the references that rules of several sections share, each on its first use, and wraps the
 * single ones into lists for the tests that take a list.
 */
#include "grundsteuerwert/gw1/Sections.h"

namespace nubo_grundsteuerwert_2::gw1 {

using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

const FieldReference& relation() {
    static const FieldReference field = nubo::forms::ref(kEigentumsverh.field("E7401340"));
    return field;
}

const FieldReferences& relations() {
    static const FieldReferences fields{relation()};
    return fields;
}

const FieldReferences& allOwners() {
    // The limit 999 is also the one that kPerOwner walks, so both have to change together.
    static const FieldReferences owners{nubo::forms::ref("/GW1/Eigentuemer@-2@1@1..999")};
    return owners;
}

const FieldReference& kindOfUnit() {
    static const FieldReference field = nubo::forms::ref(kFeststellung.field("E7401310"));
    return field;
}

const FieldReferences& kindsOfUnit() {
    static const FieldReferences fields{kindOfUnit()};
    return fields;
}

}  // namespace nubo_grundsteuerwert_2::gw1
