/*
 * Wraps a zlib stream that produces gzip output piece by piece. The caller sets input, calls
 * finish after the last input and then calls deflate repeatedly until finished() is true. The
 * state field decides which flush mode zlib gets and tells the caller when more input is wanted.
 * zlib failures become exceptions.
 */
#include "util/Deflater.h"

#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

namespace nubo::common::zip {

namespace {

// 15 for the largest window (32 KB) plus 16, which makes zlib write a gzip header and trailer.
constexpr int GZIP_WINDOW_BITS = 31;
constexpr int MEMORY_LEVEL = 8;

// zlib does not set a message for every error, so the code itself is the fallback text.
exception::ZLibException zlibError(int code, const z_stream& stream) {
    std::string text = stream.msg != nullptr ? std::string(stream.msg)
                                             : "zlib meldet den Fehlercode " + std::to_string(code);
    return exception::ZLibException(code, text);
}

}  // namespace

Deflater::Deflater(int level, int /*unusedOption*/) : level(level), state(DEFLATER_NEEDS_INPUT) {
    std::memset(&stream, 0, sizeof(stream));
    stream.zalloc = Z_NULL;
    stream.zfree = Z_NULL;
    stream.opaque = Z_NULL;
    const int rc =
        deflateInit2(&stream, this->level, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY);
    if (rc == Z_MEM_ERROR) {
        throw std::bad_alloc();
    }
    if (rc != Z_OK) {
        throw zlibError(rc, stream);
    }
}

Deflater::~Deflater() { deflateEnd(&stream); }

uint64_t Deflater::bound(uint64_t length) {
    return static_cast<uint64_t>(deflateBound(&stream, static_cast<uLong>(length)));
}

// Replaces the previous input, so bytes not yet consumed are dropped. It also resets the state, so
// finish must come after the last setInput or its request is lost.
void Deflater::setInput(const void* buffer, uint32_t offset, uint32_t length) {
    stream.next_in = const_cast<Bytef*>(static_cast<const Bytef*>(buffer) + offset);
    stream.avail_in = length;
    state = DEFLATER_INPUT_PENDING;
}

void Deflater::finish() { state = DEFLATER_FINISHING; }

uint32_t Deflater::deflate(void* buffer, uint32_t offset, uint32_t length) {
    if (state == DEFLATER_FINISHED) {
        throw std::runtime_error(
            "Aufruf von Deflate nicht m\xC3\xB6glich, wenn Deflater in Status DEFLATER_FINISHED");
    }
    stream.next_out = buffer != nullptr ? static_cast<Bytef*>(buffer) + offset : nullptr;
    stream.avail_out = length;
    const int rc = ::deflate(&stream, state == DEFLATER_FINISHING ? Z_FINISH : Z_NO_FLUSH);
    // zlib counts avail_out down: with length 4096 and 1000 left, 3096 bytes were written.
    const uint32_t written = length - stream.avail_out;
    switch (rc) {
        case Z_STREAM_END:
            if (state == DEFLATER_FINISHING) {
                state = DEFLATER_FINISHED;
            }
            return written;
        case Z_OK:
            return written;
        case Z_BUF_ERROR:
            // No progress was possible. While finishing, the finish request stays: the
            // next call with room in the buffer goes on finishing the stream.
            if (written == 0 && stream.avail_in == 0 && state != DEFLATER_FINISHING) {
                // Only a call that writes nothing and finds no input left reports the need for
                // input; after Z_OK the state stays pending even if the input was used up.
                state = DEFLATER_NEEDS_INPUT;
            }
            return written;
        case Z_MEM_ERROR:
            throw std::bad_alloc();
        default:
            throw zlibError(rc, stream);
    }
}

}  // namespace nubo::common::zip
