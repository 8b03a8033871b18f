/*
 * Drives the gzip deflater through its states and checks the bytes it produces. A run goes from
 * needing input, through setInput to pending input, through finish to finishing, and then through
 * repeated deflate calls until the state is finished; gzipOf performs that run and its result
 * serves other tests as the reference. The remaining tests leave this path on purpose: output
 * buffers that are tiny or have no room, a missing finish, a call after the end, and input that
 * arrives too late. The gzip and zcat commands must be installed for the round-trip test.
 */
#include "util/Deflater.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace NUBO_TU {

using nubo::common::zip::Deflater;
using nubo::common::zip::DEFLATER_FINISHED;
using nubo::common::zip::DEFLATER_FINISHING;
using nubo::common::zip::DEFLATER_INPUT_PENDING;
using nubo::common::zip::DEFLATER_NEEDS_INPUT;

namespace {

// Compresses the input as the pipeline does: set it once, finish, drain into a
// buffer of the given size. The loop is bounded so that a stuck deflater fails.
std::vector<unsigned char> gzipOf(const std::string& input, uint32_t bufferSize, int level = 9,
                                  std::size_t* calls = nullptr) {
    // The checks in this helper are EXPECT only, because an ASSERT returns without a value and
    // cannot be used in a function that returns one.
    Deflater deflater(level);
    EXPECT_EQ(deflater.getState(), DEFLATER_NEEDS_INPUT);
    deflater.setInput(input.data(), 0, static_cast<uint32_t>(input.size()));
    // This holds for a length of 0 too, so empty input goes through the same states.
    EXPECT_EQ(deflater.getState(), DEFLATER_INPUT_PENDING);
    deflater.finish();
    EXPECT_EQ(deflater.getState(), DEFLATER_FINISHING);
    std::vector<unsigned char> out;
    std::vector<unsigned char> buffer(bufferSize);
    std::size_t n = 0;
    // The state ends the loop and not the count of bytes written, since a call may write nothing
    // although the stream is unfinished.
    while (deflater.getState() != DEFLATER_FINISHED && n < 1000000) {
        const uint32_t written = deflater.deflate(buffer.data(), 0, bufferSize);
        EXPECT_LE(written, bufferSize);
        out.insert(out.end(), buffer.begin(), buffer.begin() + written);
        ++n;
    }
    EXPECT_EQ(deflater.getState(), DEFLATER_FINISHED);
    if (calls != nullptr) {
        *calls = n;
    }
    return out;
}

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        // mkdtemp replaces the six X characters in place, so it needs a modifiable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "deflater-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    // Runs also when an ASSERT leaves the test early, so no files stay behind.
    ~TempDir() { std::filesystem::remove_all(path); }
};

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The output of mt19937 is fixed by the C++ standard, so a seed gives the same bytes on every
// platform.
std::string randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 engine(seed);
    std::string s(n, '\0');
    for (char& c : s) {
        c = static_cast<char>(engine() & 0xFF);
    }
    return s;
}

}  // namespace

