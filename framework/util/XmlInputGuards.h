// Checks that the XML readers of the plug-ins apply to untrusted documents.
#pragma once

#include <string_view>

namespace nubo::util::xml {

// Whether the first markup of the text that is neither a processing instruction nor a comment is a document
// type declaration (for encodings that keep ASCII bytes). The parser reports one only when it has a subset.
bool prologHasDoctype(std::string_view text);

}  // namespace nubo::util::xml
