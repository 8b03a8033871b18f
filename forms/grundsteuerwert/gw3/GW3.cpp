// Agriculture annex GW3 as a whole: the annex for a farm and its listings, the running numbers of all
// parcels, repeated municipalities, the location of the unit against the receiving office's state, arbours
// without allotment land, and a full exemption beside exempt parts of usage rows.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"
#include "grundsteuerwert/gw3/Sections.h"

#include "frame/AgricultureLeaves.h"
#include "frame/FilterPredicates.h"

#include <string>

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// Every parcel of every listing, and their running numbers.
const FieldReferences& allParcels() {
    // Both the listing and the parcel index are ranges, so the rules on running numbers see the
    // annex as a whole and not one municipality at a time.
    static const FieldReferences containers{
        ref("/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck@-2@1@1..99999@1@1..99999")};
    return containers;
}

const FieldReferences& allParcelNumbers() {
    // Uses the same two ranges as allParcels(). They have to stay alike, or the numbers checked
    // would not belong to the parcels whose presence is tested.
    static const FieldReferences fields{ref("FlurstueckNr@-2@1@1..99999@1@1..99999@1")};
    return fields;
}

// The first parcel of the first listing, the one state of the rules over all parcels.
const Space& firstParcel() {
    // The indices only place the report. The fields read have their own ranges, so one evaluation
    // covers all parcels and yields one report.
    static const Space space = Space::single({-2, 1, 1, 1, 1, 1});
    return space;
}

// The receiving office's state against the states of the listings: isAnyContainerFilled(all listings) and
// isFilled(office) and substringAsNumber(office, 0, digits) == number and isEmpty(states of the state code).
struct UnitInState {
    const char* id;
    const char* path;
    // Compared with the state field of the listings; it plays no part in reading the office
    // number.
    const char* code;
    // How many leading characters of the office number are compared with number. It has to fit the
    // length of that value.
    int digits;
    const char* number;
    const char* message;
};

// The phrase is inserted twice by joining adjacent string literals, so the argument must itself be
// a literal and include its preposition, as "im Saarland" does.
#define NUBO_UNIT_IN(state) \
    "Bei einer wirtschaftlichen Einheit " state " muss mindestens ein Flurstück " state " liegen."

// An office number that starts with 30 selects this row, and at least one listing must then have
// the state "BB".
const UnitInState kBB{"GW3_306_BB", "/GW3/GW3_306_BB", "BB", 2, "30", NUBO_UNIT_IN("in Brandenburg")};
const UnitInState kBE{"GW3_306_BE", "/GW3/GW3_306_BE", "BE", 2, "11", NUBO_UNIT_IN("in Berlin")};
const UnitInState kHB{"GW3_306_HB", "/GW3/GW3_306_HB", "HB", 2, "24", NUBO_UNIT_IN("in Bremen")};
const UnitInState kMV{
    "GW3_306_MV", "/GW3/GW3_306_MV", "MV", 2, "40", NUBO_UNIT_IN("in Mecklenburg-Vorpommern")};
// The only row that compares a single digit: any office number starting with 5 counts. No
// two-digit value in the other rows starts with 5, so an office number matches at most one row.
const UnitInState kNW{"GW3_306_NW", "/GW3/GW3_306_NW", "NW", 1, "5", NUBO_UNIT_IN("in Nordrhein-Westfalen")};
const UnitInState kRP{"GW3_306_RP", "/GW3/GW3_306_RP", "RP", 2, "27", NUBO_UNIT_IN("in Rheinland-Pfalz")};
const UnitInState kSH{"GW3_306_SH", "/GW3/GW3_306_SH", "SH", 2, "21", NUBO_UNIT_IN("in Schleswig-Holstein")};
const UnitInState kSL{"GW3_306_SL", "/GW3/GW3_306_SL", "SL", 2, "10", NUBO_UNIT_IN("im Saarland")};
const UnitInState kSN{"GW3_306_SN", "/GW3/GW3_306_SN", "SN", 2, "32", NUBO_UNIT_IN("in Sachsen")};
const UnitInState kST{"GW3_306_ST", "/GW3/GW3_306_ST", "ST", 2, "31", NUBO_UNIT_IN("in Sachsen-Anhalt")};
const UnitInState kTH{"GW3_306_TH", "/GW3/GW3_306_TH", "TH", 2, "41", NUBO_UNIT_IN("in Thüringen")};

