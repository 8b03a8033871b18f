/*
 * Follows embedded tables from their compressed bytes to columns of text. Descriptor arrays are
 * handed to ITableCache, loadEmbeddedTable inflates a single entry, and parseCsvTable turns CSV
 * text into a map from header name to column values. Error texts are mostly compared in full, so
 * rewording a message breaks these tests.
 */
#include <gtest/gtest.h>

#include "rules/meta/TableCache.h"

#include "testsupport/MetaTestForm.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

namespace {
std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no exception";
}
}  // namespace

TEST(TableCache, InflatesTheEmbeddedTable) {
    metatest::EmbeddedTable table;
    const ITableCache cache(table.descriptors);
    const TabellenDaten& gemarkungen = cache.getTabelle("gemarkungen");
    // The size counts columns, not rows; the Gemeinde column below has four rows.
    ASSERT_EQ(gemarkungen.size(), 5u);
    EXPECT_EQ(gemarkungen.at("Gemeinde"),
              (std::vector<std::string>{"Aasbüttel", "Agethorst", "Braunschweig", "Braunschweig"}));
    // Cells stay text, so the leading zero is kept.
    EXPECT_EQ(gemarkungen.at("Gemarkungsnummer").front(), "012001");
    EXPECT_EQ(messageOf([&] { cache.getTabelle("other"); }), "invalid map<K, T> key");
}

TEST(TableCache, Descriptors) {
    const TabellenEintrag none[] = {{"", 0, 0, nullptr}};
    const ITableCache empty(none);
    EXPECT_TRUE(empty.tabellen.empty());
    EXPECT_EQ(messageOf([&] { empty.getTabelle("gemarkungen"); }), "invalid map<K, T> key");

    const std::string first = metatest::compressed("A\nerst");
    const std::string second = metatest::compressed("A\nzweit");
    // Both entries are valid and share a name; the first one wins. The sizes 6 and 7 are the
    // inflated lengths of "A\nerst" and "A\nzweit".
    const TabellenEintrag twice[] = {
        {"t", 6, static_cast<int32_t>(first.size()), reinterpret_cast<const unsigned char*>(first.data())},
        {"t", 7, static_cast<int32_t>(second.size()), reinterpret_cast<const unsigned char*>(second.data())},
        {"", 0, 0, nullptr}};
    const ITableCache cache(twice);
    EXPECT_EQ(cache.getTabelle("t").at("A"), (std::vector<std::string>{"erst"}));

    // The text needs 6 bytes but 5 are declared, so zlib itself fails with -5, its code for a
    // buffer that is too small.
    const TabellenEintrag wrongSize{"t", 5, static_cast<int32_t>(first.size()),
                                    reinterpret_cast<const unsigned char*>(first.data())};
    EXPECT_EQ(messageOf([&] { loadEmbeddedTable(wrongSize); }), "-5 != Z_OK || 5 != static_cast<uLongf>(5)");
    // With 8 declared, inflating succeeds with code 0; only the comparison of 6 with 8 rejects the
    // entry.
    const TabellenEintrag tooBig{"t", 8, static_cast<int32_t>(first.size()),
                                 reinterpret_cast<const unsigned char*>(first.data())};
    EXPECT_EQ(messageOf([&] { loadEmbeddedTable(tooBig); }), "0 != Z_OK || 6 != static_cast<uLongf>(8)");
    const std::string garbage = "not zlib";
    const TabellenEintrag broken{"t", 8, 8, reinterpret_cast<const unsigned char*>(garbage.data())};
    // Only the fixed part of the message is checked, leaving open which code zlib returns for
    // garbage.
    EXPECT_NE(messageOf([&] { loadEmbeddedTable(broken); }).find(" != Z_OK || "), std::string::npos);
}

TEST(TableCache, CsvParsing) {
    // Blanks around names and cells are trimmed, the empty line is skipped, and the last row needs
    // no line feed.
    const TabellenDaten t = parseCsvTable("t", " A ;B\r\n  SH ;x\r\n\nNI;SH\r");
    EXPECT_EQ(t.at("A"), (std::vector<std::string>{"SH", "NI"}));
    EXPECT_EQ(t.at("B"), (std::vector<std::string>{"x", "SH"}));
    EXPECT_TRUE(parseCsvTable("t", "A;B\r\n").empty());
    // Lines are split at the line feed alone, so the message still carries the carriage return.
    EXPECT_EQ(
        messageOf([] { parseCsvTable("gemarkungen", "A;B;C;D;E\r\nSH;01061001;Aasbüttel\r\n"); }),
        "Erroneous csv-file gemarkungen values SH;01061001;Aasbüttel\r do not correspond to header size 5");
    // A line holding just a carriage return is not empty: it counts as one value and fails against
    // two columns.
    EXPECT_EQ(messageOf([] { parseCsvTable("t", "A;B\r\n\r\n"); }),
              "Erroneous csv-file t values \r do not correspond to header size 2");
    // Columns with the same name share one list, so the row 1;2 adds both values to it.
    const TabellenDaten same = parseCsvTable("t", "A;A\n1;2\n");
    EXPECT_EQ(same.at("A"), (std::vector<std::string>{"1", "2"}));
    const TabellenDaten trailing = parseCsvTable("t", "A;\n1;\n");
    EXPECT_EQ(trailing.at(""), (std::vector<std::string>{""}));
}

}  // namespace NUBO_TU
