#include "grundsteuerwert/gw3a/Sections.h"

namespace nubo_grundsteuerwert_2::gw3a {

using nubo::forms::ref;
using nubo::forms::Space;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

const Space& annexState() {
    static const Space space = Space::single({-2, 1, 1, 1});
    return space;
}

const FieldReference& annex() {
    static const FieldReference container = ref("/GW3A@-2@1");
    return container;
}

const FieldReferences& boughtIn() {
    static const FieldReferences container{ref("/GW3A/Zukauf@-2@1@1")};
    return container;
}

const FieldReferences& byProduction() {
    static const FieldReferences container{ref("/GW3A/Tierarten_Erzeugung@-2@1@1")};
    return container;
}

}  // namespace nubo_grundsteuerwert_2::gw3a