// The output is a valid gzip member that gzip -t accepts and zcat turns back into the input.
TEST(DeflaterTest, GzipToolsAcceptOutput) {
    struct Case {
        std::string name;
        std::string input;
        uint32_t bufferSize;
    };
    std::string text;
    for (int i = 0; i < 5000; ++i) {
        // The literal is split after the escape because c is a hexadecimal digit and would
        // otherwise be read as part of it.
        text += "<Feld nr=\"" + std::to_string(i) +
                "\">Gr\xC3\xBCndst\xC3\xBC"
                "ck</Feld>\n";
    }
    // The buffer sizes matter as much as the inputs: 200000 random bytes cannot fit into one
    // buffer of 32768, and a one-byte buffer splits the header and trailer across calls.
    const std::vector<Case> cases = {
        {"empty", "", 0x8000},
        {"one byte", "x", 0x8000},
        {"text, one buffer", text, 0x8000},
        {"text, small buffer", text, 7},
        {"random, incompressible", randomBytes(200000, 17), 0x8000},
        {"random, one-byte buffer", randomBytes(3000, 5), 1},
        {"zero bytes", std::string(100000, '\0'), 0x8000},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const std::vector<unsigned char> gz = gzipOf(c.input, c.bufferSize);
        // All cases write to the same path, so the previous content has to be truncated.
        const auto file = dir.path / "data.gz";
        {
            // The inner block closes the stream, which flushes it to disk before gzip opens the
            // file.
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(gz.data()), static_cast<std::streamsize>(gz.size()));
        }
        // A header of 10 bytes and a trailer of 8 are the least a gzip member can have. It also
        // has to stop here on failure, as the next lines index into the result.
        ASSERT_GE(gz.size(), 18u) << c.name;
        EXPECT_EQ(gz[0], 0x1F) << c.name;
        EXPECT_EQ(gz[1], 0x8B) << c.name;
        const std::string test = "gzip -t '" + file.string() + "'";
        EXPECT_EQ(std::system(test.c_str()), 0) << c.name;
        const auto back = dir.path / "data.out";
        const std::string unzip = "zcat '" + file.string() + "' > '" + back.string() + "'";
        ASSERT_EQ(std::system(unzip.c_str()), 0) << c.name;
        EXPECT_EQ(readFile(back), c.input) << c.name;
    }
}

TEST(DeflaterTest, SmallBufferNeedsSeveralCallsWithSameTotal) {
    std::string input;
    for (int i = 0; i < 2000; ++i) {
        input += std::to_string(i * 7919) + ";";
    }
    std::size_t bigCalls = 0;
    std::size_t smallCalls = 0;
    const auto whole = gzipOf(input, 0x8000, 9, &bigCalls);
    const auto pieces = gzipOf(input, 16, 9, &smallCalls);
    EXPECT_EQ(bigCalls, 1u);
    // Each call writes at most 16 bytes, so a stream of 100 bytes, for example, needs at least 7
    // calls against a quotient of 6.
    EXPECT_GT(smallCalls, whole.size() / 16);
    // How the output is cut up must not influence the compressed bytes.
    EXPECT_EQ(pieces, whole);
}

TEST(DeflaterTest, EmptyInputGivesMinimalStreamInOneCall) {
    std::size_t calls = 0;
    const auto gz = gzipOf("", 0x8000, 9, &calls);
    EXPECT_EQ(calls, 1u);
    EXPECT_EQ(gz.size(), 20u);  // 10-byte header, 2-byte empty block, 8-byte trailer
}

TEST(DeflaterTest, OffsetsOfInputAndOutput) {
    const std::string framed = "####payload####";
    Deflater deflater(6);
    // Offset 4 and length 7 select exactly the word payload; a wrong offset or length would pull
    // in a # and change the stream.
    deflater.setInput(framed.data(), 4, 7);
    deflater.finish();
    // The fill value shows any write outside the requested range. Output may occupy bytes 10 to
    // 209, so buffer[10 + n] below stays inside the 256 bytes.
    std::vector<unsigned char> buffer(256, 0xAA);
    const uint32_t n = deflater.deflate(buffer.data(), 10, 200);
    EXPECT_EQ(deflater.getState(), DEFLATER_FINISHED);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(buffer[i], 0xAA);
    }
    EXPECT_EQ(buffer[10], 0x1F);
    EXPECT_EQ(buffer[11], 0x8B);
    EXPECT_EQ(buffer[10 + n], 0xAA);
    // The level must be 6 here as well, since the compressed bytes depend on it.
    EXPECT_EQ(gzipOf("payload", 200, 6),
              std::vector<unsigned char>(buffer.begin() + 10, buffer.begin() + 10 + n));
}

TEST(DeflaterTest, CallAfterFinishedThrows) {
    Deflater deflater(9);
    deflater.setInput("abc", 0, 3);
    deflater.finish();
    unsigned char buffer[128];
    // 128 bytes are ample for three bytes of input, so one call reaches the end; the ASSERT
    // confirms that before the second call is judged.
    deflater.deflate(buffer, 0, sizeof buffer);
    ASSERT_EQ(deflater.getState(), DEFLATER_FINISHED);
    try {
        deflater.deflate(buffer, 0, sizeof buffer);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Aufruf von Deflate nicht m\xC3\xB6glich, wenn Deflater in Status DEFLATER_FINISHED");
    }
    EXPECT_EQ(deflater.getState(), DEFLATER_FINISHED);
}

