/*
 * Tests three error rules on the person who assisted with the notice: GW5_601 asks for a name once
 * details are given, GW5_605 for name and address beside a client number, and GW5_607 for a name
 * when the advice box is ticked. Entries are built with helper() and laid over a complete notice
 * that has no assistance of its own. The findings are compared first without and then with their
 * texts.
 */
#include "../ByNoticeSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace bynotice;

// The four indices match the four path levels, the field itself being the last; field must
// therefore be a plain element name without a slash.
Value helper(const std::string& field, const std::string& text) {
    return {"/Aenderungsanzeige/Unterschrift/Mitwirkung/" + field, {1, 1, 1, 1}, text};
}

// All three rules report at the Name field, so only the rule id tells their findings apart.
const std::string k601 = "E GW5_601 /Aenderungsanzeige/Unterschrift/Mitwirkung/Name[1,1,1,1]";
const std::string k605 = "E GW5_605 /Aenderungsanzeige/Unterschrift/Mitwirkung/Name[1,1,1,1]";
const std::string k607 = "E GW5_607 /Aenderungsanzeige/Unterschrift/Mitwirkung/Name[1,1,1,1]";

// A first name alone satisfies the form's own variants; the federal rules of these names would ask for the
// name.
TEST(GrundsteueraendazbyMitwirkung, NamesOfTheAssistingPerson) {
    // An address and telephone number without a name, which is by itself enough to raise GW5_601.
    const Values address{helper("Str_HausNr", "Hauptstraße 1"), helper("Plz_Ort", "91183 Abenberg"),
                         helper("Tel", "0912345")};
    // Works on a copy, so address stays unchanged for the rows and checks that use it alone.
    auto plus = [&](Values more) {
        Values all = address;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // The rows separate the rules from one another. A name with a client number but no town raises
    // only GW5_605, because the address is incomplete. A client number with a full address but no
    // name raises GW5_601 and GW5_605 together, and the advice box without a name raises GW5_601
    // and GW5_607. A first name by itself clears the name condition in each of them.
    runCases(
        {
            {"no assistance", {}, {}},
            {"only the first name", plus({helper("Vorname", "Erika")}), {}},
            {"neither name", address, {k601}},
            {"client number, first name, address",
             plus({helper("Mandantennr", "M1"), helper("Vorname", "E")}),
             {}},
            {"client number, name, no town",
             {helper("Mandantennr", "M1"), helper("Name", "Muster"), helper("Str_HausNr", "Hauptstraße 1")},
             {k605}},
            {"client number without names, address complete",
             plus({helper("Mandantennr", "M1")}),
             {k601, k605}},
            {"advice box and only the first name",
             plus({helper("Steuerberatung", "X"), helper("Vorname", "E")}),
             {}},
            {"advice box and neither name", plus({helper("Steuerberatung", "X")}), {k601, k607}},
        },
        {"GW5_601", "GW5_605", "GW5_607"}, 0);
    // Errors: none with the hint rules.
    EXPECT_EQ(check(with(completeNotice(), address), 1, {"GW5_601", "GW5_605", "GW5_607"}),
              std::vector<std::string>{});
    // This notice also raises GW5_601; the id filter keeps that finding out of the comparison.
    EXPECT_EQ(
        check(with(completeNotice(), plus({helper("Mandantennr", "M1")})), 0, {"GW5_605"}),
        std::vector<std::string>{
            k605 +
            ": Die Angabe einer Mandantennummer ist dem Mitwirkenden an der Grundsteueränderungsanzeige "
            "vorbehalten, daher müssen bei Angabe einer Mandantennummer auch Angaben zum Namen bzw. zum "
            "Firmennamen und zur Straßenadresse (bestehend aus Straße und Hausnummer sowie Postleitzahl "
            "und Ort) des Mitwirkenden an der Grundsteueränderungsanzeige getätigt werden. Bitte ergänzen "
            "Sie die fehlenden Angaben."});
    EXPECT_EQ(check(with(completeNotice(), address), 0, {"GW5_601"}),
              std::vector<std::string>{k601 +
                                       ": Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser "
                                       "Grundsteueränderungsanzeige getätigt. Bitte geben Sie den Namen bzw. "
                                       "den Firmennamen des/der Mitwirkenden an."});
    // Filtered to GW5_607 for the same reason: the missing name raises GW5_601 here too.
    EXPECT_EQ(
        check(with(completeNotice(), plus({helper("Steuerberatung", "X")})), 0, {"GW5_607"}),
        std::vector<std::string>{
            k607 +
            ": Es wurde angegeben, dass die Grundsteueränderungsanzeige unter Mitwirkung einer "
            "selbständig und eigenverantwortlich tätigen und zur Hilfeleistung in Steuersachen nach den "
            "§§ 3 und 4 des Steuerberatungsgesetzes befugten Person oder Vereinigung erstellt wurde, der "
            "Name bzw. der Firmenname des oder der Mitwirkenden wurde jedoch nicht angegeben."});
}

}  // namespace

}  // namespace NUBO_TU
