/*
 * Changes one value of a complete notice at a time and compares the formal errors reported for
 * that field with the expected text. The notice is run through check(), whose result lines are
 * taken apart into key, path and message; lines for other fields and those of the GW5 rules are
 * dropped. indexPath() builds the indexed field path that some messages contain, so the cases can
 * keep a short placeholder.
 */
#include "ByNoticeSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace bynotice;

// One value of the complete notice changed: the formal errors it gets ("key: text" with the field's index
// path in place of "$F$"), none for a valid value.
struct FormalCase {
    Value value;
    std::string error;
};

// Pairs each path segment with its index: /Aenderungsanzeige/Lage/Plz with {1,1,1} becomes
// $/Aenderungsanzeige[1]/Lage[1]/Plz[1]$. The scan starts at 1 to skip the leading slash, and at()
// throws if there are fewer indices than segments.
std::string indexPath(const Value& v) {
    std::string out;
    std::size_t from = 1, level = 0;
    while (from < v.path.size()) {
        std::size_t to = v.path.find('/', from);
        if (to == std::string::npos)
            to = v.path.size();
        out += "/" + v.path.substr(from, to - from) + "[" + std::to_string(v.indices.at(level++)) + "]";
        from = to + 1;
    }
    return "$" + out + "$";
}

TEST(GrundsteueraendazbyFormalCheck, ValuesOfTheFormats) {
    const std::string plz =
        "stringFalschesMuster: Das Feld '$F$' muss eine gültige fünfstellige deutsche Postleitzahl sein. Es "
        "sind nur die Ziffern (0-9) für die einzelnen Stellen der Postleitzahl erlaubt.";
    // Accepted and rejected values stand side by side. The two bad dates fail differently: "1899"
    // is readable but too early, "01.01.2025" does not have the form JJJJ.
    const std::vector<FormalCase> cases{
        {lage("Plz", "01234"), ""},
        {lage("Plz", "00123"), plz},
        {notice("Aenderungsstichtag", "2025"), ""},
        {notice("Aenderungsstichtag", "1899"),
         "datumFalsch: '$F$': Bitte geben Sie ein gültiges Datum JJJJ ein. Es sind nur Daten ab dem "
         "01.01.1900 "
         "erlaubt."},
        {notice("Aenderungsstichtag", "01.01.2025"),
         "datumFormatFalsch: '$F$': Bitte geben Sie ein gültiges Datum JJJJ ein."},
        {agent("AnredeId", "18"), ""},
        {agent("AnredeId", "08"),
         "stringFalschesMuster: Beim Anredeschlüssel wurde ein ungültiger Wert angegeben."},
        {person("Eigenschaft_Anzeigepflichtige_Entitaet", "4"), ""},
        {parcel("Grundbuchblatt", "12345A"), ""},
        {parcel("Grundbuchblatt", "1234567"),
         "stringFalschesMuster: Ungültiges Format für das Grundbuchblatt."},
    };
    for (const FormalCase& c : cases) {
        std::vector<std::string> errors;
        for (const std::string& line : check(with(completeNotice(), {c.value}), 0)) {
            // A line reads "E key path[1,1,1]: text". Searching from 2 passes over the severity
            // letter and its space, so the space found is the one between key and path.
            const std::size_t space = line.find(' ', 2);
            const std::size_t colon = line.find("]: ");
            const std::string key = line.substr(2, space - 2);
            const std::string path = line.substr(space + 1, line.find('[', space) - space - 1);
            // A changed value can also trigger GW5 rules on the same field; only the formal
            // check's keys count here.
            if (path == c.value.path && key.find("GW5") == std::string::npos)
                errors.push_back(key + ": " + line.substr(colon + 3));
        }
        std::vector<std::string> expected;
        if (!c.error.empty()) {
            std::string text = c.error;
            const std::size_t at = text.find("$F$");
            // Some messages, such as the one for the salutation key, name no field and are
            // compared as they stand.
            if (at != std::string::npos)
                text.replace(at, 3, indexPath(c.value));
            expected.push_back(text);
        }
        EXPECT_EQ(errors, expected) << c.value.path << " " << c.value.text;
    }
}

}  // namespace
