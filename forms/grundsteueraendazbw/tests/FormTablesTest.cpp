/*
 * Holds the form's generated tables, the model built from them and the validator's constants
 * against fixed expectations. The first test counts containers, fields, formats and character
 * ranges, the second looks up single fields and code lists by name through the model, and the
 * third asks the validator for its properties. The first test catches a table of the wrong size,
 * the second a table of the right size with the wrong content.
 */
#include "NoticeTestSupport.h"
#include "frame/tests/FormTables.h"
#include "grundsteueraendazbw/FormProperties.h"
#include "grundsteueraendazbw/MetaTables.h"
#include "rules/meta/MetaFeld.h"
#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/FormatDefinitionString.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace az = nubo_grundsteueraendazbw_2;
namespace qr = quarinrules_54_0;

TEST(GrundsteueraendazbwTables, GeneratedTablesHoldTheCounts) {
    nubo::forms::test::expectOnlyTheAttachmentsRepeat(az::kContainerTabelle);
    const std::vector<std::string> paths = nubo::forms::test::containerPaths(az::kContainerTabelle);
    // A path has to occur exactly once, since a repeated container would also show up in the
    // count. The zero for Aenderung_Erbbaurecht makes sure that this group is absent from the
    // form.
    EXPECT_EQ(
        std::count(paths.begin(), paths.end(), "/Aenderungsanzeige/Aenderungsart/Erstmalige_Feststellung"),
        1);
    EXPECT_EQ(
        std::count(paths.begin(), paths.end(), "/Aenderungsanzeige/Aenderungsart/Aenderung_Erbbaurecht"), 0);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/Aenderungsanzeige/Papierformular_Unterschrift"), 1);
    // The counts per type add up to the fields: 2 + 48 + 2 + 18 + 1 + 5 + 6 = 82, so a new field
    // changes both numbers. The code list sizes are a multiset, which leaves their order open but
    // counts two lists of equal size separately.
    nubo::forms::test::expectTableCounts(
        {az::kContainerTabelle, az::kFeldTabelle, az::kZeichenBereiche, az::kZeichenBereichAnzahl,
         az::kFormatAnzahl},
        {.containers = 21,
         .fields = 82,
         .fieldsPerType = std::map<int, int>{{0, 2}, {1, 48}, {2, 2}, {4, 18}, {5, 1}, {6, 5}, {7, 6}},
         .codeListSizes = std::multiset<std::size_t>{2, 3, 8, 14, 249},
         .formats = 35,
         .ranges = 16,
         .lastRangeStart = 8364});
}

TEST(GrundsteueraendazbwMeta, ModelFromTheTables) {
    nubo::forms::test::expectMetaModel(
        az::getMetaInstance, {"nubo_GrundsteuerAendAZBW_2_54.0.1",
                              {{"jXMLRootElementName", "GrundsteuerAendAZBW"}, {"AnhaengeVersion", "3"}},
                              {{"DVLNamespace", "/quarin/quarinnachricht/grundsteueraendazbw/v2"},
                               {"AnhaengeNamespace", "/quarin/anhaenge/simple/v3"}},
                              {"Aenderungsanzeige", "Anhaenge"}});
    // The fields the pipeline fills.
    const auto* office = az::test::model().getMetaFeldByUniqueName("Bundesfinanzamtsnummer");
    // Stops the test here, because the next line uses the pointer.
    ASSERT_NE(office, nullptr);
    // The any_cast throws if the entry is not held as a std::string, so the type is checked along
    // with the value. The office number carries "J" and the file size "P"; the two marks are not
    // interchangeable.
    EXPECT_EQ(boost::any_cast<std::string>(office->getWert("EingefuegtKennzeichen")), "J");
    EXPECT_EQ(
        boost::any_cast<std::string>(
            az::test::model().getMetaFeldByUniqueName("Dateigroesse")->getWert("EingefuegtKennzeichen")),
        "P");
    // Some names that must be found, followed by some that must not be: a null pointer is how the
    // model answers for a name it does not have.
    for (const std::string id :
         {"Aktenzeichen", "Flur", "Flurstueck_Zaehler", "Teilung", "Sonstige_Aenderungen"})
        EXPECT_NE(az::test::model().getMetaFeldByUniqueName(id), nullptr) << id;
    for (const std::string id : {"StNr", "Flurstuecksnummer", "Umfang", "Neu_Erbbaurecht"})
        EXPECT_EQ(az::test::model().getMetaFeldByUniqueName(id), nullptr) << id;
    // The country list is the declaration's, label for label.
    const auto& countries = boost::any_cast<const std::vector<std::string>&>(
        az::test::model().getFormatDefinition("StaatId_1")->getParameter("EnumerationOberflaechenwerte"));
    // An assertion that ends the test, since front() and back() must not be called on an empty
    // list.
    ASSERT_EQ(countries.size(), 249u);
    EXPECT_EQ(countries.front(), "Afghanistan");
    EXPECT_EQ(countries.back(), "Zypern");
    const auto& agents = boost::any_cast<const std::vector<std::string>&>(
        az::test::model().getFormatDefinition("AnredeId_1")->getParameter("EnumerationOberflaechenwerte"));
    // Likewise needed before agents[7], the last of eight entries, is read without a range check.
    ASSERT_EQ(agents.size(), 8u);
    EXPECT_EQ(agents[7], "Zwangsverwalter");
}

TEST(GrundsteueraendazbwProperties, AnswersItsConstantsWithTheirTypes) {
    // A constant validator with no notice loaded: the properties have to be readable without any
    // validation having run.
    const az::JXValidator_nubo_grundsteueraendazbw_2 validator;
    nubo::forms::test::expectFormConstants([&](const std::string& key) { return validator.getProperty(key); },
                                           "GrundsteuerAendAZBW", "10.0", {"A", "version", "VZ ", ""});
}

}  // namespace

}  // namespace NUBO_TU
