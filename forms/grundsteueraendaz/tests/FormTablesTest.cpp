/*
 * Checks the form's static tables against fixed expectations: the counts of records, a selection
 * of single entries, the form's constants and the meta model that getMetaInstance returns. Several
 * of the values tie in with the rules, such as the 100 attachments and the mandatory fields, so a
 * change to the tables may call for a change there too.
 */
#include "frame/tests/FormTables.h"
#include "grundsteueraendaz/FormProperties.h"
#include "grundsteueraendaz/MetaTables.h"
#include "grundsteueraendaz/Meta_nubo_grundsteueraendaz_2.h"

#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/FormatDefinitionString.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace az = nubo_grundsteueraendaz_2;
namespace qr = quarinrules_54_0;

const qr::FeldEintrag* field(const std::string& uniqueName) {
    return nubo::forms::test::fieldEntry(az::kFeldTabelle, uniqueName);
}

TEST(GrundsteueraendazTables, CountsOfTheTables) {
    // The counts per field type must add up to the number of fields: 1 + 44 + 2 + 27 + 1 + 6 + 6 =
    // 87.
    nubo::forms::test::expectTableCounts(
        {az::kContainerTabelle, az::kFeldTabelle, az::kZeichenBereiche, az::kZeichenBereichAnzahl,
         az::kFormatAnzahl},
        {.containers = 21,
         .fields = 87,
         .fieldsPerType = std::map<int, int>{{0, 1}, {1, 44}, {2, 2}, {4, 27}, {5, 1}, {6, 6}, {7, 6}},
         .formatRecords = 32,
         .formats = 32,
         .ranges = 16});
}

TEST(GrundsteueraendazTables, SelectedRecords) {
    EXPECT_STREQ(az::kDatenartKopf.datenart, "GrundsteuerAendAZ");
    EXPECT_STREQ(az::kDatenartKopf.anhaengeVersion, "3");
    // Index 20 is the last of the 21 containers. Its maximum of 100 agrees with the range in
    // anhaenge/Sections.h, and its index field is the label that the uniqueness rules compare.
    EXPECT_STREQ(az::kContainerTabelle[20].pfad, "/Anhaenge/Anhaenge/Anhang");
    EXPECT_EQ(az::kContainerTabelle[20].maxIndex, 100);
    EXPECT_STREQ(az::kContainerTabelle[20].indexFelder, "Dateibezeichnung");
    // The same three fields have a "mandatoryField" rule in Vorkommen.cpp, and those rules too
    // leave the message text empty.
    for (const std::string name : {"RueckmeldungGewuenscht", "Dateibezeichnung", "Dateityp"}) {
        // Stops the test at an unknown name, since the next lines dereference the entry.
        ASSERT_NE(field(name), nullptr) << name;
        EXPECT_TRUE(field(name)->explicitlyMandatory) << name;
        EXPECT_STREQ(field(name)->customErrorMessageForRequired, "") << name;
    }
    // The path ends in Str for all three sections; only the suffix of the unique name tells them
    // apart.
    EXPECT_STREQ(field("Str_0")->pfad, "/Aenderungsanzeige/Anzeigepflichtige_Entitaet/Str");
    EXPECT_STREQ(field("Str_1")->pfad, "/Aenderungsanzeige/Empfangsv/Str");
    EXPECT_STREQ(field("Str_2")->pfad, "/Aenderungsanzeige/Lage/Str");
    EXPECT_STREQ(field("Dateigroesse")->eingefuegtKennzeichen, "P");
    EXPECT_TRUE(field("Dateigroesse")->transientField);
    // The cast is unchecked, so the type named here must be the one the table really uses for this
    // field.
    const auto* inhalt = static_cast<const qr::FormatDatenString*>(field("Dateiinhalt")->formatDaten);
    ASSERT_NE(inhalt, nullptr);
    EXPECT_TRUE(inhalt->skipsFormalCheck);
    EXPECT_TRUE(inhalt->zeilenumbruchErlaubt);
    const auto* staat = static_cast<const qr::FormatDatenEnumeration*>(field("StaatId_0")->formatDaten);
    // The list of codes carries no length and ends with a null pointer, so it is counted up to
    // there.
    std::size_t codes = 0;
    while (staat->werte[codes])
        ++codes;
    EXPECT_EQ(codes, 249u);
    EXPECT_STREQ(staat->oberflaechenwerte[0], "Afghanistan");
}

TEST(GrundsteueraendazProperties, AnswersItsConstants) {
    nubo::forms::test::expectFormConstants(az::getFormProperty, "GrundsteuerAendAZ", "8.0", {"vz"});
}

TEST(GrundsteueraendazMeta, ModelFromTheTables) {
    nubo::forms::test::expectMetaModel(
        az::getMetaInstance,
        {"nubo_GrundsteuerAendAZ_2_54.0.1",
         {{"Datenart", "GrundsteuerAendAZ"}, {"Version", "8.0"}, {"AnhaengeVersion", "3"}},
         {},
         {"Aenderungsanzeige", "Anhaenge"}});
    qr::IMetaDatenartVZApp* meta = az::getMetaInstance();
    // any_cast throws if the stored value is not a bool, so the type is checked along with the
    // value.
    EXPECT_TRUE(boost::any_cast<bool>(meta->getWert("IndexFields")));
}

}  // namespace

}  // namespace NUBO_TU
