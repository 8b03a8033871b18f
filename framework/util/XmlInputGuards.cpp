/*
 * Scans raw XML bytes without a parser, to find a document type declaration or faulty UTF-8 and to
 * turn a byte offset into a line and column. The functions keep no state and work on the caller's
 * view. An offset from firstUtf8Fault can be passed to lineAndColumn to name the place.
 */
#include "util/XmlInputGuards.h"

#include <algorithm>
#include <cstdint>

namespace nubo::util::xml {

bool prologHasDoctype(std::string_view text) {
    std::size_t i = 0;
    while ((i = text.find('<', i)) != std::string_view::npos) {
        const std::string_view rest = text.substr(i);
        if (rest.substr(0, 2) == "<?") {
            // Each search for an end starts behind the opening characters, so these cannot serve
            // as part of the end mark. Skipping the whole construct also keeps a DOCTYPE inside a
            // comment from counting, and one that is not closed gives false.
            const std::size_t close = text.find("?>", i + 2);
            if (close == std::string_view::npos)
                return false;
            i = close + 2;
        } else if (rest.substr(0, 4) == "<!--") {
            const std::size_t close = text.find("-->", i + 4);
            if (close == std::string_view::npos)
                return false;
            i = close + 3;
        } else {
            return rest.substr(0, 9) == "<!DOCTYPE";
        }
    }
    return false;
}

namespace {

std::string hexByte(unsigned char byte) {
    static const char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[byte >> 4] + digits[byte & 0xF];
}

std::string hexBytes(std::string_view bytes) {
    std::string text;
    for (const char b : bytes)
        text += (text.empty() ? "" : " ") + hexByte(static_cast<unsigned char>(b));
    return text;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::optional<Utf8Fault> firstUtf8Fault(std::string_view text) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        // The ASCII run first, eight bytes at a time.
        while (i + 8 <= size) {
            uint64_t word = 0;
            for (std::size_t k = 0; k < 8; ++k)
                word |= static_cast<uint64_t>(static_cast<unsigned char>(text[i + k])) << (8 * k);
            // The mask holds the top bit of each of the eight bytes, so one test shows whether any
            // is not ASCII. The bytes of such a block, and a rest shorter than eight, are then
            // taken singly.
            if (word & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= size)
            break;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const std::string prefix = "Ungueltiges UTF-8: ";
        // Must come before the range test, which would also catch 0x80 to 0xBF but give the less
        // exact reason.
        if (isContinuation(lead))
            return Utf8Fault{i, prefix + "das Byte " + hexByte(lead) + " ist ein Folgebyte ohne Startbyte"};
        // 0xC0 and 0xC1 could only start overlong forms of ASCII, and leads above 0xF4 would
        // exceed U+10FFFF.
        if (lead < 0xC2 || lead > 0xF4)
            return Utf8Fault{i, prefix + "das Byte " + hexByte(lead) + " kommt in UTF-8 nicht vor"};
        const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string sequence = std::to_string(length) + "-Byte-Sequenz";
        for (std::size_t k = 1; k < length; ++k) {
            if (i + k >= size)
                return Utf8Fault{i, prefix + "die " + sequence + " ab dem Byte " + hexByte(lead) +
                                        " bricht am Ende der Daten ab"};
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (!isContinuation(next))
                return Utf8Fault{i, prefix + "in der " + sequence + " ab dem Byte " + hexByte(lead) +
                                        " folgt " + hexByte(next) + " statt eines Folgebytes"};
        }
        const std::string bytes = hexBytes(text.substr(i, length));
        const auto second = static_cast<unsigned char>(text[i + 1]);
        // These leads restrict their second byte further: E0 80 80 would be an overlong U+0000, ED
        // A0 80 is the surrogate U+D800, and F4 90 80 80 would be U+110000.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90))
            return Utf8Fault{i, prefix + "die Bytes " + bytes + " kodieren ein Zeichen ueberlang"};
        if (lead == 0xED && second >= 0xA0)
            return Utf8Fault{
                i, prefix + "die Bytes " + bytes + " kodieren ein Ersatzzeichen (U+D800 bis U+DFFF)"};
        if (lead == 0xF4 && second >= 0x90)
            return Utf8Fault{i, prefix + "die Bytes " + bytes + " kodieren ein Zeichen ueber U+10FFFF"};
        i += length;
    }
    return std::nullopt;
}

std::pair<std::size_t, std::size_t> lineAndColumn(std::string_view text, std::size_t offset) {
    std::size_t i = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    std::size_t line = 1;
    std::size_t column = 1;
    offset = std::min(offset, text.size());
    for (; i < offset; ++i) {
        const char c = text[i];
        if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
            ++line;
            column = 1;
        } else if (c != '\r' && !isContinuation(static_cast<unsigned char>(c))) {
            ++column;
        }
    }
    return {line, column};
}

}  // namespace nubo::util::xml
