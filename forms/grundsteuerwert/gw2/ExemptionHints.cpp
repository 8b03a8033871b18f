// Property annex GW2: hints on the legal ground claimed at each of the ten exemption places, against the
// owner structure of the main form, against the property type, and for a religious community's separate fund.
// Three templates over the places; each rule is a place and its row of data.

#include <string>
#include <vector>

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"
#include "grundsteuerwert/gw2/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// The grounds a place admits, in ascending order.
const std::vector<std::string> kEveryGround{"1", "2",  "3",  "4",  "5",  "6",  "7", "8",
                                            "9", "10", "11", "12", "13", "14", "15"};
// Leaves out grounds 8 to 12 and 14. A place with this list draws no hint from groundAgainst for
// those codes, even though the tables below have rows for them.
const std::vector<std::string> kFewGrounds{"1", "2", "3", "4", "5", "6", "7", "13", "15"};

// A ground and the values of the other field for which it draws no hint.
struct Ground {
    // Compared as text with the code in the data, so it must be spelled alike, without a leading
    // zero.
    const char* code;
    // Values that are fine for this ground. The hint is drawn for a value that is not in the list,
    // so adding a value silences a case.
    std::vector<std::string> accepted;
};

// isFilled(C) and isFilled(O) and (C == c1 and isNoneOf(O; L(c1)) or C == c2 and ... ), over the place's
// grounds that have a row, in ascending order.
void groundAgainst(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                   const gw2::ExemptionPlace& place, const FieldReference& other,
                   const std::vector<Ground>& grounds) {
    // The code is read from the section of the place, while the other field comes from the caller
    // and may lie in a different section or in the main form.
    const FieldReference code = nubo::forms::ref(place.section->field(place.codeField));
    const FieldReferences codes{code};
    const FieldReferences others{other};
    // Holds pointers to the elements of grounds, so the table must stay alive and unchanged for
    // the whole call. Both tables passed here are constants of this file.
    std::vector<const Ground*> tested;
    // The outer loop runs over the admitted grounds, so the order of the tests comes from that
    // list and not from the table. A ground without a row is skipped: with kFittingTypes, a place
    // that admits every ground tests 14 of them and a place with few grounds tests 8, since ground
    // 6 has no row.
    for (const std::string& admitted : place.everyGround ? kEveryGround : kFewGrounds)
        for (const Ground& ground : grounds)
            if (admitted == ground.code)
                tested.push_back(&ground);
    // Traced with kBeneficiaries: code "1" and owner structure "3" match the first test, "3" is
    // not in {"1", "8"}, and the hint is drawn. With structure "8" the first test fails, the other
    // tests compare different codes, and nothing is reported. If either field is empty there is no
    // hint.
    runRule(c, outer, def, place.section->space, [&](Eval& x) {
        // The first test starts the chain, as there is no neutral value to begin with. At least
        // one admitted ground must therefore have a row in the table; front() on an empty list is
        // undefined.
        Cond any = x.str(code) == tested.front()->code && x.isNoneOf(other, tested.front()->accepted);
        // Starts at 1 because element 0 is already in the chain. The old condition is moved into
        // the new one and assigned back, so the chain grows by one test per pass.
        for (std::size_t i = 1; i < tested.size(); ++i)
            any =
                std::move(any) || (x.str(code) == tested[i]->code && x.isNoneOf(other, tested[i]->accepted));
        // The chain is local to the lambda and built anew at each evaluation, so moving it out
        // here does not affect the next one.
        return x.isFilled(codes) && x.isFilled(others) && std::move(any);
    });
}

