/*
 * Tests the data blocks, the reference data, the id generator and the block list through their
 * public interfaces. Most tests store texts under identifiers made of path, indices and Usb, then
 * read them back by lookup, through an iterator or from a copy. OtherIdentifier stands for a
 * second identifier class and shows that contents, not the class, decide a match. Log output is
 * caught by a LoggerScope whose argument is the lowest level let through.
 */
#include "plugin/datablocks/JUXErklDaten.h"
#include "plugin/datablocks/JUXNutzdatenListe.h"
#include "testsupport/PluginTestSupport.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace nubo::jux2 {
namespace NUBO_TU {
namespace {

using test::OtherIdentifier;

TEST(JUXDaten, AddInsertAndLookUp) {
    JUXDaten block("");
    const JUXIdentifier id("/Vorsatz/StNr", {1, 1});
    block.addWert(id, "1");
    // addWert replaces a stored value, while insertWert below keeps the old one and returns false.
    block.addWert(id, "2");
    EXPECT_EQ(block.getWert(id), "2");
    EXPECT_TRUE(block.insertWert(JUXIdentifier("/A", {1}), "x"));
    EXPECT_FALSE(block.insertWert(JUXIdentifier("/A", {1}), "y"));
    EXPECT_EQ(block.getWert(JUXIdentifier("/A", {1})), "x");
    // Usb is part of the key: the value was stored with Usb -2, so the same path and indices with
    // Usb 3 name another field.
    EXPECT_EQ(block.getWert(JUXIdentifier("/Vorsatz/StNr", {1, 1}, 3)), "");
    EXPECT_FALSE(block.hasWert(JUXIdentifier("/Vorsatz/StNr", {1, 1}, 3)));
    EXPECT_TRUE(block.hasWert(id));
    EXPECT_EQ(block.getWert(static_cast<const quarinrules_54_0::IIdentifier*>(nullptr)), "");

    block.addWert(OtherIdentifier("/R", {2}, 4), "rule");
    EXPECT_EQ(block.getWert(JUXIdentifier("/R", {2}, 4)), "rule");
    // The index list may not be empty. Storing and reading both throw for such an identifier; the
    // read does not just answer with an empty text.
    EXPECT_THROW(block.addWert(OtherIdentifier("/E", {}, -2), "v"), std::invalid_argument);
    EXPECT_THROW(block.getWert(OtherIdentifier("/E", {}, -2)), std::invalid_argument);
    // The three are /Vorsatz/StNr, /A and /R; the replacement, the refused insert and the failed
    // store added nothing.
    EXPECT_EQ(block.getWerte().size(), 3u);
}

// Lookups first search the sorted values; values arriving out of order and many lookups bring the hash table.
TEST(JUXDaten, LookUpBeforeAndAfterValuesStopAscending) {
    JUXDaten block("");
    // Path and Usb stay the same and the last index grows, so these 300 values arrive in ascending
    // order.
    for (int i = 1; i <= 300; ++i) {
        std::string value = "v";
        value += std::to_string(i);
        block.addWert(JUXIdentifier("/G/F", {1, i}), value);
    }
    // Equal to the last identifier stored, which makes it a replacement at the very end.
    block.addWert(JUXIdentifier("/G/F", {1, 300}), "last");
    // "/G/E" sorts before "/G/F", so this is the first value that arrives out of order.
    block.addWert(JUXIdentifier("/G/E", {1, 1}, 2), "e");
    EXPECT_EQ(block.getWert(JUXIdentifier("/G/F", {1, 7})), "v7");
    EXPECT_EQ(block.getWert(JUXIdentifier("/G/F", {1, 300})), "last");
    EXPECT_EQ(block.getWert(JUXIdentifier("/G/E", {1, 1}, 2)), "e");
    // Stored with Usb 2 only, so the lookup without a Usb has to miss; the next one asks for an
    // index just past the last.
    EXPECT_FALSE(block.hasWert(JUXIdentifier("/G/E", {1, 1})));
    EXPECT_FALSE(block.hasWert(JUXIdentifier("/G/F", {1, 301})));

    // Stored again out of order: replaced, not added.
    block.addWert(JUXIdentifier("/G/F", {1, 5}), "neu");
    EXPECT_FALSE(block.insertWert(JUXIdentifier("/G/F", {1, 6}), "nicht"));
    // Index 0 was not there yet and sorts before all other "/G/F" values.
    EXPECT_TRUE(block.insertWert(JUXIdentifier("/G/F", {1, 0}), "null"));
    EXPECT_EQ(block.getWert(JUXIdentifier("/G/F", {1, 5})), "neu");
    EXPECT_EQ(block.getWert(JUXIdentifier("/G/F", {1, 6})), "v6");
    // 300 values from the loop, one for "/G/E" and one for index 0; the replacements do not count.
    EXPECT_EQ(block.getWerte().size(), 302u);

    JUXDaten other("");
    for (int i = 1; i <= 10; ++i)
        other.addWert(JUXIdentifier("/A", {i}), std::to_string(i));
    // 400 lookups with no store in between, the other way to reach the hash table.
    for (int round = 0; round < 40; ++round)
        for (int i = 1; i <= 10; ++i)
            ASSERT_EQ(other.getWert(JUXIdentifier("/A", {i})), std::to_string(i));
    // Whatever the lookups built must follow both a replaced value and a new one stored
    // afterwards.
    other.addWert(JUXIdentifier("/A", {3}), "drei");
    other.addWert(JUXIdentifier("/A", {11}), "11");
    EXPECT_EQ(other.getWert(JUXIdentifier("/A", {3})), "drei");
    EXPECT_EQ(other.getWert(JUXIdentifier("/A", {11})), "11");
    JUXDaten copy(other);
    EXPECT_EQ(copy.getWert(JUXIdentifier("/A", {11})), "11");
    EXPECT_EQ(copy.getWerte().size(), 11u);
}

// Values go to chunks of the text pool: empty ones, long ones and ones filling a chunk keep their texts.
TEST(JUXDaten, ValuesAcrossPoolChunks) {
    JUXDaten block("");
    block.addWert(JUXIdentifier("/A", {1}), "");
    const std::string big(70000, 'b');
    std::vector<std::string> expected{""};
    for (int i = 2; i <= 40; ++i) {
        // The texts other than the big one have 5002 to 5040 characters, and each differs from its
        // neighbours in length and letter. A text read from the wrong place would therefore not
        // compare equal.
        const std::string value =
            i == 20 ? big : std::string(static_cast<std::size_t>(5000 + i), static_cast<char>('a' + i % 26));
        block.addWert(JUXIdentifier("/A", {i}), value);
        expected.push_back(value);
    }
    block.addWert(JUXIdentifier("/A", {41}), "");
    expected.push_back("");
    // A long text gives way to a short one, and below an empty text to a longer one; the
    // neighbouring values must not change. The value with index 20 sits at expected[19].
    block.addWert(JUXIdentifier("/A", {20}), "kurz");
    expected[19] = "kurz";
    block.addWert(JUXIdentifier("/A", {1}), "nicht mehr leer");
    expected[0] = "nicht mehr leer";
    std::vector<std::string> values;
    std::unique_ptr<quarinrules_54_0::IDatenIterator> it(block.iterator());
    for (; it->isValid(); it->next())
        values.push_back(it->getWert());
    // Path and Usb are the same throughout, so the iterator yields the values by index and the
    // list can be compared directly.
    EXPECT_EQ(values, expected);
    JUXDaten copy(block);
    // Storing in the copy must not reach the original, which the last line checks.
    copy.addWert(JUXIdentifier("/A", {42}), big);
    EXPECT_EQ(copy.getWert(JUXIdentifier("/A", {42})), big);
    EXPECT_EQ(copy.getWert(JUXIdentifier("/A", {39})), expected[38]);
    EXPECT_EQ(block.getWert(JUXIdentifier("/A", {42})), "");
}

// The chunked array: elements across chunk borders keep their values and addresses; a copy is deep.
TEST(ChunkedArray, GrowsAcrossChunksAndKeepsAddresses) {
    detail::ChunkedArray<std::string, 2> array;  // chunks of four
    EXPECT_TRUE(array.empty());
    std::vector<const std::string*> places;
    // The sizes lie on both sides of the chunk borders at 4 and 8.
    for (const int n : {1, 3, 4, 5, 8, 9}) {
        while (array.size() < static_cast<std::size_t>(n)) {
            array.emplace_back() = "e" + std::to_string(array.size());
            places.push_back(&array.back());
        }
        ASSERT_EQ(array.size(), static_cast<std::size_t>(n));
        for (std::size_t i = 0; i < array.size(); ++i) {
            EXPECT_EQ(array[i], "e" + std::to_string(i));
            // Growing may not move older elements, so pointers to them stay usable.
            EXPECT_EQ(&array[i], places[i]);
        }
    }
    // This adds the tenth element, which the size check on the copy counts.
    EXPECT_TRUE(array.emplace_back().empty());  // a fresh element
    detail::ChunkedArray<std::string, 2> copy(array);
    copy[0] = "changed";
    EXPECT_EQ(array[0], "e0");
    ASSERT_EQ(copy.size(), 10u);
    EXPECT_EQ(copy[8], "e8");
    const detail::ChunkedArray<std::string, 2>& same = copy;
    copy = same;  // assigned to itself
    EXPECT_EQ(copy[8], "e8");
    copy = detail::ChunkedArray<std::string, 2>();
    EXPECT_TRUE(copy.empty());
}

// Paths are found by the one that followed the previous path last time: groups whose members arrive in the
// same order, in another order, with a member left out or a new one added keep every value in its place.
TEST(JUXDaten, PathsArrivingInChangingOrder) {
    const std::vector<std::vector<std::string>> rows{
        {"/G/A", "/G/B", "/G/C"},        {"/G/A", "/G/B", "/G/C"},         {"/G/A", "/G/C"},
        {"/G/C", "/G/A", "/G/B"},        {"/G/A", "/G/D", "/G/B", "/G/C"}, {"/G/B"},
        {"/G/A", "/G/B", "/G/C", "/G/D"}};
    JUXDaten block("");
    // Sorts by path and then by row. Identifiers sort the same way here, because the first index
    // is 1 and the Usb is -2 for all of them, so this map also gives the expected walking order.
    std::map<std::pair<std::string, int>, std::string> expected;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        for (const std::string& path : rows[r]) {
            // substr(3) cuts off "/G/": "/G/C" in the fourth row is stored as "C4" with the
            // indices (1, 4).
            const std::string value = path.substr(3) + std::to_string(row);
            block.addWert(JUXIdentifier(path, {1, row}), value);
            expected[{path, row}] = value;
        }
    }
    block.addWert(JUXIdentifier("/G/B", {1, 2}), "again");  // the same path twice in a row, out of order
    expected[{"/G/B", 2}] = "again";
    std::vector<std::string> walked;
    std::unique_ptr<quarinrules_54_0::IDatenIterator> it(block.iterator());
    // Each step gives a text such as "/G/A1=A1": path, second index and value, so a value under
    // the wrong identifier shows up.
    for (; it->isValid(); it->next())
        walked.push_back(it->getIdentifier().getPfadName() +
                         std::to_string(it->getIdentifier().getIndizes()[1]) + "=" + it->getWert());
    std::vector<std::string> want;
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(block.getWert(JUXIdentifier(key.first, {1, key.second})), value) << key.first << key.second;
        want.push_back(key.first + std::to_string(key.second) + "=" + value);
    }
    EXPECT_EQ(walked, want);
    // "/G/D" first occurs in the fifth row, so nothing may be found for row 1.
    EXPECT_FALSE(block.hasWert(JUXIdentifier("/G/D", {1, 1})));
}

