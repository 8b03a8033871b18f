#include "HeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using nubo_grundsteuerhe_2::test::Declaration;

using Values = std::vector<std::pair<std::string, std::string>>;  // payload path, value

// Values at the first occurrence of every level through the formal check: the formal errors they get
// ("field: key: text"). "$F$" in a text stands for the field's index path between "$".
struct Case {
    Values values;
    std::vector<std::string> errors;
};

std::vector<int> firstOccurrences(const std::string& path) {
    return std::vector<int>(static_cast<std::size_t>(std::count(path.begin(), path.end(), '/')), 1);
}

std::string indexPath(const std::string& path) {
    std::string out;
    for (std::size_t from = 1; from < path.size();) {
        std::size_t to = path.find('/', from);
        if (to == std::string::npos)
            to = path.size();
        out += "/" + path.substr(from, to - from) + "[1]";
        from = to + 1;
    }
    return "$" + out + "$";
}

const std::string kShare = "/GW2/Ang_Grund/Gemarkungen/E7423517";
const std::string kStreet = "/GW1/Lage/E7401124";
const std::string kLandPart = "/GW2/Ang_Grund/Abgrenzbar/Einz/E7422333";
const std::string kMunicipality = "/GW3/Ang_Grundsteuerwert/Ang_Gemeinde/";
const std::string kParcel = "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/";
const std::string kState = kMunicipality + "Bundesland_GW3";
const std::string kStateText =
    "stringFalschesMuster: Das angegebene Bundesland beziehungsweise Bundeslandkürzel ist "
    "unstimmig.";

// A parcel of the agriculture annex in Darmstadt, a row of the shipped municipality table.
Values parcel(const std::string& state, const std::string& municipality, const std::string& district,
              const std::string& number) {
    return {{kState, state},
            {kMunicipality + "E7402118", municipality},
            {kParcel + "FlurstueckNr", "1"},
            {kParcel + "E7402119", district},
            {kParcel + "E7402111", number}};
}

TEST(GrundsteuerHEFormalCheck, ValuesOfTheFormats) {
    const std::vector<Case> cases{
        {{{kShare, "0"}}, {kShare + ": zahlIstNull: Feld '$F$': Der Wert muss größer als 0 sein."}},
        {{{kShare, "1,00000"}}, {}},
        {{{kShare, "123456,12345"}}, {}},
        {{{"/Vorsatz/Vorgang", "02"}},
         {"/Vorsatz/Vorgang: stringFalschesMuster: Bei der Datenart 'Grundsteuerwert' ist im Feld '$F$' nur "
          "der "
          "Wert \"01\" zulässig."}},
        {{{"/Vorsatz/Vorgang", "01"}}, {}},
        {{{"/Vorsatz/Unterfallart", "89"}},
         {"/Vorsatz/Unterfallart: stringFalschesMuster: Bei der Datenart 'GrundsteuerHE' ist die "
          "Unterfallart "
          "\"88\" im Feld '$F$' anzugeben."}},
        {{{kStreet, "Rhein\tstraße"}},
         {kStreet +
          ": ZeichenNichtImZeichensatz: Das Feld '$F$' enthält ein oder mehrere ungültige Zeichen."}},
        {{{kStreet, "Ährenweg ß 5 €"}}, {}},
        // The land parts' exemption list has no error text of its own: the formal check's general one.
        {{{kLandPart, "16"}},
         {kLandPart + ": stringFalschesMuster: Das Feld '$F$' enthält einen ungültigen Wert."}},
        {{{kLandPart, "15"}}, {}},
        {{{"/GW2/Ang_Befreiung/Gesamt/E7401362", "16"}},
         {"/GW2/Ang_Befreiung/Gesamt/E7401362: stringFalschesMuster: Bei der Nummer der Befreiung wurde ein "
          "ungültiger Wert angegeben."}},
        {{{kState, "he"}}, {kState + ": " + kStateText}},
        {{{kState, " HE"}},
         {kState +
          ": fuehrendesBlank: Der Wert des Feldes '$F$' darf nicht mit einem Leerzeichen beginnen."}},
        {{{kState, "HE"}}, {}},
        {{{"/GW1/Lage/Gemarkungen/E7401134", "12345A"}}, {}},
        {{{"/GW1/Lage/Gemarkungen/E7401134", "1234567"}},
         {"/GW1/Lage/Gemarkungen/E7401134: stringFalschesMuster: Ungültiges Format für das Grundbuchblatt."}},
        {parcel("HE", "Darmstadt", "Darmstadt", "060201"), {}},
        // Values of the table's columns; a value the column lacks is refused.
        {parcel("HE", "Frankfurt am Main", "Bockenheim", "060101"), {}},
        {parcel("HE", "Darmstadt", "Darmstadt", "060299"),
         {kParcel + "E7402111: stringFalschesMuster: Die Gemarkungsnummer ist nicht bekannt."}},
        {parcel("HE", "Darmstädter Land", "Darmstadt-Nord", "060201"),
         {kMunicipality + "E7402118: stringFalschesMuster: Der Gemeindename ist nicht bekannt.",
          kParcel + "E7402119: stringFalschesMuster: Die Gemarkung ist nicht bekannt."}},
    };
    for (const Case& c : cases) {
        Declaration d;
        for (const auto& [path, value] : c.values)
            d.add(path, firstOccurrences(path), value);
        std::vector<std::string> errors;
        for (const auto& f : d.check(0))
            if (f.rulePath == "formalePruefung" && f.ruleId != "mandatoryField")
                errors.push_back(f.path + ": " + f.ruleId + ": " + f.text);
        std::vector<std::string> expected;
        for (std::string text : c.errors) {
            const std::size_t at = text.find("$F$");
            if (at != std::string::npos)
                text.replace(at, 3, indexPath(text.substr(0, text.find(':'))));
            expected.push_back(text);
        }
        std::sort(errors.begin(), errors.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(errors, expected) << c.values.front().first << " " << c.values.front().second;
    }
}

}  // namespace
