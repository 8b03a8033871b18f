#include "util/XmlInputGuards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nubo::util::xml {
namespace NUBO_TU {
namespace {

TEST(XmlInputGuardsTest, FirstUtf8Fault) {
    struct Case {
        std::string text;
        bool faulty;
        std::size_t offset;
        std::string reason;
    };
    const std::string prefix = "Ungueltiges UTF-8: ";
    const std::vector<Case> cases = {
        {"", false, 0, ""},
        {"ASCII only, longer than eight bytes", false, 0, ""},
        {"\xC3\xA4 \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF \xEF\xBF\xBF", false, 0, ""},
        {"abcdefghij\xFF", true, 10, prefix + "das Byte 0xFF kommt in UTF-8 nicht vor"},
        {"a\xC0\x80", true, 1, prefix + "das Byte 0xC0 kommt in UTF-8 nicht vor"},
        {"a\xF5\x80\x80\x80", true, 1, prefix + "das Byte 0xF5 kommt in UTF-8 nicht vor"},
        {"\xC3\xA4\x80", true, 2, prefix + "das Byte 0x80 ist ein Folgebyte ohne Startbyte"},
        {"x\xC3(", true, 1,
         prefix + "in der 2-Byte-Sequenz ab dem Byte 0xC3 folgt 0x28 statt eines Folgebytes"},
        {"x\xE2\x82<", true, 1,
         prefix + "in der 3-Byte-Sequenz ab dem Byte 0xE2 folgt 0x3C statt eines Folgebytes"},
        {"x\xF0\x9F\x98", true, 1,
         prefix + "die 4-Byte-Sequenz ab dem Byte 0xF0 bricht am Ende der Daten ab"},
        {"\xE0\x80\xAF", true, 0, prefix + "die Bytes 0xE0 0x80 0xAF kodieren ein Zeichen ueberlang"},
        {"\xF0\x8F\xBF\xBF", true, 0,
         prefix + "die Bytes 0xF0 0x8F 0xBF 0xBF kodieren ein Zeichen ueberlang"},
        {"\xED\xA0\x80", true, 0,
         prefix + "die Bytes 0xED 0xA0 0x80 kodieren ein Ersatzzeichen (U+D800 bis U+DFFF)"},
        {"\xF4\x90\x80\x80", true, 0,
         prefix + "die Bytes 0xF4 0x90 0x80 0x80 kodieren ein Zeichen ueber U+10FFFF"},
    };
    for (const Case& c : cases) {
        const std::optional<Utf8Fault> fault = firstUtf8Fault(c.text);
        ASSERT_EQ(fault.has_value(), c.faulty) << c.text;
        if (fault) {
            EXPECT_EQ(fault->offset, c.offset) << c.text;
            EXPECT_EQ(fault->reason, c.reason) << c.text;
        }
    }
}

TEST(XmlInputGuardsTest, LineAndColumn) {
    struct Case {
        std::string text;
        std::size_t offset, line, column;
    };
    const std::vector<Case> cases = {
        {"abc", 0, 1, 1},
        {"abc", 2, 1, 3},
        {"a\nb\r\nc\rd", 7, 4, 1},
        {"a\r\nbc", 4, 2, 2},
        // Characters, not bytes; the byte-order mark is not counted.
        {"\xC3\xA4\xE2\x82\xAC!", 5, 1, 3},
        {"\xEF\xBB\xBF<r>", 4, 1, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lineAndColumn(c.text, c.offset), std::make_pair(c.line, c.column))
            << c.text << " " << c.offset;
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::util::xml