TEST(JUXDaten, IndexPathWithLocation) {
    const JUXIdentifier id("/Vorsatz/StNr", {1, 1});
    // The text given to the constructor is put in front of the indexed path as it is. A null
    // identifier gives an empty text even when there is such a prefix.
    EXPECT_EQ(JUXDaten("").getIndexPfad(id), "/Vorsatz[1]/StNr[1]");
    EXPECT_EQ(JUXDaten("/Nutzdaten[1]").getIndexPfad(id), "/Nutzdaten[1]/Vorsatz[1]/StNr[1]");
    EXPECT_EQ(JUXDaten("/N").getIndexPfad(static_cast<const quarinrules_54_0::IIdentifier*>(nullptr)), "");
}

TEST(JUXDaten, IteratorsVisitInIdentifierOrder) {
    JUXDaten empty("");
    EXPECT_FALSE(std::unique_ptr<quarinrules_54_0::IDatenIterator>(empty.iterator())->isValid());
    EXPECT_FALSE(
        std::unique_ptr<nubo::plugin2::iface::IPrintDatenIterator>(empty.createPrintIterator())->isValid());

    JUXDaten block("");
    block.addWert(JUXIdentifier("/B", {1}), "b");
    block.addWert(JUXIdentifier("/A", {2}), "a2");
    block.addWert(JUXIdentifier("/A", {1}, 5), "a1u5");
    block.addWert(JUXIdentifier("/A", {1}), "a1");
    // Usb is compared before the indices: "a1u5" has index 1 but Usb 5, so it follows "a2", whose
    // index is 2 and whose Usb is -2.
    const std::vector<std::string> expected = {"a1", "a2", "a1u5", "b"};
    std::vector<std::string> rule, print;
    std::unique_ptr<quarinrules_54_0::IDatenIterator> it(block.iterator());
    for (; it->isValid(); it->next())
        rule.push_back(it->getWert());
    std::unique_ptr<nubo::plugin2::iface::IPrintDatenIterator> p(block.createPrintIterator());
    EXPECT_EQ(p->getIdentifier().getIndexLieferung(), "DEFAULT");
    for (; p->isValid(); p->next())
        print.push_back(p->getWert());
    EXPECT_EQ(rule, expected);
    EXPECT_EQ(print, expected);
}

