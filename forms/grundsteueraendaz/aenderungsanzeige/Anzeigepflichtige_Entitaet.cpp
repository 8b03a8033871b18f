// The person obliged to notify (/Aenderungsanzeige/Anzeigepflichtige_Entitaet): the section itself, the
// salutation key, the name lines, the birth date and the identification number of a natural single person,
// the parts of the address, its kind and the capacity in which the party notifies.

#include "grundsteueraendaz/RuleDeclarations.h"
#include "grundsteueraendaz/aenderungsanzeige/Sections.h"

#include "frame/ConjunctRows.h"

#include <string>
#include <vector>

namespace nubo_grundsteueraendaz_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;
using quarinrules_54_0::FieldReferences;

namespace {

// Each check pairs a constant row, holding the rule definition and the conditions that together
// describe a faulty or incomplete entry, with a small mvk function that hands the row to a runner
// for the section kAnzeigepflichtige. Rows of purely and-ed conditions go through runConjunctRule,
// address rows with an either-or in the middle go through runAddressPart, and two checks build
// their condition in place. A condition that holds means the message applies. NUBO_PATH joins the
// section path to a rule name by literal concatenation, so its argument has to be a string
// literal.
#define NUBO_PATH(rule) "/Aenderungsanzeige/Anzeigepflichtige_Entitaet/" rule

// Identity.
const ConjunctRule kGW5_100{
    {"GW5_100", NUBO_PATH("GW5_100"), kError, "AnredeId_0",
     "Sie haben keine Angaben zum/zur Anzeigepflichtigen gemacht. Bitte ergänzen Sie Ihre "
     "Angaben."},
    {containerEmpty()}};
// Starts from a filled section, so a wholly empty one gets the single message of GW5_100 and not a
// request for each missing part.
const ConjunctRule kGW5_101{
    {"GW5_101", NUBO_PATH("GW5_101"), kError, "AnredeId_0", "Bitte geben Sie die Anrede an."},
    {containerFilled(), empty({"AnredeId_0"})}};
// Holds only while both name lines are empty; either one is enough to satisfy it. The path ends in
// a suffix that the rule code in front of it lacks, and the mvk function is named after the path.
const ConjunctRule kGW5_102{{"GW5_102", NUBO_PATH("GW5_102_Bund_BW"), kError, "Name_Firma2_0",
                             "Bitte geben Sie den Namen bzw. den Firmennamen an."},
                            {containerFilled(), empty({"Vorname_Firma1_0", "Name_Firma2_0"})}};
const ConjunctRule kGW5_103{{"GW5_103", NUBO_PATH("GW5_103_Bund_BW"), kHint, "Vorname_Firma1_0",
                             "Sie haben die Angabe \"Name / Firma Zeile 2\" ausgefüllt. Im Feld \"Vorname / "
                             "Firma Zeile 1\" wurde jedoch "
                             "keine Angabe gemacht. Bei einer Firma verwenden Sie bitte zunächst die "
                             "Angabemöglichkeit \"Vorname / Firma "
                             "Zeile 1\" bevor Sie die Angabemöglichkeit \"Name / Firma Zeile 2\" verwenden. "
                             "Bei einer Person ergänzen Sie "
                             "bitte den Vornamen, sofern dieser existiert."},
                            {filled({"Name_Firma2_0"}), empty({"Vorname_Firma1_0"})}};
// The salutation has to be filled before noneOf is of interest: a birth date without any
// salutation is left to GW5_101, which asks for the salutation itself.
const ConjunctRule kGW5_104{{"GW5_104", NUBO_PATH("GW5_104"), kError, "Geburtsdatum",
                             "Die Angabe des Geburtsdatums ist nur bei einer natürlichen Einzelperson "
                             "(Anredeschlüssel: ohne Anrede, Herrn beziehungsweise Frau) zulässig."},
                            {filled({"AnredeId_0", "Geburtsdatum"}), noneOf("AnredeId_0", kNaturalPerson)}};
const ConjunctRule kGW5_106{
    {"GW5_106", NUBO_PATH("GW5_106"), kError, "IdNr",
     "Die Angabe einer persönlichen Steuer-Identifikationsnummer ist nur bei einer "
     "natürlichen Einzelperson (Anredeschlüssel: ohne Anrede, Herrn beziehungsweise Frau) "
     "zulässig."},
    {filled({"AnredeId_0", "IdNr"}), noneOf("AnredeId_0", kNaturalPerson)}};
// The counterpart of GW5_106: that one objects to a number under a salutation outside
// kNaturalPerson, this one asks for a number under a salutation inside it. The number is filled in
// one and empty in the other, so at most one of them holds.
const ConjunctRule kGW5_107{
    {"GW5_107", NUBO_PATH("GW5_107"), kHint, "IdNr",
     "Geben Sie bitte die Steuer-Identifikationsnummer an, sofern es sich um eine natürliche "
     "Einzelperson handelt."},
    {filled({"AnredeId_0"}), oneOf("AnredeId_0", kNaturalPerson), empty({"IdNr"})}};

// Address parts, capacity.
const ConjunctRule kGW5_110{{"GW5_110", NUBO_PATH("GW5_110"), kError, "HausNrZu_0",
                             "Sie haben einen Hausnummerzusatz angegeben jedoch keine Hausnummer. Ein "
                             "Hausnummerzusatz kann nur zu einer Hausnummer angegeben werden."},
                            {filled({"HausNrZu_0"}), empty({"HausNr_0"})}};
// A post-office box silences the postcode rule GW5_111, so this row is what still demands the
// domestic postcode beside a box.
const ConjunctRule kGW5_112{
    {"GW5_112", NUBO_PATH("GW5_112_Bund_BW_BY_HH_NI"), kError, "Plz_0",
     "Sie haben ein Postfach angegeben. Bitte ergänzen Sie zu dieser Postfachangabe noch die "
     "inländische Postleitzahl."},
    {filled({"Postfach_0"}), empty({"Plz_0"})}};
// Holds when one of the two is given without the other; both given or both empty is accepted. The
// finding is placed on AuslPlz_0 in either case, even when StaatId_0 is the one missing.
const ConjunctRule kGW5_114{
    {"GW5_114", NUBO_PATH("GW5_114"), kError, "AuslPlz_0",
     "Bei einer Auslandsadresse müssen die Postleitzahl (Ausland) und das Land gemeinsam "
     "angegeben werden."},
    {partiallyFilled({"AuslPlz_0", "StaatId_0"})}};
const ConjunctRule kGW5_116{
    {"GW5_116", NUBO_PATH("GW5_116"), kError, "Eigenschaft_Anzeigepflichtige_Entitaet",
     "Bitte geben Sie an, um wen es sich bei der Person/Gesellschaft/Gemeinschaft handelt."},
    {containerFilled(), empty({"Eigenschaft_Anzeigepflichtige_Entitaet"})}};

// A part of the address that the salutation key requires, or that is due because another part is given:
// isContainerFilled, isEmpty(fields empty first, when any), isFilled(AnredeId_0), either isNoneOf(AnredeId_0,
// address-optional keys) or else isAnyFilled(the alternative's fields), isEmpty(the part asked for).
struct AddressPart {
    RuleDef def;
    // Fields that must all be empty for the row to apply, because a value in them points to
    // another kind of address. The list may be empty, and runAddressPart then drops the condition.
    std::vector<std::string> emptyFirst;
    // One filled field here is enough to make the part due when the salutation is one of
    // kAddressOptional. The rows leave out the fields of emptyFirst and askedFor, which have to be
    // empty anyway and could never satisfy this test.
    std::vector<std::string> alternative;
    // All of these must be empty for the message to apply, so with several fields any one of them
    // satisfies the rule.
    std::vector<std::string> askedFor;
};

// With a salutation from kAddressOptional and nothing else the row stays silent; once Ort_0 is
// given as well, the street is asked for. With any other salutation it is asked for even if the
// whole address is empty. A filled Postfach_0 switches the row off in both cases.
const AddressPart kGW5_108{{"GW5_108", NUBO_PATH("GW5_108"), kHint, "Str_0",
                            "Geben Sie bitte die Straße an, sofern die Adresse eine Straße beinhaltet."},
                           {"Postfach_0"},
                           {"HausNr_0", "HausNrZu_0", "Plz_0", "Ort_0", "AuslPlz_0", "StaatId_0"},
                           {"Str_0"}};
const AddressPart kGW5_109{
    {"GW5_109", NUBO_PATH("GW5_109"), kHint, "HausNr_0",
     "Geben Sie bitte die Hausnummer an, sofern die Adresse eine Hausnummer beinhaltet."},
    {"Postfach_0"},
    {"Str_0", "HausNrZu_0", "Plz_0", "Ort_0", "AuslPlz_0", "StaatId_0"},
    {"HausNr_0"}};
// Either postcode satisfies the row, the domestic or the foreign one. Whether that postcode fits
// the rest of the address is tested separately, by GW5_114 and GW5_115.
const AddressPart kGW5_111{{"GW5_111", NUBO_PATH("GW5_111_Bund_BW_BY_HH_NI"), kError, "Plz_0",
                            "Bitte geben Sie bei einer Inlandsadresse die Postleitzahl beziehungsweise bei "
                            "einer Auslandsadresse die "
                            "Postleitzahl (Ausland) an."},
                           {"Postfach_0"},
                           {"Str_0", "HausNr_0", "HausNrZu_0", "Ort_0", "StaatId_0"},
                           {"Plz_0", "AuslPlz_0"}};
// The town is required for every kind of address, so no field excludes the row, and Postfach_0
// moves into the alternatives: a box alone makes the town due.
const AddressPart kGW5_113{
    {"GW5_113", NUBO_PATH("GW5_113"), kError, "Ort_0",
     "Bitte geben Sie bei der Adresse den Ort und gegebenenfalls den Ortsteil an."},
    {},
    {"Str_0", "HausNr_0", "HausNrZu_0", "Plz_0", "Postfach_0", "AuslPlz_0", "StaatId_0"},
    {"Ort_0"}};
// Applies to an address that could still become a post-office box address, with no street part and
// no foreign part. With a salutation, Plz_0 and Ort_0 as the only entries, GW5_108 and GW5_109
// hold too, so the user sees the hints for street, house number and box side by side.
const AddressPart kGW5_118{{"GW5_118", NUBO_PATH("GW5_118"), kHint, "Postfach_0",
                            "Sofern Sie eine Postfachadresse erklären möchten, ergänzen Sie bitte die "
                            "Adressangabe um die Angabe des "
                            "Postfachs."},
                           {"Str_0", "HausNr_0", "HausNrZu_0", "AuslPlz_0", "StaatId_0"},
                           {"Plz_0", "Ort_0"},
                           {"Postfach_0"}};

// Evaluates one row as before and (salutation outside kAddressOptional or an alternative filled)
// and after. The or is the reason these rows cannot be plain ConjunctRule rows, which only and
// their conditions.
void runAddressPart(MainValidatorController& c, const OuterIndices& outer, const AddressPart& part) {
    // Only GW5_113 takes the first branch. The case is split so that empty() is not handed a list
    // without fields.
    const std::vector<Conjunct> before =
        part.emptyFirst.empty()
            ? std::vector<Conjunct>{containerFilled(), filled({"AnredeId_0"})}
            : std::vector<Conjunct>{containerFilled(), empty(part.emptyFirst), filled({"AnredeId_0"})};
    const std::vector<Conjunct> after{empty(part.askedFor)};
    // The lambda captures by reference, and before and after live only until this function
    // returns, so it must not be kept for use after the call.
    runRule(c, outer, part.def, kAnzeigepflichtige.space, [&](Eval& x) {
        return conjunction(x, kAnzeigepflichtige, before) &&
               (conjunction(x, kAnzeigepflichtige, {noneOf("AnredeId_0", kAddressOptional)}) ||
                conjunction(x, kAnzeigepflichtige, {anyFilled(part.alternative)})) &&
               conjunction(x, kAnzeigepflichtige, after);
    });
}

#undef NUBO_PATH

}  // namespace

