/*
 * Pins what other code relies on in JUXIdentifier: ordering and equality, construction, copying,
 * moving and cloning, and the view through the print interface. The later tests cover the free
 * functions that turn an identifier into text or build one from a field's path in the meta model.
 * Equality is also checked against other implementations of the rules' identifier interface,
 * because the operands may be of different types. The value -2 recurs as the default Usb, which
 * getUsb and getLfdNr both report.
 */
#include "plugin/datablocks/JUXIdentifier.h"
#include "rules/payload/JXMLReader.h"
#include "testsupport/PluginTestSupport.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace nubo::jux2 {
namespace NUBO_TU {
namespace {

using test::OtherIdentifier;

// The smallest int32_t is a Usb value of its own here: it sorts before -2 and is printed
// differently from it.
constexpr int MIN32 = std::numeric_limits<int32_t>::min();

// The right operand of a comparison as the rules pass it: through the identifier interface.
const quarinrules_54_0::IIdentifier& asRuleIdentifier(const JUXIdentifier& id) { return id; }

// A pair in which the first identifier must sort strictly before the second.
struct OrderCase {
    JUXIdentifier less;
    JUXIdentifier greater;
};

// The path decides first, then the Usb, and the indices only on a tie: {9} with Usb -2 comes
// before {1} with Usb 0. Index lists compare element by element, and a list that is a prefix of
// the other comes first. "/A/B" precedes "/AB" because the byte "/" is smaller than "B".
TEST(JUXIdentifier, OrdersByPathThenUsbThenIndices) {
    const std::vector<OrderCase> cases = {
        {{"/A", {9}, -2}, {"/A", {1}, 0}},
        {{"/A", {1}, 0}, {"/A", {0, 5}, 3}},
        {{"/A", {1, 2}}, {"/A", {1, 2, 1}}},
        {{"/A", {1, 2}}, {"/A", {2}}},
        {{"/A", {5}, 7}, {"/A/B", {1}}},
        {{"/A/B", {1}}, {"/AB", {1}}},
        {{"/A", {1}, MIN32}, {"/A", {1}, -2}},
        {{"/A", {-5}}, {"/A", {1}}},
        // Bytes compare unsigned: a non-ASCII byte sorts after every ASCII byte.
        {{"/Z", {1}}, {"/\xC3\x84", {1}}},
    };
    for (const OrderCase& c : cases) {
        EXPECT_TRUE(c.less < c.greater) << c.less.getPfadName() << " < " << c.greater.getPfadName();
        // The reverse must be false too, as ordered containers need a strict order; a comparison
        // that is true both ways would pass the first check alone.
        EXPECT_FALSE(c.greater < c.less) << c.greater.getPfadName();
        EXPECT_FALSE(c.less == asRuleIdentifier(c.greater));
    }
}

TEST(JUXIdentifier, EqualIdentifiersAreEquivalent) {
    const JUXIdentifier a("/A/B", {1, 3}, 4);
    const JUXIdentifier b("/A/B", {1, 3}, 4);
    EXPECT_TRUE(a == asRuleIdentifier(b));
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    // Another class with the same path, indices and Usb counts as equal, so equality rests on the
    // values and not on the type.
    const OtherIdentifier rule("/A/B", {1, 3}, 4);
    EXPECT_TRUE(a == rule);
    EXPECT_FALSE(a < rule);
    const quarinrules_54_0::JXMLIdentifierImpl reader("/A/B", {1, 3});
    // The reader's identifier is built without a Usb and equals a JUXIdentifier built the same
    // way, but not the one with Usb 4.
    EXPECT_TRUE(JUXIdentifier("/A/B", {1, 3}) == reader);
    EXPECT_FALSE(a == reader);
}

TEST(JUXIdentifier, Constructors) {
    const JUXIdentifier byDefault;
    EXPECT_EQ(byDefault.getPfadName(), "");
    EXPECT_EQ(byDefault.getIndizes(), (std::vector<int>{1, 1}));
    EXPECT_EQ(byDefault.getLfdNr(), -2);

    const JUXIdentifier header("/Vorsatz/OrdNrArt", false);
    EXPECT_EQ(header.getIndizes(), (std::vector<int>{1, 1}));
    // With true, the identifier gets one index of 1 for each level of the path, so three levels
    // give {1, 1, 1}.
    const JUXIdentifier perLevel("/A/B/C", true);
    EXPECT_EQ(perLevel.getIndizes(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(perLevel.getUsb(), -2);

    // A null pointer is accepted and gives the same values as the default constructor.
    const JUXIdentifier fromNull(static_cast<const quarinrules_54_0::IIdentifier*>(nullptr));
    EXPECT_EQ(fromNull.getPfadName(), "");
    EXPECT_EQ(fromNull.getIndizes(), (std::vector<int>{1, 1}));
    EXPECT_EQ(fromNull.getLfdNr(), -2);

    const OtherIdentifier other("/X", {4}, 9);
    const JUXIdentifier copied(other);
    EXPECT_EQ(copied.getUsb(), 9);
    EXPECT_EQ(copied.getIndizes(), (std::vector<int>{4}));

    // An empty index list is refused on each of these ways in: with the default Usb, with a given
    // one, and when converting from another identifier.
    EXPECT_THROW(JUXIdentifier("/A", std::vector<int>{}), std::invalid_argument);
    EXPECT_THROW(JUXIdentifier("/A", std::vector<int>{}, 3), std::invalid_argument);
    EXPECT_THROW(JUXIdentifier(OtherIdentifier("/A", {}, -2)), std::invalid_argument);
    try {
        JUXIdentifier("/A", std::vector<int>{});
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Es muss immer mindestens ein Index angegeben werden");
    }
}

TEST(JUXIdentifier, AssignmentChecksAndCopies) {
    JUXIdentifier target("/A", {1});
    target = OtherIdentifier("/B", {2, 3}, 5);
    EXPECT_TRUE(target == OtherIdentifier("/B", {2, 3}, 5));
    // The refused assignment must leave the target as it was, so the check has to come before the
    // first member is changed.
    EXPECT_THROW(target = OtherIdentifier("/C", {}, 1), std::invalid_argument);
    EXPECT_TRUE(target == OtherIdentifier("/B", {2, 3}, 5));
    const JUXIdentifier& same = target;
    target = same;  // assigned to itself
    EXPECT_TRUE(target == OtherIdentifier("/B", {2, 3}, 5));
}

TEST(JUXIdentifier, MoveAndClone) {
    JUXIdentifier source("/A/B", {1, 2}, 7);
    const JUXIdentifier moved(std::move(source));
    EXPECT_EQ(moved.getPfadName(), "/A/B");
    // The source gives up its path and indices but keeps its Usb. It is then without an index, a
    // state the constructors refuse, so it should be assigned anew before further use as an
    // identifier.
    EXPECT_TRUE(source.getPfadName().empty());
    EXPECT_TRUE(source.getIndizes().empty());
    EXPECT_EQ(source.getUsb(), 7);

    std::unique_ptr<quarinrules_54_0::IIdentifier> clone;
    {
        const JUXIdentifier original("/X/Y", {3, 4}, 1);
        // The caller owns the clone. The original ends with this block, so the checks below hold
        // only if the clone has its own path and indices.
        clone.reset(original.clone());
    }
    EXPECT_EQ(clone->getPfadName(), "/X/Y");
    EXPECT_EQ(clone->getIndizes(), (std::vector<int>{3, 4}));
    EXPECT_EQ(clone->getLfdNr(), 1);
}

TEST(JUXIdentifier, PrintSide) {
    const JUXIdentifier id("/A/B", {1, 2}, 3);
    const nubo::plugin2::iface::IPrintIdentifier& print = id;
    EXPECT_EQ(print.getPfadName(), "/A/B");
    EXPECT_EQ(print.getIndizes(), (std::vector<int>{1, 2}));
    EXPECT_EQ(print.getUsb(), 3);
    EXPECT_EQ(print.getIndexLieferung(), "DEFAULT");
    // Comparing addresses shows that the text is shared between instances and not stored in each
    // one.
    EXPECT_EQ(&print.getIndexLieferung(), &JUXIdentifier().getIndexLieferung());
}

struct TextCase {
    JUXIdentifier id;
    std::string expected;
};

// The key is the last path segment, the first and the last index, and the Usb after "@" unless it
// is -2. {1, 3, 2} gives "1.2", and a single index serves as both, so {7} gives "7.7". The
// smallest int32_t is written out as "@-2".
TEST(JUXIdentifier, FormatFeldKey) {
    const std::vector<TextCase> cases = {
        {{"/A/B/C", {1, 1}, -2}, "C/1.1"}, {{"/A/B/C", {1, 3, 2}, 4}, "C/1.2@4"},
        {{"/A/B/C", {2}, -2}, "C/2.2"},    {{"/A", {7}, MIN32}, "A/7.7@-2"},
        {{"/A", {7}, 0}, "A/7.7@0"},       {{"A", {1, 5}, -1}, "A/1.5@-1"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(formatFeldKey(c.id), c.expected);
}

// The last segment takes the last index and the others take theirs by position. With too few
// indices the gap becomes "*", so {1, 3} on three levels gives 1, *, 3; with too many, the surplus
// in the middle is dropped. An index of -5 is printed as 0, while other negative values stay. Text
// before the first "/" is left out.
TEST(JUXIdentifier, FormatIndexedPath) {
    const std::vector<TextCase> cases = {
        {{"/A/B/C", {1, 2, 3}}, "/A[1]/B[2]/C[3]"},
        {{"/A/B/C", {1, 3}}, "/A[1]/B[*]/C[3]"},
        {{"/A/B", {1, 2, 3}}, "/A[1]/B[3]"},
        {{"/A/B", {-5, 2}}, "/A[0]/B[2]"},
        {{"/A/B", {1, -5}}, "/A[1]/B[0]"},
        {{"X/A/B", {1, 2}}, "/A[1]/B[2]"},
        {{"A", {1}}, ""},
        {{"", {1}}, ""},
        {{"/Vorsatz/StNr", {1, 1}}, "/Vorsatz[1]/StNr[1]"},
        {{"/A/", {1, 4}}, "/A[1]/[4]"},
        {{"/A/B/C", {-2147483647 - 1, -1, 2147483647}}, "/A[-2147483648]/B[-1]/C[2147483647]"},
        {{"/GW1/Gemarkungen/Einz/E7411001", {1, 1, 19998, 1}},
         "/GW1[1]/Gemarkungen[1]/Einz[19998]/E7411001[1]"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(formatIndexedPath(c.id), c.expected) << c.id.getPfadName();
}

// The last segment is what follows the last "/", or the whole path without one. The first segment
// lies between the first two slashes, so "/Vorsatz" has none.
TEST(JUXIdentifier, PathSegments) {
    const std::vector<std::pair<std::string, std::pair<std::string, std::string>>> cases = {
        // path, (last segment, first segment)
        {"/A/", {"", "A"}},
        {"A", {"A", ""}},
        {"//A", {"A", ""}},
        {"/A/B/C", {"C", "A"}},
        {"/Vorsatz/StNr", {"StNr", "Vorsatz"}},
        {"/Vorsatz", {"Vorsatz", ""}},
        {"/", {"", ""}},
        {"", {"", ""}},
    };
    for (const auto& [path, expected] : cases) {
        const JUXIdentifier id(path, {1});
        EXPECT_EQ(lastPathSegment(id), expected.first) << path;
        EXPECT_EQ(identifierFirstPathSegment(id), expected.second) << path;
    }
}

TEST(JUXIdentifier, FeldPfadNameFromMetaModel) {
    test::FakeMeta meta;
    test::FakeFeld feld("E7423516", "/GW2/Flaeche/E7423516");
    // The fake holds plain pointers, so each field must outlive the lookups that use it.
    meta.felder["E7423516"] = &feld;
    EXPECT_EQ(getFeldPfadName("E7423516", meta), "/GW2/Flaeche/E7423516");
    const JUXIdentifier id = makeFeldIdentifier("E7423516", meta);
    EXPECT_EQ(id.getIndizes(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(id.getUsb(), -2);

    try {
        getFeldPfadName("E0000000", meta);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Es liegen keine entsprechenden Meta-Informationen zum Feld \"E0000000\" vor: "
                     "Meta-Informationen zum Feld \"E0000000\" koennen nicht geladen werden");
    }
    test::FakeFeld ohnePfad("E1", "");
    // A number in place of the text makes the path unreadable, which is reported differently from
    // an unknown field.
    ohnePfad.values["PfadName"] = 5;
    meta.felder["E1"] = &ohnePfad;
    try {
        getFeldPfadName("E1", meta);
        FAIL();
    } catch (const std::runtime_error& e) {
        // Searching backwards from position 0 tests only the start of the message; the cause after
        // the colon is left open.
        EXPECT_EQ(std::string(e.what()).rfind(
                      "Meta-Informationen zum Feld \"E1\" liegen nicht im richtigen Format vor: ", 0),
                  0u);
    }
    test::FakeFeld flach("E2", "E2");
    meta.felder["E2"] = &flach;
    // A path without "/" has no level to give an index to and ends in the same exception type as
    // an empty index list.
    EXPECT_THROW(makeFeldIdentifier("E2", meta), std::invalid_argument);
    // The flag stays set, so this case comes last. The text of the exception thrown by the lookup
    // must appear as the cause after the colon.
    meta.throwOnLookup = true;
    try {
        getFeldPfadName("E3", meta);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Es liegen keine entsprechenden Meta-Informationen zum Feld \"E3\" vor: Feld unbekannt");
    }
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::jux2