TEST(JUXDaten, OrderFollowsLaterValuesAndIdentifiersStay) {
    JUXDaten block("");
    block.addWert(JUXIdentifier("/B", {1}), "b");
    block.addWert(JUXIdentifier("/A", {2}), "a2");
    // Made while the block holds two values; it is walked further down, after more have been
    // stored.
    std::unique_ptr<quarinrules_54_0::IDatenIterator> first(block.iterator());
    // This reference is kept across all later stores to show that they do not invalidate it.
    const quarinrules_54_0::IIdentifier& a2 = first->getIdentifier();
    EXPECT_EQ(a2.getPfadName(), "/A");

    // Stored after the order was made (and while an iterator walks it): each lands in its place.
    block.addWert(JUXIdentifier("/A", {1}), "a1");
    block.addWert(JUXIdentifier("/C", {1}), "c");
    block.addWert(JUXIdentifier("/A", {3}, 4), "a3u4");
    block.addWert(JUXIdentifier("/A", {2}), "a2 neu");
    std::vector<std::string> values;
    std::unique_ptr<quarinrules_54_0::IDatenIterator> it(block.iterator());
    for (; it->isValid(); it->next())
        values.push_back(it->getWert());
    EXPECT_EQ(values, (std::vector<std::string>{"a1", "a2 neu", "a3u4", "b", "c"}));
    std::vector<std::string> old;
    for (; first->isValid(); first->next())
        old.push_back(first->getWert());
    // The older iterator visits just the two values present when it was made, but reads their
    // current texts, hence "a2 neu" and not "a2".
    EXPECT_EQ(old, (std::vector<std::string>{"a2 neu", "b"}));

    // An identifier handed out by an iterator stays valid and finds its value in the block and in a copy.
    EXPECT_EQ(a2.getIndizes(), std::vector<int>{2});
    EXPECT_EQ(block.getWert(a2), "a2 neu");
    // Stores under an identifier that an iterator of this same block handed out.
    block.addWert(a2, "a2 kurz");
    EXPECT_EQ(block.getWert(JUXIdentifier("/A", {2})), "a2 kurz");
    JUXDaten copy(block);
    EXPECT_EQ(copy.getWert(a2), "a2 kurz");
    std::unique_ptr<quarinrules_54_0::IDatenIterator> inCopy(copy.iterator());
    // An identifier handed out by the copy must find its value in the original too, so a lookup
    // may not depend on which block it came from.
    const quarinrules_54_0::IIdentifier& copied = inCopy->getIdentifier();
    EXPECT_EQ(block.getWert(copied), "a1");
    EXPECT_EQ(copy.getWert(copied), "a1");
    // The caller owns the clone, and it has to match by its contents just like the identifier it
    // was made from.
    std::unique_ptr<quarinrules_54_0::IIdentifier> clone(copied.clone());
    EXPECT_EQ(block.getWert(*clone), "a1");
}

