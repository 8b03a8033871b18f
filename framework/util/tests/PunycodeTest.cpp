/*
 * Checks Punycode conversion at three levels: the bare codec, single labels with the xn-- prefix,
 * and whole domains or mail addresses. Tables of inputs and expected outputs drive most tests, and
 * each row carries a name that is printed when its check fails. The codec and label functions
 * return a string, and the codec reports bad input through PunycodeException. The domain functions
 * instead return a bool and write to an output argument, so their tests check both. The published
 * RFC samples come first, followed by boundary, failure and overflow cases worked out for 16-bit
 * characters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "util/Punycode.h"

namespace NUBO_TU {

namespace {

using namespace nubo::util::utf8str;

// std::tolower is undefined for negative values other than EOF, so the lambda takes unsigned char;
// a plain char could pass a negative number.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

struct Sample {
    const char* name;
    const char* unicode;  // UTF-8
    const char* ascii;    // as published, case annotations included
};

// RFC 3492, section 7.1; all these lie within U+0000-U+FFFF.
const std::vector<Sample> RFC_SAMPLES = {
    {"A Arabic (Egyptian)", "ليهمابتكلموشعربي؟", "egbpdaj6bu4bxfgehfvwxn"},
    {"B Chinese (simplified)", "他们为什么不说中文", "ihqwcrb4cv8a8dqg056pqjye"},
    {"C Chinese (traditional)", "他們爲什麽不說中文", "ihqwctvzc91f659drss3x8bo0yb"},
    {"D Czech", "Pročprostěnemluvíčesky", "Proprostnemluvesky-uyb24dma41a"},
    {"E Hebrew", "למההםפשוטלאמדבריםעברית", "4dbcagdahymbxekheh6e0a7fei0b"},
    {"F Hindi (Devanagari)", "यहलोगहिन्दीक्योंनहींबोलसकतेहैं", "i1baa7eci9glrd9b2ae1bj0hfcgg6iyaf8o0a1dig0cd"},
    {"G Japanese (kanji and hiragana)", "なぜみんな日本語を話してくれないのか",
     "n8jok5ay5dzabd5bym9f0cm5685rrjetr6pdxa"},
    {"H Korean (Hangul syllables)", "세계의모든사람들이한국어를이해한다면얼마나좋을까",
     "989aomsvi5e83db1d2a355cv1e0vak1dwrv93d5xbh15a0dt30a5jpsd879ccm6fea98c"},
    {"I Russian (Cyrillic)", "почемужеонинеговорятпорусски", "b1abfaaepdrnnbgefbaDotcwatmq2g4l"},
    {"J Spanish", "PorquénopuedensimplementehablarenEspañol",
     "PorqunopuedensimplementehablarenEspaol-fmd56a"},
    {"K Vietnamese", "TạisaohọkhôngthểchỉnóitiếngViệt", "TisaohkhngthchnitingVit-kjcr8268qyxafd2f1b9g"},
    {"L", "3年B組金八先生", "3B-ww4c5e180e575a65lsy2b"},
    {"M", "安室奈美恵-with-SUPER-MONKEYS", "-with-SUPER-MONKEYS-pc58ag80a8qai00g7n9n"},
    {"N", "Hello-Another-Way-それぞれの場所", "Hello-Another-Way--fc4qua05auwb3674vfr0b"},
    {"O", "ひとつ屋根の下2", "2-u9tlzr9756bt3uc0v"},
    {"P", "MajiでKoiする5秒前", "MajiKoi5-783gue6qz075azm5e"},
    {"Q", "パフィーdeルンバ", "de-jg4avhby1noc0d"},
    {"R", "そのスピードで", "d9juau41awczczp"},
    {"S", "-> $1.00 <-", "-> $1.00 <--"},
};

// Both sides are lowered before comparing because the published strings carry capitals among their
// digits, such as the D in sample I, which the encoder does not reproduce. The second check needs
// no special case for a missing hyphen: rfind then returns npos, npos + 1 wraps to 0, and the
// whole string is checked as digits.
TEST(PunycodeTest, RfcSamplesEncode) {
    for (const auto& s : RFC_SAMPLES) {
        const std::string encoded = punycodeEncode(s.unicode);
        EXPECT_EQ(lower(encoded), lower(s.ascii)) << s.name;
        // Digits come out in lower case; only basic code points keep their case.
        EXPECT_EQ(encoded.substr(encoded.rfind('-') + 1), lower(encoded.substr(encoded.rfind('-') + 1)))
            << s.name;
    }
}

// The published form tests capitals among the digits, and the encoder's own output tests the round
// trip. Sample S is pure ASCII and ends in an extra delimiter, which decoding has to drop.
TEST(PunycodeTest, RfcSamplesDecodeInEitherCase) {
    for (const auto& s : RFC_SAMPLES) {
        EXPECT_EQ(punycodeDecode(s.ascii), s.unicode) << s.name;
        EXPECT_EQ(punycodeDecode(punycodeEncode(s.unicode)), s.unicode) << s.name;
    }
}

// Shared by the codec, label and transform tests, where one string goes in and one comes out.
struct Case {
    const char* name;
    std::string input;
    std::string expected;
};

// A number encodes the code point and the position together. In tda the digits are 19, 3 and 0,
// giving 19 + 3 * 35 = 124, and 128 + 124 = 252 is U+00FC. In bcher-kva they give 10 + 21 * 35 =
// 745; divided by the 6 possible positions that is 124 remainder 1, so the same letter goes in at
// index 1. 1n7c yields 65407, and adding 128 reaches U+FFFF exactly.
TEST(PunycodeTest, DecodeEdgeCases) {
    const std::vector<Case> cases = {
        {"umlaut inserted at 1", "bcher-kva", "bücher"},
        {"deltas only", "tda", "\xC3\xBC"},
        {"leading delimiter, empty basic part", "-tda", "\xC3\xBC"},
        {"basic part only", "abc-", "abc"},
        {"empty", "", ""},
        {"upper-case digits", "BCHER-KVA", "BüCHER"},
        {"largest 16-bit code point", "1n7c", "\xEF\xBF\xBF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(punycodeDecode(c.input), c.expected) << c.name;
}

// Pure ASCII input still gets the trailing delimiter, so abc becomes abc-, while input without
// basic code points gets none. Empty input stays empty.
TEST(PunycodeTest, EncodeEdgeCases) {
    const std::vector<Case> cases = {
        {"umlaut", "bücher", "bcher-kva"},
        {"no basic code points", "\xC3\xBC", "tda"},
        {"ASCII only", "abc", "abc-"},
        {"empty", "", ""},
        {"largest 16-bit code point", "\xEF\xBF\xBF", "1n7c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(punycodeEncode(c.input), c.expected) << c.name;
}

// The message is compared in full, so rewording an exception text breaks these rows.
struct Failure {
    const char* name;
    std::string input;
    const char* message;
};

// The rows separate the reasons for rejection. A lone 9 has digit value 35, which announces a
// further digit that is not there. 2n7c is one step above 1n7c from the edge cases and lands on
// U+10000, the first code point that no longer fits.
TEST(PunycodeTest, DecodeFailures) {
    const std::vector<Failure> cases = {
        {"non-basic before delimiter", "bücher-kva",
         "Punycode decoding: Non-basic code points in source string"},
        {"number ends too early", "9", "Punycode decoding: Invalid source string"},
        {"no digit", "a!", "Punycode decoding: Invalid source string"},
        {"non-ASCII after delimiter", "abc-\xC3\xBC", "Punycode decoding: Invalid source string"},
        {"integer beyond 32 bits", "99999999999", "Punycode decoding: Overflow"},
        // Above U+FFFF (the framework's characters are 16 bits): U+10000, U+1F600, a U+1D11E b,
        // U+00FC U+10000.
        {"U+10000", "2n7c", "Punycode decoding: Code point out of range"},
        {"U+1F600", "e28h", "Punycode decoding: Code point out of range"},
        {"U+1D11E among basic", "ab-ck50a", "Punycode decoding: Code point out of range"},
        {"after a 16-bit one", "tda2861k", "Punycode decoding: Code point out of range"},
    };
    for (const auto& c : cases) {
        try {
            punycodeDecode(c.input);
            // Reached when decoding returns normally; without this line a missing exception would
            // pass unnoticed.
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const PunycodeException& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
}

TEST(PunycodeTest, EncodeOverflow) {
    // The step from 128 to U+FFFF is multiplied by the number of basic characters plus one: 65407
    // * 70001 = 4578555407, which exceeds the 32-bit maximum of 4294967295. A much shorter run of
    // letters would encode normally.
    const std::string input = std::string(70000, 'a') + "\xEF\xBF\xBF";
    try {
        punycodeEncode(input);
        ADD_FAILURE() << "no exception";
    } catch (const PunycodeException& e) {
        EXPECT_STREQ(e.what(), "Punycode encoding: Overflow");
    }
}

TEST(PunycodeTest, ExceptionIsARuntimeErrorAndCopyable) {
    const PunycodeException original("Punycode decoding: Overflow");
    const PunycodeException copy = original;
    // Binding to the base reference proves the inheritance at compile time, and the message must
    // survive both the copy and the access through the base.
    const std::runtime_error& base = copy;
    EXPECT_STREQ(base.what(), "Punycode decoding: Overflow");
}

TEST(PunycodeTest, Labels) {
    // The prefix is matched case-sensitively, so a label starting with XN-- passes through as
    // plain text. A bare prefix leaves nothing to decode and gives an empty label.
    const std::vector<Case> decoded = {
        {"prefixed", "xn--bcher-kva", "bücher"},
        {"prefix in capitals stays", "XN--bcher-kva", "XN--bcher-kva"},
        {"plain", "example", "example"},
        {"prefix alone", "xn--", ""},
    };
    for (const auto& c : decoded)
        EXPECT_EQ(decodePunycodeLabel(c.input), c.expected) << c.name;
    // Lower-casing applies to labels that need encoding and includes the umlaut; a pure ASCII
    // label comes back with its capitals and without a prefix.
    const std::vector<Case> encoded = {
        {"lower-cased before encoding", "BÜCHER", "xn--bcher-kva"},
        {"ASCII in capitals unchanged", "EXAMPLE", "EXAMPLE"},
        {"empty", "", ""},
    };
    for (const auto& c : encoded)
        EXPECT_EQ(encodePunycodeLabel(c.input), c.expected) << c.name;
}

TEST(PunycodeTest, TransformDomainLabels) {
    // The angle brackets make visible which pieces reach the callback, including empty ones.
    auto mark = [](const std::string& label) { return "<" + label + ">"; };
    // Text up to and including the last at sign is copied untouched, and the rest is split at each
    // dot. An empty domain still counts as one label, and a trailing dot produces a final empty
    // label, so a..b. gives four calls.
    const std::vector<Case> cases = {
        {"domain only", "a.b", "<a>.<b>"},
        {"address", "x.y@a.b", "x.y@<a>.<b>"},
        {"last at counts", "a@b@c.d", "a@b@<c>.<d>"},
        {"empty domain", "user@", "user@<>"},
        {"empty text", "", "<>"},
        {"empty labels", "a..b.", "<a>.<>.<b>.<>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(transformDomainLabels(c.input, mark), c.expected) << c.name;
}

// answer is the expected return value and result the expected content of the output argument,
// which is checked on failure too.
struct DomainCase {
    const char* name;
    std::string input;
    bool answer;
    std::string result;
};

TEST(PunycodeTest, DecodeDomainToUnicode) {
    // On failure the result is the complete input: one bad label also undoes the good ones beside
    // it. The byte FC in the unprefixed label is not valid UTF-8, so that row fails although
    // nothing in it is Punycode.
    const std::vector<DomainCase> cases = {
        {"address", "max.muster@xn--bcher-kva.de", true, "max.muster@bücher.de"},
        {"two at characters", "a@xn--bcher-kva@xn--bcher-kva.example", true,
         "a@xn--bcher-kva@bücher.example"},
        {"plain domain", "Example.COM", true, "Example.COM"},
        {"number ends too early", "info@xn--9.de", false, "info@xn--9.de"},
        {"code point above U+FFFF", "info@xn--2n7c.de", false, "info@xn--2n7c.de"},
        {"not UTF-8 after decoding", "gr\xFCn.de", false, "gr\xFCn.de"},
        {"one bad label spoils all", "xn--bcher-kva.xn--e28h", false, "xn--bcher-kva.xn--e28h"},
        {"RFC sample D", "xn--Proprostnemluvesky-uyb24dma41a.cz", true, "Pročprostěnemluvíčesky.cz"},
    };
    for (const auto& c : cases) {
        // A preset value shows that the function overwrites the argument in every row, failures
        // included.
        std::string result = "stale";
        EXPECT_EQ(decodeDomainToUnicode(c.input, result), c.answer) << c.name;
        EXPECT_EQ(result, c.result) << c.name;
    }
}

TEST(PunycodeTest, EncodeDomainToAscii) {
    // Unlike decoding, a failed encoding leaves the result empty instead of returning the input.
    // The part before the at sign keeps its capitals, as in Max, while an encoded label is
    // lower-cased, as in 3b for sample L.
    const std::vector<DomainCase> cases = {
        {"first label", "Bücher.de", true, "xn--bcher-kva.de"},
        {"ASCII in capitals", "WWW.EXAMPLE.DE", true, "WWW.EXAMPLE.DE"},
        {"address", "Max@bücher.de", true, "Max@xn--bcher-kva.de"},
        {"not UTF-8", "gr\xFCn.de", false, ""},
        {"four-byte sequence", "\xF0\x9F\x98\x80.de", false, ""},
        {"too long to encode", std::string(70000, 'a') + "\xEF\xBF\xBF.de", false, ""},
        {"RFC sample L", "3年B組金八先生.jp", true, "xn--3b-ww4c5e180e575a65lsy2b.jp"},
    };
    for (const auto& c : cases) {
        std::string result = "stale";
        EXPECT_EQ(encodeDomainToAscii(c.input, result), c.answer) << c.name;
        EXPECT_EQ(result, c.result) << c.name;
    }
}

}  // namespace

}  // namespace NUBO_TU
