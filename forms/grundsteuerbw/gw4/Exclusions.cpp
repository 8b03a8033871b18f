// Annex GW4, entries that exclude each other: an exemption of the whole property against every other entry,
// a reduction of the whole property against reduction parts. One template; each rule is a row of data.

#include "grundsteuerbw/RuleDeclarations.h"
#include "grundsteuerbw/gw4/Sections.h"

namespace nubo_grundsteuerbw_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// The tests of a row, each over its one reference.
enum class Test { Filled, ContainerFilled, AnyContainerFilled };

// Reports pairs of entries in the annex GW4 that may not stand together. Each row names two
// references and how each is to be tested, and a finding is due when both tests hold. The rule
// functions pass their number to excluded, which picks the row, builds its references and
// evaluates them through test. A new pair of this shape needs a row and a function with the same
// number.
struct Exclusion {
    RuleDef def;
    Test firstTest;
    const char* first;
    Test secondTest;
    const char* second;
};

// The exemption number of the whole property, the first side of four rows. It is a field and is
// tested as filled, whereas the other sides are groups and need a container test.
#define NUBO_WHOLE_EXEMPTION "E7401362@-2@1@1@1@1"
#define NUBO_AT_WHOLE_EXEMPTION "Bei einer vollständigen Steuerbefreiung sind Angaben zur Verwendung "

// The test kind must suit the reference beside it: Filled for a field, the container kinds for a
// group.
const Exclusion kExclusions[] = {
    {{"GW4_BW_01", "/GW4/Befreiung/Gesamt/GW4_BW_01", kError, "E7401362",
      NUBO_AT_WHOLE_EXEMPTION "eines räumlich abgrenzbaren Teils des Grundbesitzes für steuerbefreite Zwecke "
                              "nicht zulässig."},
     Test::Filled,
     NUBO_WHOLE_EXEMPTION,
     Test::ContainerFilled,
     "/GW4/Befreiung/Abgrenzbar@-2@1@1@1"},
    {{"GW4_BW_02", "/GW4/Befreiung/Gesamt/GW4_BW_02", kError, "E7401362",
      NUBO_AT_WHOLE_EXEMPTION "eines räumlich nicht abgrenzbaren Teils des Grundbesitzes für steuerbefreite "
                              "Zwecke nicht zulässig."},
     Test::Filled,
     NUBO_WHOLE_EXEMPTION,
     Test::ContainerFilled,
     "/GW4/Befreiung/Nicht_abgrenzbar@-2@1@1@1"},
    {{"GW4_BW_03", "/GW4/Befreiung/Gesamt/GW4_BW_03", kError, "E7401362",
      NUBO_AT_WHOLE_EXEMPTION "des gesamten Grundbesitzes für steuerermäßigte Zwecke nicht zulässig."},
     Test::Filled,
     NUBO_WHOLE_EXEMPTION,
     Test::ContainerFilled,
     "/GW4/Verguenstigung/Gesamt@-2@1@1@1"},
    {{"GW4_BW_04", "/GW4/Befreiung/Gesamt/GW4_BW_04", kError, "E7401362",
      NUBO_AT_WHOLE_EXEMPTION "von Teilen des Grundbesitzes für steuerermäßigte Zwecke nicht zulässig."},
     Test::Filled,
     NUBO_WHOLE_EXEMPTION,
     Test::AnyContainerFilled,
     gw4::kAllParts},
    // At the whole reduction's number, also when it is empty.
    {{"GW4_BW_05", "/GW4/Verguenstigung/Gesamt/GW4_BW_05", kError, "E7440401",
      "Bei einer Verwendung des gesamten Grundbesitzes für steuerermäßigte Zwecke sind Angaben zur "
      "Verwendung "
      "von Teilen des Grundbesitzes für steuerermäßigte Zwecke nicht zulässig."},
     Test::ContainerFilled,
     "/GW4/Verguenstigung/Gesamt@-2@1@1@1",
     Test::AnyContainerFilled,
     gw4::kAllParts},
};

#undef NUBO_AT_WHOLE_EXEMPTION
#undef NUBO_WHOLE_EXEMPTION

// Turns the kind stored in a row into the matching call on the current state.
Cond test(const Eval& x, Test kind, const FieldReferences& refs) {
    switch (kind) {
        case Test::Filled:
            return x.isFilled(refs);
        case Test::ContainerFilled:
            return x.isContainerFilled(refs);
        case Test::AnyContainerFilled:
            // Leaves the switch for the return at the end, which gives the function a result on
            // every path. A further kind without a case of its own would end there too.
            break;
    }
    return x.isAnyContainerFilled(refs);
}

// The first test and the second, in the one state of the annex.
void excluded(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const Exclusion& r = familyMember(kExclusions, id);
    // Not static, unlike the references in single-rule functions: this code serves five rules, and
    // a static would keep the references of whichever ran first.
    const FieldReferences first{nubo::forms::ref(r.first)};
    const FieldReferences second{nubo::forms::ref(r.second)};
    runRule(c, outer, r.def, gw4::kOnce,
            [&](Eval& x) { return test(x, r.firstTest, first) && test(x, r.secondTest, second); });
}

}  // namespace

void mvk_GW4_BW_01(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    excluded(c, outer, "GW4_BW_01");
}

void mvk_GW4_BW_02(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    excluded(c, outer, "GW4_BW_02");
}

// Sets the whole exemption against the whole reduction; GW4_BW_04 sets it against the reduction
// parts.
void mvk_GW4_BW_03(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    excluded(c, outer, "GW4_BW_03");
}

void mvk_GW4_BW_04(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    excluded(c, outer, "GW4_BW_04");
}

// Does not look at the exemption number. If exemption, whole reduction and a reduction part are
// all given, GW4_BW_03, GW4_BW_04 and this rule each report.
void mvk_GW4_BW_05(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    excluded(c, outer, "GW4_BW_05");
}

}  // namespace nubo_grundsteuerbw_2
