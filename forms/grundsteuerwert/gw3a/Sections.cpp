/*
 * Builds the livestock annex's shared container references from their section descriptions on
 * first use and keeps them, so that rules in several sources test the same groups through one
 * object each.
 */
#include "grundsteuerwert/gw3a/Sections.h"

namespace nubo_grundsteuerwert_2::gw3a {

namespace forms = nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

const FieldReference& annex() {
    static const FieldReference container = forms::ref(kGW3A.group());
    return container;
}

const FieldReferences& boughtIn() {
    static const FieldReferences container{forms::ref(kZukauf.group())};
    return container;
}

const FieldReferences& byProduction() {
    static const FieldReferences container{forms::ref(kTierartenErzeugung.group())};
    return container;
}

}  // namespace nubo_grundsteuerwert_2::gw3a
