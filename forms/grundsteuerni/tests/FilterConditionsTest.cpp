#include "NiTestSupport.h"
#include "frame/FilterPredicates.h"
#include "grundsteuerni/FilterConditions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace filters = nubo_grundsteuerni_2::filters;
namespace qr = quarinrules_54_0;
using nubo::forms::ref;
using nubo_grundsteuerni_2::test::Store;

// One building part whose reduction entries 1, 2, ... have these codes; an empty code leaves the entry
// without one (the entry holds its living space only).
void reductionEntries(Store& store, const std::vector<std::string>& codes) {
    for (std::size_t j = 0; j < codes.size(); ++j) {
        const int entry = static_cast<int>(j + 1);
        store.set("E7422001", {1, 1, 1, entry, 1}, "40");
        if (!codes[j].empty())
            store.set("E7422003", {1, 1, 1, entry, 1}, codes[j]);
    }
}

qr::IterationState entryState(int entry) {
    return qr::IterationState({-2, 1, 1, 1, entry, 1}, std::string());
}

struct ReductionCase {
    std::vector<std::string> codes;
    std::vector<int> housingSubsidy;  // entries the filter of GW2_404, GW2_405 and GW2_415 keeps
    std::vector<int> housingCompany;  // entries the filter of GW2_403 keeps
};

TEST(GrundsteuerNIFilterConditions, ReductionCodes) {
    const std::vector<ReductionCase> cases{
        {{"12"}, {1}, {}},
        {{"07"}, {}, {}},
        {{"01", "02"}, {}, {}},
        {{""}, {}, {}},
        {{"03", "04", "16", "19"}, {1, 3}, {2, 4}},
        {{"08", "09", "05", "11", "13", "14", "15", "17", "18", "06", "10"},
         {1},
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const ReductionCase& c : cases) {
        Store store;
        reductionEntries(store, c.codes);
        const qr::FieldReference code = ref(filters::kReductionCodeOfEntry);
        nubo::forms::OneOfFilter subsidy(&store.controller(), &code, filters::kCodesWohnraumfoerderung);
        nubo::forms::OneOfFilter company(&store.controller(), &code, filters::kCodesWohnungsbaugesellschaft);
        std::vector<int> keptBySubsidy, keptByCompany;
        for (int entry = 1; entry <= static_cast<int>(c.codes.size()); ++entry) {
            if (subsidy(entryState(entry)))
                keptBySubsidy.push_back(entry);
            if (company(entryState(entry)))
                keptByCompany.push_back(entry);
        }
        EXPECT_EQ(keptBySubsidy, c.housingSubsidy) << c.codes.front();
        EXPECT_EQ(keptByCompany, c.housingCompany) << c.codes.front();

        // What the rules ask of the filtered references: a kept entry is given, or none is.
        const qr::FieldReference bySubsidy = ref(filters::kReductionCodesOfAllEntries, &subsidy);
        const qr::FieldReference byCompany = ref(filters::kReductionCodesOfAllEntries, &company);
        const qr::IterationState state({-2, 1, 1, 1, 1, 1}, std::string());
        auto& controller = store.controller();
        EXPECT_EQ(controller.isAnyFilled(state, {bySubsidy}),
                  c.housingSubsidy.empty() ? qr::False : qr::Unknown);
        EXPECT_EQ(controller.isEmpty(state, {bySubsidy}), c.housingSubsidy.empty() ? qr::Unknown : qr::False);
        EXPECT_EQ(controller.isAnyFilled(state, {byCompany}),
                  c.housingCompany.empty() ? qr::False : qr::Unknown);
    }
}

struct StateCase {
    std::vector<std::string>
        states;  // of the municipality entries 1, 2, ...; empty: the entry names no state
    std::vector<int> kept;
};

TEST(GrundsteuerNIFilterConditions, MunicipalitiesInLowerSaxony) {
    const std::vector<StateCase> cases{
        {{"NI"}, {1}}, {{"ni"}, {}}, {{""}, {}}, {{"HH", "BY"}, {}}, {{"HH", "NI", "NI"}, {2, 3}},
    };
    for (const StateCase& c : cases) {
        Store store;
        for (std::size_t i = 0; i < c.states.size(); ++i) {
            const int entry = static_cast<int>(i + 1);
            store.set("E7402118", {1, entry, 1, 1}, "Hildesheim");
            if (!c.states[i].empty())
                store.set("Bundesland_GW3", {1, entry, 1, 1}, c.states[i]);
        }
        const qr::FieldReference state = ref(filters::kStateOfMunicipality);
        nubo::forms::EqualsFilter lowerSaxony(&store.controller(), &state, filters::kNiedersachsen);
        std::vector<int> kept;
        for (int entry = 1; entry <= static_cast<int>(c.states.size()); ++entry)
            if (lowerSaxony(qr::IterationState({-2, 1, entry, 1, 1}, std::string())))
                kept.push_back(entry);
        EXPECT_EQ(kept, c.kept) << c.states.front();
        // GW3_306_NI asks whether no municipality entry lies in Lower Saxony.
        const qr::FieldReference inLowerSaxony = ref(filters::kStatesOfAllMunicipalities, &lowerSaxony);
        EXPECT_EQ(
            store.controller().isEmpty(qr::IterationState({-2, 1, 1, 1, 1}, std::string()), {inLowerSaxony}),
            c.kept.empty() ? qr::Unknown : qr::False)
            << c.states.front();
    }
}

}  // namespace

}  // namespace NUBO_TU
