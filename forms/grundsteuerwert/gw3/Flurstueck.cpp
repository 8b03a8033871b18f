// Agriculture annex GW3, parcels: state, municipality, cadastral district and district number against the
// municipality table, the parcel's missing details, usage areas that exceed the official area, the yield
// index against the agricultural area, a parcel without usage, and a yield index too low for its area.

#include "frame/StraightConditions.h"
#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw3/Sections.h"

#include "frame/AgricultureLeaves.h"
#include "frame/FilterPredicates.h"
#include "frame/StateSelection.h"

#include <string>

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// Checks single parcels and their usage rows: missing details, the district against a table, and
// areas and yield indexes against each other. The rules draw their fields from one shared,
// constant set and pass a condition for the fault to runStraight, together with the space to
// visit: each parcel, each parcel at its first usage row, or each usage row. Missing details are
// reported by their own rules, so the comparing rules first ask whether their values are there.
struct Parcel {
    FieldReference state = nubo::forms::ref(gw3::kAngGrundsteuerwert.field("Bundesland_GW3"));
    FieldReference municipality = nubo::forms::ref(gw3::kAngGrundsteuerwert.field("E7402118"));
    FieldReference district = nubo::forms::ref(gw3::kFlurstueck.field("E7402119"));
    FieldReference districtNumber = nubo::forms::ref(gw3::kFlurstueck.field("E7402111"));
    FieldReference officialArea = nubo::forms::ref(gw3::kFlurstueck.field("E7402115"));
    // The lists from here on are built from the single references above. Members are initialised
    // in order of declaration, so the references must stay in front.
    FieldReferences municipalities{municipality};
    FieldReferences districts{district};
    FieldReferences districtNumbers{districtNumber};
    FieldReferences officialAreas{officialArea};
    // The keys and the value of the table lookup in GW3_DynEnum_04, tested for content together.
    FieldReferences location{state, municipality, district, districtNumber};
    // The areas of all usage rows of the parcel.
    FieldReferences usageAreas{ref("E7402122@-2@1@e@1@e@1..99@1")};
};

// Built at the first call and never changed, so the rules can share it without depending on the
// order in which other files' globals are set up.
const Parcel& parcelFields() {
    static const Parcel p;
    return p;
}

// A detail every parcel needs: isContainerFilled(parcel) and isEmpty(F@-2@1@e@1@e@1).
struct MissingDetail {
    const char* id;
    // Names both the field tested for content and the field the error is attached to.
    const char* field;
    const char* message;
};

// All three members are plain text pointers filled by position, so a swapped pair would compile
// unnoticed.
const MissingDetail kDistrictNumber{"GW3_004", "E7402111",
                                    "Bei den $#1$. Angaben zur Feststellung des Grundsteuerwerts fehlt beim "
                                    "Flurstück mit der laufenden Nummer des "
                                    "Flurstücks $index(FlurstueckNr).Wert$ die Angabe der Gemarkungsnummer."};
const MissingDetail kNumerator{"GW3_005", "E7402113",
                               "Bei den $#1$. Angaben zur Feststellung des Grundsteuerwerts fehlt beim "
                               "Flurstück mit der laufenden Nummer "
                               "$index(FlurstueckNr).Wert$ die Angabe zum Flurstück (Zähler)."};
const MissingDetail kOfficialArea{"GW3_007", "E7402115",
                                  "Bei den $#1$. Angaben zur Feststellung des Grundsteuerwerts fehlt beim "
                                  "Flurstück mit der laufenden Nummer "
                                  "$index(FlurstueckNr).Wert$ die Angabe zur amtlichen Fläche."};

