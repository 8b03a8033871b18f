// The transfer reader's queries over a transfer document of two data blocks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/transfer/TransferQuery.h"
#include "util/XPathQuery.h"
#include "util/XmlResultSet.h"

namespace NUBO_TU {

using namespace nubo::jux2;
using nubo::util::xml::XmlResultSet;
using ::testing::StartsWith;

namespace {

using Values = std::vector<std::string>;

// The two blocks differ on purpose: the first has an entity in a text, a payload with markup and
// infos spread over two "Zusatz" elements; the second has a single-quoted attribute, no optional
// header elements and a self-closing "Nutzdaten".
const std::string kTransfer =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Quarin xmlns=\"http://xml.nubo.local/q\">\n"
    "  <DatenTeil>\n"
    "    <Nutzdatenblock>\n"
    "      <NutzdatenHeader version=\"11\">\n"
    "        <NutzdatenTicket>T1</NutzdatenTicket>\n"
    "        <Empfaenger id=\"F\">9198</Empfaenger>\n"
    "        <Hersteller><ProduktName>P &amp; "
    "Q</ProduktName><ProduktVersion>1.0</ProduktVersion></Hersteller>\n"
    "        <DatenLieferant>L</DatenLieferant>\n"
    "        <Zusatz><Info>i1</Info><Info>i2</Info></Zusatz>\n"
    "        <Zusatz><Info>i3</Info></Zusatz>\n"
    "      </NutzdatenHeader>\n"
    "      <Nutzdaten><Grundsteuer art=\"x\"><a>1</a></Grundsteuer></Nutzdaten>\n"
    "    </Nutzdatenblock>\n"
    "    <Nutzdatenblock>\n"
    "      <NutzdatenHeader version=\"12\"><NutzdatenTicket>T2</NutzdatenTicket>"
    "<Empfaenger id='L'>2</Empfaenger></NutzdatenHeader>\n"
    "      <Nutzdaten/>\n"
    "    </Nutzdatenblock>\n"
    "  </DatenTeil>\n"
    "</Quarin>\n";

TEST(TransferQuery, TransferDocumentInBlocks) {
    const XmlResultSet rs(kTransfer.data(), kTransfer.size(), transferQuery(), "", nullptr, "UTF-8");
    ASSERT_FALSE(rs.hasError()) << rs.getErrorMessage();
    EXPECT_TRUE(rs.isEncodingDeclared());
    // Query 0 matches the blocks, here two, and query 1 the data part around them.
    EXPECT_EQ(rs.getMatchCount(0), 2u);
    EXPECT_EQ(rs.getMatchCount("/Quarin[1]/DatenTeil[1]"), 1u);
    const char* data = nullptr;
    std::size_t length = 0;
    // A match source is a pointer and a length, not terminated text. The range is the content
    // between the tags with its white space, so it starts with the line break after the opening
    // tag and ends with the two blanks before the closing one.
    ASSERT_TRUE(rs.getFirstMatchSource(1, data, length));
    EXPECT_THAT(std::string(data, length), StartsWith("\n    <Nutzdatenblock>\n      <NutzdatenHeader"));
    EXPECT_THAT(std::string(data, length), ::testing::EndsWith("</Nutzdatenblock>\n  "));

    // Each entry holds the matches of one block only, in document order, which lets blocks[b] be
    // compared with expected[b].
    const std::vector<XmlResultSet> blocks = rs.getSubResultSets(0);
    ASSERT_EQ(blocks.size(), 2u);
    struct Expected {
        std::string version, ticket, recipient, recipientId, product, productVersion, supplier;
        Values infos;
        std::string payload;
    };
    // Values are decoded, so "P &amp; Q" is expected as "P & Q", whereas the payload is expected
    // as the raw markup. The infos of both "Zusatz" elements form one list, without a trace of the
    // grouping.
    const std::vector<Expected> expected = {
        {"11",
         "T1",
         "9198",
         "F",
         "P & Q",
         "1.0",
         "L",
         {"i1", "i2", "i3"},
         "<Grundsteuer art=\"x\"><a>1</a></Grundsteuer>"},
        {"12", "T2", "2", "L", "", "", "", {}, ""},
    };
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const XmlResultSet& block = blocks[b];
        const Expected& e = expected[b];
        // The declaration stands only at the top of the document, so the sub-results must carry
        // this fact along.
        EXPECT_TRUE(block.isEncodingDeclared());
        EXPECT_EQ(block.getMatchCount("Nutzdaten"), 1u);
        const XmlResultSet header = block.getSubResults("NutzdatenHeader");
        ASSERT_FALSE(header.hasError()) << b;
        EXPECT_EQ(header.getValue("@version"), e.version);
        // The lookup text includes the position "[1]" for elements read once. "Zusatz/Info" has
        // none, as it collects over all occurrences.
        EXPECT_EQ(header.getValue("NutzdatenTicket[1]"), e.ticket);
        EXPECT_EQ(header.getValue("Empfaenger[1]"), e.recipient);
        EXPECT_EQ(header.getValue("Empfaenger[1]/@id"), e.recipientId);
        EXPECT_EQ(header.getValue("Hersteller[1]/ProduktName[1]"), e.product);
        EXPECT_EQ(header.getValue("Hersteller[1]/ProduktVersion[1]"), e.productVersion);
        EXPECT_EQ(header.getValue("DatenLieferant[1]"), e.supplier);
        EXPECT_EQ(header.getValues("Zusatz/Info"), e.infos);
        // A self-closing "Nutzdaten" still counts as a match: the call returns true with length 0,
        // giving the empty payload of the second row.
        ASSERT_TRUE(block.getFirstMatchSource("Nutzdaten", data, length));
        EXPECT_EQ(std::string(data, length), e.payload);
    }
    // getValue returns an empty text for a missing element as well; hasMatch is what tells missing
    // from empty.
    EXPECT_FALSE(blocks[1].getSubResults("NutzdatenHeader").hasMatch("DatenLieferant[1]"));
}

}  // namespace

}  // namespace NUBO_TU
