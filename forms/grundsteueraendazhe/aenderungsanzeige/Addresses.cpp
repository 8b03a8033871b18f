// The name and address checks of the notifying party (/Aenderungsanzeige/Anzeigepflichtige_Entitaet, fields
// "_0") and of the receiving agent (/Aenderungsanzeige/Empfangsv, fields "_1"): one template per check, the
// groups it runs for as rows. Unlike the federal agent rules these are not guarded by a selection, and a post
// box is the pair of box and box postcode.

#include "grundsteueraendazhe/RuleDeclarations.h"
#include "grundsteueraendazhe/aenderungsanzeige/Sections.h"

#include "frame/ConjunctRows.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace nubo_grundsteueraendazhe_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;

namespace {

// A group with a name and an address: its section and the suffix its field ids add to the element names.
struct AddressGroup {
    const Section& section;
    const char* suffix;

    std::vector<std::string> operator()(const std::vector<const char*>& elements) const {
        std::vector<std::string> ids;
        for (const char* element : elements)
            ids.push_back(std::string(element) + suffix);
        return ids;
    }
    std::string operator()(const char* element) const { return std::string(element) + suffix; }
};

const AddressGroup kParty{kAnzeigepflichtige, "_0"};
const AddressGroup kAgent{kEmpfangsv, "_1"};

struct AddressRow;
using Check = Cond (*)(const Eval&, const AddressRow&);

// A rule of the family: its constants, its group, its check; the post-box elements whose entry silences the
// check, and the salutation keys (communities, "ohne Anrede") for which an address is optional.
struct AddressRow {
    RuleDef def;
    const AddressGroup* group;
    Check check;
    std::vector<const char*> silencedBy = {};
    std::vector<std::string> optionalFor = {};
};

Cond all(const Eval& x, const AddressRow& row, const std::vector<Conjunct>& conjuncts) {
    return conjunction(x, row.group->section, conjuncts);
}

// isContainerFilled, then isEmpty(the silencing box elements) when the row names any.
std::vector<Conjunct> givenWithoutBox(const AddressRow& row) {
    std::vector<Conjunct> conjuncts{containerFilled()};
    if (!row.silencedBy.empty())
        conjuncts.push_back(empty((*row.group)(row.silencedBy)));
    return conjuncts;
}

std::vector<Conjunct> plus(std::vector<Conjunct> conjuncts, std::initializer_list<Conjunct> more) {
    conjuncts.insert(conjuncts.end(), more);
    return conjuncts;
}

// The group given with neither name line.
Cond bothNamesEmpty(const Eval& x, const AddressRow& row) {
    const AddressGroup& g = *row.group;
    return all(x, row, {containerFilled(), empty(g({"Vorname_Firma1", "Name_Firma2"}))});
}

// The name continuation without the first name line.
Cond continuationOnly(const Eval& x, const AddressRow& row) {
    const AddressGroup& g = *row.group;
    return all(x, row, {filled({g("Name_Firma2")}), empty({g("Vorname_Firma1")})});
}

Cond salutationMissing(const Eval& x, const AddressRow& row) {
    return all(x, row, {containerFilled(), empty({(*row.group)("AnredeId")})});
}

Cond townMissing(const Eval& x, const AddressRow& row) {
    return all(x, row, {containerFilled(), empty({(*row.group)("Ort")})});
}

// Without post box: no street, no house number, a suffix without house number.
Cond streetMissing(const Eval& x, const AddressRow& row) {
    return all(x, row, plus(givenWithoutBox(row), {empty({(*row.group)("Str")})}));
}
Cond numberMissing(const Eval& x, const AddressRow& row) {
    return all(x, row, plus(givenWithoutBox(row), {empty({(*row.group)("HausNr")})}));
}
Cond suffixWithoutNumber(const Eval& x, const AddressRow& row) {
    const AddressGroup& g = *row.group;
    return all(x, row, plus(givenWithoutBox(row), {filled({g("HausNrZu")}), empty({g("HausNr")})}));
}

// Without post box neither domestic nor foreign postcode. With keys for which an address is optional: the
// salutation given, and either not one of those keys or else some other address field given.
Cond postcodeMissing(const Eval& x, const AddressRow& row) {
    const AddressGroup& g = *row.group;
    const std::vector<Conjunct> postcodes{empty(g({"Plz", "AuslPlz"}))};
    if (row.optionalFor.empty())
        return all(x, row, plus(givenWithoutBox(row), {postcodes.front()}));
    return all(x, row, plus(givenWithoutBox(row), {filled({g("AnredeId")})})) &&
           (all(x, row, {noneOf(g("AnredeId"), row.optionalFor)}) ||
            all(x, row, {anyFilled(g({"Str", "HausNr", "HausNrZu", "Ort", "StaatId"}))})) &&
           all(x, row, postcodes);
}

// One of a pair given without the other.
Cond boxPairIncomplete(const Eval& x, const AddressRow& row) {
    return all(x, row, {partiallyFilled((*row.group)({"PostfachPlz", "Postfach"}))});
}
Cond foreignPairIncomplete(const Eval& x, const AddressRow& row) {
    return all(x, row, {partiallyFilled((*row.group)({"AuslPlz", "StaatId"}))});
}

// The group given, and the first of three pairs of address kinds whose tests both hold: street and post box,
// foreign address and post box, foreign address and domestic postcode.
Cond twoAddresses(const Eval& x, const AddressRow& row) {
    const AddressGroup& g = *row.group;
    const Conjunct street = anyFilled(g({"Str", "HausNr", "HausNrZu"}));
    const Conjunct box = anyFilled(g({"Postfach", "PostfachPlz"}));
    const Conjunct foreign = anyFilled(g({"AuslPlz", "StaatId"}));
    return all(x, row, {containerFilled()}) && (all(x, row, {street, box}) || all(x, row, {foreign, box}) ||
                                                all(x, row, {foreign, filled({g("Plz")})}));
}

// A salutation for which an address is optional, and no address field at all. The last test, free text filled
// or else empty, fails only for a free text that is not applicable. The free text lies in its own group,
// whose fields have the same indices as the party's.
Cond noAddress(const Eval& x, const AddressRow& row) {
    const AddressGroup& g = *row.group;
    const std::vector<std::string> text{"Aenderungsbeschreibung_Freitext"};
    return all(x, row,
               {containerFilled(), filled({g("AnredeId")}), oneOf(g("AnredeId"), row.optionalFor),
                empty(g({"Str", "HausNr", "HausNrZu", "Plz", "PostfachPlz", "Postfach", "Ort", "AuslPlz",
                         "StaatId"}))}) &&
           (all(x, row, {filled(text)}) || all(x, row, {empty(text)}));
}

// "ohne Anrede" and the five kinds of community.
const std::vector<std::string> kAddressOptional{"01", "08", "09", "10", "11", "15"};

#define NUBO_PARTY(rule) "/Aenderungsanzeige/Anzeigepflichtige_Entitaet/" rule
#define NUBO_AGENT(rule) "/Aenderungsanzeige/Empfangsv/" rule
#define NUBO_GIVEN "Sie haben Angaben zu einem Empfangsbevollmächtigten getätigt. Bitte geben Sie auch "
#define NUBO_ADDRESS "Geben Sie bitte bei der Adresse des Empfangsbevollmächtigten die "
#define NUBO_ONE_ADDRESS                                                                     \
    "Bitte geben Sie nur genau eine Adresse an (entweder inländische Straßenadresse oder " \
    "Großkundenadresse, inländische Postfachadresse, Auslandsadresse)."
#define NUBO_BOX                                                                                         \
    "Bei einer Postfachangabe müssen das Postfach und die Postleitzahl (Postfach) gemeinsam angegeben " \
    "werden."

const AddressRow kRows[] = {
    // The notifying party.
    {{"GW5_102", NUBO_PARTY("GW5_102_HE"), kError, "Name_Firma2_0",
      "Bitte geben Sie den Namen, den Firmennamen bzw. den geschäftsüblichen Namen im Rechtsverkehr an."},
     &kParty,
     bothNamesEmpty},
    {{"GW5_103", NUBO_PARTY("GW5_103_HE"), kHint, "Vorname_Firma1_0",
      "Sie haben die Angabe \"Name / Firma / geschäftsüblicher Name im Rechtsverkehr\" ausgefüllt. Im Feld "
      "\"Vorname / Firma / geschäftsüblicher Name im Rechtsverkehr\" wurde jedoch keine Angabe gemacht. Bei "
      "einer Firma oder bei der Angabe eines geschäftsüblichen Namen im Rechtsverkehr verwenden Sie bitte "
      "zunächst die Angabemöglichkeit \"Vorname / Firma / geschäftsüblicher Name im Rechtsverkehr\" bevor "
      "Sie "
      "die Angabemöglichkeit \"Name / Firma / geschäftsüblicher Name im Rechtsverkehr\" verwenden. Bei einer "
      "Person ergänzen Sie bitte den Vornamen, sofern dieser existiert."},
     &kParty,
     continuationOnly},
    {{"GW5_111", NUBO_PARTY("GW5_111_HE"), kError, "Plz_0",
      "Bitte geben Sie bei einer Inlandsadresse die Postleitzahl (Straße) beziehungsweise bei einer "
      "Auslandsadresse die Postleitzahl (Ausland) an."},
     &kParty,
     postcodeMissing,
     {"Postfach"},
     kAddressOptional},
    {{"GW5_112", NUBO_PARTY("GW5_112_HE"), kError, "PostfachPlz_0", NUBO_BOX}, &kParty, boxPairIncomplete},
    {{"GW5_115", NUBO_PARTY("GW5_115_HE"), kError, "Str_0", NUBO_ONE_ADDRESS}, &kParty, twoAddresses},
    {{"GW5_117", "/Aenderungsanzeige/Aenderungsbeschreibung/GW5_117_HE", kHint,
      "Aenderungsbeschreibung_Freitext",
      "Bei der anzeigepflichtigen Person/Gesellschaft/Gemeinschaft wurde keine Adresse angegeben. Sofern für "
      "eine Erbengemeinschaft, Bruchteilsgemeinschaft oder Gemeinschaft ohne geschäftsüblichen Namen ggf. "
      "keine Anschrift vorhanden ist, geben Sie für etwaige Rückfragen des Finanzamts bitte im Freitextfeld "
      "des Abschnitts \"Beschreibung der Änderung/Mitteilung an das Finanzamt\" zusätzlich den Vor- und "
      "Nachnamen, die Anschrift und die Telefonnummer der Person an, die für die Erstellung der "
      "Grundsteueränderungsanzeige verantwortlich ist."},
     &kParty,
     noAddress,
     {},
     kAddressOptional},
    // The receiving agent.
    {{"GW5_404", NUBO_AGENT("GW5_404_HE"), kError, "AnredeId_1",
      NUBO_GIVEN "die Anrede für den Empfangsbevollmächtigten an."},
     &kAgent,
     salutationMissing},
    {{"GW5_405", NUBO_AGENT("GW5_405_HE"), kError, "Vorname_Firma1_1",
      NUBO_GIVEN "den Namen bzw. den Firmennamen für den Empfangsbevollmächtigten an."},
     &kAgent,
     bothNamesEmpty},
    {{"GW5_406", NUBO_AGENT("GW5_406_HE"), kHint, "Vorname_Firma1_1",
      "Sie haben bei der Empfangsvollmacht die Angabe \"Name/Firma Fortsetzung\" ausgefüllt. Im Feld "
      "\"Vorname/Firma\" wurden jedoch keine Angaben gemacht. Bei einer Firma verwenden Sie bitte zunächst "
      "die "
      "Angabemöglichkeit \"Vorname / Firma\", bevor Sie die Angabemöglichkeit \"Name / Firma Fortsetzung\" "
      "verwenden. Bei einer Person ergänzen Sie bitte den Vornamen, sofern dieser existiert."},
     &kAgent,
     continuationOnly},
    {{"GW5_407", NUBO_AGENT("GW5_407_HE"), kHint, "Str_1",
      NUBO_ADDRESS "Straße an, sofern die Adresse eine Straße beinhaltet."},
     &kAgent,
     streetMissing,
     {"PostfachPlz", "Postfach"}},
    {{"GW5_408", NUBO_AGENT("GW5_408_HE"), kHint, "HausNr_1",
      NUBO_ADDRESS "Hausnummer an, sofern die Adresse eine Hausnummer beinhaltet."},
     &kAgent,
     numberMissing,
     {"PostfachPlz", "Postfach"}},
    {{"GW5_409", NUBO_AGENT("GW5_409_HE"), kError, "HausNrZu_1",
      "Sie haben bei der Adresse des Empfangsbevollmächtigten einen Hausnummerzusatz angegeben jedoch keine "
      "Hausnummer. Ein Hausnummerzusatz kann nur zu einer Hausnummer angegeben werden."},
     &kAgent,
     suffixWithoutNumber,
     {"PostfachPlz", "Postfach"}},
    {{"GW5_410", NUBO_AGENT("GW5_410_HE"), kError, "Plz_1",
      "Bitte geben Sie beim Empfangsbevollmächtigten bei einer Inlandsadresse die Postleitzahl "
      "beziehungsweise "
      "bei einer Auslandsadresse die Postleitzahl (Ausland) an."},
     &kAgent,
     postcodeMissing,
     {"PostfachPlz", "Postfach"}},
    {{"GW5_411", NUBO_AGENT("GW5_411_HE"), kError, "PostfachPlz_1", NUBO_BOX}, &kAgent, boxPairIncomplete},
    {{"GW5_412", NUBO_AGENT("GW5_412_HE"), kError, "Ort_1",
      "Bitte geben Sie bei der Adresse des Empfangsbevollmächtigten den Ort und gegebenenfalls den Ortsteil "
      "an."},
     &kAgent,
     townMissing},
    {{"GW5_413", NUBO_AGENT("GW5_413_HE"), kError, "AuslPlz_1",
      "Bei einer Auslandsadresse müssen die Postleitzahl (Ausland) und das Land gemeinsam angegeben werden."},
     &kAgent,
     foreignPairIncomplete},
    {{"GW5_414", NUBO_AGENT("GW5_414_HE"), kError, "Str_1", NUBO_ONE_ADDRESS}, &kAgent, twoAddresses},
};

#undef NUBO_PARTY
#undef NUBO_AGENT
#undef NUBO_GIVEN
#undef NUBO_ADDRESS
#undef NUBO_ONE_ADDRESS
#undef NUBO_BOX

void runAddress(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const AddressRow& row = familyMember(kRows, id);
    runRule(c, outer, row.def, row.group->section.space, [&](Eval& x) { return row.check(x, row); });
}

}  // namespace

