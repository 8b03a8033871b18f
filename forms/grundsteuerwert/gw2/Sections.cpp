#include "grundsteuerwert/gw2/Sections.h"

#include <vector>

namespace nubo_grundsteuerwert_2::gw2 {

using nubo::forms::Iterated;
using nubo::forms::ref;
using nubo::forms::Space;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

constexpr int kBuildings = 99999;
constexpr int kEntries = 99;
constexpr int kSingleAreas = 99;

// -2, then ones for GW2 and the positions after it.
std::vector<int> ones(std::size_t positions) {
    std::vector<int> lower(positions + 1, 1);
    lower.front() = -2;
    return lower;
}

Space entrySpace(std::size_t positions, std::vector<Iterated> levels) {
    return Space::present(ones(positions), std::move(levels));
}

}  // namespace

Space single(std::size_t depth) { return Space::single(ones(depth + 2)); }

Space plots(std::size_t depth) { return Space::dense(ones(depth + 3), {Iterated{3, 2, false}}); }

Space buildings(std::size_t depth) { return Space::present(ones(depth + 2), {Iterated{2, kBuildings}}); }

Space singleAreas() {
    return Space::present(ones(6), {Iterated{2, kBuildings}, Iterated{5, kSingleAreas}});
}

const FieldReference& propertyType() {
    static const FieldReference field = ref("E7401322@-2@1@1@1");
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

const FieldReference& annex() {
    static const FieldReference container = ref("/GW2@-2@1");
    return container;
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
    static const FieldReferences containers{residentialBuildings().front(), nonResidentialBuildings().front()};
    return containers;
}

// Garages: [1 | building | 1 | entry | 1].
const EntryGroup& garagen() {
    static const EntryGroup group{
        {"/GW2/Ang_Wohn/Garagen/Befreiung", "@-2@1@e@1@e@1",
         entrySpace(5, {Iterated{2, kBuildings}, Iterated{4, kEntries}})},
        {"/GW2/Ang_Wohn/Garagen/Verguenstigung", "@-2@1@e@1@e@1",
         entrySpace(5, {Iterated{2, kBuildings}, Iterated{4, kEntries}})}};
    return group;
}

// A living-area class: [1 | building | 1 | 1 | entry | 1].
namespace {
EntryGroup livingAreaClass(const char* exemptions, const char* concessions) {
    return EntryGroup{{exemptions, "@-2@1@e@1@1@e@1", entrySpace(6, {Iterated{2, kBuildings}, Iterated{5, kEntries}})},
                      {concessions, "@-2@1@e@1@1@e@1",
                       entrySpace(6, {Iterated{2, kBuildings}, Iterated{5, kEntries}})}};
}
}  // namespace

const EntryGroup& wohnUnter60() {
    static const EntryGroup group = livingAreaClass("/GW2/Ang_Wohn/Ang_Durchschn/Wohn_unter60/Befreiung",
                                                    "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_unter60/Verguenstigung");
    return group;
}

const EntryGroup& wohn60bis100() {
    static const EntryGroup group = livingAreaClass("/GW2/Ang_Wohn/Ang_Durchschn/Wohn_60bis100/Befreiung",
                                                    "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_60bis100/Verguenstigung");
    return group;
}

const EntryGroup& wohnAb100() {
    static const EntryGroup group = livingAreaClass("/GW2/Ang_Wohn/Ang_Durchschn/Wohn_ab100/Befreiung",
                                                    "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_ab100/Verguenstigung");
    return group;
}

const EntryGroup& weitereWohn() {
    static const EntryGroup group = livingAreaClass("/GW2/Ang_Wohn/Ang_Durchschn/Weitere_Wohn/Befreiung",
                                                    "/GW2/Ang_Wohn/Ang_Durchschn/Weitere_Wohn/Verguenstigung");
    return group;
}

// A single further usable area: [1 | building | 1 | 1 | single area | entry | 1]; 9 exemptions, 6 concessions.
const EntryGroup& weitereNutzflEinz() {
    static const EntryGroup group{
        {"/GW2/Ang_Wohn/Weitere_Nutzflaechen/Weitere_Nutzfl/Einz/Befreiung", "@-2@1@e@1@1@e@e@1",
         entrySpace(7, {Iterated{2, kBuildings}, Iterated{5, kSingleAreas}, Iterated{6, 9}})},
        {"/GW2/Ang_Wohn/Weitere_Nutzflaechen/Weitere_Nutzfl/Einz/Verguenstigung", "@-2@1@e@1@1@e@e@1",
         entrySpace(7, {Iterated{2, kBuildings}, Iterated{5, kSingleAreas}, Iterated{6, 6}})}};
    return group;
}

// A non-residential building: [1 | building | entry | 1].
const EntryGroup& angabenNichtWohn() {
    static const EntryGroup group{
        {"/GW2/AngabenNichtwohn/Befreiung", "@-2@1@e@e@1",
         entrySpace(4, {Iterated{2, kBuildings}, Iterated{3, kEntries}})},
        {"/GW2/AngabenNichtwohn/Verguenstigung", "@-2@1@e@e@1",
         entrySpace(4, {Iterated{2, kBuildings}, Iterated{3, kEntries}})}};
    return group;
}

} // namespace nubo_grundsteuerwert_2::gw2