TEST(JUXDaten, ContainersZusatzDatenAndEquality) {
    JUXDaten block("");
    EXPECT_FALSE(block.hasContainer("Vorsatz"));
    block.addWert(JUXIdentifier("/GW1/Lage/E1", {1, 1, 1}), "x");
    // A container is the first segment of a stored path: "/GW1/Lage/E1" provides "GW1" and nothing
    // else.
    EXPECT_FALSE(block.hasContainer("Vorsatz"));
    EXPECT_TRUE(block.hasContainer("GW1"));
    block.addWert(JUXIdentifier("/Vorsatz/StNr", {1, 1}), "1");
    EXPECT_TRUE(block.hasContainer("Vorsatz"));

    std::map<std::string, std::string> zusatz = {{"k", "v"}};
    // Takes the contents out of the caller's map and leaves that map empty.
    block.setZusatzDaten(zusatz);
    EXPECT_TRUE(zusatz.empty());
    EXPECT_EQ(block.getZusatzDaten().size(), 1u);
    // Handing the block its own map must not lose the entries, although a foreign map is emptied.
    block.setZusatzDaten(const_cast<std::map<std::string, std::string>&>(block.getZusatzDaten()));
    EXPECT_EQ(block.getZusatzDaten().size(), 1u);

    block.setNutzdatenTicket("T1");
    block.addZusatzInfo("info");
    JUXDaten copy(block);
    EXPECT_TRUE(copy == block);
    EXPECT_EQ(copy.getZusatzInfos(), std::vector<std::string>{"info"});
    EXPECT_EQ(copy.getZusatzDaten().size(), 1u);
    copy.addZusatzInfo("more");
    copy.setAnhaengeVersion("3");
    // Additional infos and the attachments' version do not take part in the comparison; the
    // product name and the values below do.
    EXPECT_TRUE(copy == block);
    copy.setProduktName("P");
    EXPECT_FALSE(copy == block);
    JUXDaten other(block);
    other.addWert(JUXIdentifier("/Vorsatz/StNr", {1, 1}), "2");
    EXPECT_FALSE(other == block);
}

