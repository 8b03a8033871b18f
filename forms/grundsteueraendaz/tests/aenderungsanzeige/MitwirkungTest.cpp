// The participation block of the signature through the validator.

#include "../NoticeRulesSupport.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace noticetest;

// Checks which parts of the participation block require others. The expected lines are put
// together from shared fragments, and the path index has four positions. The test starts from an
// empty block, from a complete one, or from a complete one with changes, and compares the findings
// for the seven rules of the block. A single mistake may set off several rules, so a case can list
// more than one line.
std::string line(const char* kind, const std::string& id, const std::string& element,
                 const std::string& text) {
    return std::string(kind) + " " + id + " /Aenderungsanzeige/Unterschrift/Mitwirkung/" + element +
           "[1,1,1,1]: " + text;
}

// Ends in "Bitte geben Sie " and is completed by the lines for name, street, town and telephone.
// It has to remain above them, as they are built from it at program start.
const std::string kUsed =
    "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser "
    "Grundsteueränderungsanzeige getätigt. Bitte geben Sie ";
// Starts with a noun without an article, so that it fits after both "die" and "unter". h606 uses
// it twice and e607 once, so a change of wording here alters both rules' expected texts.
const std::string kAdviser =
    "Mitwirkung einer selbständig und eigenverantwortlich tätigen und zur Hilfeleistung in "
    "Steuersachen nach den §§ 3 und 4 des Steuerberatungsgesetzes befugten Person oder "
    "Vereinigung";
const std::string e601 = line("E", "GW5_601", "Name", kUsed + "den Namen des/der Mitwirkenden an.");
const std::string e602 = line("E", "GW5_602", "Str_HausNr",
                              kUsed +
                                  "Straße, Hausnummer und gegebenenfalls einen Hausnummerzusatz zur Adresse "
                                  "des/der Mitwirkenden an.");
const std::string e603 =
    line("E", "GW5_603", "Plz_Ort", kUsed + "Postleitzahl und Ort zur Adresse des/der Mitwirkenden an.");
const std::string h604 =
    line("H", "GW5_604", "Tel",
         kUsed +
             "die Telefonnummer des/der Mitwirkenden an, unter der das Finanzamt Rückfragen "
             "telefonisch klären kann.");
// Placed at Name whichever part is missing: in the case "client number, no town" the name is given
// and the line still points there.
const std::string e605 = line("E", "GW5_605", "Name",
                              "Die Angabe einer Mandantennummer ist dem Mitwirkenden an der "
                              "Grundsteueränderungsanzeige vorbehalten, daher "
                              "müssen bei Angabe einer Mandantennummer auch Angaben zum Namen und zur "
                              "Straßenadresse (bestehend aus Straße und "
                              "Hausnummer sowie Postleitzahl und Ort) des Mitwirkenden an der "
                              "Grundsteueränderungsanzeige getätigt werden. "
                              "Bitte ergänzen Sie die fehlenden Angaben.");
// Needs a client number without the mark in Steuerberatung. Setting that mark to "X" on a complete
// block removes the hint.
const std::string h606 = line(
    "H", "GW5_606", "Steuerberatung",
    "Es wurden Angaben im Feld Mandantennummer getätigt, die " + kAdviser +
        " wurde jedoch nicht angegeben. Da die Mandantennummer in der Regel von Angehörigen der "
        "steuerberatenden "
        "Berufe verwendet wird, erscheint dies unplausibel. Sofern die Grundsteueränderungsanzeige unter " +
        kAdviser + " erfolgt ist, geben Sie dies bitte entsprechend an.");
// Stands at the same element as e601. Advice without a name breaks both rules, the general one for
// any used block and this one for the mark, so both lines are expected.
const std::string e607 =
    line("E", "GW5_607", "Name",
         "Es wurde angegeben, dass die Grundsteueränderungsanzeige unter " + kAdviser +
             " erstellt wurde, der Name des oder der Mitwirkenden wurde jedoch nicht angegeben.");

Values block(const Values& changes) {
    // Name, street, town and telephone are enough for a block without findings. Changes go on top,
    // and an empty text takes an element out, as with Plz_Ort "" for the missing town.
    return with({participation("Name", "Kanzlei Muster"), participation("Str_HausNr", "Ring 4"),
                 participation("Plz_Ort", "10117 Berlin"), participation("Tel", "0301234")},
                changes);
}

TEST(MitwirkungRules, Participation) {
    // The case with only a name bypasses block, so street, town and telephone are all missing and
    // give two errors and a hint. A client number without a town gives three lines: e603 for the
    // town itself, e605 because the number demands a full address, and h606 because no advice is
    // marked. Errors stand before hints in each list.
    runCases(
        {
            {"no block", {}, {}},
            {"complete block", block({}), {}},
            {"only a name", {participation("Name", "Kanzlei Muster")}, {e602, e603, h604}},
            {"client number, no town",
             block({participation("Mandantennr", "77"), participation("Plz_Ort", "")}),
             {e603, e605, h606}},
            {"client number with advice",
             block({participation("Mandantennr", "77"), participation("Steuerberatung", "X")}),
             {}},
            {"advice without name",
             block({participation("Steuerberatung", "X"), participation("Name", "")}),
             {e601, e607}},
        },
        {"GW5_601", "GW5_602", "GW5_603", "GW5_604", "GW5_605", "GW5_606", "GW5_607"});
}

}  // namespace

}  // namespace NUBO_TU