// Must stay above kBeneficiaries, which copies it while being constructed; objects of one source
// file are constructed in the order of their definitions. The same holds for the two type lists
// and kFittingTypes.
const std::vector<std::string> kEveryStructure{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// The owner structures each ground benefits: public-law corporations and communities of legal persons, for
// charitable use any other community too; every structure for the later grounds.
const std::vector<Ground> kBeneficiaries{
    {"1", {"1", "8"}},       {"2", {"1", "8"}},       {"3", {"1", "8", "9"}},  {"4", {"1", "8"}},
    {"5", {"1", "8"}},       {"6", {"1", "8"}},       {"7", kEveryStructure},  {"8", kEveryStructure},
    {"9", kEveryStructure},  {"10", kEveryStructure}, {"11", kEveryStructure}, {"12", kEveryStructure},
    {"13", kEveryStructure}, {"14", kEveryStructure}, {"15", kEveryStructure},
};

// The four types that nearly all rows of the table below accept; many of them add "1".
const std::vector<std::string> kNonResidentialTypes{"6", "7", "8", "9"};
// Differs from the list above by types "1" to "5", which grounds 13 and 15 accept as well.
const std::vector<std::string> kBuiltTypes{"1", "2", "3", "4", "5", "6", "7", "8", "9"};

// The property types each ground usually fits; ground 6 is not tested.
const std::vector<Ground> kFittingTypes{
    {"1", {"1", "6", "7", "8", "9"}},  {"2", {"1", "6", "7", "8", "9"}},
    {"3", {"1", "6", "7", "8", "9"}},  {"4", kNonResidentialTypes},
    {"5", {"2", "5", "7", "8"}},       {"7", kNonResidentialTypes},
    {"8", {"1", "6", "7", "8", "9"}},  {"9", {"1", "6", "7", "8", "9"}},
    {"10", {"1", "6", "7", "8", "9"}}, {"11", {"1", "6", "7", "8", "9"}},
    {"12", {"1", "6", "7", "8", "9"}}, {"13", kBuiltTypes},
    {"14", kNonResidentialTypes},      {"15", kBuiltTypes},
};

// The adjacent pieces are joined without a separator, so the space at the end of each piece is
// part of the sentence. This holds for the two longer messages as well.
constexpr const char* kBeneficiaryMessage =
    "Beachten Sie bitte, dass Sie für die Gewährung der angegebenen Steuerbefreiung ein begünstigter "
    "Rechtsträger "
    "im Sinne der Vorschrift des Grundsteuergesetzes sein müssen.";
// Opens with the beneficiary text, written out again, and adds the remark on the type of property.
// A change to the first sentence has to be made in both constants.
constexpr const char* kTypeMessage =
    "Beachten Sie bitte, dass Sie für die Gewährung der angegebenen Steuerbefreiung ein begünstigter "
    "Rechtsträger "
    "im Sinne der Vorschrift des Grundsteuergesetzes sein müssen. Für die von Ihnen erklärte Art des "
    "Grundstücks ist "
    "die angegebene Steuerbefreiung in der Regel nicht zutreffend/nicht relevant. Bitte prüfen Sie Ihre "
    "Angaben.";
// Speaks only of ground number 6, so it belongs to separateFund, which tests for exactly that
// code.
constexpr const char* kSeparateFundMessage =
    "Sie haben eine Steuerbefreiung nach § 3 Absatz 1 Satz 1 Nummer 6 GrStG für Grundbesitz der "
    "Religionsgesellschaften, die Körperschaften des öffentlichen Rechts sind, oder der jüdischen "
    "Kultusgemeinden "
    "beantragt. Die Steuerbefreiung kann nur gewährt werden, wenn der Grundbesitz am 1. Januar 1987 und zum "
    "Veranlagungszeitpunkt zu einem nach Kirchenrecht gesonderten Vermögen, insbesondere einem Stellenfonds, "
    "gehört. "
    "In den \"neuen Bundesländern\" reicht es aus, wenn der Grundbesitz zu einem Zeitpunkt vor dem 1. Januar "
    "1987 "
    "und zum Veranlagungszeitpunkt zu diesem gesonderten Vermögen gehört. Die Erträge aus dem gesonderten "
    "Vermögen "
    "dürfen ausschließlich für die Besoldung und Versorgung der Geistlichen und Kirchendiener sowie ihrer "
    "Hinterbliebenen bestimmt sein. Bitte prüfen Sie Ihre Eintragung.";

// The rule of an exemption place: its id and rule path.
struct PlaceRule {
    // Becomes the id of the rule definition, which is put together at each call from this row, the
    // code field of the place and the message of the template.
    const char* id;
    const char* path;
    // Index into gw2::kExemptionPlaces, used without a range check. It selects the section, the
    // code field and the list of admitted grounds, so it must fit the place named in path.
    int place;  // 0 to 9
};

// The position in each of the three tables equals the place index, and the rule functions rely on
// the position: GW2_1401 is element 0 and GW2_1410 is element 9. A row inserted in the middle
// would shift the functions after it to the wrong rule.
const PlaceRule kBeneficiaryRules[] = {
    {"GW2_1401", "/GW2/Ang_Befreiung/Gesamt/GW2_1401", 0},
    {"GW2_1402", "/GW2/Ang_Befreiung/Nicht_abgrenzbar/GW2_1402", 1},
    {"GW2_1403", "/GW2/Ang_Grund/Ang_Flaeche/Steuerbefreiung/GW2_1403", 2},
    {"GW2_1404", "/GW2/Ang_Wohn/Garagen/Befreiung/GW2_1404", 3},
    {"GW2_1405", "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_unter60/Befreiung/GW2_1405", 4},
    {"GW2_1406", "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_60bis100/Befreiung/GW2_1406", 5},
    {"GW2_1407", "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_ab100/Befreiung/GW2_1407", 6},
    {"GW2_1408", "/GW2/Ang_Wohn/Ang_Durchschn/Weitere_Wohn/Befreiung/GW2_1408", 7},
    {"GW2_1409", "/GW2/Ang_Wohn/Weitere_Nutzflaechen/Weitere_Nutzfl/Einz/Befreiung/GW2_1409", 8},
    {"GW2_1410", "/GW2/AngabenNichtwohn/Befreiung/GW2_1410", 9},
};

// Same places in the same order as above, with ids GW2_1501 to GW2_1510.
const PlaceRule kTypeRules[] = {
    {"GW2_1501", "/GW2/Ang_Befreiung/Gesamt/GW2_1501", 0},
    {"GW2_1502", "/GW2/Ang_Befreiung/Nicht_abgrenzbar/GW2_1502", 1},
    {"GW2_1503", "/GW2/Ang_Grund/Ang_Flaeche/Steuerbefreiung/GW2_1503", 2},
    {"GW2_1504", "/GW2/Ang_Wohn/Garagen/Befreiung/GW2_1504", 3},
    {"GW2_1505", "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_unter60/Befreiung/GW2_1505", 4},
    {"GW2_1506", "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_60bis100/Befreiung/GW2_1506", 5},
    {"GW2_1507", "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_ab100/Befreiung/GW2_1507", 6},
    {"GW2_1508", "/GW2/Ang_Wohn/Ang_Durchschn/Weitere_Wohn/Befreiung/GW2_1508", 7},
    {"GW2_1509", "/GW2/Ang_Wohn/Weitere_Nutzflaechen/Weitere_Nutzfl/Einz/Befreiung/GW2_1509", 8},
    {"GW2_1510", "/GW2/AngabenNichtwohn/Befreiung/GW2_1510", 9},
};

// The ids continue the 15xx series, so here the last two digits are the place index plus 11:
// GW2_1511 is place 0 and GW2_1520 is place 9.
const PlaceRule kSeparateFundRules[] = {
    {"GW2_1511", "/GW2/Ang_Befreiung/Gesamt/GW2_1511", 0},
    {"GW2_1512", "/GW2/Ang_Befreiung/Nicht_abgrenzbar/GW2_1512", 1},
    {"GW2_1513", "/GW2/Ang_Grund/Ang_Flaeche/Steuerbefreiung/GW2_1513", 2},
    {"GW2_1514", "/GW2/Ang_Wohn/Garagen/Befreiung/GW2_1514", 3},
    {"GW2_1515", "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_unter60/Befreiung/GW2_1515", 4},
    {"GW2_1516", "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_60bis100/Befreiung/GW2_1516", 5},
    {"GW2_1517", "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_ab100/Befreiung/GW2_1517", 6},
    {"GW2_1518", "/GW2/Ang_Wohn/Ang_Durchschn/Weitere_Wohn/Befreiung/GW2_1518", 7},
    {"GW2_1519", "/GW2/Ang_Wohn/Weitere_Nutzflaechen/Weitere_Nutzfl/Einz/Befreiung/GW2_1519", 8},
    {"GW2_1520", "/GW2/AngabenNichtwohn/Befreiung/GW2_1520", 9},
};

// Returns a reference into the shared table of places, so nothing is copied and the three
// templates see the same section and code field.
const gw2::ExemptionPlace& placeOf(const PlaceRule& r) { return gw2::kExemptionPlaces[r.place]; }

// Compares the ground with the owner structure from the main form. Grounds 7 to 15 accept "0" to
// "9", so in effect it is grounds 1 to 6 that draw this hint.
void beneficiary(MainValidatorController& c, const OuterIndices& outer, const PlaceRule& r) {
    const RuleDef def{r.id, r.path, kHint, placeOf(r).codeField, kBeneficiaryMessage};
    groundAgainst(c, outer, def, placeOf(r), gw1::relation(), kBeneficiaries);
}

// Compares the ground with the property type. Traced: ground "5" with type "2" is accepted, with
// type "1" it draws the hint, as "1" is not in {"2", "5", "7", "8"}.
void fittingType(MainValidatorController& c, const OuterIndices& outer, const PlaceRule& r) {
    const RuleDef def{r.id, r.path, kHint, placeOf(r).codeField, kTypeMessage};
    groundAgainst(c, outer, def, placeOf(r), gw2::propertyType(), kFittingTypes);
}

// isFilled(C) and C == "6".
void separateFund(MainValidatorController& c, const OuterIndices& outer, const PlaceRule& r) {
    const gw2::ExemptionPlace& place = placeOf(r);
    const RuleDef def{r.id, r.path, kHint, place.codeField, kSeparateFundMessage};
    const FieldReference code = nubo::forms::ref(place.section->field(place.codeField));
    const FieldReferences codes{code};
    // The filled test comes with the comparison, so a place without a code stays silent. The
    // lambda refers to locals of this function and must not outlive the call.
    runRule(c, outer, def, place.section->space,
            [&](Eval& x) { return x.isFilled(codes) && x.str(code) == "6"; });
}

}  // namespace