TEST(JUXDaten, LogContents) {
    JUXDaten block("");
    block.addWert(JUXIdentifier("/Vorsatz/StNr", {1, 1}), "geheim");
    {
        // With 0 as the lowest level, both the count and the line for the field come through. The
        // stored text "geheim" occurs in neither of them.
        test::LoggerScope scope(0);
        block.logContents();
        ASSERT_EQ(scope.logger.lines.size(), 2u);
        EXPECT_EQ(scope.logger.lines[0],
                  std::make_pair(1, std::string("JUXDaten  Nutzdaten mit 1 Feldern.")));
        EXPECT_EQ(scope.logger.lines[1].second,
                  "JUXDaten  /Vorsatz/StNr (1, 1), Usb: -2, Index Lieferung: DEFAULT");
    }
    {
        // Both lines have level 1, so a lowest level of 2 suppresses them.
        test::LoggerScope scope(2);
        block.logContents();
        EXPECT_TRUE(scope.logger.lines.empty());
    }
    {
        test::LoggerScope scope(0);
        // The derived block writes its own heading at level 2; one more line follows it, even
        // without values.
        JUXEErklDaten erkl;
        erkl.logContents();
        ASSERT_EQ(scope.logger.lines.size(), 2u);
        EXPECT_EQ(
            scope.logger.lines[0],
            std::make_pair(
                2, std::string(
                       "JUXEErklDaten  Nutzdaten eines jXML-Erklaerungssteuerfalls inklusive Vorsatzdaten")));
    }
    block.logContents();  // no logger: nothing happens
}

TEST(JUXDaten, Base64DecodedSize) {
    // The expected size is the number of characters, without padding and line breaks, times 3/4
    // and rounded down. "QUJDRA==" has six such characters, 4.5 and thus 4 bytes; a single "Q"
    // gives 0.
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {"QUJD", 3},     {"QUI=", 2}, {"", 0},     {"QU\r\nJD", 3},
        {"QUJDRA==", 4}, {"====", 0}, {"ab+/", 3}, {"Q", 0}};
    for (const auto& [text, size] : cases)
        EXPECT_EQ(base64DecodedSize(text.data(), text.size()), size) << text;
    // Null data counts as empty, whatever length is passed with it.
    EXPECT_EQ(base64DecodedSize(nullptr, 4), 0u);
}

TEST(JUXMivoDaten, EmptinessAndReferences) {
    JUXMivoDaten mivo;
    EXPECT_TRUE(mivo.isEmpty());
    mivo.setVerifikationsId("V");
    EXPECT_FALSE(mivo.isEmpty());

    JUXMivoDaten refs;
    const JUXIdentifier id("/A/B", {1, 2});
    refs.setReferenzId(id, "R1");
    EXPECT_FALSE(refs.isEmpty());
    // Same contents in another identifier class: the text "R1" is replaced and the count stays at
    // 1.
    refs.setReferenzId(OtherIdentifier("/A/B", {1, 2}, -2), "R2");
    EXPECT_EQ(refs.getReferenzIdCount(), 1u);
    EXPECT_EQ(refs.getReferenzId(id), "R2");
    // Usb 0 is a number of its own and differs from -2, which means none.
    EXPECT_EQ(refs.getReferenzId(JUXIdentifier("/A/B", {1, 2}, 0)), "");
    EXPECT_EQ(refs.getReferenzId(static_cast<const quarinrules_54_0::IIdentifier*>(nullptr)), "");
    EXPECT_THROW(refs.setReferenzId(OtherIdentifier("/A", {}, -2), "x"), std::invalid_argument);

    refs.setMivoId("M");
    refs.clearReferenzIds();
    // The references are gone, but the id "M" alone keeps the object from being empty.
    EXPECT_FALSE(refs.isEmpty());
    EXPECT_EQ(refs.getReferenzIdCount(), 0u);

    JUXMivoDaten self;
    self.setReferenzId(id, "S");
    const JUXMivoDaten& same = self;
    // The references must survive this; a copy that cleared the target first would lose them.
    self = same;  // assigned to itself
    EXPECT_EQ(self.getReferenzId(id), "S");
    JUXMivoDaten assigned;
    assigned = self;
    EXPECT_EQ(assigned.getReferenzId(id), "S");
}

