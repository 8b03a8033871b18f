#pragma once

#include <cstdint>

#include <zlib.h>

#include "util/ZLibException.h"

namespace nubo::common::zip {

enum DeflaterState : int {
    DEFLATER_INPUT_PENDING = 0,
    DEFLATER_NEEDS_INPUT = 1,
    DEFLATER_FINISHING = 2,
    DEFLATER_FINISHED = 3,
};

// Compresses one block of memory into a gzip stream, pulled out in pieces by the caller.
class Deflater {
public:
    // The second argument is accepted for callers that pass a strategy hint; it is not used.
    explicit Deflater(int level, int unusedOption = 0);
    virtual ~Deflater();

    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // The input stays the caller's and must live until it has been consumed.
    void setInput(const void* buffer, uint32_t offset, uint32_t length);
    // Ends the input; the following output calls finish the gzip stream.
    void finish();
    // Writes at most length bytes to buffer + offset; returns the number written.
    uint32_t deflate(void* buffer, uint32_t offset, uint32_t length);

    // zlib's upper bound of the stream this deflater makes of length bytes given at once, gzip header and
    // trailer included.
    uint64_t bound(uint64_t length);

    int getState() const { return state; }
    bool finished() const { return state == DEFLATER_FINISHED; }

private:
    int level;
    z_stream stream;
    int state;
};

}  // namespace nubo::common::zip
