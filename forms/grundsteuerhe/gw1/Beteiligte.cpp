// Main form GW1, the persons it names: the participant's name behind the tax-adviser tick; a second name
// line used without the first (one template, rows of data: the lines, the group tested first or none); and
// an address without post box that lacks its street or house number (one template, rows of data: the group,
// its post-box fields and the tested field).

#include "grundsteuerhe/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubo_grundsteuerhe_2 {

using namespace nubo::forms;
using nubo_grundsteuerwert_2::gw1::kOnce;
using nubo_grundsteuerwert_2::gw1::kOnceBelow;
using nubo_grundsteuerwert_2::gw1::kPerOwner;
using nubo_grundsteuerwert_2::gw1::kPerOwnerBelow;
using quarinrules_54_0::FieldReferences;

namespace {

// The table stores the box fields as text because their number differs from row to row; they
// become references only when a check runs.
FieldReferences refs(const std::vector<std::string>& texts) {
    FieldReferences out;
    // Keeps the order of the texts; an empty input gives an empty list.
    for (const std::string& text : texts)
        out.push_back(nubo::forms::ref(text));
    return out;
}

// Family: the continuation line filled, the first line (the anchor) empty; with a group, the group is
// tested first and the continuation before the first line, without one the first line comes first.
struct SecondLineWithoutFirst {
    // Its anchor is the bare id of the first line, so the finding stands at the empty field the
    // user should fill.
    RuleDef def;
    // Must suit the indices in the texts below: the rows whose references contain an "e" level use
    // the per-owner spaces, the others the single ones.
    const Space* space;
    // A full reference with its index levels, unlike the anchor, which is the id alone.
    const char* first;
    const char* second;
    const char* group;  // null: no group test
};

// GW1_807 is the only error and the only row without a group; the other three are hints. The
// continuation line is filled whenever a row fires, so the errors for a wholly missing name cannot
// appear for the same group.
const SecondLineWithoutFirst kSecondLines[] = {
    {{"GW1_807", "/GW1/Ang_Gemeinschaften/GW1_807", kError, "E7412701",
      "Sie haben eine Angabe bei \"Name der Gemeinschaft Fortsetzung\" gemacht, die Angabemöglichkeit \"Name "
      "der Gemeinschaft (mit fehlendem geschäftsüblichen Namen)\" wurde jedoch nicht genutzt. Bitte "
      "überprüfen Sie Ihre Angaben."},
     &kOnce,
     "E7412701@-2@1@1@1",
     "E7404852@-2@1@1@1",
     nullptr},
    {{"GW1_905", "/GW1/Empfangsv/Bescheidadresse/GW1_905", kHint, "E7404613",
      "Sie haben bei der Empfangsvollmacht die Angabe \"Name / Firma Fortsetzung\" ausgefüllt. Im Feld "
      "\"Vorname / Firma\" wurden jedoch keine Angaben gemacht. Bei einer Firma verwenden Sie bitte zunächst "
      "die Angabemöglichkeit \"Vorname /Firma\", bevor Sie die Angabemöglichkeit \"Name / Firma "
      "Fortsetzung\" verwenden. Bei einer Person ergänzen Sie bitte den Vornamen, sofern dieser existiert."},
     &kOnceBelow,
     "E7404613@-2@1@1@1@1",
     "E7404611@-2@1@1@1@1",
     "/GW1/Empfangsv/Bescheidadresse@-2@1@1@1"},
    {{"GW1_910", "/GW1/Eigentuemer/GW1_910", kHint, "E7404513",
      "Sie haben beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem/der Beteiligten die Angabe "
      "\"Name / Firma / geschäftsüblicher Name im Rechtsverkehr Fortsetzung\" ausgefüllt. Im Feld \"Vorname "
      "/ Firma / geschäftsüblicher Name im Rechtsverkehr\" wurde jedoch keine Angabe gemacht. Bei einer "
      "Firma verwenden Sie bitte zunächst die Angabemöglichkeit \"Vorname / Firma / geschäftsüblicher Name "
      "im Rechtsverkehr\" bevor Sie die Angabemöglichkeit \"Name / Firma / geschäftsüblicher Name im "
      "Rechtsverkehr Fortsetzung\" verwenden. Bei einer Person ergänzen Sie bitte den Vornamen, sofern "
      "dieser existiert."},
     &kPerOwner,
     "E7404513@-2@1@e@1",
     "E7404511@-2@1@e@1",
     "/GW1/Eigentuemer@-2@1@e"},
    {{"GW1_913", "/GW1/Eigentuemer/Ges_Vertreter/GW1_913", kHint, "E7404813",
      "Sie haben beim gesetzlichen Vertreter/der gesetzlichen Vertreterin die Angabe \"Name/Firma "
      "Fortsetzung\" ausgefüllt. Im Feld \"Vorname/Firma\" wurden jedoch keine Angaben gemacht. Bei einer "
      "Firma verwenden Sie bitte zunächst die Angabemöglichkeit \"Vorname/Firma\", bevor Sie die "
      "Angabemöglichkeit \"Name/Firma Fortsetzung\" verwenden. Bei einer Person ergänzen Sie bitte den "
      "Vornamen, sofern dieser existiert."},
     &kPerOwnerBelow,
     "E7404813@-2@1@e@1@1",
     "E7404811@-2@1@e@1@1",
     "/GW1/Eigentuemer/Ges_Vertreter@-2@1@e@1"},
};

// Builds the references once per call and then lets runRule apply them in the row's space. An "e"
// level stands for the current owner there, so the same references serve each owner.
void secondLineWithoutFirst(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const SecondLineWithoutFirst& m = familyMember(kSecondLines, id);
    const FieldReferences first{ref(m.first)};
    const FieldReferences second{ref(m.second)};
    // A row without a group gets an empty list, which the condition never reads because it returns
    // before using it.
    const FieldReferences group = m.group ? FieldReferences{ref(m.group)} : FieldReferences{};
    runRule(c, outer, m.def, *m.space, [&](Eval& x) {
        // Both branches ask for the same two fields and differ in the group test and in the order.
        // The null test is on the table row and not on the data, so a given rule takes the same
        // branch every time.
        if (!m.group)
            return x.isEmpty(first) && x.isFilled(second);
        // With "Fortsetzung" filled and the first line empty the hint appears; with both filled,
        // or only the first, it does not.
        return x.isContainerFilled(group) && x.isFilled(second) && x.isEmpty(first);
    });
}

// Family: the group present, none of its post-box fields given, the tested field (the anchor) empty.
struct StreetWithoutBox {
    // The anchor names the same field as the tested reference at the end of the row, so both must
    // be changed together.
    RuleDef def;
    const Space* space;
    const char* group;
    // One entry for the agent, two for the community and the representative. A single filled entry
    // is enough to suppress the hint.
    std::vector<std::string> box;
    // The street in one row and the house number in the next; the two rows of an address otherwise
    // have the same group, box fields and space.
    const char* field;
};

// Two rows per address, so a missing street and a missing house number are separate hints. The
// group, box and field texts of a row must use the same index levels, "e" included, or they would
// point to different owners.
const StreetWithoutBox kStreetsWithoutBox[] = {
    {{"GW1_906", "/GW1/Empfangsv/Bescheidadresse/GW1_906", kHint, "E7404624",
      "Bei der Empfangsvollmacht wurde keine Angabe zur Straße gemacht. Sofern die Adresse eine Straße "
      "beinhaltet, ergänzen Sie diese bitte."},
     &kOnceBelow,
     "/GW1/Empfangsv/Bescheidadresse@-2@1@1@1",
     {"E7404627@-2@1@1@1@1"},
     "E7404624@-2@1@1@1@1"},
    {{"GW1_907", "/GW1/Empfangsv/Bescheidadresse/GW1_907", kHint, "E7404625",
      "Bei der Empfangsvollmacht wurde keine Angaben zur Hausnummer gemacht. Sofern die Adresse eine "
      "Hausnummer beinhaltet, ergänzen Sie diese bitte."},
     &kOnceBelow,
     "/GW1/Empfangsv/Bescheidadresse@-2@1@1@1",
     {"E7404627@-2@1@1@1@1"},
     "E7404625@-2@1@1@1@1"},
    {{"GW1_908", "/GW1/Ang_Gemeinschaften/GW1_908", kHint, "E7404853",
      "Bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne geschäftsüblichen "
      "Namen wurde keine Angabe zur Straße gemacht. Sofern die Adresse eine Straße beinhaltet, ergänzen Sie "
      "diese bitte."},
     &kOnce,
     "/GW1/Ang_Gemeinschaften@-2@1@1",
     {"E7404858@-2@1@1@1", "E7404859@-2@1@1@1"},
     "E7404853@-2@1@1@1"},
    {{"GW1_909", "/GW1/Ang_Gemeinschaften/GW1_909", kHint, "E7404854",
      "Bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne geschäftsüblichen "
      "Namen wurde keine Angabe zur Hausnummer gemacht. Sofern die Adresse eine Hausnummer beinhaltet, "
      "ergänzen Sie diese bitte."},
     &kOnce,
     "/GW1/Ang_Gemeinschaften@-2@1@1",
     {"E7404858@-2@1@1@1", "E7404859@-2@1@1@1"},
     "E7404854@-2@1@1@1"},
    {{"GW1_914", "/GW1/Eigentuemer/Ges_Vertreter/GW1_914", kHint, "E7404824",
      "Beim gesetzlichen Vertreter/der gesetzlichen Vertreterin wurde keine Angabe zur Straße gemacht. "
      "Sofern die Adresse eine Straße beinhaltet, ergänzen Sie diese bitte."},
     &kPerOwnerBelow,
     "/GW1/Eigentuemer/Ges_Vertreter@-2@1@e@1",
     {"E7404841@-2@1@e@1@1", "E7404827@-2@1@e@1@1"},
     "E7404824@-2@1@e@1@1"},
    {{"GW1_915", "/GW1/Eigentuemer/Ges_Vertreter/GW1_915", kHint, "E7404825",
      "Beim gesetzlichen Vertreter/der gesetzlichen Vertreterin wurde keine Angabe zur Hausnummer gemacht. "
      "Sofern die Adresse eine Hausnummer beinhaltet, ergänzen Sie diese bitte."},
     &kPerOwnerBelow,
     "/GW1/Eigentuemer/Ges_Vertreter@-2@1@e@1",
     {"E7404841@-2@1@e@1@1", "E7404827@-2@1@e@1@1"},
     "E7404825@-2@1@e@1@1"},
};

// Only hints come out of this family, since an address may really have no street or number.
void streetWithoutBox(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const StreetWithoutBox& m = familyMember(kStreetsWithoutBox, id);
    const FieldReferences group{ref(m.group)};
    const FieldReferences box = refs(m.box);
    const FieldReferences tested{ref(m.field)};
    // A representative with E7404827 filled gets no hint. With box, street and house number all
    // empty, GW1_914 and GW1_915 both appear. The references are captured by reference and live
    // until runRule returns.
    runRule(c, outer, m.def, *m.space,
            [&](Eval& x) { return x.isContainerFilled(group) && x.isEmpty(box) && x.isEmpty(tested); });
}

}  // namespace