#undef NUBO_UNIT_IN

void runUnitInState(MainValidatorController& c, const OuterIndices& outer, const UnitInState& row) {
    // Makes sure that at least one listing has municipality details. Without any, the state fields
    // would be empty as well and the rule would report a missing state for an annex that has no
    // listings yet.
    static const FieldReferences municipalities{ref("/GW3/Ang_Grundsteuerwert/Ang_Gemeinde@-2@1@1..99999@1")};
    static const FieldReference office = ref("Bundesfinanzamtsnummer@-2@1@1");
    static const FieldReferences offices{office};
    static const FieldReference listingState =
        nubo::forms::ref(gw3::kAngGrundsteuerwert.field("Bundesland_GW3"));
    // Built per call because its contents come from the row; the statics above are the same for
    // all rows.
    const RuleDef def{row.id, row.path, kError, "Bundesland_GW3", row.message};
    // The state fields of the listings in the rule's state.
    const EqualsFilter filter(&c, &listingState, row.code);
    // Takes the address of the filter, which is therefore declared first and must live until the
    // rule has run. Neither may be static, since the filter depends on the row and on this call's
    // controller.
    const FieldReferences statesThere{ref("Bundesland_GW3@-2@1@1..99999@1@1", &filter)};
    runRule(c, outer, def, Space::single({-2, 1, 1, 1, 1}), [&row, &statesThere](Eval& x) {
        // After filtering, "empty" means that no listing has the row's state. With office number
        // 3012 and listings in "BE" and "SN" the rule for "BB" reports; one further listing in
        // "BB" is enough to stop it.
        return x.isAnyContainerFilled(municipalities) && x.isFilled(offices) &&
               x.substringAsNumber(office, 0, row.digits) == x.number(row.number) && x.isEmpty(statesThere);
    });
}

}  // namespace

void mvk_GW3_099(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW3_099", "/GW3/GW3_099", kError, "FlurstueckNr",
                             "Bitte erfassen Sie die Flurstücke zunächst innerhalb einer Gemeinde "
                             "vollständig, bevor Sie Flurstücke zu "
                             "einer weiteren Gemeinde angeben. Die laufende Nummer der Flurstücke muss "
                             "gemeindeübergreifend fortlaufend und "
                             "eindeutig sein. Dies ist aus verarbeitungstechnischen Gründen erforderlich."};
    // Compares the numbers across all listings: parcels 1 and 2 in one municipality and another 1
    // in the next are reported, once for the whole annex.
    runRule(c, outer, def, firstParcel(), [](Eval& x) {
        return x.isAnyContainerFilled(allParcels()) && hasRepeatedValues(x, allParcelNumbers());
    });
}

