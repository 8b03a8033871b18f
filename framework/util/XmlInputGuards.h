// Limits that every XML reader of the plug-ins applies to untrusted documents.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace nubo::util::xml {

// Deepest element nesting a reader accepts: far beyond the deepest path of any form. The parser's work per
// element grows with its depth, so a deeper element ends the read at once.
inline constexpr std::size_t kMaxElementDepth = 256;

// The reason a reader gives for an element deeper than kMaxElementDepth.
inline constexpr const char* kElementDepthMessage =
    "Die Elemente sind tiefer als 256 Ebenen verschachtelt; die Daten werden nicht weiter gelesen";

// Whether the first markup of the text that is neither a processing instruction nor a comment is a document
// type declaration (for encodings that keep ASCII bytes). The parser reports one only when it has a subset.
bool prologHasDoctype(std::string_view text);

// The first place where the text is not UTF-8 (sequences of up to four bytes, none overlong, no surrogate,
// nothing above U+10FFFF): the offset of the faulty sequence's first byte and what is wrong with it.
struct Utf8Fault {
    std::size_t offset = 0;
    std::string reason;
};
std::optional<Utf8Fault> firstUtf8Fault(std::string_view text);

// Line and column of a byte offset as the parser counts them from 1: a line ends at LF, CR LF or CR, the
// column counts characters, a leading UTF-8 byte-order mark is not counted.
std::pair<std::size_t, std::size_t> lineAndColumn(std::string_view text, std::size_t offset);

}  // namespace nubo::util::xml