// The mvk functions share one signature and leave the RuleObject unnamed, as they do not need it.
// Each picks its row and the matching runner; an AddressPart row can only go to runAddressPart,
// since the row types differ.
void mvk_GW5_100(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAnzeigepflichtige, kGW5_100);
}
void mvk_GW5_101(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAnzeigepflichtige, kGW5_101);
}
void mvk_GW5_102_Bund_BW(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAnzeigepflichtige, kGW5_102);
}
void mvk_GW5_103_Bund_BW(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAnzeigepflichtige, kGW5_103);
}
void mvk_GW5_104(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAnzeigepflichtige, kGW5_104);
}
void mvk_GW5_106(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAnzeigepflichtige, kGW5_106);
}
void mvk_GW5_107(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAnzeigepflichtige, kGW5_107);
}

// isFilled(AnredeId_0, Geburtsdatum) and isOneOf(AnredeId_0, natural person) and Geburtsdatum > today.
void mvk_GW5_105(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // The path is written out in full because NUBO_PATH is no longer defined here. As a static
    // local the definition is built once, on the first call.
    static const RuleDef def{"GW5_105", "/Aenderungsanzeige/Anzeigepflichtige_Entitaet/GW5_105", kError,
                             "Geburtsdatum",
                             "Das angegebene Geburtsdatum liegt in der Zukunft und ist daher unzulässig."};
    static const FieldReference salutation = nubo::forms::ref(kAnzeigepflichtige.field("AnredeId_0"));
    static const FieldReference birth = nubo::forms::ref(kAnzeigepflichtige.field("Geburtsdatum"));
    static const FieldReferences both{salutation, birth};
    // The lambda captures nothing, because static locals can be named without a capture.
    runRule(c, outer, def, kAnzeigepflichtige.space, [](Eval& x) {
        // The comparison is strict, so a birth date equal to today is accepted. A date under a
        // salutation outside kNaturalPerson is left to GW5_104, which rejects it whatever its
        // value.
        return x.isFilled(both) && x.isOneOf(salutation, kNaturalPerson) && x.date(birth) > x.currentDate();
    });
}