// The first ten functions check the owner structure, one for each exemption place.
void mvk_GW2_1401(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, kBeneficiaryRules[0]);
}
void mvk_GW2_1402(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, kBeneficiaryRules[1]);
}
void mvk_GW2_1403(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, kBeneficiaryRules[2]);
}
void mvk_GW2_1404(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, kBeneficiaryRules[3]);
}
void mvk_GW2_1405(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, kBeneficiaryRules[4]);
}
void mvk_GW2_1406(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, kBeneficiaryRules[5]);
}
void mvk_GW2_1407(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, kBeneficiaryRules[6]);
}
void mvk_GW2_1408(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, kBeneficiaryRules[7]);
}
void mvk_GW2_1409(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, kBeneficiaryRules[8]);
}
void mvk_GW2_1410(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, kBeneficiaryRules[9]);
}

// The next ten check the property type at the same places, in the same order.
void mvk_GW2_1501(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    fittingType(c, outer, kTypeRules[0]);
}
void mvk_GW2_1502(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    fittingType(c, outer, kTypeRules[1]);
}
void mvk_GW2_1503(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    fittingType(c, outer, kTypeRules[2]);
}
void mvk_GW2_1504(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    fittingType(c, outer, kTypeRules[3]);
}
void mvk_GW2_1505(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    fittingType(c, outer, kTypeRules[4]);
}
void mvk_GW2_1506(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    fittingType(c, outer, kTypeRules[5]);
}
void mvk_GW2_1507(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    fittingType(c, outer, kTypeRules[6]);
}
void mvk_GW2_1508(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    fittingType(c, outer, kTypeRules[7]);
}
void mvk_GW2_1509(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    fittingType(c, outer, kTypeRules[8]);
}
void mvk_GW2_1510(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    fittingType(c, outer, kTypeRules[9]);
}

// The last ten give the separate-fund reminder. A single code can thus draw hints from more than
// one of the three groups, all placed at the same code field.
void mvk_GW2_1511(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    separateFund(c, outer, kSeparateFundRules[0]);
}
void mvk_GW2_1512(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    separateFund(c, outer, kSeparateFundRules[1]);
}
void mvk_GW2_1513(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    separateFund(c, outer, kSeparateFundRules[2]);
}
void mvk_GW2_1514(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    separateFund(c, outer, kSeparateFundRules[3]);
}
void mvk_GW2_1515(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    separateFund(c, outer, kSeparateFundRules[4]);
}
void mvk_GW2_1516(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    separateFund(c, outer, kSeparateFundRules[5]);
}
void mvk_GW2_1517(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    separateFund(c, outer, kSeparateFundRules[6]);
}
void mvk_GW2_1518(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    separateFund(c, outer, kSeparateFundRules[7]);
}
void mvk_GW2_1519(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    separateFund(c, outer, kSeparateFundRules[8]);
}
void mvk_GW2_1520(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    separateFund(c, outer, kSeparateFundRules[9]);
}

}  // namespace nubo_grundsteuerwert_2