void mvk_GW3_100(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW3_100", "/GW3/GW3_100", kError, "FlurstueckNr",
                             "Die Flurstücke sind aus verarbeitungstechnischen Gründen gemeindeübergreifend "
                             "mit einer laufenden Nummer des "
                             "Flurstücks zu versehen. Verwenden Sie die laufende Nummer des Flurstücks bitte "
                             "gemeindeübergreifend lückenlos "
                             "aufsteigend und mit dem Wert 1 beginnend. Beispiel: Gemeinde A hat die "
                             "Flurstücke mit laufender Nummer 1 und "
                             "2, Gemeinde B hat das Flurstück mit laufender Nummer Flurstück 3 und Gemeinde "
                             "C hat die Flurstücke mit "
                             "laufender Nummer Flurstück 4 und 5."};
    // The numbers run from 1 without gaps exactly when there are as many as their span.
    runRule(c, outer, def, firstParcel(), [](Eval& x) {
        const FieldReferences& numbers = allParcelNumbers();
        // For 1, 2, 4 the span is 4 - 1 + 1 = 4 but only three numbers are given, so the gap is
        // reported. It is computed ahead of the container test, so both extremes are also asked
        // for when there is no parcel.
        const NumValue span = maxWert(x, numbers) - minWert(x, numbers) + x.number("1");
        // The count alone would accept 2, 3, 4, whose span is also 3, so the smallest number must
        // be 1 as well. Repeats can fill a gap in the count: 1, 2, 2, 4 has four numbers and a
        // span of 4. Such input is left to GW3_099.
        return x.isAnyContainerFilled(allParcels()) &&
               (rightFirst(x, Comparison::NotEqual, x.countFilled(numbers), span) ||
                minWert(x, numbers) != x.number("1"));
    });
}

void mvk_GW3_1018(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW3_1018", "/GW3/GW3_1018", kError, "E7402119",
                             "Auf dem Hauptvordruck wurde als Art der wirtschaftlichen Einheit ein Betrieb "
                             "der Land- und Forstwirtschaft "
                             "erklärt, es wurden aber keine Angaben auf der Anlage Land- und Forstwirtschaft "
                             "getätigt. Bitte fügen Sie der "
                             "Erklärung die Anlage Land- und Forstwirtschaft hinzu und füllen Sie die "
                             "erforderlichen Angaben auf der Anlage "
                             "Land- und Forstwirtschaft aus. Sofern zutreffend fügen Sie der Erklärung bitte "
                             "darüber hinaus auch noch die "
                             "Anlage Tierbestand hinzu."};
    runRule(c, outer, def, firstParcel(), [](Eval& x) {
        // Links the main form to this annex: only kind of unit "3" requires it. An annex that is
        // there but has no listings is left to GW3_103.
        return x.isFilled(gw1::kindsOfUnit()) && x.str(gw1::kindOfUnit()) == "3" &&
               x.isContainerMissing("GW3", 1, -2, gw3::annex());
    });
}

void mvk_GW3_103(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW3_103", "/GW3/GW3_103", kError, "E7402118",
        "Es wurde eine Anlage Land- und Forstwirtschaft erklärt, jedoch wurden keine Angaben im "
        "Abschnitt \"Angaben zur Feststellung des Grundsteuerwerts\" gemacht."};
    static const FieldReferences listings{ref("/GW3/Ang_Grundsteuerwert@-2@1@1..99999")};
    runRule(c, outer, def, Space::single({-2, 1, 1, 1, 1}), [](Eval& x) {
        // Requires the annex to exist, so a return without it gets no error here, and then looks
        // for content in any listing.
        return x.containerExistsAt("GW3", 1, -2, gw3::annex()) && x.isContainerEmpty(listings);
    });
}

void mvk_GW3_304(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW3_304", "/GW3/GW3_304", kError, "E7402118",
                             "Die Gemeinde $E7402118@-2@1@e@1@1.Wert$ im Bundesland "
                             "$Bundesland_GW3@-2@1@e@1@1.Wert$ wurde mehrfach "
                             "angegeben. Bitte erfassen Sie alle Flurstücke innerhalb einer Gemeinde "
                             "gemeinsam in einer gemeindebezogenen "
                             "Aufstellung."};
    // State and municipality are compared as a pair. The same municipality value in two listings
    // is a repetition only if their states agree as well.
    static const FieldReferences place{nubo::forms::ref(gw3::kAngGrundsteuerwert.field("Bundesland_GW3")),
                                       nubo::forms::ref(gw3::kAngGrundsteuerwert.field("E7402118"))};
    // One uniqueness cache over the listings, cleared at the first listing.
    runRule(c, outer, def, gw3::kAngGrundsteuerwert.space,
            [](Eval& x) { return x.isRepetitionNotUnique(place, {2}, 2); });
}

