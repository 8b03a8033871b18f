/*
 * Checks the filter that keeps municipality entries whose state equals the Hesse constant, first
 * entry by entry and then as part of an emptiness query over all entries. Each case fills a fresh
 * store, so nothing carries over from one case to the next. Filter and store serve both checks,
 * and the list of kept entries also decides which answer the query must give.
 */
#include "HeTestSupport.h"
#include "frame/FilterPredicates.h"
#include "grundsteuerhe/FilterConditions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace filters = nubo_grundsteuerhe_2::filters;
namespace qr = quarinrules_54_0;
using nubo::forms::ref;
using nubo_grundsteuerhe_2::test::Store;

struct StateCase {
    std::vector<std::string>
        states;  // of the municipality entries 1, 2, ...; empty: the entry names no state
    std::vector<int> kept;
};

TEST(GrundsteuerHEFilterConditions, MunicipalitiesInHesse) {
    const std::vector<StateCase> cases{
        {{"HE"}, {1}},
        {{"he"}, {}},
        {{" HE"}, {}},
        {{"HE "}, {}},
        {{""}, {}},
        {{"NI", "BY"}, {}},
        {{"NI", "HE", "HE"}, {2, 3}},
    };
    for (const StateCase& c : cases) {
        Store store;
        for (std::size_t i = 0; i < c.states.size(); ++i) {
            const int entry = static_cast<int>(i + 1);
            store.set("E7402118", {1, entry, 1, 1}, "Darmstadt");
            // The municipality name above is stored either way, so such an entry still holds a
            // value.
            if (!c.states[i].empty())
                store.set("Bundesland_GW3", {1, entry, 1, 1}, c.states[i]);
        }
        const qr::FieldReference state = ref(filters::kStateOfMunicipality);
        nubo::forms::EqualsFilter hesse(&store.controller(), &state, filters::kHessen);
        std::vector<int> kept;
        for (int entry = 1; entry <= static_cast<int>(c.states.size()); ++entry)
            if (hesse(qr::IterationState({-2, 1, entry, 1, 1}, std::string())))
                kept.push_back(entry);
        EXPECT_EQ(kept, c.kept) << "'" << c.states.front() << "'";
        // GW3_306_HE asks whether no municipality entry lies in Hesse.
        const qr::FieldReference inHesse = ref(filters::kStatesOfAllMunicipalities, &hesse);
        // With NI, HE, HE the entries 2 and 3 pass, so the answer is False; without a match it is
        // Unknown, not True.
        EXPECT_EQ(store.controller().isEmpty(qr::IterationState({-2, 1, 1, 1, 1}, std::string()), {inHesse}),
                  c.kept.empty() ? qr::Unknown : qr::False)
            << "'" << c.states.front() << "'";
    }
}

}  // namespace

}  // namespace NUBO_TU
