/*
 * Holds isAnyFilledPresent against isAnyFilled, which must give the same answer for the same
 * references and data. Houses sets up a form with two nested repetitions, large enough that ranges
 * over houses and parts span many combinations. Each case fills a fresh form, refuses the marked
 * values, sets a state at house 1 and asks both functions. References with a filter are the
 * exception, since isAnyFilledPresent rejects them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "frame/PresentWalks.h"
#include "testsupport/RuleApiTestSupport.h"

namespace NUBO_TU {

namespace {

using nubo::forms::Eval;
using quarinrules_54_0::ruleapi::RuleApiFixture;
namespace qr = quarinrules_54_0;

// Houses (up to 99999) with parts (up to 99), each part with an area.
struct Houses : RuleApiFixture {
    Houses() {
        form.addContainer("/GW1/Haus", {1, 99999});
        form.addContainer("/GW1/Haus/Teil", {1, 99999, 99});
        form.addField("Flaeche", "/GW1/Haus/Teil/Flaeche", {1, 99999, 99, 1}).format =
            qr::ruleapi::numberFormat(false);
        form.addField("Name", "/GW1/Haus/Teil/Name", {1, 99999, 99, 1});
    }
    // The indices follow the layers of the form: the single group, the house, the part and the
    // field itself.
    qr::RtInternalIdentifier at(const char* field, int house, int part) {
        return qr::RtInternalIdentifier(field, {1, house, part, 1}, -2);
    }
};

// isAnyFilledPresent answers as isAnyFilled, whatever the number of combinations.
TEST(PresentWalks, AnyFilledAnswersAsTheFullWalk) {
    struct Value {
        const char* field;
        int house, part;
        const char* text;  // "-": refused
    };
    struct Case {
        const char* name;
        std::vector<Value> values;
        const char* reference;
        qr::ValidationResultType expected;
    };
    // An "e" in a reference takes its index from the state, here house 1, so an area in house 2
    // does not count there. Ranges include only what lies within them: part 7 is outside 2..6, and
    // house 12 is outside 1..9. An area of "0" is still filled. Names mark parts as present
    // without filling an area, so a walk over present parts has to pass them by and go on.
    const std::vector<Case> cases{
        {"no data", {}, "Flaeche@-2@1@e@1..99@1", qr::False},
        {"an area at part 50", {{"Flaeche", 1, 50, "5"}}, "Flaeche@-2@1@e@1..99@1", qr::True},
        {"an area of another house", {{"Flaeche", 2, 1, "5"}}, "Flaeche@-2@1@e@1..99@1", qr::False},
        {"a name only", {{"Name", 1, 3, "Dach"}}, "Flaeche@-2@1@e@1..99@1", qr::False},
        {"a refused area",
         {{"Name", 1, 3, "Dach"}, {"Flaeche", 1, 3, "-"}},
         "Flaeche@-2@1@e@1..99@1",
         qr::False},
        {"a refused area without anything beside",
         {{"Flaeche", 1, 3, "-"}},
         "Flaeche@-2@1@e@1..99@1",
         qr::False},
        {"a refused and a filled area",
         {{"Flaeche", 1, 3, "-"}, {"Flaeche", 1, 99, "1"}},
         "Flaeche@-2@1@e@1..99@1",
         qr::True},
        {"the first part", {{"Flaeche", 1, 1, "0"}}, "Flaeche@-2@1@e@1..99@1", qr::True},
        {"within a narrower range", {{"Flaeche", 1, 7, "2"}}, "Flaeche@-2@1@e@2..6@1", qr::False},
        {"a fixed part", {{"Flaeche", 1, 2, "2"}}, "Flaeche@-2@1@e@2@1", qr::True},
        {"two ranges", {{"Flaeche", 3, 7, "1"}}, "Flaeche@-2@1@1..9@1..99@1", qr::True},
        {"two ranges, a house beyond them",
         {{"Flaeche", 12, 7, "1"}},
         "Flaeche@-2@1@1..9@1..99@1",
         qr::False},
        {"a range of houses", {{"Flaeche", 4, 1, "1"}}, "Flaeche@-2@1@2..5@1@1", qr::True},
        {"two ranges, names in other parts and houses",
         {{"Name", 2, 1, "Dach"}, {"Name", 3, 4, "Keller"}, {"Flaeche", 3, 9, "1"}},
         "Flaeche@-2@1@1..9@1..99@1",
         qr::True},
        {"two ranges, names only",
         {{"Name", 2, 1, "Dach"}, {"Name", 3, 4, "Keller"}},
         "Flaeche@-2@1@1..9@1..99@1",
         qr::False},
        {"two ranges, the only area refused",
         {{"Name", 3, 4, "Keller"}, {"Flaeche", 3, 4, "-"}},
         "Flaeche@-2@1@1..9@1..99@1",
         qr::False},
    };
    for (const Case& c : cases) {
        Houses f;
        for (const Value& v : c.values) {
            // A value marked "-" is stored as "x" before it is refused, so the expected False
            // stems from the refusal and not from an absent value.
            f.set(f.at(v.field, v.house, v.part), std::string(v.text) == "-" ? "x" : v.text);
            if (std::string(v.text) == "-")
                f.refuse(f.at(v.field, v.house, v.part));
        }
        const qr::FieldReferences refs{nubo::forms::ref(c.reference)};
        Eval x(f.controller());
        const qr::IterationState state({-2, 1, 1, 1, 1}, std::string());
        x.setState(state);
        EXPECT_EQ(nubo::forms::isAnyFilledPresent(x, refs)(), c.expected) << c.name;
        // The same expectation is put to the full walk, which keeps the table itself honest: an
        // expected value that suited only the shorter walk would fail here.
        EXPECT_EQ(x.isAnyFilled(refs)(), c.expected) << c.name;
    }
}

TEST(PresentWalks, FilteredReferencesAreRefused) {
    Houses f;
    Eval x(f.controller());
    // Named and declared ahead of refs because the reference is given its address.
    const qr::ruleapi::ExcludeOccurrence none(2, 0);
    const qr::FieldReferences refs{nubo::forms::ref("Flaeche@-2@1@e@1..99@1", &none)};
    // The exception comes from building the condition; there is no trailing call that would
    // evaluate it.
    EXPECT_THROW(nubo::forms::isAnyFilledPresent(x, refs), std::invalid_argument);
}

}  // namespace

}  // namespace NUBO_TU
