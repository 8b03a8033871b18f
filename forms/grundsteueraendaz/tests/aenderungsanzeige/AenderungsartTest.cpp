// The kind of change through the validator: a kind stated, both property types for the numbers of the states
// that keep them apart, and a reduction asked for agriculture; prefixes of values the formal check refuses on
// the rule alone.

#include "../NoticeRulesSupport.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace noticetest;
using nubo::forms::test::fileNumberOf;
namespace az = nubo_grundsteueraendaz_2;

// The message of GW5_702 is cut in two around the one word that differs, "Steuernummern" or
// "Aktenzeichen". The space at the end here and the one at the start of kApart belong to the
// sentence.
const std::string kBoth =
    "Sie haben sowohl Angaben zum Grundvermögen als auch Angaben zum land- und "
    "forstwirtschaftlichen Vermögen gemacht. Bitte prüfen Sie Ihre Angaben. Liegen Ihnen zu dem "
    "Grundbesitz bereits zwei ";
const std::string kApart =
    " vor, geben Sie bitte für die Flächen, die zum Grundvermögen gehören und die Flächen, die "
    "zum land- und forstwirtschaftlichen Vermögen gehören, jeweils eine "
    "Grundsteueränderungsanzeige ab.";
// A hint, as the "H" says, reported at the real property field although the agriculture field
// takes part in the condition too.
const std::string kAt702 =
    "H GW5_702 /Aenderungsanzeige/Aenderungsart/Aenderung_Vermoegensart/Grundvermoegen[1,1,1,1]: ";
const std::string h702StNr = kAt702 + kBoth + "Steuernummern" + kApart;
const std::string h702Akz = kAt702 + kBoth + "Aktenzeichen" + kApart;
// The error concerns all the groups of changes but is reported at a single place, the field for
// other changes. That is the field the complete notice fills, and the row without a kind empties
// it.
const std::string e701 =
    "E GW5_701 /Aenderungsanzeige/Aenderungsart/Aenderung_Sonstiges/Sonstige_Aenderungen[1,1,1,1]: Bitte "
    "geben Sie "
    "bei der Grundsteueränderungsanzeige die Art der Änderung an. Kreuzen Sie hierzu bitte den zutreffenden "
    "Sachverhalt im zutreffenden Abschnitt \"Erstmalige Feststellung eines Grundsteuerwerts\", \"Änderung "
    "der "
    "Vermögensart\", \"Änderung bei Grundstücken des Grundvermögens\", \"Änderungen beim land- und "
    "forstwirtschaftlichen Vermögen\", \"Änderungen bei Gebäude auf fremden Grund und Boden\", \"Änderung "
    "bei "
    "Steuerbefreiungen\", \"Änderungen bei Ermäßigungen der Steuermesszahl\" und/oder \"Sonstige "
    "Änderungen\" an.";
const std::string h901 =
    "H GW5_901 /Aenderungsanzeige/Aenderungsart/Aenderung_Ermaessigung_Steuermesszahl/"
    "Neu_Ermaessigung_Steuermesszahl[1,1,1,1]: Laut Ihren Angaben gehört der Grundbesitz nun ganz oder "
    "teilweise zum "
    "land- und forstwirtschaftlichen Vermögen. Gleichzeitig wird eine Ermäßigung der Grundsteuermesszahl "
    "beantragt. "
    "Bitte beachten Sie, dass nur Gebäude im Grundvermögen ermäßigt werden können. Bitte prüfen Sie Ihre "
    "Angaben.";

const Value kRealProperty = kind("Aenderung_Vermoegensart/Grundvermoegen", "X");
// One of two agriculture fields used here: together with real property it triggers GW5_702, while
// the rows for GW5_901 use Aenderung_Vermoegensart/LuF.
const Value kAgriculture = kind("Aenderung_LuF/Tatsaechliche_Verhaeltnisse", "X");

// Returns only the changes, which runCases then lays over the complete notice. Exactly one
// reference number is filled and the other is passed as "", so that the Berlin tax number does not
// remain and only one variant of GW5_702 can report.
Values to(const std::string& office, bool byTaxNumber, const Values& more) {
    Values changes{notice("Bundesfinanzamtsnummer", office),
                   notice("StNr", byTaxNumber ? nubo::forms::test::taxNumberOf(office) : ""),
                   notice("Aktenzeichen", byTaxNumber ? "" : fileNumberOf(office))};
    changes.insert(changes.end(), more.begin(), more.end());
    return changes;
}

