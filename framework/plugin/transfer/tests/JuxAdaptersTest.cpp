/*
 * Checks the adapters that carry rule findings into a host result list and rule log lines into the
 * logger. The fixture supplies options, a data block, form metadata and the result list; a test
 * prepares these, builds an adapter over them, adds findings and reads the stored entries back.
 * The list keeps growing across adapters within one test, while the adapter's own counts start at
 * zero. The last two tests do without the fixture and compare recorded log lines, including those
 * of a scope left by an exception.
 */
#include "plugin/datablocks/JUXErklDaten.h"
#include "plugin/transfer/JuxAdapters.h"
#include "standin/CommandLineSettings.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInResultList.h"
#include "standin/StandInTransfer.h"
#include "testsupport/PluginTestSupport.h"

#include <gtest/gtest.h>
#include <limits>

namespace nubo::jux2 {
namespace NUBO_TU {
namespace {

using test::FakeContainer;
using test::FakeFeld;
using test::FakeMeta;
using test::OtherIdentifier;

// GoogleTest builds a new fixture for each test, so entries do not leak between tests. Block,
// metadata and results are passed by pointer and have to outlive the adapters built over them.
struct AdapterFixture : ::testing::Test {
    nubo::standin::StandInTransferOptions options;
    nubo::standin::StandInResultList results;
    JUXEErklDaten block;
    FakeMeta meta;

