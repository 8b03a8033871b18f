// Limits that every XML reader of the plug-ins applies to untrusted documents.
#pragma once

#include <cstddef>
#include <string_view>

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

}  // namespace nubo::util::xml