// The entry points from here to mvk_GW3_306_TH differ only in the row they pass. A further state
// needs a row of its own and an entry point like these, since nothing loops over the rows.
void mvk_GW3_306_BB(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUnitInState(c, outer, kBB);
}
void mvk_GW3_306_BE(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUnitInState(c, outer, kBE);
}
void mvk_GW3_306_HB(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUnitInState(c, outer, kHB);
}
void mvk_GW3_306_MV(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUnitInState(c, outer, kMV);
}
void mvk_GW3_306_NW(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUnitInState(c, outer, kNW);
}
void mvk_GW3_306_RP(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUnitInState(c, outer, kRP);
}
void mvk_GW3_306_SH(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUnitInState(c, outer, kSH);
}
void mvk_GW3_306_SL(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUnitInState(c, outer, kSL);
}
void mvk_GW3_306_SN(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUnitInState(c, outer, kSN);
}
void mvk_GW3_306_ST(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUnitInState(c, outer, kST);
}
void mvk_GW3_306_TH(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUnitInState(c, outer, kTH);
}

void mvk_GW3_502(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW3_502", "/GW3/GW3_502", kHint, "E7402121",
                             "Es wurde eine Gartenlaube größer 30 m² erklärt, jedoch kein Kleingarten- und "
                             "Dauerkleingartenland. Bitte überprüfen Sie Ihre Angaben."};
    // The two filters split the usage rows by usage number, "14" for arbours and "13" for
    // allotment land, so that the same field can be read as two separate groups.
    class FP_filterCond0 : public OneOfFilter {
    public:
        explicit FP_filterCond0(MainValidatorController* controller)
            : OneOfFilter(controller, &gw3::usageNumber(), {"14"}) {}
    };
    class FP_filterCond1 : public OneOfFilter {
    public:
        explicit FP_filterCond1(MainValidatorController* controller)
            : OneOfFilter(controller, &gw3::usageNumber(), {"13"}) {}
    };
    // The filters use this call's controller, and the field lists below point to them. Both are
    // therefore plain locals, declared before the lists.
    const FP_filterCond0 arbours(&c);
    const FP_filterCond1 allotments(&c);
    // Covers the usage rows of all parcels in all listings, as does the list below. An arbour in
    // one municipality is thus matched by allotment land in another, and no hint appears.
    const FieldReferences arbourRows{ref("E7402121@-2@1@1..99999@1@1..99999@1..99@1", &arbours)};
    const FieldReferences allotmentRows{ref("E7402121@-2@1@1..99999@1@1..99999@1..99@1", &allotments)};
    // The lists are not static, so the lambda has to capture them. The single state means one
    // hint, however many arbour rows there are.
    runRule(c, outer, def, Space::single({-2, 1, 1, 1, 1, 1, 1}),
            [&](Eval& x) { return x.isAnyFilled(arbourRows) && x.isEmpty(allotmentRows); });
}

void mvk_GW4_030(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW4_030", "/GW3/GW4_030", kError, "E7440504",
        "Bei einer vollständigen Steuerbefreiung sind Angaben zur Steuerbefreiung bei den "
        "einzelnen Nutzungsflächen nicht zulässig."};
    static const FieldReferences fullExemption{ref("E7431362@-2@1@1@1@1")};
    // These are the same two fields and ranges as in GW3_307. One filled field in any usage row is
    // enough to contradict the full exemption.
    static const FieldReferences exemptParts{ref("E7440504@-2@1@1..99999@1@1..99999@1..99@1"),
                                             ref("E7440503@-2@1@1..99999@1@1..99999@1..99@1")};
    // The state goes down to the first usage row, where the reported field E7440504 sits, even if
    // the exempt part was found in another row.
    runRule(c, outer, def, Space::single({-2, 1, 1, 1, 1, 1, 1}),
            [](Eval& x) { return x.isFilled(fullExemption) && x.isAnyFilled(exemptParts); });
}

}  // namespace nubo_grundsteuerwert_2
