#include "plugin/datablocks/JUXErklDaten.h"
#include "plugin/datablocks/JUXNutzdatenListe.h"
#include "plugin/pipeline/GrundsteuerProcessingSteps.h"
#include "plugin/services/SchemaResolverService.h"
#include "plugin/services/SelectListService.h"
#include "plugin/shell/ProcessingInfo.h"
#include "rules/formats/IJXValidator.h"
#include "rules/runtime/IErgebnis.h"
#include "standin/ReferenceData.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInResultList.h"
#include "standin/StandInTransfer.h"
#include "testsupport/PluginTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace nubo::jux2 {
namespace NUBO_TU {
namespace {

namespace qr = quarinrules_54_0;
using test::LoggerScope;

// A validator over a fake form model whose check reports what the test says.
class FakeValidator : public qr::IJXValidator {
public:
    // Handed out by address and changed by the tests after construction, so it stays public.
    test::FakeMeta meta;
    std::function<void(qr::IErgebnis&)> onCheck;
    // Mutable because checkAll is const in the interface and still has to count its calls.
    mutable int checks = 0;
    FakeValidator() {
        // Types matter here: heldBool in the adapters accepts a held bool only, so a text "true"
        // under "Z94DV" would read as false.
        meta.values = {{"Datenart", std::string("Grundsteuerwert")},
                       {"VZbasiert", false},
                       {"AppVersion", std::string("2")},
                       {"Version", std::string("53.0")},
                       {"BranchUrsprung", std::string()},
                       {"jXMLSchemaSpecificationVersion", std::string("2.0")},
                       {"Z94DV", true}};
        meta.publish();
    }
    void checkAll(qr::IDaten&, const std::map<std::string, qr::IApplikationsBed*>&, qr::IErgebnis& ergebnis,
                  const qr::ValidationOptions&, qr::ILogger&) const override {
        // Counted before the callback, so a check without findings still shows up.
        ++checks;
        if (onCheck)
            onCheck(ergebnis);
    }
    // The pointer leads into this object, so a pipeline or service built on the validator must not
    // outlive it.
    const qr::IMetaDatenartVZApp* getMetaDatenartVZApp() const override { return &meta; }
    boost::any getProperty(const std::string&) const override { return {}; }
};

// One complete transfer for a single process() call. The context keeps the addresses of host and
// defdaten, which are therefore members declared ahead of it. Tests build a new one per case,
// since data and results would otherwise carry over.
struct Transfer {
    nubo::standin::StandInHostContext host;
    nubo::standin::ReferenceData defdaten =
        nubo::standin::ReferenceData::fromFile(nubo::standin::ReferenceData::defaultFixturePath());
    ProcessingContext context{&host, &defdaten};
    nubo::standin::StandInHostData data;
    nubo::standin::StandInResultList results;
    // Kept next to data so that add() can still append blocks after the list has been handed over.
    JUXNutzdatenListe* liste = new JUXNutzdatenListe();
    Transfer() { data.setNutzdaten(liste); }
    // Blocks differ in ticket and recipient only; the other header values are fixed so that they
    // cannot influence a case.
    void add(const std::string& ticket, const std::string& empfaenger) {
        auto* block = new JUXEErklDaten();
        block->setNutzdatenTicket(ticket);
        block->setEmpfaenger(empfaenger);
        block->setEmpfaengerId("F");
        block->setNutzdatenHeaderVersion("11");
        liste->add(block);
    }
};

// Covers the four ends of a declaration run: no finding, a hint, an error, and recipients that do
// not go together.
TEST(Pipelines, DeclarationOutcomes) {
    struct Case {
        std::vector<std::string> recipients;
        int severity;  // -1 none, 0 error, 1 hint
        int32_t expected;
        int checks;
        std::string headerEmpfaenger;
    };
    // With one clean block the result is 0, a hint gives 610001003 and an error 610001002.
    // Recipients 1121 and 1122 both reach the check, hence two checks, while 1121 with 2171 is
    // turned down before it: no check and no header recipient.
    const std::vector<Case> cases{
        {{"1121"}, -1, 0, 1, "BE"},
        {{"1121"}, 1, 610001003, 1, "BE"},
        {{"1121", "1122"}, 0, 610001002, 2, "BE"},
        {{"1121", "2171"}, -1, 610001867, 0, ""},
    };
    for (const auto& c : cases) {
        LoggerScope scope;
        FakeValidator validator;
        // Runs inside process(), once per checked block, so the error case reports one error for
        // each of its two blocks. It captures the case by reference, which is fine as it is not
        // used beyond the loop pass.
        validator.onCheck = [&](qr::IErgebnis& e) {
            // Three indices for the three path levels GW1, Lage and E7401124.
            JUXIdentifier id("/GW1/Lage/E7401124", std::vector<int>{1, 1, 1}, -2);
            if (c.severity == 0)
                e.addFehler("/GW1/R", "R_1", id, "Fehler");
            if (c.severity == 1)
                e.addHinweis("/GW1/R", "R_2", id, "Hinweis");
        };
        Transfer t;
        for (std::size_t i = 0; i < c.recipients.size(); ++i)
            t.add("T" + std::to_string(i), c.recipients[i]);
        // This list allows 4294967295 blocks, so the cases with two recipients are not stopped by
        // their number.
        DataProcessingInfo info(erklaerungProcessingInfo("Grundsteuerwert"));
        nubo::grundsteuer::GrundsteuerProcessingSteps pipeline(&validator, "Grundsteuerwert", info);
        EXPECT_EQ(pipeline.process(&t.data, t.context, &t.results), c.expected) << c.recipients.size();
        EXPECT_EQ(validator.checks, c.checks);
        EXPECT_EQ(t.data.options.header.empfaenger, c.headerEmpfaenger);
        // As many numbers as checks: two for the error case, so errors do not suppress them, and
        // none for the refused recipients.
        EXPECT_EQ(t.results.teleNummern.size(), static_cast<std::size_t>(c.checks));
        EXPECT_TRUE(scope.logger.contains("Beginne Verarbeitung von Grundsteuerwert-Verarbeitung", 1));
    }
    FakeValidator validator;
    DataProcessingInfo info(erklaerungProcessingInfo("Grundsteuerwert"));
    nubo::grundsteuer::GrundsteuerProcessingSteps pipeline(&validator, "Grundsteuerwert", info);
    // The zero counts matter as much as the ones: they pin that the size check and the Grundsteuer
    // recipient check are not part of the declaration pipeline.
    for (const auto& [type, count] :
         std::vector<std::pair<std::string, uint32_t>>{{"nubo::jux2::CheckMaxNumSammeldaten", 1},
                                                       {"nubo::jux2::CompareBundesland", 1},
                                                       {"nubo::jux2::CheckErklEmpfaenger", 1},
                                                       {"nubo::jux2::AnreichernTeleNummer", 1},
                                                       {"nubo::jux2::JuxValidator", 1},
                                                       {"nubo::jux2::CheckCompressedSize", 0},
                                                       {"nubo::grundsteuer::CheckGrundsteuerEmpfaenger", 0}})
        EXPECT_EQ(pipeline.countStepsOfType(type), count) << type;
}

// Change notices allow one block and have a size limit; the first part uses the form's own list,
// the second a list with a tiny limit and one with an unreadable limit.
TEST(Pipelines, ChangeNoticeOutcomes) {
    struct Case {
        std::vector<std::string> recipients;
        std::string part;
        int32_t expected;
    };
    // A single block passes, two blocks exceed the allowed number and give 610301110, and
    // recipient 9102 is refused with 610001869 even though it is alone.
    const std::vector<Case> cases{{{"1121"}, "x", 0},
                                  {{"1121", "1121"}, "x", 610301110},
                                  {{"1121", "1121"}, std::string(300000, 'a'), 0},
                                  {{"9102"}, "x", 610001869}};
    for (const auto& c : cases) {
        LoggerScope scope;
        FakeValidator validator;
        validator.meta.values["Datenart"] = std::string("GrundsteuerAendAZ");
        Transfer t;
        for (std::size_t i = 0; i < c.recipients.size(); ++i)
            t.add("T" + std::to_string(i), c.recipients[i]);
        // Pointer and length lead into the case's own string, which lives in cases for the whole
        // loop.
        t.data.setDatenTeilRange(c.part.data(), c.part.size());
        DataProcessingInfo info(aenderungProcessingInfo("GrundsteuerAendAZ"));
        nubo::grundsteuer::GrundsteuerAendAZProcessingSteps pipeline(&validator, "GrundsteuerAendAZ", info);
        EXPECT_EQ(pipeline.getSizeLimit(), 104857600u);
        const int32_t r = pipeline.process(&t.data, t.context, &t.results);
        if (c.part.size() > 1000)
            EXPECT_EQ(r, 610301110);  // compresses well below the limit
        else
            EXPECT_EQ(r, c.expected);
    }
    FakeValidator validator;
    // Two blocks and a part of 5000 bytes break both limits of this list, so the returned code
    // tells which of the two checks runs first.
    DataProcessingInfo small(ProcessingInfoList{{"maxCompressedSize", "10"}, {"allowMultipleData", "1"}});
    nubo::grundsteuer::GrundsteuerAendAZProcessingSteps pipeline(&validator, "GrundsteuerAendAZ", small);
    EXPECT_EQ(pipeline.getSizeLimit(), 10u);
    LoggerScope scope;
    Transfer t;
    t.add("A", "1121");
    t.add("B", "1121");
    const std::string part(5000, 'z');
    t.data.setDatenTeilRange(part.data(), part.size());
    EXPECT_EQ(pipeline.process(&t.data, t.context, &t.results), 610001026);  // before the number of blocks
    // A limit that is no number must not end in an exception or in 0: the pipeline falls back to
    // 104857600.
    DataProcessingInfo broken(ProcessingInfoList{{"maxCompressedSize", "viel"}});
    EXPECT_EQ(nubo::grundsteuer::GrundsteuerAendAZProcessingSteps(&validator, "GrundsteuerAendAZ", broken)
                  .getSizeLimit(),
              104857600u);
}

// Builds a small form tree with two open enumerations and one plain text field, then asks for all
// lists, for one list, and for two fields that have none.
TEST(SelectLists, OpenEnumerations) {
    FakeValidator validator;
    test::FakeContainer top("GW1");
    test::FakeContainer child("Lage");
    test::FakeFeld open1("B_Feld", "/GW1/Lage/B_Feld");
    open1.values["Feldtyp"] = std::string("NichtAbgeschlosseneEnumeration");
    // The ampersand is there to show that values are escaped in the document.
    open1.values["EnumerationWerte"] = std::vector<std::string>{"x", "y & z"};
    open1.keys = {"Feldtyp"};
    test::FakeFeld open2("A_Feld", "/GW1/A_Feld");
    open2.values["Feldtyp"] = std::string("NichtAbgeschlosseneEnumeration");
    // Without values the field is still expected in the full document, as the search for A_Feld
    // below shows.
    open2.values["EnumerationWerte"] = std::vector<std::string>{};
    open2.keys = {"Feldtyp"};
    test::FakeFeld text("C_Feld", "/GW1/C_Feld");
    text.values["Feldtyp"] = std::string("String");
    text.keys = {"Feldtyp"};
    top.felder = {&text, &open2};
    top.children = {&child};
    child.felder = {&open1};
    // Called after the member lists are filled, and for the child as well as for the top
    // container.
    top.setFelder();
    top.setChildren();
    child.setFelder();
    validator.meta.top = {&top};
    // The constructor published the model before it had a top container, so it is published again.
    validator.meta.publish();
    // Serves the requests by path name. /GW1/X is left out on purpose to get the unknown-field
    // answer.
    validator.meta.felder = {{"/GW1/Lage/B_Feld", &open1}, {"/GW1/C_Feld", &text}};
    // The service deletes the context in its base destructor, so the test must not; the validator
    // is declared earlier and so outlives the service.
    SelectListService service(&validator, new nubo::standin::StandInHostContext());
    LoggerScope scope;
    std::string out;
    EXPECT_EQ(service.getSelectList("", out), 0);
    // rfind with position 0 is a starts-with test: nothing may stand before the XML declaration.
    EXPECT_EQ(out.rfind("<?xml", 0), 0u);
    const std::size_t a = out.find("<Feldkennung>/GW1/A_Feld</Feldkennung>");
    const std::size_t b = out.find("<Feldkennung>/GW1/Lage/B_Feld</Feldkennung>");
    EXPECT_NE(a, std::string::npos) << out;
    // Also fails when B_Feld is missing from the text before A_Feld is; the order asked for is
    // A_Feld first.
    EXPECT_LT(a, b);
    EXPECT_NE(out.find("<ListenElement>y &amp; z</ListenElement>"), std::string::npos) << out;
    EXPECT_EQ(out.find("C_Feld"), std::string::npos);
    EXPECT_NE(out.find(getSelectListNamespace()), std::string::npos);
    // Needed between calls because getSelectList appends to the text.
    out.clear();
    EXPECT_EQ(service.getSelectList("/GW1/Lage/B_Feld", out), 0);
    EXPECT_NE(out.find("<Feldkennung>/GW1/Lage/B_Feld</Feldkennung>"), std::string::npos);
    out.clear();
    // A known field of another type and an unknown path return the same code; the log lines tell
    // them apart. The output stays empty on failure.
    EXPECT_EQ(service.getSelectList("/GW1/C_Feld", out), 610001008);
    EXPECT_EQ(out, "");
    EXPECT_TRUE(scope.logger.contains(
        "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.", 2));
    EXPECT_EQ(service.getSelectList("/GW1/X", out), 610001008);
    EXPECT_TRUE(scope.logger.contains("Keine Informationen zu Feld /GW1/X gefunden.", 1));
}

// Fills the resolver from parallel arrays and pins lookup by name, duplicate names and the results
// of a miss.
TEST(SchemaResolver, Table) {
    static const unsigned char one[] = {1}, two[] = {2};
    // Position i in all four arrays describes one schema. No count is passed to addSchemas; the
    // last position holds null or 0. The third entry repeats a.xsd with other sizes to test
    // duplicates.
    const unsigned char* const data[] = {one, two, one, nullptr};
    const char* const names[] = {"a.xsd", "b.xsd", "a.xsd", nullptr};
    const uint32_t compressed[] = {1, 1, 9, 0};
    const uint32_t sizes[] = {10, 20, 90, 0};
    BaseResolverService service(new nubo::standin::StandInHostContext(), nullptr, nullptr, nullptr);
    service.addSchemas(data, names, compressed, sizes);
    EXPECT_EQ(service.getSchemaLabel(), "NN");
    std::string name = "unverändert";
    // A resolver without a main schema says so and leaves the caller's text alone.
    EXPECT_FALSE(service.getMainSchemaName(name));
    EXPECT_EQ(name, "unverändert");
    const unsigned char* p = nullptr;
    uint64_t size = 0, packed = 0;
    ASSERT_TRUE(service.resolveSchema("a.xsd", p, size, packed));
    EXPECT_EQ(p, one);
    EXPECT_EQ(size, 10u);  // the first entry of a name stays
    EXPECT_EQ(packed, 1u);
    // Names are compared with case, and a miss resets the size, which still held 10 from the call
    // before.
    EXPECT_FALSE(service.resolveSchema("A.xsd", p, size, packed));
    EXPECT_EQ(size, 0u);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::jux2
