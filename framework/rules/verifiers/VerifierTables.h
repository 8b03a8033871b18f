#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "rules/values/ValueRegex.h"

// Constant tables of the identifier verifiers, built when the library is loaded (in the order of
// VerifierTables.cpp) and read without locks afterwards.
namespace quarinrules_54_0 {

extern const std::string LAENDERKUERZEL_NW;
extern const std::string LAENDERKUERZEL_SH;

// State code -> state number of the unit-value file numbers.
extern const std::map<std::string, int> ewazLaender;

// Per-state values of the unit-value file numbers, keyed by state number.
struct EWAzLandDaten {
    std::size_t laenge;            // digits of the internal form
    std::size_t finanzamtStellen;  // office digits shown in the display form
    char typZiffer;                // fixed digit at position 4
    int pruefverfahren;            // check procedure 0 to 4
};
extern const std::map<int, EWAzLandDaten> ewazLandDaten;

// Fragments of the pseudo-pattern translation.
extern const std::string PSEUDO_FRAGMENT_SEPARATOR;  // [ \/\.-]{0,1}
extern const std::string PSEUDO_FRAGMENT_LETTER;     // [A-Z]
extern const std::string PSEUDO_FRAGMENT_DIGIT;      // \d

// State number -> compiled display pattern of its file numbers.
extern const std::map<int, const ValueRegex*> anzeigemusterNachLand;
// Two-digit prefix -> valid tax-office numbers.
extern const std::map<int, std::set<int>> finanzamtsnummernNachPraefix;

// Translates the pseudo notation (Z digit, B capital letter, - optional separator, digits, @, |)
// into a whole-value pattern. Any other character throws std::domain_error.
ValueRegex translatePseudoRegex(const char* pseudo, std::size_t count);

// Throws std::out_of_range for a state number without pattern.
const ValueRegex& getEWAzAnzeigemuster(int landNummer);

// The tax-office numbers of a prefix; throws std::invalid_argument for an unknown prefix.
std::set<int> getFinanzamtsnummern(int praefix);

// The tax-office numbers of a prefix; an empty set for an unknown prefix.
const std::set<int>& getFinanzamtsnummernFuerPraefix(int praefix);

}  // namespace quarinrules_54_0