// Stands outside the two families because it compares a tick with a name, so it has no table row
// and carries its own definition.
void mvk_GW1_711(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // Static, so the definition and the references are built on the first call and reused
    // afterwards.
    static const RuleDef def{
        "GW1_711", "/GW1/Unterschrift/Mitwirkung/GW1_711", kError, "E7415901",
        "Es wurde angegeben, dass die Steuererklärung unter Mitwirkung eines Angehörigen der "
        "steuerberatenden Berufe im Sinne der §§ 3 und 4 des Steuerberatungsgesetzes erstellt wurde, der "
        "Name des oder der Mitwirkenden wurde jedoch nicht angegeben."};
    static const FieldReferences tick{ref("E7415801@-2@1@1@1")};
    // The name lies one level deeper than the tick, five indices against four, which is why the
    // rule runs in kOnceBelow.
    static const FieldReferences name{ref("E7415901@-2@1@1@1@1")};
    // A name without the tick is accepted; only the tick without a name is reported. The lambda
    // needs no capture because both lists are static.
    runRule(c, outer, def, kOnceBelow, [](Eval& x) { return x.isFilled(tick) && x.isEmpty(name); });
}

// The only caller that takes the branch without a group test.
void mvk_GW1_807(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    secondLineWithoutFirst(c, outer, "GW1_807");
}

void mvk_GW1_905(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    secondLineWithoutFirst(c, outer, "GW1_905");
}

// Evaluated for each owner separately, so one owner's first line does not make up for another's
// missing one.
void mvk_GW1_910(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    secondLineWithoutFirst(c, outer, "GW1_910");
}

void mvk_GW1_913(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    secondLineWithoutFirst(c, outer, "GW1_913");
}

// Takes the same group and box field as GW1_907 below, so a filled box silences both.
void mvk_GW1_906(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    streetWithoutBox(c, outer, "GW1_906");
}

void mvk_GW1_907(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    streetWithoutBox(c, outer, "GW1_907");
}

void mvk_GW1_908(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    streetWithoutBox(c, outer, "GW1_908");
}

void mvk_GW1_909(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    streetWithoutBox(c, outer, "GW1_909");
}

// Belongs to the representative of each single owner, so the box fields of one representative have
// no effect on the hints for another.
void mvk_GW1_914(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    streetWithoutBox(c, outer, "GW1_914");
}

void mvk_GW1_915(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    streetWithoutBox(c, outer, "GW1_915");
}

}  // namespace nubo_grundsteuerhe_2