TEST(JUXMivoDaten, IteratorInIdentifierOrder) {
    JUXMivoDaten mivo;
    EXPECT_FALSE(std::unique_ptr<quarinrules_54_0::IMivoDatenIterator>(mivo.createIterator())->isValid());
    mivo.setReferenzId(JUXIdentifier("/B", {1}), "b");
    mivo.setReferenzId(JUXIdentifier("/A", {2}), "a2");
    mivo.setReferenzId(JUXIdentifier("/A", {1}), "a1");
    std::vector<std::string> seen;
    std::unique_ptr<quarinrules_54_0::IMivoDatenIterator> it(mivo.createIterator());
    for (; it->isValid(); it->next())
        seen.push_back(it->getIdentifier().getPfadName() + "=" + it->getReferenzId());
    // The path decides first and then the index, not the order of storing.
    EXPECT_EQ(seen, (std::vector<std::string>{"/A=a1", "/A=a2", "/B=b"}));
}

TEST(JuxSteuerungsInformation, StartsEmpty) {
    JuxSteuerungsInformation s;
    EXPECT_EQ(s.getArt(), "");
    EXPECT_EQ(s.getVersion(), "");
    EXPECT_EQ(s.getAnhaengeVersion(), "");
    s.setArt("a");
    s.setVersion("v");
    s.setAnhaengeVersion("3");
    EXPECT_EQ(s.getArt() + s.getVersion() + s.getAnhaengeVersion(), "av3");
}

TEST(JUXErklDaten, StNrFollowsOrdNrArt) {
    struct Case {
        std::string ordNrArt;
        bool withOrdNrArt;
        std::string expected;
    };
    // Only the exact text "S" makes getStNr read the StNr field. A lower-case "s", another text or
    // no OrdNrArt at all leads to Ordnungsbegriff.
    const std::vector<Case> cases = {
        {"S", true, "stnr"}, {"A", true, "ordnung"}, {"", false, "ordnung"}, {"s", true, "ordnung"}};
    for (const Case& c : cases) {
        JUXEErklDaten block;
        if (c.withOrdNrArt)
            block.setOrdNrArt(c.ordNrArt);
        block.addWert(JUXIdentifier("/Vorsatz/StNr", {1, 1}), "stnr");
        block.addWert(JUXIdentifier("/Vorsatz/Ordnungsbegriff", {1, 1}), "ordnung");
        EXPECT_EQ(block.getStNr(), c.expected) << c.ordNrArt;
    }
    JUXEErklDaten block;
    block.setOrdNrArt("A");
    block.addWert(JUXIdentifier("/Vorsatz/Ordnungsbegriff", {1, 1}), "ordnung");
    // The setter writes to the StNr path regardless of OrdNrArt, whereas the getter still goes by
    // "A". The new value is therefore found by its path and not through getStNr.
    block.setStNr("neu");
    EXPECT_EQ(block.getStNr(), "ordnung");
    EXPECT_EQ(block.getWert(JUXIdentifier("/Vorsatz/StNr", {1, 1})), "neu");
}

