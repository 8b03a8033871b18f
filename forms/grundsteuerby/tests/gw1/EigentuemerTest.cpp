/*
 * Tests which details are demanded of an owner: salutation, address, tax number, identification
 * number and share. Most cases describe one owner by a short list of fields and give the complete,
 * ordered list of findings expected from a fixed set of rules. A rule of that set that reports
 * unexpectedly therefore fails the case. The share test fills in the other details first, so that
 * only the fraction can cause a finding.
 */
#include "../ByTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo_grundsteuerby_2::test::Declaration;
using nubo_grundsteuerby_2::test::findingsOf;

// Ends with a slash, so a field name or a deeper path such as "Anteil/E7404570" can be appended
// directly.
const std::string kOwner = "/GW1/Eigentuemer/";

const std::string k041 =
    "E GW1_041 /GW1/Eigentuemer/E7404510[1,1,1]: Bitte geben Sie beim Eigentümer / bei der Eigentümerin "
    "beziehungsweise beim Miteigentümer / bei der Miteigentümerin den Anredeschlüssel an.";
// The position is the inland postcode, although the text accepts either postcode; a foreign one
// alone also prevents this finding.
const std::string k045 =
    "E GW1_045 /GW1/Eigentuemer/E7404540[1,1,1]: Bei der Adresse des Eigentümers / der Eigentümerin "
    "beziehungsweise des Miteigentümers / der Miteigentümerin muss die Postleitzahl (Inland) beziehungsweise "
    "die Postleitzahl (Ausland) angegeben werden.";
// Reported at the country field whichever half is missing, so the cases with only the foreign
// postcode and only the country expect the same line.
const std::string k046 =
    "E GW1_046 /GW1/Eigentuemer/E7404530[1,1,1]: Bei der Adresse des Eigentümers / der Eigentümerin "
    "beziehungsweise des Miteigentümers / der Miteigentümerin wurde eine Auslandsanschrift erklärt. Bei "
    "einer "
    "Auslandsanschrift müssen die Postleitzahl (Ausland) und das Land (Ausland) angegeben werden.";
const std::string k047 =
    "E GW1_047 /GW1/Eigentuemer/E7404522[1,1,1]: Bei der Adresse des Eigentümers / der Eigentümerin "
    "beziehungsweise des Miteigentümers / der Miteigentümerin ist der Ort anzugeben.";
const std::string k051 =
    "H GW1_051 /GW1/Eigentuemer/E7404573[1,1,1]: Geben Sie bitte - falls vorhanden - für den Eigentümer / "
    "die "
    "Eigentümerin beziehungsweise für den Miteigentümer / die Miteigentümerin die Einkommen- beziehungsweise "
    "Körperschaftsteuernummer an. Diese finden Sie auf Ihrem letzten Einkommen- beziehungsweise "
    "Körperschaftsteuerbescheid.";
const std::string k1002 =
    "H GW1_1002 /GW1/Eigentuemer/E7404519[1,1,1]: Geben Sie bitte die Identifikationsnummer für den "
    "Eigentümer / die Eigentümerin beziehungsweise für den Miteigentümer / die Miteigentümerin an, sofern es "
    "sich um eine natürliche Einzelperson handelt.";
// The share is one level below the owner, hence four indices instead of three.
const std::string k601 =
    "E GW1_601 /GW1/Eigentuemer/Anteil/E7404570[1,1,1,1]: Der Anteil an der wirtschaftlichen Einheit "
    "übersteigt den Wert 1. Bitte berichtigen Sie ihre Angaben zu Anteil: Zähler und Anteil: Nenner beim "
    "Eigentümer / bei der Eigentümerin beziehungsweise beim Miteigentümer / bei der Miteigentümerin.";

// GW1_042 appears in no expected list. It is included so that an unwanted finding of that rule
// fails the case.
const std::set<std::string> kIds{"GW1_041", "GW1_042", "GW1_045",  "GW1_046",
                                 "GW1_047", "GW1_051", "GW1_1002", "GW1_601"};

// One owner (running number 1) with the given fields, the ownership code when not empty.
struct Case {
    const char* name;
    std::string relation;
    // Field names without the owner path, paired with their values; the test puts kOwner in front
    // and uses index {1, 1, 1}.
    std::vector<std::pair<std::string, std::string>> fields;
    // Compared as a vector, so the order of the findings counts: k045 comes before k046, and k051
    // before k1002.
    std::vector<std::string> expected;
};

