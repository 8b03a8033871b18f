/*
 * Checks the in-memory value store, the display settings lookup and the result collector by
 * calling them directly, with hand-written inputs and exact expected texts. Each test builds its
 * own objects, so no state passes from one test to another. The store is filled first, then read
 * by key or through an iterator that the test has to own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "rules/payload/DatenImpl.h"
#include "rules/payload/ErgebnisFacade.h"
#include "rules/payload/LoggerImpl.h"
#include "rules/runtime/DarstellungsInformation.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

TEST(DatenImpl, IndexPathTexts) {
    struct Case {
        std::string path;
        std::vector<int> indices;
        int lfd;
        std::string expected;
    };
    // Indices fill the path segments from the front, but the last index belongs to the last
    // segment, so a shortfall leaves gaps before it: {1, 3} on three segments gives GW1[1],
    // Lage[], Str[3]. A leading slash adds an empty first segment that uses an index too, hence
    // "/[4]/[1]/GW1[]/Str[1]". A number of -2 prints as empty brackets.
    const std::vector<Case> cases = {
        {"GW1/Lage/Str", {1, 2, 3}, 4, "/[4]/GW1[1]/Lage[2]/Str[3]"},
        {"GW1/Lage/Str", {1, 2, 3}, -2, "/[]/GW1[1]/Lage[2]/Str[3]"},
        {"GW1/Lage/Str", {1, 3}, 4, "/[4]/GW1[1]/Lage[]/Str[3]"},
        {"/GW1/Str", {1, 1}, 4, "/[4]/[1]/GW1[]/Str[1]"},
        {"Str", {5}, 4, "/[4]/Str[5]"},
        {"/GW1/Str", {}, -2, "/[]/[]/GW1[]/Str[]"},
    };
    DatenImpl daten;
    for (const Case& c : cases) {
        EXPECT_EQ(daten.getIndexPfad(RtExternalIdentifier(c.path, c.indices, c.lfd)), c.expected) << c.path;
    }
}

TEST(DatenImpl, KeepsFirstValueAndIteratesInKeyOrder) {
    DatenImpl daten;
    daten.addWert(RtExternalIdentifier("/b", {1}, -2), "b");
    daten.addWert(RtExternalIdentifier("/a", {1, 2, 1}, -2), "long");
    daten.addWert(RtExternalIdentifier("/a", {1, 2}, -2), "short");
    daten.addWert(RtExternalIdentifier("/a", {1, 2}, -2), "second");
    daten.addWert(RtExternalIdentifier("/B", {1}, -2), "upper");
    // The later "second" under the same key must not replace "short". The running number is part
    // of the key, so asking with 1 instead of -2 finds nothing and gives an empty text.
    EXPECT_EQ(daten.getWert(RtExternalIdentifier("/a", {1, 2}, -2)), "short");
    EXPECT_EQ(daten.getWert(RtExternalIdentifier("/a", {1, 2}, 1)), "");
    std::vector<std::string> order;
    std::unique_ptr<IDatenIterator> it(daten.iterator());
    for (; it->isValid(); it->next()) {
        order.push_back(it->getWert());
    }
    // Paths compare by character code, so "/B" comes before "/a", and for equal paths {1, 2} comes
    // before its extension {1, 2, 1}.
    EXPECT_EQ(order, (std::vector<std::string>{"upper", "short", "long", "b"}));
    DatenImpl empty;
    std::unique_ptr<IDatenIterator> none(empty.iterator());
    EXPECT_FALSE(none->isValid());
}

TEST(DarstellungsInformation, LookupsAndErrors) {
    DarstellungsInformation info;
    EXPECT_EQ(info.getWert("WertWahr"), "null");
    info.set("WertWahr", "J");
    EXPECT_EQ(info.getWert("WertWahr"), "J");
    // A qualified lookup does not fall back to the unqualified entry. An empty qualifier, as in
    // the setWert call below, addresses the same entry as set without one.
    EXPECT_EQ(info.getWert("WertWahr", "x"), "null");
    info.setWert("WertWahr", "", "Y");
    EXPECT_EQ(info.getWert("WertWahr"), "Y");
    try {
        info.set("", "v");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(
            e.what(),
            "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = 'v')");
    }
    DarstellungsInformation copy(info);
    copy.set("WertWahr", "Z");
    EXPECT_EQ(info.getWert("WertWahr"), "Y");
}

TEST(ErgebnisFacade, CountsEveryKind) {
    ErgebnisFacade result;
    RtExternalIdentifier id("/GW1/E1", {1, 1}, -2);
    result.addFehler("r", "id1", id, "t1");
    result.addHinweis("r", "id2", id, "t2");
    result.addInfo("r", "id3", id, "t3");
    EXPECT_EQ(result.getAnzahl(), 3);
    EXPECT_EQ(result.getAnzahl("x"), 3);
    auto entries = result.getEintraege();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].kind, 0);
    EXPECT_EQ(entries[1].kind, 1);
    EXPECT_EQ(entries[2].kind, 2);
    // ruleId holds the second argument of the add call, not the first one, "r".
    EXPECT_EQ(entries[1].ruleId, "id2");
    EXPECT_EQ(entries[2].text, "t3");
    LoggerImpl silent;
    EXPECT_FALSE(silent.isDebugEnabled() || silent.isInfoEnabled() || silent.isTraceEnabled() ||
                 silent.isWarnEnabled() || silent.isErrorEnabled() || silent.isFatalEnabled());
}

}  // namespace NUBO_TU