    AdapterFixture() { block.setNutzdatenTicket("T-1"); }
};

TEST_F(AdapterFixture, HandsErrorsAndHintsOverAndDropsInfos) {
    JuxErgebnisAdapter adapter(options, &block, &meta, &results);
    adapter.addInfo("/GW1/R", "R0", JUXIdentifier("/GW1/E1", {1, 1}), "info");
    // Checked before the hint and the error are added, as only then do two empty lists prove that
    // the info was dropped.
    EXPECT_EQ(results.errors.size() + results.hints.size(), 0u);
    adapter.addHinweis("/GW1/R1", "R1", JUXIdentifier("/GW1/E1", {1, 2}), "hint");
    adapter.addFehler("/GW1/R2", "R2", JUXIdentifier("/GW1/E2", {1, 3}), "error");
    // The two counters are separate: one error and one hint give 1 and 1, not 2.
    EXPECT_EQ(adapter.getAnzahl(), 1);
    EXPECT_EQ(adapter.getHintCount(), 1);
    ASSERT_EQ(results.errors.size(), 1u);
    ASSERT_EQ(results.hints.size(), 1u);
    const auto& e = results.errors[0];
    EXPECT_EQ(e.getTicket(), "T-1");
    EXPECT_EQ(e.getFeld(), "E2");  // not Z94DV: the last path segment
    // The identifier's indices are {1, 3}: the last one gives "3", the first one "1".
    EXPECT_EQ(e.getLetzterIndex(), "3");
    EXPECT_EQ(e.getErsterIndex(), "1");
    EXPECT_FALSE(e.isUsbSet());
    // The block is a JUXEErklDaten without a number for this identifier, so the field is set but
    // empty. With a plain JUXDaten it stays unset, as a later test shows.
    EXPECT_TRUE(e.isPrivateKennnummerSet());
    EXPECT_EQ(e.getPrivateKennnummer(), "");
    EXPECT_FALSE(e.isVordruckZeilennummerSet());
    EXPECT_EQ(e.getRegelName(), "/GW1/R2");
    EXPECT_EQ(e.getRegelId(), "R2");
    EXPECT_EQ(e.getNachricht(), "error");
    // Pins the order in which the fields are set, not just their values. 16 is absent because
    // there is no form line number; the test with one expects it between 19 and 17.
    EXPECT_EQ(e.setterOrder(), (std::vector<int>{12, 13, 14, 15, 19, 17, 20, 21, 22}));
    EXPECT_EQ(results.hints[0].getNachricht(), "hint");
}

TEST_F(AdapterFixture, TestIdNummerIsDroppedOnlyInTestCases) {
    {
        // With testfall still false the error gets through. Its entry stays in the shared list,
        // which is why the second half still expects exactly one error.
        JuxErgebnisAdapter adapter(options, &block, &meta, &results);
        adapter.addFehler("formalePruefung", "testIDNummer", JUXIdentifier("/A/B", {1, 1}), "x");
        EXPECT_EQ(adapter.getAnzahl(), 1);
    }
    options.testfall = true;
    JuxErgebnisAdapter adapter(options, &block, &meta, &results);
    adapter.addFehler("formalePruefung", "testIDNummer", JUXIdentifier("/A/B", {1, 1}), "x");
    // A hint with the same rule id is not dropped, only the error is.
    adapter.addHinweis("r", "testIDNummer", JUXIdentifier("/A/B", {1, 1}), "h");
    EXPECT_EQ(adapter.getAnzahl(), 0);
    EXPECT_EQ(results.errors.size(), 1u);
    EXPECT_EQ(results.hints.size(), 1u);
}

TEST_F(AdapterFixture, TellsWhichFindingsReachTheHost) {
    // Kind 0 follows the error rule and kind 1 the hint rule; 2 and 7 cover kinds that do not
    // reach the host at all.
    struct Case {
        bool testfall;
        int kind;
        const char* ruleId;
        bool reaches;
    };
    for (const Case& c : {Case{false, 0, "testIDNummer", true}, Case{true, 0, "testIDNummer", false},
                          Case{true, 0, "R2", true}, Case{true, 1, "testIDNummer", true},
                          Case{false, 2, "R0", false}, Case{false, 7, "R0", false}}) {
        options.testfall = c.testfall;
        const JuxErgebnisAdapter adapter(options, &block, &meta, &results);
        EXPECT_EQ(adapter.reaches(c.kind, c.ruleId), c.reaches) << c.testfall << c.kind << c.ruleId;
    }
}

TEST_F(AdapterFixture, IndexUsbAndLocationForms) {
    struct Case {
        OtherIdentifier id;
        bool z94dv;
        std::string feld, erster, letzter;
        bool usbSet;
        std::string usb;
    };
    // The rows show the boundary values. A negative first index is reported as "0", so {-5, 2}
    // gives "0" and "2". A third argument of exactly -2 leaves the Usb field unset, while the
    // smallest int32 sets it to "-2" and 0 sets it to "0". With Z94DV the field is the whole path
    // with one index per segment, so {1, 2, 3} becomes /GW1[1]/Lage[2]/E1[3]; without it, just the
    // last segment.
    const std::vector<Case> cases = {
        {{"/GW1/E1", {-5, 2}, -2}, false, "E1", "0", "2", false, ""},
        {{"/GW1/E1", {3, 2}, 7}, false, "E1", "3", "2", true, "7"},
        {{"/GW1/E1", {1, 1}, std::numeric_limits<int32_t>::min()}, false, "E1", "1", "1", true, "-2"},
        {{"/GW1/Lage/E1", {1, 2, 3}, -2}, true, "/GW1[1]/Lage[2]/E1[3]", "1", "3", false, ""},
        {{"/GW1/E1", {-5, 4}, 0}, true, "/GW1[0]/E1[4]", "0", "4", true, "0"},
    };
    for (const Case& c : cases) {
        // A new list and new metadata per row, so that errors[0] belongs to this row and Z94DV
        // does not carry over.
        nubo::standin::StandInResultList list;
        FakeMeta m;
        m.values["Z94DV"] = c.z94dv;
        JuxErgebnisAdapter adapter(options, &block, &m, &list);
        adapter.addFehler("r", "id", c.id, "m");
        ASSERT_EQ(list.errors.size(), 1u);
        const auto& e = list.errors[0];
        EXPECT_EQ(e.getFeld(), c.feld);
        EXPECT_EQ(e.getErsterIndex(), c.erster);
        EXPECT_EQ(e.getLetzterIndex(), c.letzter);
        EXPECT_EQ(e.isUsbSet(), c.usbSet);
        EXPECT_EQ(e.getUsb(), c.usb);
    }
}

TEST_F(AdapterFixture, FormLineNumberAndPrivateKennnummer) {
    FakeFeld mit("E1", "/GW1/E1");
    mit.values["VordruckZeilennummer"] = std::string("12");
    FakeFeld null("E2", "/GW1/E2");
    // A line number of "0" counts as none: the second error must leave the field unset, while "12"
    // is passed on as it is.
    null.values["VordruckZeilennummer"] = std::string("0");
    meta.felder["/GW1/E1"] = &mit;
    meta.felder["/GW1/E2"] = &null;
    block.addPrivateKennnummer(JUXIdentifier("/GW1/E1", {1, 1}), "PK");
    JuxErgebnisAdapter adapter(options, &block, &meta, &results);
    adapter.addFehler("r", "a", JUXIdentifier("/GW1/E1", {1, 1}), "m");
    adapter.addFehler("r", "b", JUXIdentifier("/GW1/E2", {1, 1}), "m");
    ASSERT_EQ(results.errors.size(), 2u);
    EXPECT_EQ(results.errors[0].getVordruckZeilennummer(), "12");
    EXPECT_EQ(results.errors[0].getPrivateKennnummer(), "PK");
    EXPECT_EQ(results.errors[0].setterOrder(), (std::vector<int>{12, 13, 14, 15, 19, 16, 17, 20, 21, 22}));
    EXPECT_FALSE(results.errors[1].isVordruckZeilennummerSet());

    // The adapter is new but the list is shared, so this finding lands at index 2, behind the two
    // from above.
    JUXDaten plain("");
    plain.setNutzdatenTicket("P");
    JuxErgebnisAdapter plainAdapter(options, &plain, &meta, &results);
    plainAdapter.addFehler("r", "c", JUXIdentifier("/GW1/E1", {1, 1}), "m");
    EXPECT_FALSE(results.errors[2].isPrivateKennnummerSet());
    EXPECT_EQ(results.errors[2].getTicket(), "P");
}

TEST_F(AdapterFixture, TextListFromKeyFieldsOfTheGroups) {
    // /GW2/Flur[k]/Teil[m]/E9: key fields of Flur and Teil, and a top container with an SValue key.
    FakeFeld flurNr("FlurNr", "/GW2/Flur/FlurNr");
    FakeFeld teilNr("TeilNr", "/GW2/Flur/Teil/TeilNr");
    // This key field has no value in the block and no SValue, so it must be missing from the
    // expected list rather than appear with an empty text.
    FakeFeld ohneWert("Leer", "/GW2/Flur/Leer");
    FakeFeld sValue("Art", "/GW2/Flur/Art");
    // The text comes from the metadata, so "S-Art" is expected without any value in the block.
    sValue.values["SValue"] = std::string("S-Art");
    FakeContainer gw2("GW2"), flur("Flur"), teil("Teil");
    flur.indexFelder = {&flurNr, &ohneWert, &sValue};
    teil.indexFelder = {&teilNr};
    flur.children = {&teil};
    // Called after the children are assigned, from the inner container outwards, and publish()
    // follows once the top container is in place.
    flur.setChildren();
    gw2.children = {&flur};
    gw2.setChildren();
    meta.top = {&gw2};
    meta.publish();
    // Key values are found through the leading indices they share with the finding. The finding
    // below sits at {1, 2, 3, 1}: FlurNr at {1, 2, 1} belongs to the same Flur[2], TeilNr at {1,
    // 2, 3, 1} to the same Teil[3], which yields "F2" and "T3", outer group first.
    block.addWert(JUXIdentifier("/GW2/Flur/FlurNr", {1, 2, 1}), "F2");
    block.addWert(JUXIdentifier("/GW2/Flur/Teil/TeilNr", {1, 2, 3, 1}), "T3");

    JuxErgebnisAdapter adapter(options, &block, &meta, &results);
    adapter.addFehler("r", "id", JUXIdentifier("/GW2/Flur/Teil/E9", {1, 2, 3, 1}), "m");
    // GW2 itself has no key fields, and the path of the third finding has no group at all; both
    // must give an empty list.
    adapter.addFehler("r", "id", JUXIdentifier("/GW2/E8", {1, 1}), "m");
    adapter.addFehler("r", "id", JUXIdentifier("E7", {1}), "m");
    ASSERT_EQ(results.errors.size(), 3u);
    const nubo::plugin2::iface::TextList expected = {{"FlurNr", "F2"}, {"Art", "S-Art"}, {"TeilNr", "T3"}};
    EXPECT_EQ(results.errors[0].getTextList(), expected);
    EXPECT_TRUE(results.errors[1].getTextList().empty());
    EXPECT_TRUE(results.errors[2].getTextList().empty());
}

TEST(JuxLoggerAdapter, LevelsPrefixAndDebugSetting) {
    test::LoggerScope scope(0);
    nubo::standin::CommandLineSettings settings;
    nubo::standin::StandInHostContext context(&settings);
    JuxLoggerAdapter adapter(&context);
    adapter.debug("d");
    adapter.info("i");
    adapter.trace("t");
    adapter.warn("w");
    adapter.error("e");
    adapter.fatal("f");
    // Six methods fall on four levels: debug and info share 1, error and fatal share 4. Two blanks
    // follow the prefix.
    const std::vector<std::pair<int, std::string>> expected = {{1, "JUX  d"}, {1, "JUX  i"}, {0, "JUX  t"},
                                                               {3, "JUX  w"}, {4, "JUX  e"}, {4, "JUX  f"}};
    EXPECT_EQ(scope.logger.lines, expected);
    EXPECT_TRUE(adapter.isInfoEnabled() && adapter.isWarnEnabled() && adapter.isErrorEnabled() &&
                adapter.isFatalEnabled());
    EXPECT_FALSE(adapter.isDebugEnabled());
    // The setting is changed after the adapter was built and still takes effect, so the adapter
    // must not keep a copy from its construction. A value other than a valid "true", here
    // "kaputt", counts as off, and so do missing settings.
    settings.set(ruleLoggingSettingKey(), "true");
    EXPECT_TRUE(adapter.isDebugEnabled());
    EXPECT_TRUE(adapter.isTraceEnabled());
    settings.set(ruleLoggingSettingKey(), "kaputt");
    EXPECT_FALSE(adapter.isDebugEnabled());

    nubo::standin::StandInHostContext withoutSettings(nullptr);
    EXPECT_FALSE(JuxLoggerAdapter(&withoutSettings).isDebugEnabled());
}

// The closing line has to come from the destructor, since the exception leaves the scope before
// any later statement could run.
TEST(LogScope, WritesOpeningAndClosingLinesAlsoOnException) {
    test::LoggerScope scope(0);
    try {
        LogScope s(2, "Reader");
        throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    const std::vector<std::pair<int, std::string>> expected = {{2, "{{ >>Reader<<"}, {2, "}} >>Reader<<"}};
    EXPECT_EQ(scope.logger.lines, expected);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::jux2
