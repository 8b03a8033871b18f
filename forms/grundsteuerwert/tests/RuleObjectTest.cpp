/*
 * Runs the declaration's rule object directly on a hand-filled data store, without the validator's
 * formal check, and inspects the recorded findings. DeclarationRun owns the store, the recorder
 * and a controller that is built on first use. Values therefore have to be set before the first
 * checkRules(), and each test step uses a fresh run. The tests cover the empty main form rule and
 * the choice of rules by regelart.
 */
#include "grundsteuerwert/Meta_nubo_grundsteuerwert_2.h"
#include "grundsteuerwert/R_nubo_grundsteuerwert_2.h"

#include "rules/meta/MetaDataValidierungIntern.h"
#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace NUBO_TU {

namespace {

namespace gw = nubo_grundsteuerwert_2;
namespace qr = quarinrules_54_0;
using qr::ruleapi::RecordingErgebnis;

// A run of the declaration's rule object over values put into the data store by hand.
class DeclarationRun {
public:
    // Members are initialised in declaration order, so meta has to stay declared before store and
    // rules, which both use it.
    DeclarationRun()
        : meta(static_cast<gw::Meta_nubo_grundsteuerwert_2*>(gw::getMetaInstance())),
          store(&meta->model().getValidierung(), nullptr, nullptr),
          rules(meta) {}

    void set(const std::string& field, std::vector<int> indices, const std::string& value) {
        store.setValue(qr::RtInternalIdentifier(field, std::move(indices), -2), value, value);
    }

    qr::MainValidatorController& controller() {
        if (!controller_) {
            // The identifier tables are built once from what the store holds now; a value set
            // later would not be in them.
            store.setDaten(&daten);
            store.buildIdentifierTables();
            controller_ = std::make_unique<qr::MainValidatorController>(
                ergebnis, store, validationLogger, options, meta->model().getValidierung(), nullptr);
        }
        return *controller_;
    }

    void checkRules(int regelart) {
        // Written before controller() is called, so a controller built here already gets options
        // with the right rule kind.
        options.regelart = regelart;
        rules.checkRules(controller(), options);
    }

    gw::Meta_nubo_grundsteuerwert_2* meta;
    qr::RtDataStore store;
    gw::R_nubo_grundsteuerwert_2 rules;
    qr::ValidationOptions options;
    qr::ruleapi::RecordingLogger logger;
    qr::ValidationLogger validationLogger{&logger};
    RecordingErgebnis ergebnis;
    qr::ruleapi::TestDaten daten;

private:
    // Declared last and so destroyed first, while the store, recorder and logger it was
    // constructed with still exist.
    std::unique_ptr<qr::MainValidatorController> controller_;
};

TEST(GrundsteuerwertRules, GW1_001ReportsAnEmptyMainForm) {
    for (int regelart : {0, 3}) {
        DeclarationRun run;
        // The only value belongs to the annex GW2, so the declaration has data but its main form
        // has none.
        run.set("E7403010", {1, 1, 1, 1}, "100");
        run.checkRules(regelart);
        std::vector<qr::ruleapi::Finding> gw1_001;
        for (const auto& f : run.ergebnis.findings)
            if (f.ruleId == "GW1_001")
                gw1_001.push_back(f);
        // Other rules may report as well, hence the filter. ASSERT stops the test before
        // gw1_001[0] would read an empty vector.
        ASSERT_EQ(gw1_001.size(), 1u) << regelart;
        const auto& finding = gw1_001[0];
        EXPECT_EQ(finding.kind, "Fehler");
        EXPECT_EQ(finding.rulePath, "/GW1/GW1_001");
        EXPECT_EQ(finding.ruleId, "GW1_001");
        EXPECT_EQ(finding.path, "/GW1/Ang_Feststellung/E7401311");
        EXPECT_EQ(finding.indices, (std::vector<int>{1, 1, 1}));
        EXPECT_EQ(finding.text, "Auf dem Vordruck Hauptvordruck wurden keine Angaben getätigt.");
    }
}

TEST(GrundsteuerwertRules, GW1_001IsSilentWithAnyMainFormValue) {
    DeclarationRun run;
    run.set("E7401124", {1, 1, 1}, "Hauptstraße");
    run.checkRules(0);
    for (const auto& f : run.ergebnis.findings)
        EXPECT_NE(f.ruleId, "GW1_001");
}

TEST(GrundsteuerwertRules, RuleKindSwitch) {
    // Not even the empty main form is reported here, although kinds 0 and 3 report it.
    for (int regelart : {1, 2}) {
        DeclarationRun run;
        run.checkRules(regelart);
        EXPECT_TRUE(run.ergebnis.findings.empty()) << regelart;
    }
    // Other kinds throw before anything is recorded; ADD_FAILURE catches the case that checkRules
    // returns normally.
    for (int regelart : {4, 7, -1}) {
        DeclarationRun run;
        try {
            run.checkRules(regelart);
            ADD_FAILURE() << regelart;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.");
        }
        EXPECT_TRUE(run.ergebnis.findings.empty());
    }
}

}  // namespace

}  // namespace NUBO_TU
