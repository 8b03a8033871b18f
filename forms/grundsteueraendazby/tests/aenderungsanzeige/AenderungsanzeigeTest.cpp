#include "../ByNoticeSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace bynotice;
namespace by = nubo_grundsteueraendazby_2;

const std::set<std::string> kIds{"GW5_1201", "GW5_1202", "GW5_1203", "GW5_1204", "GW5_1205"};
const std::string kOffice = "E GW5_1202 /Aenderungsanzeige/Bundesfinanzamtsnummer[1,1]";
const std::string k1204 = "E GW5_1204 /Aenderungsanzeige/Aktenzeichen[1,1]";
const std::string k1205 = "E GW5_1205 /Aenderungsanzeige/Aktenzeichen[1,1]";

// Offices and file numbers that the formal check accepts, through the validator.
TEST(GrundsteueraendazbyHead, OfficesAndFileNumbersThroughTheValidator) {
    runCases(
        {
            {"office and file number of 9201", {}, {}},
            {"no file number",
             {notice("Aktenzeichen", "")},
             {"E GW5_1203 /Aenderungsanzeige/Aktenzeichen[1,1]"}},
            {"file number of office 9202", {notice("Aktenzeichen", "9202412345678901238")}, {k1205}},
            {"Lower Saxony file number", {notice("Aktenzeichen", "2313412345678901231")}, {k1204, k1205}},
        },
        kIds, 0);
    // Hints only: none of the five.
    EXPECT_EQ(check(with(completeNotice(), {notice("Aktenzeichen", "2313412345678901231")}), 1, kIds),
              std::vector<std::string>{});
}

// Values the formal check or the pipeline stops, on the rules alone.
TEST(GrundsteueraendazbyHead, RulesOnPreparedValues) {
    struct Row {
        const char* name;
        std::string office, fileNumber;
        std::vector<std::string> expected;
    };
    const std::vector<Row> rows{
        {"no office",
         "",
         "9201412345678901235",
         {"E GW5_1201 /Aenderungsanzeige/Bundesfinanzamtsnummer[1,1]"}},
        {"office 9101, its file number", "9101", "9101412345678901234", {}},
        {"office 9101, a file number of 9102", "9101", "9102412345678901233", {k1205}},
        {"office 2313", "2313", "9201412345678901235", {kOffice}},
        {"office of one character", "9", "9201412345678901235", {k1205}},
        {"office A101", "A101", "9201412345678901235", {kOffice}},
        {"file number of three characters", "9101", "910", {}},
        {"file number A1...", "9101", "A101412345678901234", {k1204, k1205}},
        {"no file number", "9101", "", {"E GW5_1203 /Aenderungsanzeige/Aktenzeichen[1,1]"}},
    };
    const std::vector<nubo::forms::RuleFunction> rules{by::mvk_GW5_1201, by::mvk_GW5_1202, by::mvk_GW5_1203,
                                                       by::mvk_GW5_1204, by::mvk_GW5_1205_nubo};
    for (const Row& row : rows) {
        Notice n;
        if (!row.office.empty())
            n.head("Bundesfinanzamtsnummer", row.office);
        if (!row.fileNumber.empty())
            n.head("Aktenzeichen", row.fileNumber);
        std::vector<std::string> found;
        for (auto rule : rules)
            for (const std::string& line : n.lines(rule))
                found.push_back(line.substr(0, line.find("]: ") + 1));
        EXPECT_EQ(found, row.expected) << row.name;
    }
}

TEST(GrundsteueraendazbyHead, Messages) {
    Notice n;
    n.head("Bundesfinanzamtsnummer", "9201").head("Aktenzeichen", "9202412345678901238");
    EXPECT_EQ(
        n.lines(by::mvk_GW5_1205_nubo),
        std::vector<std::string>{
            "E GW5_1205 /Aenderungsanzeige/Aktenzeichen[1,1]: Das angegebene Aktenzeichen gehört nicht zum "
            "als Empfänger der Grundsteueränderungsanzeige angegebenen bayerischen Finanzamt mit der "
            "Bundesfinanzamtsnummer 9201. Bitte prüfen Sie ihre Eingabe."});
    Notice other;
    other.head("Bundesfinanzamtsnummer", "2313").head("Aktenzeichen", "2313412345678901231");
    EXPECT_EQ(
        other.lines(by::mvk_GW5_1202),
        std::vector<std::string>{
            "E GW5_1202 /Aenderungsanzeige/Bundesfinanzamtsnummer[1,1]: Das Lagefinanzamt, bei dem die "
            "Grundsteueränderungsanzeige abgegeben werden soll, liegt außerhalb Bayerns. Bitte beachten "
            "Sie, dass mit dem aktuellen Programmmodul \"GrundsteuerAendAZBY\" nur die Abgabe einer "
            "Grundsteueränderungsanzeige im Bundesland Bayern möglich ist. Für andere Bundesländer "
            "verwenden Sie bitte das entsprechende Programmmodul des anderen Bundeslands. Wenden Sie sich "
            "diesbezüglich bitte an ihren Softwarehersteller."});
    EXPECT_EQ(other.lines(by::mvk_GW5_1204),
              std::vector<std::string>{
                  "E GW5_1204 /Aenderungsanzeige/Aktenzeichen[1,1]: In Bayern ist bei der "
                  "Grundsteueränderungsanzeige ein Aktenzeichen des Landes Bayern anzugeben."});
    Notice none;
    EXPECT_EQ(none.lines(by::mvk_GW5_1201),
              std::vector<std::string>{
                  "E GW5_1201 /Aenderungsanzeige/Bundesfinanzamtsnummer[1,1]: Bitte geben Sie das "
                  "Lagefinanzamt, an das die Grundsteueränderungsanzeige gehen soll, an."});
    EXPECT_EQ(none.lines(by::mvk_GW5_1203),
              std::vector<std::string>{
                  "E GW5_1203 /Aenderungsanzeige/Aktenzeichen[1,1]: Bitte geben Sie das Aktenzeichen an."});
}

}  // namespace
