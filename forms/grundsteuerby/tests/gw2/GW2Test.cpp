/*
 * Tests the rules of the property annex: tax reductions, exempt parts of buildings, and whether a
 * district belongs to its municipality. The paths and expected lines are built once at the top,
 * with functions where a building, part, statement or row varies. Each test fills only the fields
 * its rule needs and filters the findings by that one rule id. The position in a line matters as
 * much as the text, because several rules must pick the right one of many repeated entries.
 */
#include "../ByTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo_grundsteuerby_2::test::Declaration;
using nubo_grundsteuerby_2::test::findingsOf;

// The number of indices passed with a path must equal its number of slashes: three for kOwnership,
// four for kUniform and kKind, five for kPart and kMunicipality, six for kDistrict. kExempt is
// only a prefix and has five once a field name is appended.
const std::string kOwnership = "/GW1/Eigentumsverh/E7401340";
const std::string kUniform = "/GW2/Ermaessigung/Gesamt/E7440401";
const std::string kPart = "/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung/E7422003";
const std::string kKind = "/GW2/Zusatz_Angaben/Wohnbaugesellschaft/E7443701";
const std::string kExempt = "/GW2/Ang_Wohn/Ang_WohnEinz/Abgrenzbar/";
const std::string kMunicipality = "/GW2/Ang_Grund/Aufstellung/Ang_Gemeinde/E7423510";
const std::string kDistrict = "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/E7423511";

// Shared ending of the GW2_401 and GW2_402 texts. It must stay above k401, because constants in
// one source file are initialised in the order of their definition.
const std::string kNotForPersons =
    " eine Grundsteuerermäßigung nach Artikel 4 Absatz 4 Nummer 2 BayGrStG beantragt. Diese Ermäßigung kommt "
    "für natürliche Personen nicht in Betracht. Berichtigen Sie bitte Ihre Angaben.";

const std::string k401 = "E GW2_401 " + kUniform +
                         "[1,1,1,1]: Sie haben bei den \"Angaben bei einheitlicher und vollständiger "
                         "Grundsteuerermäßigung\"" +
                         kNotForPersons;

// The building is the third index and the part the fourth, so k402(2, 1) ends its position with
// [1,1,2,1,1].
std::string k402(int building, int part) {
    return "E GW2_402 " + kPart + "[1,1," + std::to_string(building) + "," + std::to_string(part) +
           ",1]: Sie haben bei \"Nicht einheitliche Ermäßigung von steuerpflichtigen Gebäuden / "
           "Gebäudeteilen\"" +
           kNotForPersons;
}

// Reported at the kind of property that is missing, not at the reduction that makes it necessary.
const std::string k403 =
    "E GW2_403 " + kKind +
    "[1,1,1,1]: Es wurde eine Grundsteuerermäßigung (einheitliche Ermäßigung von allen steuerpflichtigen "
    "Gebäuden / Gebäudeteilen beziehungsweise nicht einheitliche Ermäßigung von steuerpflichtigen Gebäuden / "
    "Gebäudeteilen) nach Artikel 4 Absatz 4 Nummer 2 BayGrStG beantragt. Hierzu ist im Abschnitt "
    "\"Zusätzliche Angaben bei Grundsteuerermäßigung\" die Art des Grundstücks anzugeben. Ergänzen Sie bitte "
    "die Angabe.";

// Points to the missing exemption number E7440404, although the part exists only through another
// field.
std::string k221(int building, int part) {
    return "E GW2_221 " + kExempt + "E7440404[1,1," + std::to_string(building) + "," + std::to_string(part) +
           ",1]: Es wurde angegeben, dass ein räumlich abgrenzbarer Teil des Gebäudes / Gebäudeteils für "
           "steuerbefreite Zwecke verwendet wird, die Nummer der Steuerbefreiung wurde jedoch nicht erklärt.";
}

const std::string k608 =
    "H GW2_608 " + kExempt +
    "E7440404[1,1,1,1,1]: Beachten Sie bitte, dass Sie für die Gewährung der angegebenen "
    "Steuerbefreiung ein begünstigter Rechtsträger im Sinne der Vorschrift des "
    "Grundsteuergesetzes sein müssen.";

