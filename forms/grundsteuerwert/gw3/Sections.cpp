/*
 * Hands out the annex's shared references, each built from its section description on the first
 * call and then returned as the same object. Callers may therefore keep the address for the rest
 * of the run.
 */
#include "grundsteuerwert/gw3/Sections.h"

namespace nubo_grundsteuerwert_2::gw3 {

namespace forms = nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

const FieldReference& annex() {
    static const FieldReference container = forms::ref(kGW3.group());
    return container;
}

const FieldReferences& listing() {
    static const FieldReferences container{forms::ref(kAngGrundsteuerwert.group())};
    return container;
}

const FieldReferences& parcel() {
    static const FieldReferences container{forms::ref(kFlurstueck.group())};
    return container;
}

const FieldReferences& usageRow() {
    static const FieldReferences container{forms::ref(kNutzung.group())};
    return container;
}

// GW3A_008 gives its filter a pointer to this object, so it must not become a temporary.
const FieldReference& usageNumber() {
    static const FieldReference field = forms::ref(kNutzung.field("E7402121"));
    return field;
}

}  // namespace nubo_grundsteuerwert_2::gw3
