// The location of the property through the validator.

#include "../NoticeRulesSupport.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace noticetest;

// Checks the location of the property from three sides: which parts are missing, whether the
// postcode fits the state of the tax office, and which parts a street address requires. Most cases
// lay a list of changes over the complete notice and compare the validator's lines, text included,
// for a chosen set of rule ids. Two postcodes too short for that route go straight to the rule
// function through a Notice. The helpers rely on order: where an element occurs twice in a list of
// changes, the later entry counts.
const std::string kAt = "/Aenderungsanzeige/Lage/";

// The line of an error, or of a hint: the ids of the hint rules.
std::string line(const std::string& id, const std::string& element, const std::string& text) {
    // Severity comes from this set alone: GW5_202 yields "H GW5_202 ...", while GW5_203 is not
    // listed and yields "E GW5_203 ...". A rule that becomes a hint must be added here. GW5_205 is
    // a hint as well, but foreignPostcode writes its whole line itself.
    static const std::set<std::string> hints{"GW5_103", "GW5_107", "GW5_108", "GW5_109", "GW5_117",
                                             "GW5_118", "GW5_201", "GW5_202", "GW5_204"};
    return std::string(hints.count(id) ? "H " : "E ") + id + " " + kAt + element + "[1,1,1]: " + text;
}

// Opens the texts of GW5_201, GW5_202 and GW5_204 and ends in a space. It must stay defined above
// them, since they are built from it at program start.
const std::string kLage = "Bei der Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft wurde ";
const std::string k200 =
    "Sie haben keine Angaben zur Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft "
    "gemacht. Bitte ergänzen Sie Ihre Angaben.";
const std::string k201 = kLage +
                         "die Straße / Lagebezeichnung nicht angegeben. Sofern die Straße / Lagebezeichnung "
                         "bekannt ist, ergänzen Sie diese bitte.";
const std::string k202 =
    kLage + "die Hausnummer nicht angegeben. Sofern die Hausnummer bekannt ist, ergänzen Sie diese bitte.";
const std::string k203 =
    "Sie haben einen Hausnummerzusatz angegeben jedoch keine Hausnummer. Ein Hausnummerzusatz "
    "kann nur zu einer Hausnummer angegeben werden.";
const std::string k204 =
    kLage +
    "die Postleitzahl nicht angegeben. Sofern die Postleitzahl bekannt ist, ergänzen Sie diese bitte.";

// The complete notice's location replaced by one with the elements given.
Values location(const Values& elements) {
    // Blanks the four elements first, so nothing of the complete notice's own address is left.
    // HausNrZu is not blanked: the cases without a suffix rely on the complete notice having none.
    Values changes{lage("Str", ""), lage("HausNr", ""), lage("Plz", ""), lage("Ort", "")};
    // The given elements must come after the blanks. For location({town}) the list holds Ort ""
    // and later Ort "Berlin", and the town stands; the other way round it would be wiped out.
    changes.insert(changes.end(), elements.begin(), elements.end());
    return changes;
}

TEST(LageRules, Location) {
    // The ids narrow what is compared. Street and town without a postcode also break GW5_207,
    // which the last test expects, yet here such a location passes because GW5_207 is not in the
    // set.
    const std::set<std::string> ids{"GW5_200", "GW5_201", "GW5_202", "GW5_203", "GW5_204"};
    const Value street = lage("Str", "Hauptstraße");
    const Value number = lage("HausNr", "12");
    const Value suffix = lage("HausNrZu", "a");
    const Value postcode = lage("Plz", "10115");
    const Value town = lage("Ort", "Berlin");
    // With nothing given, GW5_200 stands alone and the hints for the single parts stay away. A
    // suffix by itself already counts as a location, so it gives GW5_203 and the three hints
    // instead. The hint for the postcode appears with the town alone but not with street, number
    // and town, a case that falls to the error GW5_207.
    runCases(
        {
            {"complete", {}, {}},
            {"no location", location({}), {line("GW5_200", "Ort", k200)}},
            {"only the town",
             location({town}),
             {line("GW5_201", "Str", k201), line("GW5_202", "HausNr", k202), line("GW5_204", "Plz", k204)}},
            {"street, number and town", location({street, number, town}), {}},
            {"street, postcode and town",
             location({street, postcode, town}),
             {line("GW5_202", "HausNr", k202)}},
            {"a suffix without number",
             location({street, suffix, postcode, town}),
             {line("GW5_203", "HausNrZu", k203), line("GW5_202", "HausNr", k202)}},
            {"a suffix alone",
             location({suffix}),
             {line("GW5_203", "HausNrZu", k203), line("GW5_201", "Str", k201),
              line("GW5_202", "HausNr", k202), line("GW5_204", "Plz", k204)}},
        },
        ids);
    // Without the part "Aenderungsanzeige" the form-level list still reports the missing location.
    EXPECT_EQ(check({{"/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", {1, 1, 1, 1}, "Plan"}}, 3, ids),
              std::vector<std::string>{line("GW5_200", "Ort", k200)});
}

}  // namespace