void mvk_GW5_102_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runAddress(c, o, "GW5_102");
}
void mvk_GW5_103_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runAddress(c, o, "GW5_103");
}
void mvk_GW5_111_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runAddress(c, o, "GW5_111");
}
void mvk_GW5_112_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runAddress(c, o, "GW5_112");
}
void mvk_GW5_115_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runAddress(c, o, "GW5_115");
}
void mvk_GW5_117_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runAddress(c, o, "GW5_117");
}
void mvk_GW5_404_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runAddress(c, o, "GW5_404");
}
void mvk_GW5_405_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runAddress(c, o, "GW5_405");
}
void mvk_GW5_406_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runAddress(c, o, "GW5_406");
}
void mvk_GW5_407_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runAddress(c, o, "GW5_407");
}
void mvk_GW5_408_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runAddress(c, o, "GW5_408");
}
void mvk_GW5_409_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runAddress(c, o, "GW5_409");
}
void mvk_GW5_410_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runAddress(c, o, "GW5_410");
}
void mvk_GW5_411_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runAddress(c, o, "GW5_411");
}
void mvk_GW5_412_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runAddress(c, o, "GW5_412");
}
void mvk_GW5_413_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runAddress(c, o, "GW5_413");
}
void mvk_GW5_414_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runAddress(c, o, "GW5_414");
}

}  // namespace nubo_grundsteueraendazhe_2