TEST(JUXErklDaten, VorsatzAccessorsUseTheirPaths) {
    using Setter = void (JUXErklDaten::*)(const std::string&);
    using Getter = std::string (JUXErklDaten::*)() const;
    // One accessor pair with the path it uses in JUXErklDaten and the one in JUXEErklDaten.
    // Calling through pointers to base members also shows that the derived class supplies its own
    // paths.
    struct Field {
        Setter set;
        Getter get;
        std::string erklPath;
        std::string eerklPath;
    };
    const std::vector<Field> fields = {
        {&JUXErklDaten::setUnterfallart, &JUXErklDaten::getUnterfallart,
         "/Vorsatzdat/Vorsatzdaten/unterfallart", "/Vorsatz/Unterfallart"},
        {&JUXErklDaten::setOrdNrArt, &JUXErklDaten::getOrdNrArt, "/Vorsatzdat/Vorsatzdaten/ordNrArt",
         "/Vorsatz/OrdNrArt"},
        {&JUXErklDaten::setVorgang, &JUXErklDaten::getVorgang, "/Vorsatzdat/Vorsatzdaten/vorgang",
         "/Vorsatz/Vorgang"},
        {&JUXErklDaten::setID, &JUXErklDaten::getID, "/Vorsatzdat/Vorsatzdaten/ID", "/Vorsatz/ID"},
        {&JUXErklDaten::setIDEhefrau, &JUXErklDaten::getIDEhefrau, "/Vorsatzdat/Vorsatzdaten/IDEhefrau",
         "/Vorsatz/IDEhefrau"},
        {&JUXErklDaten::setZeitraum, &JUXErklDaten::getZeitraum, "/Vorsatzdat/Vorsatzdaten/Zeitraum",
         "/Vorsatz/Zeitraum"},
        {&JUXErklDaten::setErstelldatum, &JUXErklDaten::getErstelldatum,
         "/Vorsatzdat/Vorsatzdaten/Erstelldatum", "/Vorsatz/Erstelldatum"},
        {&JUXErklDaten::setErstellzeit, &JUXErklDaten::getErstellzeit, "/Vorsatzdat/Vorsatzdaten/Erstellzeit",
         "/Vorsatz/Erstellzeit"},
        {&JUXErklDaten::setAbsName, &JUXErklDaten::getAbsName, "/Vorsatzdat/Vorsatzdaten/AbsName",
         "/Vorsatz/AbsName"},
        {&JUXErklDaten::setAbsStr, &JUXErklDaten::getAbsStr, "/Vorsatzdat/Vorsatzdaten/AbsStr",
         "/Vorsatz/AbsStr"},
        {&JUXErklDaten::setAbsPlz, &JUXErklDaten::getAbsPlz, "/Vorsatzdat/Vorsatzdaten/AbsPlz",
         "/Vorsatz/AbsPlz"},
        {&JUXErklDaten::setAbsOrt, &JUXErklDaten::getAbsOrt, "/Vorsatzdat/Vorsatzdaten/AbsOrt",
         "/Vorsatz/AbsOrt"},
        {&JUXErklDaten::setStNr, &JUXErklDaten::getStNr, "/Vorsatzdat/Vorsatzdaten/StNr", "/Vorsatz/StNr"},
    };
    // Each field gets fresh blocks, so a value left by another accessor cannot satisfy the check.
    for (const Field& f : fields) {
        JUXErklDaten erkl;
        EXPECT_EQ((erkl.*f.get)(), "");
        (erkl.*f.set)("wert");
        EXPECT_EQ((erkl.*f.get)(), "wert") << f.erklPath;
        // Reading by path as well catches a setter and getter that agree with each other on a
        // wrong path.
        EXPECT_EQ(erkl.getWert(JUXIdentifier(f.erklPath, {1, 1})), "wert") << f.erklPath;

        JUXEErklDaten eerkl;
        // Without "S" the getter would read Ordnungsbegriff, which is empty here.
        if (f.eerklPath == "/Vorsatz/StNr")
            eerkl.setOrdNrArt("S");
        (eerkl.*f.set)("wert");
        EXPECT_EQ((eerkl.*f.get)(), "wert") << f.eerklPath;
        EXPECT_EQ(eerkl.getWert(JUXIdentifier(f.eerklPath, {1, 1})), "wert") << f.eerklPath;
    }
}

TEST(JUXErklDaten, IndexPathForms) {
    const JUXIdentifier id("/Vorsatz/StNr", {1, 1});
    // The base class gives the last segment with the first and last index, the derived class the
    // full path with an index for every segment.
    EXPECT_EQ(JUXErklDaten().getIndexPfad(id), "StNr/1.1");
    EXPECT_EQ(JUXEErklDaten().getIndexPfad(id), "/Vorsatz[1]/StNr[1]");
    // Binding to a const reference keeps the temporary alive until the end of the test. The
    // pointer overload called through the base class must give the derived form.
    const JUXDaten& asBlock = JUXEErklDaten();
    EXPECT_EQ(asBlock.getIndexPfad(static_cast<const quarinrules_54_0::IIdentifier*>(&id)),
              "/Vorsatz[1]/StNr[1]");
}

