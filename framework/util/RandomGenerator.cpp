/*
 * Produces random integers and identifiers from one Mersenne Twister engine. Unless a seed is
 * given, the constructor hashes the time, process id and processor clock into one. Every draw
 * advances the shared engine, so with a fixed seed the results depend on the order of calls.
 */
#include "util/RandomGenerator.h"

#include <ctime>
#include <stdexcept>

#include <unistd.h>

#include "util/MD5.h"
#include "util/NuboDate.h"
#include "util/StringUtils.h"

namespace nubo::util {

namespace {

template <typename T>
void appendLittleEndian(digest::MD5& md5, T value, std::size_t bytes) {
    // Shifting gives the same bytes on any processor: 0x01020304 with 4 bytes becomes 04 03 02 01.
    // The buffer limits bytes to 8.
    uint8_t buffer[8] = {};
    for (std::size_t i = 0; i < bytes; ++i) {
        buffer[i] = static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
    }
    md5.update(buffer, 0, bytes);
}

}  // namespace

RandomGenerator::RandomGenerator() : engine(currentSeed()) {}

RandomGenerator::RandomGenerator(uint32_t seed) : engine(seed) {}

uint32_t RandomGenerator::seedFrom(int64_t instant, uint32_t processId, uint32_t clockTicks) {
    digest::MD5 md5;
    appendLittleEndian(md5, instant, 8);
    appendLittleEndian(md5, processId, 4);
    appendLittleEndian(md5, clockTicks, 4);
    const digest::MD5::Digest& d = md5.digest();
    return static_cast<uint32_t>(d[0]) | (static_cast<uint32_t>(d[1]) << 8) |
           (static_cast<uint32_t>(d[2]) << 16) | (static_cast<uint32_t>(d[3]) << 24);
}

uint32_t RandomGenerator::currentSeed() {
    const NuboDate now;
    const auto instant = static_cast<int64_t>(now.instant());
    const auto processId = static_cast<uint32_t>(::getpid());
    const auto clockTicks = static_cast<uint32_t>(std::clock());
    return seedFrom(instant, processId, clockTicks);
}

// Dropping one of the 32 bits keeps the value within a non-negative int.
int RandomGenerator::nextInt() { return static_cast<int>(engine() >> 1); }

int RandomGenerator::uniformInt(int min, int max) {
    // Also ensures that max - 1 below cannot overflow.
    if (min >= max) {
        throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
    std::uniform_int_distribution<int> distribution(min, max - 1);
    return distribution(engine);
}

std::string RandomGenerator::makeRandomId(std::size_t length, const std::set<std::string>& used) {
    if (length == 0) {
        return std::string();
    }
    static const std::string alphabet = ID_ALPHABET;
    std::uniform_int_distribution<std::size_t> index(0, alphabet.size() - 1);
    std::string id;
    // Cutting out a used identifier shortens the candidate, which is then topped up and checked
    // again from the start. With length 4 and "AB" used, "1AB2" shrinks to "12" and gets two new
    // characters. Only a candidate that a full pass left at its length is returned.
    for (;;) {
        while (id.size() < length) {
            id += alphabet[index(engine)];
        }
        for (const std::string& u : used) {
            if (!u.empty()) {
                id = removeAll(id, u);
            }
        }
        if (id.size() == length) {
            return id;
        }
    }
}

std::string RandomGenerator::makeRandomId(std::size_t length) { return makeRandomId(length, {}); }

}  // namespace nubo::util
