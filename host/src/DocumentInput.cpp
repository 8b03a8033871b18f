/*
 * Reads a whole document from an open descriptor into memory and refuses it once it exceeds a byte
 * limit. A regular file with a known size goes straight into the string. Pipes, files that report
 * size zero and files that grew since fstat go through a loop of pieces that are joined at the
 * end. Failures leave as DocumentInputError, and the descriptor stays open for the caller to
 * close.
 */
#include "standin/DocumentInput.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace nubo::standin {
namespace {

constexpr std::size_t kFirstPiece = std::size_t(64) << 10;
constexpr std::size_t kLargestPiece = std::size_t(64) << 20;

// Picks the largest unit that divides the limit evenly, so 3 << 20 gives "3 MiB" while 1000 gives
// "1000 bytes".
std::string limitText(std::size_t limit) {
    if (limit % (std::size_t(1) << 30) == 0)
        return std::to_string(limit >> 30) + " GiB";
    if (limit % (std::size_t(1) << 20) == 0)
        return std::to_string(limit >> 20) + " MiB";
    return std::to_string(limit) + " bytes";
}

[[noreturn]] void tooLarge(std::size_t limit) {
    throw DocumentInputError("the document is larger than " + limitText(limit));
}

// Reads until the buffer is full or the input ends; the bytes read.
std::size_t readInto(int fd, char* buffer, std::size_t size, const std::string& what) {
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t n = ::read(fd, buffer + filled, size - filled);
        // A signal can interrupt the read before data arrives; the same position is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw DocumentInputError("cannot read " + what + ": " + std::strerror(errno));
        // Only the end of input leaves the buffer partly filled, so callers take a count below
        // size as the end.
        if (n == 0)
            break;
        filled += static_cast<std::size_t>(n);
    }
    return filled;
}

}  // namespace

DocumentInput readBoundedDocument(int fd, const std::string& what, std::size_t limit) {
    DocumentInput input;
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw DocumentInputError("cannot read " + what + ": " + std::strerror(errno));
    if (S_ISDIR(status.st_mode))
        throw DocumentInputError("cannot read " + what + ": is a directory");
    input.device = status.st_dev;
    input.inode = status.st_ino;
    input.regularFile = S_ISREG(status.st_mode);
    std::size_t total = 0;
    // A regular file straight into the text by its size.
    if (input.regularFile && status.st_size > 0) {
        // Refused by its reported size, before memory for the text is reserved.
        if (static_cast<unsigned long long>(status.st_size) > limit)
            tooLarge(limit);
        input.text.resize(static_cast<std::size_t>(status.st_size));
        total = readInto(fd, input.text.data(), input.text.size(), what);
        input.text.resize(total);
        // A short read has already met the end. A full one proves nothing, since the file may have
        // grown, so the loop below looks for more.
        if (total < static_cast<std::size_t>(status.st_size))
            return input;
    }
    // Anything else (or a file that grew) in pieces that grow with what was read, each read no further than
    // one byte past the limit; untouched parts of a piece take no memory.
    std::vector<std::pair<std::unique_ptr<char[]>, std::size_t>> pieces;
    std::size_t rest = 0;
    for (;;) {
        if (total > limit)
            tooLarge(limit);
        // With a large limit the pieces are 64, 64, 128 and 256 KiB and so on, up to 64 MiB. With
        // a limit of 100 the first piece is 101 bytes, and a 101st byte reveals the excess.
        const std::size_t size = std::min({std::clamp(total, kFirstPiece, kLargestPiece), limit + 1 - total});
        std::unique_ptr<char[]> piece(new char[size]);
        const std::size_t got = readInto(fd, piece.get(), size, what);
        total += got;
        rest += got;
        if (got > 0)
            pieces.emplace_back(std::move(piece), got);
        if (got < size)
            break;
    }
    if (total > limit)
        tooLarge(limit);
    if (!pieces.empty()) {
        input.text.reserve(input.text.size() + rest);
        for (auto& [piece, size] : pieces) {
            input.text.append(piece.get(), size);
            // Each piece is freed once copied, so the copies do not all stay in memory until the
            // end.
            piece.reset();
        }
    }
    return input;
}

}  // namespace nubo::standin