TEST(JUXErklDaten, PrivateKennnummernAndFeldTexte) {
    JUXEErklDaten block;
    const JUXIdentifier id("/GW1/E1", {1, 1});
    EXPECT_EQ(block.getPrivateKennnummer(id), "");
    block.addPrivateKennnummer(id, "K1");
    try {
        // A second number for the same identifier is refused and the first one stays, as the
        // lookup after the catch shows.
        block.addPrivateKennnummer(JUXIdentifier("/GW1/E1", {1, 1}), "K2");
        FAIL();
    } catch (const PrivateKennnummerFehler& e) {
        EXPECT_STREQ(e.what(), "Unter /GW1/E1 ist bereits eine private Kennnummer hinterlegt worden");
    }
    EXPECT_EQ(block.getPrivateKennnummer(id), "K1");
    // Another index or another Usb makes another field, so K1, K3 and K4 exist side by side.
    block.addPrivateKennnummer(JUXIdentifier("/GW1/E1", {1, 2}), "K3");
    block.addPrivateKennnummer(JUXIdentifier("/GW1/E1", {1, 1}, 4), "K4");
    EXPECT_EQ(block.getPrivateKennnummern().size(), 3u);
    EXPECT_THROW(block.addPrivateKennnummer(OtherIdentifier("/X", {}, -2), "K"), std::invalid_argument);

    block.addFeldText(id, "a");
    // Field texts collect under one identifier, unlike the numbers above.
    block.addFeldText(id, "b");
    EXPECT_EQ(block.getFeldTexte().count(id), 2u);

    block.setTeleNummer("ABC");
    block.setCopyright("(c)");
    const JUXEErklDaten copy(block);
    EXPECT_EQ(copy.getTeleNummer(), "ABC");
    EXPECT_EQ(copy.getCopyright(), "(c)");
    EXPECT_EQ(copy.getPrivateKennnummer(id), "K1");
}

// Accepts three characters from an alphabet without '0' and 'O' that are not in the used set.
// Single-character entries of that set are not considered here.
bool isTeleNummer(const std::string& id, const std::set<std::string>& used) {
    if (id.size() != 3)
        return false;
    for (char c : id)
        if (std::string("123456789ABCDEFGHIJKLMNPQRSTUVWXYZ").find(c) == std::string::npos)
            return false;
    return used.count(id) == 0;
}

TEST(GenerateTeleNummer, AvoidsUsedIds) {
    // Any id that follows the rules is accepted, so the test does not depend on which one comes
    // back.
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(isTeleNummer(generateTeleNummer({}), {}));
    const std::set<std::string> used = {"AAA", "B2C", "ZZ9"};
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(isTeleNummer(generateTeleNummer(used), used));
}

TEST(GenerateTeleNummer, FindsTheLastFreeIdAndFailsWhenNoneIsLeft) {
    // Every single character but 'Q' is taken: only "QQQ" is free.
    std::set<std::string> used;
    // An entry of one character blocks every id that contains it. With 33 of the 34 characters
    // blocked, "QQQ" is the sole id left.
    for (char c : std::string("123456789ABCDEFGHIJKLMNPRSTUVWXYZ"))
        used.insert(std::string(1, c));
    EXPECT_EQ(generateTeleNummer(used), "QQQ");
    used.insert("Q");
    // With "Q" blocked as well the search has to end with an exception instead of going on
    // forever.
    EXPECT_THROW(generateTeleNummer(used), std::runtime_error);
    // All ids of three characters taken: none is free either.
    std::set<std::string> all;
    const std::string alphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";
    // Fills the set with all 34 * 34 * 34 = 39304 ids.
    for (char a : alphabet)
        for (char b : alphabet)
            for (char c : alphabet)
                all.insert(std::string{a, b, c});
    // Frees exactly one id, which the generator has to find for certain among the 39304.
    all.erase("9ZA");
    EXPECT_EQ(generateTeleNummer(all), "9ZA");
    all.insert("9ZA");
    EXPECT_THROW(generateTeleNummer(all), std::runtime_error);
}

TEST(JUXNutzdatenListe, OwnsBlocksInOrder) {
    JUXNutzdatenListe liste;
    auto* first = new JUXEErklDaten();
    first->setNutzdatenTicket("1");
    // The list owns the block from here on; the raw pointer serves just to compare addresses and
    // to show that the order is kept.
    liste.add(first);
    liste.add(new JUXEErklDaten());
    EXPECT_EQ(liste.size(), 2u);
    EXPECT_EQ(&liste.at(0), first);
    try {
        // With two blocks, 2 is the smallest position that is out of range.
        liste.at(2);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid vector subscript");
    }
    test::LoggerScope scope(0);
    liste.logContents();
    EXPECT_TRUE(scope.logger.contains("JUXNutzdatenListe  Nutzdatenliste mit 2 Nutzdatensaetzen", 2));
    // The numbering in the log starts at 1, so the block at position 1 is the second.
    EXPECT_TRUE(scope.logger.contains("JUXNutzdatenListe  - 2. Nutzdatensatz:", 1));
    scope.logger.lines.clear();
    scope.logger.setMinLevel(2);
    liste.logContents();
    // Just the total at level 2 is left. The blocks are not even asked to log, or their own level
    // 2 headings would be counted too.
    EXPECT_EQ(scope.logger.lines.size(), 1u);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::jux2
