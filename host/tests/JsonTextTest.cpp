#include "standin/JsonText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nubo::standin {
namespace NUBO_TU {
namespace {

std::string json(std::string_view text) {
    std::string out = "x";
    appendJsonString(out, text);
    return out.substr(1);
}

TEST(JsonText, EscapesQuotesBackslashesAndControlBytesAnywhereInTheText) {
    struct Case {
        std::string text, expected;
    };
    const std::vector<Case> cases = {
        {"", "\"\""},
        {"a", "\"a\""},
        // Eight plain bytes, and one more on either side of a block of eight.
        {"abcdefgh", "\"abcdefgh\""},
        {"abcdefg\"", "\"abcdefg\\\"\""},
        {"abcdefgh\"", "\"abcdefgh\\\"\""},
        {"\"abcdefgh", "\"\\\"abcdefgh\""},
        {"Abschnitt \"Gemarkung\" fehlt", "\"Abschnitt \\\"Gemarkung\\\" fehlt\""},
        {"C:\\Pfad\\Datei", "\"C:\\\\Pfad\\\\Datei\""},
        {"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
        {std::string("1234567\0", 8), "\"1234567\\u0000\""},
        {"\x01\x1f\x20\x7f", "\"\\u0001\\u001f \x7f\""},
        // Bytes from 0x80 on (UTF-8) stay as they are, also next to bytes that need escaping.
        {"Stra\xc3\x9f"
         "e \xc3\xa4\xc3\xb6\xc3\xbc\n",
         "\"Stra\xc3\x9f"
         "e \xc3\xa4\xc3\xb6\xc3\xbc\\n\""},
        {"\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8\x1f", "\"\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8\\u001f\""},
        // Bytes just above the ones escaped: '!' (0x21), '#' (0x23), '[' (0x5b), ']' (0x5d).
        {"!#[]!#[]!#[]", "\"!#[]!#[]!#[]\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(json(c.text), c.expected) << c.text;
}

TEST(JsonText, FindsTheOneByteToEscapeAtEveryPlaceOfALongText) {
    for (std::size_t length = 1; length <= 24; ++length)
        for (std::size_t at = 0; at < length; ++at)
            for (char special : {'"', '\\', '\n', '\x02'}) {
                std::string text(length, 'x');
                text[at] = special;
                const std::string escaped = special == '"'    ? "\\\""
                                            : special == '\\' ? "\\\\"
                                            : special == '\n' ? "\\n"
                                                              : "\\u0002";
                EXPECT_EQ(json(text),
                          "\"" + std::string(at, 'x') + escaped + std::string(length - at - 1, 'x') + "\"")
                    << length << " " << at;
            }
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::standin
