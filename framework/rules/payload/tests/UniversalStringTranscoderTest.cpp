#include <gtest/gtest.h>

#include "rules/payload/UniversalStringTranscoder.h"

#include <string>
#include <vector>

namespace NUBO_TU {

using quarinrules_54_0::UniversalStringTranscoder;

namespace {

std::string utf8Of(const std::u16string& text, std::string before = std::string()) {
    const UniversalStringTranscoder transcoder;
    transcoder.appendUtf8(before, reinterpret_cast<const XMLCh*>(text.data()), text.size());
    return before;
}

// One, two and three bytes per character around each border, pairs of surrogates (also across the
// transcoder's blocks of 1024), plain ASCII of a block's length and around it with another character at
// each place of a block, appended to what the text already holds.
TEST(UniversalStringTranscoder, AppendsUtf8) {
    struct Case {
        std::u16string text;
        std::string before;
        std::string expected;
    };
    const std::string pair = "\xF0\x9F\x98\x80";  // U+1F600
    const std::vector<Case> cases{
        {u"", "", ""},
        {u"", "x", "x"},
        {u"abc", "", "abc"},
        {u"\u007F\u0080", "", "\x7F\xC2\x80"},
        {u"Stra\u00DFe", "Nr ", "Nr Stra\303\237e"},
        {u"\u07FF\u0800", "", "\xDF\xBF\xE0\xA0\x80"},
        {u"\u20AC 5", "", "\xE2\x82\xAC 5"},
        {u"\uD7FF\uE000\uFFFD", "", "\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBD"},
        {u"a\u00E4\U0001F600z", "", "a\xC3\xA4" + pair + "z"},
        {u"\U0001F600", "", pair},
        {std::u16string(1023, u'a') + u"\U0001F600\u00FC" + std::u16string(1500, u'b'), "",
         std::string(1023, 'a') + pair + "\xC3\xBC" + std::string(1500, 'b')},
        {std::u16string(16, u'a'), "x", "x" + std::string(16, 'a')},
        {std::u16string(47, u'a'), "", std::string(47, 'a')},
        {std::u16string(32, u'a') + u"\u00FC", "", std::string(32, 'a') + "\xC3\xBC"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8Of(c.text, c.before), c.expected) << c.expected;
    // A character of two bytes at every place of the first blocks.
    for (std::size_t at = 0; at < 40; ++at) {
        std::u16string text(40, u'a');
        text[at] = u'\u00E4';
        const std::string expected = std::string(at, 'a') + "\xC3\xA4" + std::string(39 - at, 'a');
        EXPECT_EQ(utf8Of(text, "Nr "), "Nr " + expected) << at;
    }
}

}  // namespace

}  // namespace NUBO_TU
