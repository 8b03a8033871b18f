#include "grundsteuerwert/gw3/Sections.h"

namespace nubo_grundsteuerwert_2::gw3 {

using nubo::forms::Iterated;
using nubo::forms::ref;
using nubo::forms::Space;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

constexpr int kListings = 99999;
constexpr int kParcels = 99999;
constexpr int kUsageRows = 99;

}  // namespace

const Space& listings() {
    static const Space space = Space::present({-2, 1, 1, 1, 1}, {Iterated{2, kListings}});
    return space;
}

const Space& parcels() {
    static const Space space =
        Space::present({-2, 1, 1, 1, 1, 1}, {Iterated{2, kListings}, Iterated{4, kParcels}});
    return space;
}

const Space& usageRows() {
    static const Space space = Space::present(
        {-2, 1, 1, 1, 1, 1, 1}, {Iterated{2, kListings}, Iterated{4, kParcels}, Iterated{5, kUsageRows}});
    return space;
}

const Space& parcelsAtFirstUsageRow() {
    static const Space space =
        Space::present({-2, 1, 1, 1, 1, 1, 1}, {Iterated{2, kListings}, Iterated{4, kParcels}});
    return space;
}

const FieldReference& annex() {
    static const FieldReference container = ref("/GW3@-2@1");
    return container;
}

const FieldReferences& listing() {
    static const FieldReferences container{ref("/GW3/Ang_Grundsteuerwert@-2@1@e")};
    return container;
}

const FieldReferences& parcel() {
    static const FieldReferences container{
        ref("/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck@-2@1@e@1@e")};
    return container;
}

const FieldReferences& usageRow() {
    static const FieldReferences container{
        ref("/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung@-2@1@e@1@e@e")};
    return container;
}

const FieldReference& usageNumber() {
    static const FieldReference field = ref("E7402121@-2@1@e@1@e@e@1");
    return field;
}

}  // namespace nubo_grundsteuerwert_2::gw3