void mvk_GW5_108(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAddressPart(c, outer, kGW5_108);
}
void mvk_GW5_109(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAddressPart(c, outer, kGW5_109);
}
// May hold together with GW5_109: a suffix without a house number and without a box, under a
// filled salutation, yields that hint as well as this error.
void mvk_GW5_110(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAnzeigepflichtige, kGW5_110);
}
void mvk_GW5_111_Bund_BW_BY_HH_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAddressPart(c, outer, kGW5_111);
}
void mvk_GW5_112_Bund_BW_BY_HH_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAnzeigepflichtige, kGW5_112);
}
void mvk_GW5_113(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAddressPart(c, outer, kGW5_113);
}
void mvk_GW5_114(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAnzeigepflichtige, kGW5_114);
}
void mvk_GW5_116(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAnzeigepflichtige, kGW5_116);
}
void mvk_GW5_118(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAddressPart(c, outer, kGW5_118);
}

// isContainerFilled and either (isAnyFilled(street part) and isFilled(Postfach_0)) or (isAnyFilled(foreign
// part) and isFilled(Postfach_0)) or else (isAnyFilled(foreign part) and isFilled(Plz_0)): two kinds of
// address mixed.
void mvk_GW5_115_BUND_BW_BY_HH_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW5_115", "/Aenderungsanzeige/Anzeigepflichtige_Entitaet/GW5_115_BUND_BW_BY_HH_NI", kError, "Str_0",
        "Bitte geben Sie nur genau eine Adresse an (entweder inländische Straßenadresse oder "
        "Großkundenadresse, inländische Postfachadresse, Auslandsadresse)."};
    // Kept apart from the three pairs because it applies to each of them, while the pairs are
    // alternatives.
    static const std::vector<Conjunct> section{containerFilled()};
    // A street part with Plz_0 is not listed as a conflict, since both belong to a domestic street
    // address. A box with Plz_0 is not listed either, as GW5_112 even demands it.
    static const std::vector<Conjunct> streetAndPostBox{anyFilled({"Str_0", "HausNr_0", "HausNrZu_0"}),
                                                        filled({"Postfach_0"})};
    static const std::vector<Conjunct> foreignAndPostBox{anyFilled({"AuslPlz_0", "StaatId_0"}),
                                                         filled({"Postfach_0"})};
    // The domestic postcode is what clashes with a foreign address here. Street fields beside
    // AuslPlz_0 or StaatId_0 are accepted, because a foreign address may have a street.
    static const std::vector<Conjunct> foreignAndPostcode{anyFilled({"AuslPlz_0", "StaatId_0"}),
                                                          filled({"Plz_0"})};
    // One pair is enough. For example, StaatId_0 and Plz_0 filled with Postfach_0 empty fails the
    // first two pairs and meets the third. The finding is placed on Str_0 even though the street
    // is empty in that case.
    runRule(c, outer, def, kAnzeigepflichtige.space, [](Eval& x) {
        return conjunction(x, kAnzeigepflichtige, section) &&
               (conjunction(x, kAnzeigepflichtige, streetAndPostBox) ||
                conjunction(x, kAnzeigepflichtige, foreignAndPostBox) ||
                conjunction(x, kAnzeigepflichtige, foreignAndPostcode));
    });
}

}  // namespace nubo_grundsteueraendaz_2