void runMissingDetail(MainValidatorController& c, const OuterIndices& outer, const MissingDetail& row) {
    // Kept in a named local because def receives a pointer into it, which has to stay valid while
    // the rule runs.
    const std::string path = std::string(gw3::kFlurstueck.container) + "/" + row.id;
    const RuleDef def{row.id, path.c_str(), kError, row.field, row.message};
    // Must not become static: the field differs from row to row, and a static would keep that of
    // the first caller for all later rules.
    const FieldReferences field{nubo::forms::ref(gw3::kFlurstueck.field(row.field))};
    // The container test keeps unused parcels from being reported. A parcel with content that
    // lacks both district number and numerator gets GW3_004 and GW3_005, since each call looks at
    // one field.
    runStraight(c, outer, def, gw3::kFlurstueck.space,
                [&field](Eval& x) { return containerFilled(x, gw3::parcel()) && empty(x, field); });
}

}  // namespace

// Reports "GW3_DynEnum_04", not its own name.
void mvk_Angabe_Gemeinde_Gemarkung_Gemarkungsnummer_falsch_nubo(const RuleObject&, MainValidatorController& c,
                                                                const OuterIndices& outer) {
    static const RuleDef def{"GW3_DynEnum_04",
                             "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/"
                             "Angabe_Gemeinde_Gemarkung_Gemarkungsnummer_falsch_nubo",
                             kError, "E7402111",
                             "Bundesland, Gemeinde, Gemarkung oder Gemarkungsnummer sind nicht schlüssig. "
                             "Bitte prüfen Sie ihre Angaben."};
    // Without an office number the table rule reports nothing, even if the location does not
    // match.
    static const FieldReferences office{ref("Bundesfinanzamtsnummer@-2@1@1")};
    runStraight(c, outer, def, gw3::kFlurstueck.space, [](Eval& x) {
        const Parcel& p = parcelFields();
        // The fill tests stand before the lookup, so incomplete locations are not reported as
        // contradictory; a missing district or district number is left to GW3_003 and GW3_004. The
        // lookup takes the district number as the value and state, municipality and district as
        // its keys, in that order.
        return filled(x, office) && filled(x, p.municipalities) && filled(x, p.location) &&
               isNotInTable3(x, p.districtNumbers, p.state, p.municipality, p.district);
    });
}

void mvk_GW3_003(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW3_003", "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/GW3_003", kError, "E7402119",
        "Auf der $#0$. Anlage Land- und Forstwirtschaft fehlt beim Flurstück mit der laufenden "
        "Nummer $index(FlurstueckNr).Wert$ die Angabe der Gemarkung."};
    runStraight(c, outer, def, gw3::kFlurstueck.space, [](Eval& x) {
        // Has the same container and empty tests as runMissingDetail, but also requires the annex
        // to exist, so it does not use that runner.
        return x.containerExistsAt("GW3", 1, -2, gw3::annex()) && containerFilled(x, gw3::parcel()) &&
               empty(x, parcelFields().districts);
    });
}

void mvk_GW3_004(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runMissingDetail(c, outer, kDistrictNumber);
}
void mvk_GW3_005(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runMissingDetail(c, outer, kNumerator);
}
void mvk_GW3_007(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runMissingDetail(c, outer, kOfficialArea);
}

void mvk_GW3_008(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW3_008", "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/GW3_008", kError, "E7402115",
        "Die Summe der Flächen der einzelnen Nutzungen ist größer als die amtliche Fläche des "
        "Flurstücks. Berichtigen Sie bitte Ihre Angaben."};
    // The official area is read before the sum of the usage areas.
    runStraight(c, outer, def, gw3::kFlurstueck.space, [](Eval& x) {
        const Parcel& p = parcelFields();
        // One filled usage area is enough to compare. With an official area of 1000, usage areas
        // of 600 and 500 give 1100 and are reported, while 600 and 400 reach exactly 1000 and
        // pass.
        return filled(x, p.officialAreas) && anyFilled(x, p.usageAreas) &&
               compareRightFirst(x, Comparison::Greater, sum(x, p.usageAreas), number(x, p.officialArea));
    });
}

