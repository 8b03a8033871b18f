// The receiving agent through the validator: the selections 1, 2, 3 and none against the agent's data.

#include "../NoticeRulesSupport.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace noticetest;

// Turns each combination of selection and agent data into the finding lines it must produce. The
// constants hold the full text of each expected line, and agentWith and only supply the element
// values of a case. The single test hands named cases to runCases with the ids of the rule group.
// The constants are initialised from top to bottom when the program starts, so a shared text
// fragment has to stand above the lines built from it.
std::string line(const char* kind, const std::string& id, const std::string& element,
                 const std::string& text) {
    return std::string(kind) + " " + id + " /Aenderungsanzeige/Empfangsv/" + element + "[1,1,1]: " + text;
}

// Ends in "Bitte " with a trailing space because e403, e404 and e405 continue the sentence. The
// fragment must stay above them, or they would be built from a string that is not yet constructed.
const std::string kAgent = "Sie haben Angaben zu einem Empfangsbevollmächtigten getätigt. Bitte ";
const std::string kAddress = "Geben Sie bitte bei der Adresse des Empfangsbevollmächtigten die ";
// Belongs to selection 2. The line names AnredeId even in the case that gives only the tick and no
// salutation, so the element says where the finding is shown, not what was filled in.
const std::string e401 =
    line("E", "GW5_401", "AnredeId",
         "Sie haben erklärt, dass die dem Finanzamt vorliegende Empfangsvollmacht weiterhin gültig "
         "ist. Da die vorliegende Empfangsvollmacht weiterhin gültig ist, können im Formular keine "
         "weiteren Angaben zu einem Empfangsbevollmächtigen getätigt werden.");
// Belongs to selection 3 without agent data. It comes on top of the findings for the single
// missing elements and does not replace them.
const std::string e402 =
    line("E", "GW5_402", "AnredeId",
         "Sie haben die Auswahl \"Die Bescheide sollen nicht mir / uns zugesandt werden, "
         "sondern:\" getroffen. Bitte ergänzen Sie hierzu die Angaben zum "
         "Empfangsbevollmächtigten (Name und Adresse).");
// The reverse of e402: agent data are there but the selection is not, so the line points at the
// missing selection.
const std::string e403 =
    line("E", "GW5_403", "Auswahl_Empfangsvollmacht",
         kAgent +
             "nehmen Sie hierzu auch im Feld \"Für die Empfangsvollmacht bzw. die Bescheide "
             "gilt\" die entsprechende Auswahl vor.");
const std::string e404 = line("E", "GW5_404", "AnredeId",
                              kAgent + "geben Sie auch die Anrede für den Empfangsbevollmächtigten an.");
const std::string e405 =
    line("E", "GW5_405", "Vorname_Firma1",
         kAgent +
             "geben Sie auch den Namen bzw. den Firmennamen für den Empfangsbevollmächtigten "
             "an.");
// Reported at the empty first name line, not at Name_Firma2, which is the one filled in. It is a
// hint, so a second name line alone raises no error.
const std::string h406 = line(
    "H", "GW5_406", "Vorname_Firma1",
    "Sie haben bei der Empfangsvollmacht die Angabe \"Name/Firma Fortsetzung\" ausgefüllt. Im Feld "
    "\"Vorname/Firma\" "
    "wurden jedoch keine Angaben gemacht. Bei einer Firma verwenden Sie bitte zunächst die Angabemöglichkeit "
    "\"Vorname / Firma\", bevor Sie die Angabemöglichkeit \"Name / Firma Fortsetzung\" verwenden. Bei einer "
    "Person "
    "ergänzen Sie bitte den Vornamen, sofern dieser existiert.");
const std::string h407 =
    line("H", "GW5_407", "Str", kAddress + "Straße an, sofern die Adresse eine Straße beinhaltet.");
const std::string h408 = line("H", "GW5_408", "HausNr",
                              kAddress + "Hausnummer an, sofern die Adresse eine Hausnummer beinhaltet.");
// Shown at the suffix, while h408 is shown at the missing number. A suffix without a number is
// expected to give both lines.
const std::string e409 =
    line("E", "GW5_409", "HausNrZu",
         "Sie haben bei der Adresse des Empfangsbevollmächtigten einen Hausnummerzusatz angegeben "
         "jedoch keine Hausnummer. Ein Hausnummerzusatz kann nur zu einer Hausnummer angegeben "
         "werden.");
// Shares the element Plz with e411. Without a box a missing postcode gives this line; with a box
// and no postcode the expected line is e411 alone.
const std::string e410 =
    line("E", "GW5_410", "Plz",
         "Bitte geben Sie beim Empfangsbevollmächtigten bei einer Inlandsadresse die Postleitzahl "
         "beziehungsweise bei einer Auslandsadresse die Postleitzahl (Ausland) an.");
const std::string e411 =
    line("E", "GW5_411", "Plz",
         "Sie haben ein Postfach angegeben. Bitte ergänzen Sie zu dieser Postfachangabe noch die "
         "inländische Postleitzahl.");
const std::string e412 =
    line("E", "GW5_412", "Ort",
         "Bitte geben Sie bei der Adresse des Empfangsbevollmächtigten den Ort und gegebenenfalls "
         "den Ortsteil an.");
const std::string e413 =
    line("E", "GW5_413", "AuslPlz",
         "Bei einer Auslandsadresse müssen die Postleitzahl (Ausland) und das Land gemeinsam "
         "angegeben werden.");