// The statement is the third index and the parcel row the fifth; k060(3, 2) stands for
// [1,1,3,1,2,1].
std::string k060(int statement, int row) {
    return "E GW2_060_BY " + kDistrict + "[1,1," + std::to_string(statement) + ",1," + std::to_string(row) +
           ",1]: Die Kombination aus Bundesland Bayern, der angegebenen Gemeinde und der angegebenen "
           "Gemarkung "
           "ist nicht schlüssig. Bitte prüfen Sie ihre Angaben.";
}

// A value, or nothing when empty.
void addIf(Declaration& d, const std::string& path, std::vector<int> indices, const std::string& value) {
    // Leaving the field out differs from entering an empty value, and the cases below use "" to
    // mean a field that was never given.
    if (!value.empty())
        d.add(path, std::move(indices), value);
}

TEST(GrundsteuerBYPropertyAnnex, UniformReductionForNaturalPersons) {
    struct Case {
        std::string reduction, ownership;
        std::vector<std::string> expected;
    };
    // Reductions 04 and 19 are refused under ownership codes 0 and 4. Code 1 passes, a missing
    // code is not judged, and reduction 03 is accepted even under code 0.
    const std::vector<Case> cases{
        {"04", "0", {k401}}, {"19", "4", {k401}}, {"04", "1", {}}, {"04", "", {}}, {"03", "0", {}},
    };
    for (const Case& c : cases) {
        Declaration d;
        d.add(kUniform, {1, 1, 1, 1}, c.reduction);
        addIf(d, kOwnership, {1, 1, 1}, c.ownership);
        EXPECT_EQ(findingsOf(d, 0, {"GW2_401"}), c.expected) << c.reduction << "/" << c.ownership;
    }
}

TEST(GrundsteuerBYPropertyAnnex, PartReductionForNaturalPersons) {
    // Two buildings, the second with parts "05" and "12": one finding at the part with "05".
    Declaration d;
    d.add(kPart, {1, 1, 1, 1, 1}, "03");
    d.add(kPart, {1, 1, 2, 1, 1}, "05");
    d.add(kPart, {1, 1, 2, 2, 1}, "12");
    d.add(kOwnership, {1, 1, 1}, "4");
    EXPECT_EQ(findingsOf(d, 0, {"GW2_402"}), std::vector<std::string>{k402(2, 1)});
    // The same reduction "05" under ownership code 2 must not report, so the finding above depends
    // on the code and not on the reduction alone.
    Declaration company;
    company.add(kPart, {1, 1, 2, 1, 1}, "05");
    company.add(kOwnership, {1, 1, 1}, "2");
    EXPECT_EQ(findingsOf(company, 0, {"GW2_402"}), std::vector<std::string>{});
}

TEST(GrundsteuerBYPropertyAnnex, KindOfPropertyForTheReduction) {
    struct Case {
        std::string uniform, part, kind;
        std::vector<std::string> expected;
    };
    // Either a part reduction of 19 or a uniform one of 04 is enough to demand the kind of
    // property. Entering a kind clears the finding, and 03 together with 12 demands nothing.
    const std::vector<Case> cases{
        {"", "19", "", {k403}},
        {"", "19", "1", {}},
        {"04", "", "", {k403}},
        {"03", "12", "", {}},
    };
    for (const Case& c : cases) {
        Declaration d;
        d.add(kOwnership, {1, 1, 1}, "2");
        addIf(d, kUniform, {1, 1, 1, 1}, c.uniform);
        addIf(d, kPart, {1, 1, 1, 1, 1}, c.part);
        addIf(d, kKind, {1, 1, 1, 1}, c.kind);
        EXPECT_EQ(findingsOf(d, 0, {"GW2_403"}), c.expected) << c.uniform << "/" << c.part << "/" << c.kind;
    }
}

TEST(GrundsteuerBYPropertyAnnex, ExemptPartWithoutNumber) {
    // A part with only its designation reports; a part with its number and a building without parts do not.
    Declaration d;
    // The designation alone brings the part into being, which is what makes the missing number
    // noticeable. The second part has both fields, and building 2 has only a field of its own.
    d.add(kExempt + "E7440801", {1, 1, 1, 1, 1}, "Kapelle");
    d.add(kExempt + "E7440801", {1, 1, 1, 2, 1}, "Schule");
    d.add(kExempt + "E7440404", {1, 1, 1, 2, 1}, "03");
    d.add("/GW2/Ang_Wohn/Ang_WohnEinz/E7423611", {1, 1, 2, 1}, "Wohnhaus");
    EXPECT_EQ(findingsOf(d, 0, {"GW2_221"}), std::vector<std::string>{k221(1, 1)});
}