TEST(AenderungsartRules, KindOfChange) {
    // The Berlin rows need no change of office, since the complete notice already goes to 1121
    // with its tax number. The rows with only one of the two sides, real property or agriculture,
    // are the controls: each side alone gives no finding, so the hints come from the combination.
    runCases(
        {
            {"complete", {}, {}},
            {"no kind of change", {kind("Aenderung_Sonstiges/Sonstige_Aenderungen", "")}, {e701}},
            {"another kind only", {kind("Aenderung_Sonstiges/Sonstige_Aenderungen", ""), kAgriculture}, {}},
            {"Berlin, both types", {kRealProperty, kAgriculture}, {h702StNr}},
            {"Berlin, real property only", {kRealProperty}, {}},
            {"Bremen, both types", to("2457", true, {kRealProperty, kAgriculture}), {h702StNr}},
            {"Schleswig-Holstein, both types", to("2171", true, {kRealProperty, kAgriculture}), {h702StNr}},
            {"Brandenburg, both types", to("3046", false, {kRealProperty, kAgriculture}), {h702Akz}},
            {"Nordrhein-Westfalen, both types", to("5117", false, {kRealProperty, kAgriculture}), {h702Akz}},
            {"Thüringen, both types", to("4151", false, {kRealProperty, kAgriculture}), {h702Akz}},
            {"reduction for agriculture",
             {kind("Aenderung_Vermoegensart/LuF", "X"),
              kind("Aenderung_Ermaessigung_Steuermesszahl/Neu_Ermaessigung_Steuermesszahl", "X")},
             {h901}},
            {"agriculture alone", {kind("Aenderung_Vermoegensart/LuF", "X")}, {}},
        },
        {"GW5_701", "GW5_702", "GW5_901"});
}

// Number prefixes on the rules alone: 22 and 33 match nothing, 05 does not match 5, both numbers matching
// give two.
TEST(AenderungsartRules, PrefixesAsNumbers) {
    struct Prefix {
        const char* taxNumber;
        const char* fileNumber;
        // One entry for each rule that reports, so the same line stands twice when both do.
        std::vector<std::string> expected;
    };
    const std::string at =
        "H GW5_702 /Aenderungsanzeige/Aenderungsart/Aenderung_Vermoegensart/Grundvermoegen[1,1,1,1]";
    // Two digits are compared as a number, except that a leading 5 is enough by itself. "5999"
    // matches, "0599" reads as 5 in its first two digits and does not, and "4" alone is neither 40
    // nor 41. A rule whose number is missing reports nothing.
    const std::vector<Prefix> cases{
        {"2457081508150", "", {at}},
        {"2257081508150", "", {}},
        {"", "5999", {at}},
        {"", "0599", {}},
        {"", "3012", {at}},
        {"", "3312", {}},
        {"", "4", {}},
        {"1121081508150", "3046412345678901236", {at, at}},
    };
    for (const Prefix& c : cases) {
        Notice n;
        if (*c.taxNumber)
            n.set("StNr", {1, 1}, c.taxNumber);
        if (*c.fileNumber)
            n.set("Aktenzeichen", {1, 1}, c.fileNumber);
        // Both types of property are set in every row, so the prefix of the number alone decides
        // the result.
        n.set("Grundvermoegen", {1, 1, 1, 1}, "X").set("Tatsaechliche_Verhaeltnisse", {1, 1, 1, 1}, "X");
        // The tax number and the file number have a rule each. The findings of both are joined
        // into one list, which is how the last row reaches two.
        std::vector<std::string> found = summary(n.run(&az::mvk_GW5_702_Bund_StNr));
        for (const std::string& f : summary(n.run(&az::mvk_GW5_702_Bund_Aktenzeichen)))
            found.push_back(f);
        EXPECT_EQ(found, c.expected) << c.taxNumber << c.fileNumber;
    }
    // The prefix 11 matches in the last row of the table. With the agriculture field missing it
    // must give nothing, so the prefix alone does not trigger the hint.
    Notice withoutAgriculture;
    withoutAgriculture.set("StNr", {1, 1}, "1121081508150").set("Grundvermoegen", {1, 1, 1, 1}, "X");
    EXPECT_TRUE(withoutAgriculture.run(&az::mvk_GW5_702_Bund_StNr).empty());
}

}  // namespace

}  // namespace NUBO_TU