TEST(GrundsteuerBYOwners, FindingsOfOneOwner) {
    // Code 0 demands an address even if none was begun; code 4 and a missing code do so only after
    // an address field is filled. A country does not replace a postcode, so "country alone" brings
    // k045 as well as k046, while the complete foreign address leaves only the tax number hint.
    // Salutation 02 without an identification number adds k1002, and 07 does not.
    const std::vector<Case> cases{
        // Only a first name or company: salutation, tax number and, unless spouses or without code, address.
        {"only the name, code 0", "0", {{"E7404513", "Muster"}}, {k041, k045, k047, k051}},
        {"only the name, code 4", "4", {{"E7404513", "Muster"}}, {k041, k051}},
        {"only the name, no code", "", {{"E7404513", "Muster"}}, {k041, k051}},
        // Spouses: a street without postcode, a postcode without town.
        {"code 4, only a street",
         "4",
         {{"E7404510", "07"}, {"E7404513", "Muster"}, {"E7404524", "Weg"}},
         {k045, k047, k051}},
        {"code 4, only a postcode",
         "4",
         {{"E7404510", "07"}, {"E7404513", "Muster"}, {"E7404540", "91183"}},
         {k047, k051}},
        // A foreign postcode without country, and a country without foreign postcode; both.
        {"foreign postcode alone",
         "4",
         {{"E7404510", "07"}, {"E7404513", "M"}, {"E7404520", "A-1010"}},
         {k046, k047, k051}},
        {"country alone",
         "4",
         {{"E7404510", "07"}, {"E7404513", "M"}, {"E7404530", "001"}},
         {k045, k046, k047, k051}},
        {"foreign address",
         "0",
         {{"E7404510", "07"},
          {"E7404513", "M"},
          {"E7404520", "A-1010"},
          {"E7404530", "001"},
          {"E7404522", "Wien"}},
         {k051}},
        // A natural single person without identification number.
        {"key 02 without IdNr",
         "0",
         {{"E7404510", "02"}, {"E7404513", "M"}, {"E7404540", "91183"}, {"E7404522", "Abenberg"}},
         {k051, k1002}},
        {"key 07 without IdNr",
         "0",
         {{"E7404510", "07"}, {"E7404513", "M"}, {"E7404540", "91183"}, {"E7404522", "Abenberg"}},
         {k051}},
    };
    for (const Case& c : cases) {
        Declaration d;
        // The running number is entered for each case, so the owner exists independently of the
        // fields under test.
        d.add(kOwner + "Beteiligter", {1, 1, 1}, "1");
        if (!c.relation.empty())
            d.add("/GW1/Eigentumsverh/E7401340", {1, 1, 1}, c.relation);
        for (const auto& [field, value] : c.fields)
            d.add(kOwner + field, {1, 1, 1}, value);
        EXPECT_EQ(findingsOf(d, 3, kIds), c.expected) << c.name;
    }
}

TEST(GrundsteuerBYOwners, ShareAboveOne) {
    struct Share {
        std::string numerator, denominator;
        std::vector<std::string> expected;
    };
    // Only a value above one is reported: 3/2 is 1.5 and fails, 1/1 and 2/2 are exactly one and
    // pass, and 999/1000 stays below. Without a denominator there is no fraction to judge and no
    // finding is expected.
    for (const Share& s : std::vector<Share>{
             {"3", "2", {k601}}, {"1", "1", {}}, {"2", "2", {}}, {"999", "1000", {}}, {"1", "", {}}}) {
        Declaration d;
        // Salutation, name, tax number, postcode and town are filled because the same rule set is
        // checked; a gap here could add findings that have nothing to do with the share.
        d.add(kOwner + "Beteiligter", {1, 1, 1}, "1")
            .add(kOwner + "E7404510", {1, 1, 1}, "07")
            .add(kOwner + "E7404513", {1, 1, 1}, "M")
            .add(kOwner + "E7404573", {1, 1, 1}, "9102081508151")
            .add(kOwner + "E7404540", {1, 1, 1}, "91183")
            .add(kOwner + "E7404522", {1, 1, 1}, "Abenberg")
            .add(kOwner + "Anteil/E7404570", {1, 1, 1, 1}, s.numerator);
        if (!s.denominator.empty())
            d.add(kOwner + "Anteil/E7404571", {1, 1, 1, 1}, s.denominator);
        EXPECT_EQ(findingsOf(d, 0, kIds), s.expected) << s.numerator << "/" << s.denominator;
    }
}

}  // namespace

}  // namespace NUBO_TU