TEST(GrundsteuerBYPropertyAnnex, ExemptionNumberForTheOwnership) {
    struct Case {
        std::string exemption, ownership;
        std::vector<std::string> expected;
    };
    // The same exemption can pass or report depending on the owner: 01 reports under code 0 but
    // not under 1 or 8, and 09 reports under 4 but not under 2. If either the number or the code
    // is missing, nothing is reported.
    const std::vector<Case> cases{
        {"01", "0", {k608}}, {"01", "1", {}},     {"01", "8", {}}, {"03", "3", {}},
        {"09", "2", {}},     {"09", "4", {k608}}, {"01", "", {}},  {"", "0", {}},
    };
    for (const Case& c : cases) {
        Declaration d;
        // Keeps the part present in the case without an exemption number.
        d.add(kExempt + "E7440801", {1, 1, 1, 1, 1}, "Kapelle");
        addIf(d, kExempt + "E7440404", {1, 1, 1, 1, 1}, c.exemption);
        addIf(d, kOwnership, {1, 1, 1}, c.ownership);
        EXPECT_EQ(findingsOf(d, 1, {"GW2_608"}), c.expected) << c.exemption << "/" << c.ownership;
    }
    // Exemption 07 is tried with each code from 0 to 9 and must never bring the hint.
    for (const char* ownership : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
        Declaration d;
        d.add(kExempt + "E7440404", {1, 1, 1, 1, 1}, "07");
        d.add(kOwnership, {1, 1, 1}, ownership);
        EXPECT_EQ(findingsOf(d, 1, {"GW2_608"}), std::vector<std::string>{}) << ownership;
    }
}

TEST(GrundsteuerBYPropertyAnnex, MunicipalityAndDistrict) {
    // Statement and row are used directly as indices, so rows may be skipped or belong to a later
    // statement. An empty district leaves that field out.
    struct Row {
        int statement, row;
        std::string district;
    };
    struct Case {
        std::vector<std::string> municipalities;
        std::vector<Row> rows;
        std::vector<std::string> expected;
    };
    // In the last case Aurau does not fit München, giving k060(1, 1), while Schwabing does. In
    // statement 3 Augsburg fits itself and Bogenhausen does not, giving k060(3, 2). In the
    // Asendorf case row 2 has no district and is passed over.
    const std::vector<Case> cases{
        {{"Abenberg"}, {{1, 1, "Aurau"}, {1, 2, "Abenberg"}}, {}},
        // A district that the table lists for another municipality only.
        {{"Abenberg"}, {{1, 1, "Aurau"}, {1, 2, "Schwabing"}}, {k060(1, 2)}},
        // A municipality listed under another state only: every filled row.
        {{"Asendorf"}, {{1, 1, "Asendorf"}, {1, 2, ""}, {1, 3, "Aurau"}}, {k060(1, 1), k060(1, 3)}},
        // An empty municipality.
        {{""}, {{1, 1, "Schwabing"}}, {}},
        // Three statements, the second without parcel rows: statement, then row.
        {{"München", "Abenberg", "Augsburg"},
         {{1, 1, "Aurau"}, {1, 2, "Schwabing"}, {3, 1, "Augsburg"}, {3, 2, "Bogenhausen"}},
         {k060(1, 1), k060(3, 2)}},
    };
    for (const Case& c : cases) {
        Declaration d;
        // The place in the list is the statement number: the third municipality belongs to
        // statement 3.
        for (std::size_t i = 0; i < c.municipalities.size(); ++i)
            addIf(d, kMunicipality, {1, 1, static_cast<int>(i) + 1, 1, 1}, c.municipalities[i]);
        for (const Row& r : c.rows) {
            // The parcel number is entered for each row, so a row without a district still exists
            // and the rule has to step over it.
            d.add("/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/FlurstueckNr_0",
                  {1, 1, r.statement, 1, r.row, 1}, std::to_string(r.row));
            addIf(d, kDistrict, {1, 1, r.statement, 1, r.row, 1}, r.district);
        }
        EXPECT_EQ(findingsOf(d, 0, {"GW2_060_BY"}), c.expected) << c.municipalities.front();
    }
}

}  // namespace

}  // namespace NUBO_TU
