#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <string>

namespace nubo::util {

// Pseudo-random numbers and short identifiers from a Mersenne Twister that seeds
// itself from the current time, the process id and the processor clock.
class RandomGenerator {
public:
    // The 34 characters of identifiers: digits 1 to 9 and capitals without O.
    static constexpr const char* ID_ALPHABET = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

    RandomGenerator();
    // A generator with a given seed (reproducible sequences).
    explicit RandomGenerator(uint32_t seed);

    // First four bytes (little-endian) of the MD5 digest of the instant (8 bytes),
    // the process id (4 bytes) and the clock count (4 bytes), each little-endian.
    static uint32_t seedFrom(int64_t instant, uint32_t processId, uint32_t clockTicks);
    // The seed from the current readings.
    static uint32_t currentSeed();

    // 0 to 2^31 - 1.
    int nextInt();
    // Uniform in [min, max); throws std::range_error unless min < max.
    int uniformInt(int min, int max);
    // An identifier of the given length from ID_ALPHABET that contains none of the
    // used identifiers. The caller makes sure that such an identifier exists.
    std::string makeRandomId(std::size_t length, const std::set<std::string>& used);
    std::string makeRandomId(std::size_t length);

private:
    std::mt19937 engine;
};

}  // namespace nubo::util
