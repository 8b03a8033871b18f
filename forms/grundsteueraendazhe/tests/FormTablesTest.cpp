/*
 * Checks the form's static description rather than its rules: the generated container and field
 * tables, the meta model built from them and the constants the validator answers. The shared
 * helpers do the comparing and this code supplies the expected figures and names of the Hesse
 * notice. No notice is validated here, so a failure points to the tables, the model or the
 * constants, not to a rule.
 */
#include "NoticeTestSupport.h"
#include "frame/tests/FormTables.h"
#include "grundsteueraendazhe/FormProperties.h"
#include "grundsteueraendazhe/MetaTables.h"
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

namespace az = nubo_grundsteueraendazhe_2;
namespace qr = quarinrules_54_0;

TEST(GrundsteueraendazheTables, GeneratedTablesHoldTheCounts) {
    // Containers other than those of the attachments are expected to occur once.
    nubo::forms::test::expectOnlyTheAttachmentsRepeat(az::kContainerTabelle);
    const std::vector<std::string> paths = nubo::forms::test::containerPaths(az::kContainerTabelle);
    // The count compares whole paths, so 1 means present and not listed twice; a container below
    // this path would not count.
    EXPECT_EQ(
        std::count(paths.begin(), paths.end(), "/Aenderungsanzeige/Aenderungsart/Aenderung_Erbbaurecht"), 1);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/Aenderungsanzeige/Erstmalige_Feststellung"), 0);
    // The field types add up to the field total: 2 + 48 + 2 + 19 + 1 + 5 + 5 = 82. A new field
    // therefore changes both figures. The code list sizes are a multiset, so their order is free
    // but equal sizes would each count.
    nubo::forms::test::expectTableCounts(
        {az::kContainerTabelle, az::kFeldTabelle, az::kZeichenBereiche, az::kZeichenBereichAnzahl,
         az::kFormatAnzahl},
        {.containers = 21,
         .fields = 82,
         .fieldsPerType = std::map<int, int>{{0, 2}, {1, 48}, {2, 2}, {4, 19}, {5, 1}, {6, 5}, {7, 5}},
         .codeListSizes = std::multiset<std::size_t>{3, 8, 14, 249},
         .ranges = 16,
         .lastRangeStart = 8364});
}

TEST(GrundsteueraendazheMeta, ModelFromTheTables) {
    nubo::forms::test::expectMetaModel(
        az::getMetaInstance, {"nubo_GrundsteuerAendAZHE_2_54.0.1",
                              {{"jXMLRootElementName", "GrundsteuerAendAZHE"}, {"AnhaengeVersion", "3"}},
                              {{"DVLNamespace", "/quarin/quarinnachricht/grundsteueraendazhe/v2"},
                               {"AnhaengeNamespace", "/quarin/anhaenge/simple/v3"}},
                              {"Aenderungsanzeige", "Anhaenge"}});
    // The fields the pipeline fills, and the fields no rule of the federal notice's shape may read here.
    const auto* office = az::test::model().getMetaFeldByUniqueName("Bundesfinanzamtsnummer");
    // Stops the test here, since the next step dereferences the pointer.
    ASSERT_NE(office, nullptr);
    // The cast throws when the property holds another type than a string, so the type is checked
    // along with the value.
    EXPECT_EQ(boost::any_cast<std::string>(office->getWert("EingefuegtKennzeichen")), "J");
    EXPECT_EQ(
        boost::any_cast<std::string>(
            az::test::model().getMetaFeldByUniqueName("Dateigroesse")->getWert("EingefuegtKennzeichen")),
        "P");
    for (const std::string id : {"Tel", "PostfachPlz_0", "PostfachPlz_1"})
        EXPECT_NE(az::test::model().getMetaFeldByUniqueName(id), nullptr) << id;
    // A name the model does not know yields null. The federal rule 604 reads Tel_2, which is why
    // this form needs its own version on Tel.
    for (const std::string id : {"Tel_0", "Tel_1", "Tel_2", "Auswahl_Empfangsvollmacht", "StNr"})
        EXPECT_EQ(az::test::model().getMetaFeldByUniqueName(id), nullptr) << id;
}

TEST(GrundsteueraendazheProperties, AnswersItsConstantsWithTheirTypes) {
    // The constants are asked of a freshly built validator, before any notice is given to it.
    const az::JXValidator_nubo_grundsteueraendazhe_2 validator;
    nubo::forms::test::expectFormConstants([&](const std::string& key) { return validator.getProperty(key); },
                                           "GrundsteuerAendAZHE", "8.0", {"A", "version", ""});
}

}  // namespace

}  // namespace NUBO_TU
