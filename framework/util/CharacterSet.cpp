/*
 * Checks text against a permitted character repertoire in one of two ways. The first runs the
 * bytes through a state automaton, whose table is expanded from run-length data on first use and
 * then shared; the second decodes characters and looks them up in the character table. The
 * useTable flag chooses between them.
 */
#include "util/CharacterSet.h"

#include <boost/thread/lock_guard.hpp>
#include <boost/thread/mutex.hpp>

#include "util/CharacterTable.h"
#include "util/Utf8Text.h"

namespace nubo::util::utf8str {

namespace {

CharacterSetTable table;  // zero until the first expansion

constexpr std::uint8_t BLANK = 0x20;
// Highest code point the character table's permitted set reaches.
constexpr std::uint16_t LAST_TABLE_CHARACTER = 0x20AC;

// Text may end in the start state, or in a state from which a blank leads back to it: there the
// character is complete, although a combining one could still follow.
bool isFinal(const CharacterSetTable& t, std::uint8_t state) {
    return state == 0 || t[std::size_t{state} * 256 + BLANK] == 0;
}

}  // namespace

const CharacterSetTable& characterSetTable() {
    static boost::mutex mutex;
    boost::lock_guard<boost::mutex> lock(mutex);
    // The last cell doubles as the mark that the table is built. Callers read the returned
    // reference after the lock is released, so nothing may alter the table later.
    if (table.back() != automaton::INVALID_STATE) {
        std::size_t cell = 0;
        for (std::size_t i = 0; i < automaton::PAIR_COUNT; ++i) {
            const std::uint8_t value = automaton::RUNS[2 * i];
            const std::size_t length = automaton::RUNS[2 * i + 1];
            for (std::size_t n = 0; n < length && cell < table.size(); ++n)
                table[cell++] = value;
        }
        // Cells of the other states that repeat the start state's cell.
        for (cell = 256; cell < table.size(); ++cell) {
            if (table[cell] == automaton::SAME_AS_START)
                table[cell] = table[cell % 256];
        }
    }
    return table;
}

std::size_t checkCharacterSet(const std::string& text) {
    const CharacterSetTable& t = characterSetTable();
    std::size_t length = text.size();
    if (length > 0 && text[length - 1] == '\0')
        --length;
    std::uint8_t state = 0;
    for (std::size_t i = 0; i < length; ++i) {
        state = t[std::size_t{state} * 256 + static_cast<unsigned char>(text[i])];
        if (state == automaton::INVALID_STATE)
            return i + 1;
    }
    // A non-final state implies that at least one byte was read, so the length returned here
    // cannot be mistaken for the 0 of success.
    return isFinal(t, state) ? 0 : length;
}

bool isInCharacterTable(const std::string& text, bool useTable) {
    std::size_t position = std::string::npos;
    return findFirstOutsideCharacterTable(text, useTable, position);
}

bool findFirstOutsideCharacterTable(const std::string& text, bool useTable, std::size_t& position) {
    if (!useTable)
        return checkCharacterSet(text) == 0;
    position = std::string::npos;
    for (std::size_t pos = 0; pos < text.size();) {
        // Decoding moves pos behind the character, so its start is kept for the report.
        const std::size_t start = pos;
        const std::uint16_t c = decodeUtf8At(pos, text);
        // Undecodable bytes give 0xFFFF and fail the first test.
        if (c > LAST_TABLE_CHARACTER || lookupCharacter(c).code == 0xFFFF ||
            lookupCharacter(c).allowed == 0) {
            position = start;
            return false;
        }
    }
    return true;
}

}  // namespace nubo::util::utf8str