namespace {

using nubo::forms::test::fileNumberOf;
using nubo::forms::test::taxNumberOf;
namespace az = nubo_grundsteueraendaz_2;

// The first argument follows "außerhalb" and so needs its inflected form, with an article where
// the state takes one: "des Saarlands" there, "Saarland" as the state. The flag switches the
// wording between tax number and file number and must match the number the notice carries.
std::string foreignPostcode(const std::string& outside, bool byTaxNumber, const std::string& state) {
    return "H GW5_205 /Aenderungsanzeige/Lage/Plz[1,1,1]: Sie haben möglicherweise bei \"Lage des "
           "Grundstücks / "
           "Betriebs der Land- und Forstwirtschaft\" die Postleitzahl einer Gemeinde außerhalb " +
           outside + " eingegeben. Dies passt nicht " +
           (byTaxNumber ? "zur angegebenen Steuernummer" : "zum angegebenen Aktenzeichen") +
           " des Bundeslands " + state + ". Bitte überprüfen Sie Ihre Angaben.";
}

// The notice to the office, identified in its state's way, with the location's postcode.
Values at(const std::string& office, bool byTaxNumber, const std::string& postcode) {
    // Sets one number and blanks the other, so that no number of the complete notice remains
    // beside it. With both numbers present the rule reports nothing, as the case "both numbers"
    // expects, and a finding would be missed.
    return {notice("Bundesfinanzamtsnummer", office), notice("StNr", byTaxNumber ? taxNumberOf(office) : ""),
            notice("Aktenzeichen", byTaxNumber ? "" : fileNumberOf(office)), lage("Plz", postcode)};
}

Values withAfter(Values changes, const Value& last) {
    // Works on its own copy and adds the value at the end, where it overrides an earlier entry for
    // the same element. Thus StNr "" after at("2457", true, "27498") leaves the notice without any
    // number.
    changes.push_back(last);
    return changes;
}

TEST(LageRules, PostcodeOfTheOfficesState) {
    struct State {
        const char* office;
        bool byTaxNumber;
        const char* inside;
        const char* outside;
        // Left empty where the second postcode must pass too, as for office 5117 with "51600".
        std::string finding;
    };
    // Several postcodes serve two rows, to show that the state decides: "27498" is reported for
    // Bremen but accepted for Schleswig-Holstein, "51598" is accepted for both Nordrhein-Westfalen
    // and Rheinland-Pfalz, and "06108" and "04109" swap roles between Sachsen and Sachsen-Anhalt.
    const std::vector<State> states{
        {"3046", false, "14467", "10115", foreignPostcode("Brandenburgs", false, "Brandenburg")},
        {"1121", true, "13353", "11011", foreignPostcode("Berlins", true, "Berlin")},
        {"2457", true, "28195", "27498", foreignPostcode("Bremens", true, "Bremen")},
        {"4072", false, "23966", "24103",
         foreignPostcode("Mecklenburg-Vorpommerns", false, "Mecklenburg-Vorpommern")},
        {"5101", false, "51598", "60311",
         foreignPostcode("Nordrhein-Westfalens", false, "Nordrhein-Westfalen")},
        {"5117", false, "40210", "51600", {}},
        {"2701", false, "51598", "51600", foreignPostcode("Rheinland-Pfalz", false, "Rheinland-Pfalz")},
        {"2171", true, "27498", "27499", foreignPostcode("Schleswig-Holsteins", true, "Schleswig-Holsteins")},
        {"1010", false, "66111", "67655", foreignPostcode("des Saarlands", false, "Saarland")},
        {"3202", false, "04109", "06108", foreignPostcode("Sachsens", false, "Sachsen")},
        {"3102", false, "06108", "04109", foreignPostcode("Sachsen-Anhalts", false, "Sachsen-Anhalt")},
        {"4151", false, "99084", "01067", foreignPostcode("Thüringens", false, "Thüringen")},
    };
    const std::set<std::string> ids{"GW5_205"};
    for (const State& s : states) {
        EXPECT_EQ(check(with(completeNotice(), at(s.office, s.byTaxNumber, s.inside)), 1, ids),
                  std::vector<std::string>{})
            << s.office;
        // An empty finding has to become an empty list. A list holding one empty string would not
        // equal the result of a check without findings.
        const std::vector<std::string> expected =
            s.finding.empty() ? std::vector<std::string>{} : std::vector<std::string>{s.finding};
        EXPECT_EQ(check(with(completeNotice(), at(s.office, s.byTaxNumber, s.outside)), 1, ids), expected)
            << s.office;
    }
    const std::string bremen = foreignPostcode("Bremens", true, "Bremen");
    // "27568" passes for Bremen while "27498" does not, so the first two digits are not enough to
    // decide there. The last three cases expect silence although a postcode is given: both
    // numbers, no tax number, and an office for which no finding is expected.
    runCases({{"Bremen 275", at("2457", true, "27568"), {}},
              {"Bremen 27498", at("2457", true, "27498"), {bremen}},
              {"Schleswig-Holstein 27",
               at("2171", true, "27000"),
               {foreignPostcode("Schleswig-Holsteins", true, "Schleswig-Holsteins")}},
              {"Nordrhein-Westfalen 51", at("5117", false, "51000"), {}},
              {"both numbers",
               with(at("2457", true, "27498"), {notice("Aktenzeichen", fileNumberOf("2457"))}),
               {}},
              {"no tax number", withAfter(at("2457", true, "27498"), notice("StNr", "")), {}},
              {"another office", at("9101", true, "80331"), {}}},
             ids);
    // A postcode of one character matches nothing: on the rule alone, as the formal check refuses it.
    Notice n;
    // Fields are set by the names the rule uses, so the postcode is Plz_2 here although the
    // finding shows the path /Lage/Plz. The location has one index more than the office and the
    // tax number.
    n.set("Bundesfinanzamtsnummer", {1, 1}, "1121")
        .set("StNr", {1, 1}, "1121081508150")
        .set("Plz_2", {1, 1, 1}, "9");
    EXPECT_TRUE(n.run(&az::mvk_GW5_205_BE).empty());
    Notice two;
    // The counterpart with two characters: "90" is already enough for a finding, while "9" gives
    // none.
    two.set("Bundesfinanzamtsnummer", {1, 1}, "1121")
        .set("StNr", {1, 1}, "1121081508150")
        .set("Plz_2", {1, 1, 1}, "90");
    // The summary carries severity, rule, path and index but not the message, so the expected line
    // ends after the index.
    EXPECT_EQ(summary(two.run(&az::mvk_GW5_205_BE)),
              std::vector<std::string>{"H GW5_205 /Aenderungsanzeige/Lage/Plz[1,1,1]"});
}

TEST(LageRules, TownAndPostcodeOfAStreetAddress) {
    const std::string k206 =
        "E GW5_206 /Aenderungsanzeige/Lage/Ort[1,1,1]: Bei der Lage des Grundstücks / Betriebs "
        "der Land- und Forstwirtschaft muss, auch wenn die Adresse nicht vollständig vorliegt, "
        "zumindest der Ort angegeben werden. Bitte ergänzen Sie Ihre Angaben.";
    const std::string k207 =
        "E GW5_207 /Aenderungsanzeige/Lage/Plz[1,1,1]: Sie haben bei der Lage des Grundstücks / "
        "Betriebs der Land- und Forstwirtschaft eine Straßenadresse angegeben (Angabe von Straße "
        "und/oder Hausnummer). Geben Sie hierzu bitte auch die Postleitzahl an.";
    // GW5_206 needs some other part of the location to be present; an empty location stays silent
    // here, as GW5_200 reports it. GW5_207 is set off by a street or a number, not by a suffix
    // alone.
    runCases(
        {{"complete", {}, {}},
         {"only a postcode", location({lage("Plz", "10115")}), {k206}},
         {"no location", location({}), {}},
         {"street without postcode", location({lage("Str", "Hauptstraße"), lage("Ort", "Berlin")}), {k207}},
         {"number without postcode", location({lage("HausNr", "3"), lage("Ort", "Berlin")}), {k207}},
         {"suffix without postcode", location({lage("HausNrZu", "a"), lage("Ort", "Berlin")}), {}}},
        {"GW5_206", "GW5_207"});
}

}  // namespace

}  // namespace NUBO_TU