// Always placed at Str, even where the street is empty and the clash is between a foreign and a
// domestic postcode.
const std::string e414 =
    line("E", "GW5_414", "Str",
         "Bitte geben Sie nur genau eine Adresse an (entweder inländische Straßenadresse oder "
         "Großkundenadresse, inländische Postfachadresse, Auslandsadresse).");
const std::string h415 =
    line("H", "GW5_415", "Tel",
         "Bitte geben Sie für eventuelle telefonische Rückfragen des Finanzamts die Telefonnummer "
         "des Empfangsbevollmächtigten an.");
// Expected where neither street nor box is given, as with postcode and place alone. A foreign
// postcode with its country keeps it away.
const std::string h416 =
    line("H", "GW5_416", "Postfach",
         "Sofern Sie eine Postfachadresse erklären möchten, ergänzen Sie bitte die Adressangabe um "
         "die Angabe des Postfachs.");

// An agent with salutation, name, street address and telephone, under the selection ("" for none).
Values agentWith(const std::string& selection, const Values& changes = {}) {
    // The base is a domestic street address that gives no finding under selection 1 or 3. A change
    // for an element already listed takes its place, and an empty text leaves the element out:
    // HausNr "" with HausNrZu "a" turns the base into an address with a suffix but no number.
    Values values{agent("Auswahl_Empfangsvollmacht", selection),
                  agent("AnredeId", "02"),
                  agent("Vorname_Firma1", "Max"),
                  agent("Name_Firma2", "Muster"),
                  agent("Str", "Ring"),
                  agent("HausNr", "4"),
                  agent("Plz", "10117"),
                  agent("Ort", "Berlin"),
                  agent("Tel", "0301234")};
    return with(values, changes);
}
// Hands the list back unchanged, so a case holds just these agent values without the base of
// agentWith.
Values only(const Values& values) { return values; }

TEST(EmpfangsvRules, SelectionsAgainstAgentData) {
    // Limits the comparison to this rule group. A new rule for the agent needs its id here before
    // a case can expect its line.
    const std::set<std::string> ids{"GW5_401", "GW5_402", "GW5_403", "GW5_404", "GW5_405", "GW5_406",
                                    "GW5_407", "GW5_408", "GW5_409", "GW5_410", "GW5_411", "GW5_412",
                                    "GW5_413", "GW5_414", "GW5_415", "GW5_416"};
    // What an announced but empty agent gives: four errors, then four hints. Rules 406, 409, 411,
    // 413 and 414 are absent because each needs some element to be filled in first.
    const std::vector<std::string> bare{e404, e405, e410, e412, h407, h408, h415, h416};
    // Selection 3 puts e402 in front of the eight lines of bare, so nine lines are expected;
    // selection 1 gives the eight alone.
    std::vector<std::string> bare3{e402};
    bare3.insert(bare3.end(), bare.begin(), bare.end());
    // The same list as without the tick: under selection 3 the tick neither adds nor removes a
    // finding.
    std::vector<std::string> tick3 = bare3;
    // The address cases vary one thing at a time. AuslPlz "1010" on the full base gives e413, as
    // no country is named, and e414, as the domestic address is still there. With StaatId "008"
    // added and street and number removed, e413 goes, e414 stays because Plz "10117" remains, and
    // h407 and h408 appear. A box without street or number brings neither of those two hints, so
    // only its missing postcode is reported.
    runCases(
        {
            {"no group", {}, {}},
            {"selection 3 with a complete agent", agentWith("3"), {}},
            {"selection 1 with a complete agent", agentWith("1"), {}},
            {"selection 2 with only the tick",
             only({agent("Auswahl_Empfangsvollmacht", "2"), agent("Empfangsbev_nach_AO", "1")}),
             {e401}},
            {"selection 2 with an agent", agentWith("2"), {e401}},
            {"selection 3 alone", only({agent("Auswahl_Empfangsvollmacht", "3")}), bare3},
            {"selection 3 with the tick",
             only({agent("Auswahl_Empfangsvollmacht", "3"), agent("Empfangsbev_nach_AO", "1")}), tick3},
            {"selection 1 alone", only({agent("Auswahl_Empfangsvollmacht", "1")}), bare},
            {"no selection", agentWith(""), {e403}},
            {"second name line only", agentWith("3", {agent("Vorname_Firma1", "")}), {h406}},
            {"street and box", agentWith("3", {agent("Postfach", "1234")}), {e414}},
            {"box without postcode",
             agentWith("3",
                       {agent("Str", ""), agent("HausNr", ""), agent("Plz", ""), agent("Postfach", "1234")}),
             {e411}},
            {"foreign postcode without country", agentWith("3", {agent("AuslPlz", "1010")}), {e413, e414}},
            {"foreign with domestic postcode",
             agentWith("3", {agent("Str", ""), agent("HausNr", ""), agent("AuslPlz", "1010"),
                             agent("StaatId", "008")}),
             {e414, h407, h408}},
            {"postcode and place only",
             agentWith("3", {agent("Str", ""), agent("HausNr", "")}),
             {h407, h408, h416}},
            {"suffix without number",
             agentWith("3", {agent("HausNr", ""), agent("HausNrZu", "a")}),
             {e409, h408}},
        },
        ids);
}

}  // namespace

}  // namespace NUBO_TU
