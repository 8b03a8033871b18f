// The location of the property through the validator.

#include "../NoticeRulesSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace noticetest;

const std::string kAt = "/Aenderungsanzeige/Lage/";

// The line of an error, or of a hint: the ids of the hint rules.
std::string line(const std::string& id, const std::string& element, const std::string& text) {
    static const std::set<std::string> hints{"GW5_103", "GW5_107", "GW5_108", "GW5_109", "GW5_117",
                                             "GW5_118", "GW5_201", "GW5_202", "GW5_204"};
    return std::string(hints.count(id) ? "H " : "E ") + id + " " + kAt + element + "[1,1,1]: " + text;
}

const std::string kLage = "Bei der Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft wurde ";
const std::string k200 = "Sie haben keine Angaben zur Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft "
                         "gemacht. Bitte ergänzen Sie Ihre Angaben.";
const std::string k201 = kLage + "die Straße / Lagebezeichnung nicht angegeben. Sofern die Straße / Lagebezeichnung "
                                 "bekannt ist, ergänzen Sie diese bitte.";
const std::string k202 =
    kLage + "die Hausnummer nicht angegeben. Sofern die Hausnummer bekannt ist, ergänzen Sie diese bitte.";
const std::string k203 = "Sie haben einen Hausnummerzusatz angegeben jedoch keine Hausnummer. Ein Hausnummerzusatz "
                         "kann nur zu einer Hausnummer angegeben werden.";
const std::string k204 =
    kLage + "die Postleitzahl nicht angegeben. Sofern die Postleitzahl bekannt ist, ergänzen Sie diese bitte.";

// The complete notice's location replaced by one with the elements given.
Values location(const Values& elements) {
    Values changes{lage("Str", ""), lage("HausNr", ""), lage("Plz", ""), lage("Ort", "")};
    changes.insert(changes.end(), elements.begin(), elements.end());
    return changes;
}

TEST(LageRules, Location) {
    const std::set<std::string> ids{"GW5_200", "GW5_201", "GW5_202", "GW5_203", "GW5_204"};
    const Value street = lage("Str", "Hauptstraße");
    const Value number = lage("HausNr", "12");
    const Value suffix = lage("HausNrZu", "a");
    const Value postcode = lage("Plz", "10115");
    const Value town = lage("Ort", "Berlin");
    runCases(
        {
            {"complete", {}, {}},
            {"no location", location({}), {line("GW5_200", "Ort", k200)}},
            {"only the town", location({town}),
             {line("GW5_201", "Str", k201), line("GW5_202", "HausNr", k202), line("GW5_204", "Plz", k204)}},
            {"street, number and town", location({street, number, town}), {}},
            {"street, postcode and town", location({street, postcode, town}), {line("GW5_202", "HausNr", k202)}},
            {"a suffix without number", location({street, suffix, postcode, town}),
             {line("GW5_203", "HausNrZu", k203), line("GW5_202", "HausNr", k202)}},
            {"a suffix alone", location({suffix}),
             {line("GW5_203", "HausNrZu", k203), line("GW5_201", "Str", k201), line("GW5_202", "HausNr", k202),
              line("GW5_204", "Plz", k204)}},
        },
        ids);
    // Without the part "Aenderungsanzeige" the form-level list still reports the missing location.
    EXPECT_EQ(check({{"/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", {1, 1, 1, 1}, "Plan"}}, 3, ids),
              std::vector<std::string>{line("GW5_200", "Ort", k200)});
}

}  // namespace