// Without the finish request the deflater reports that it needs input once everything is consumed.
TEST(DeflaterTest, NeedsInputWhenConsumedWithoutFinish) {
    Deflater deflater(9);
    const std::string input(1000, 'a');
    deflater.setInput(input.data(), 0, static_cast<uint32_t>(input.size()));
    std::vector<unsigned char> buffer(0x8000);
    int calls = 0;
    // Bounded like the loop in gzipOf, so a deflater that never consumes its input fails instead
    // of hanging.
    while (deflater.getState() == DEFLATER_INPUT_PENDING && calls < 10) {
        deflater.deflate(buffer.data(), 0, static_cast<uint32_t>(buffer.size()));
        ++calls;
    }
    EXPECT_EQ(deflater.getState(), DEFLATER_NEEDS_INPUT);
    // The stream can still be finished afterwards.
    deflater.finish();
    // No new input is needed: this call writes out what zlib still holds, and the trailer.
    deflater.deflate(buffer.data(), 0, static_cast<uint32_t>(buffer.size()));
    EXPECT_EQ(deflater.getState(), DEFLATER_FINISHED);
}

// A buffer error while finishing (here: an output call without room) keeps the finish
// request, so the drain loop still reaches the end of the stream.
TEST(DeflaterTest, BufferErrorWhileFinishingKeepsFinishRequest) {
    const std::vector<std::string> inputs = {"", "abc", std::string(5000, 'z')};
    for (const auto& input : inputs) {
        Deflater deflater(9);
        deflater.setInput(input.data(), 0, static_cast<uint32_t>(input.size()));
        deflater.finish();
        unsigned char buffer[0x8000];
        // With no room for output zlib can make no progress and reports a buffer error. That is
        // not fatal, so the call returns 0 instead of throwing.
        EXPECT_EQ(deflater.deflate(buffer, 0, 0), 0u);
        EXPECT_EQ(deflater.getState(), DEFLATER_FINISHING);
        std::vector<unsigned char> out;
        int calls = 0;
        while (deflater.getState() != DEFLATER_FINISHED && calls < 100) {
            // Every other call has no room again, so the finish request has to survive repeated
            // errors in the middle of the stream. The comparison below shows that these calls
            // neither lose nor repeat bytes.
            const uint32_t n = deflater.deflate(buffer, 0, calls % 2 == 0 ? 0u : 64u);
            out.insert(out.end(), buffer, buffer + n);
            ++calls;
        }
        ASSERT_EQ(deflater.getState(), DEFLATER_FINISHED) << input.size();
        EXPECT_EQ(out, gzipOf(input, 0x8000)) << input.size();
    }
}

TEST(DeflaterTest, ZlibErrorsBecomeExceptions) {
    // An invalid level is refused by zlib's initialisation.
    try {
        // zlib accepts levels from -1 to 9, so the constructor itself throws.
        Deflater deflater(42);
        ADD_FAILURE() << "no exception";
    } catch (const nubo::exception::ZLibException& e) {
        EXPECT_EQ(e.getCode(), Z_STREAM_ERROR);
        EXPECT_FALSE(std::string(e.what()).empty());
    }
    // New input without a finish after finishing started is a stream error.
    Deflater deflater(9);
    const std::string input(100000, 'q');
    deflater.setInput(input.data(), 0, static_cast<uint32_t>(input.size()));
    deflater.finish();
    unsigned char buffer[16];
    // A complete member needs at least 18 bytes, so 16 cannot hold it and the stream is still open
    // when new input arrives.
    deflater.deflate(buffer, 0, sizeof buffer);
    // setInput after finish without a second finish makes the next call continue without the
    // finish flag, which zlib refuses once it has begun to end the stream.
    deflater.setInput(input.data(), 0, 10);
    EXPECT_THROW(deflater.deflate(buffer, 0, sizeof buffer), nubo::exception::ZLibException);
}

}  // namespace NUBO_TU
