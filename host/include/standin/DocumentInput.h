#pragma once

#include "nuboapi/Export.h"

#include <sys/types.h>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace nubo::standin {

// The largest document the command-line host reads.
constexpr std::size_t kDocumentLimit = std::size_t(1) << 30;

// Why a document could not be read; the text is for the user.
class NUBOAPI_EXPORT DocumentInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A document's bytes and the file they came from (device and inode of the open file).
struct NUBOAPI_EXPORT DocumentInput {
    std::string text;
    dev_t device = 0;
    ino_t inode = 0;
    bool regularFile = false;
};

// Reads the open file to its end, holding at most limit bytes (plus one to see that there are more): a
// regular file is refused at once from its size, any other input once it has given more than limit bytes. A
// folder or a read error is refused as well ("cannot read " + what + ": " and the reason). The file stays
// open.
NUBOAPI_EXPORT DocumentInput readBoundedDocument(int fd, const std::string& what,
                                                 std::size_t limit = kDocumentLimit);

}  // namespace nubo::standin