void mvk_GW3_098(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW3_098", "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/GW3_098", kError, "E7402123",
        "Das Verhältnis von Ertragsmesszahl zur Fläche ist unplausibel. Bitte die Angaben zur "
        "Fläche und zur Ertragsmesszahl prüfen."};
    // Only the usage rows of agricultural use count, each judged by its own usage number.
    class FP_filterCond0 : public EqualsFilter {
    public:
        // The filter is given the address of the usage number field, and only rows with the value
        // "1" remain in the sums.
        explicit FP_filterCond0(MainValidatorController* controller)
            : EqualsFilter(controller, &gw3::usageNumber(), "1") {}
    };
    using FP_filterCond1 = FP_filterCond0;
    // The filters are built with this call's controller and so must not be static. The field lists
    // below take their addresses, so they also have to be declared first and live as long as the
    // lists.
    const FP_filterCond0 filter0(&c);
    const FP_filterCond1 filter1(&c);
    const FieldReferences areas{ref("E7402122@-2@1@e@1@e@1..99@1", &filter0)};
    const FieldReferences yields{ref("E7402123@-2@1@e@1@e@1..99@1", &filter1)};
    // The divisor is the sum of the areas, read once per state.
    runStraight(c, outer, def, gw3::kPerParcelAtFirstUsageRow, [&](Eval& x) {
        // Serves both the zero test and the division, so both work on the same sum.
        const straight::SharedSum area = sharedSum(x, areas);
        // The zero test stands before the division by the same sum. Areas of 2000 with yields of
        // 2500 give 2500 * 100 / 2000 = 125, which is above 110 and reported; yields of 2200 give
        // exactly 110 and pass.
        return containerFilled(x, gw3::parcel()) && compare(x, Comparison::NotEqual, area, literal("0")) &&
               compare(x, Comparison::Greater, dividedBy(times(sum(x, yields), literal("100")), area),
                       literal("110"));
    });
}

void mvk_GW3_400_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW3_400_nubo", "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/GW3_400_nubo", kHint, "E7402121",
        "Für das Flurstück mit der laufenden Nummer $index(FlurstueckNr).Wert$ wurden keine "
        "Angaben zur Art der Nutzung vorgenommen. Bitte ergänzen Sie für dieses Flurstück die "
        "Angaben zur Art der Nutzung."};
    // Covers rows 1 to 99 of the current parcel, so one row with content anywhere in that range
    // prevents the hint.
    static const FieldReferences usageRows{
        ref("/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung@-2@1@e@1@e@1..99")};
    // A parcel without usage rows is visited at its first usage row.
    runStraight(c, outer, def, gw3::kPerParcelAtFirstUsageRow,
                [](Eval& x) { return containerFilled(x, gw3::parcel()) && containerEmpty(x, usageRows); });
}

void mvk_GW3_501(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW3_501", "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/GW3_501", kHint, "E7402123",
        "Die eingetragene Ertragsmesszahl ist zu niedrig. Bitte überprüfen Sie Ihre Angaben."};
    // Both fields belong to a single usage row, so unlike GW3_098 this rule compares row by row
    // and not by sums over the parcel.
    static const FieldReference area = nubo::forms::ref(gw3::kNutzung.field("E7402122"));
    static const FieldReference yield = nubo::forms::ref(gw3::kNutzung.field("E7402123"));
    static const FieldReferences given{gw3::usageNumber(), area, yield};
    // Used by the condition and by the choice of states to visit. Both must keep the same list: a
    // code missing from the choice would leave its rows unchecked.
    static const std::vector<std::string> codes{"1", "21", "23"};
    // The condition is False without exception at the rows of other usage numbers.
    runStraight(
        c, outer, def, gw3::kNutzung.space,
        [](Eval& x) {
            // A zero yield gets no hint, and a zero area is excluded ahead of the quotient. For an
            // area of 10000, a yield of 250 gives 0.025 and is reported; 300 gives exactly 0.03
            // and is not.
            return filled(x, given) && x.isOneOf(gw3::usageNumber(), codes) &&
                   x.num(yield) != x.number("0") && x.num(area) != x.number("0") &&
                   x.quotient(x.num(yield), x.num(area)) < x.number("0.03");
        },
        statesWithText(gw3::usageNumber(), codes));
}

}  // namespace nubo_grundsteuerwert_2
