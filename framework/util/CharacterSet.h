#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "util/CharacterSetAutomatonData.h"

namespace nubo::util::utf8str {

// Transition table of the character-set automaton: row s, column b holds the state reached from state s
// by byte b; automaton::INVALID_STATE marks invalid input. State 0 is the start.
using CharacterSetTable = std::array<std::uint8_t, automaton::STATE_COUNT * 256>;

// The built table; expanded from its stored form on the first call, under a process-wide lock.
const CharacterSetTable& characterSetTable();

// 0 when the text is well-formed UTF-8 of the permitted repertoire; otherwise the 1-based position of the
// byte that made it invalid, or the text's length when it ends inside a character or combination.
// A single trailing NUL byte is ignored.
std::size_t checkCharacterSet(const std::string& text);

// With useTable false: whether checkCharacterSet accepts the text. With useTable true: whether every
// character is at most U+20AC and allowed by the framework's character table.
bool isInCharacterTable(const std::string& text, bool useTable);

// As isInCharacterTable. With useTable true the position is set to the byte offset of the first offending
// character, or to std::string::npos when the text passes; with useTable false it is left unchanged.
bool findFirstOutsideCharacterTable(const std::string& text, bool useTable, std::size_t& position);

}  // namespace nubo::util::utf8str
