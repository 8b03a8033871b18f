#pragma once

// The eleven states that the federal forms serve, as their rules recognise them: the state number that the
// leading digits of a tax-office number, a tax number or a file number read as (two digits, for
// Nordrhein-Westfalen the first digit alone), and the kind of reference number by which the state identifies
// a case.

#include <initializer_list>
#include <string>
#include <vector>

namespace nubo::forms {

enum class ReferenceKind { TaxNumber, FileNumber };

struct FederalState {
    const char* number;
    ReferenceKind kind;
};

inline constexpr FederalState kBerlin{"11", ReferenceKind::TaxNumber};
inline constexpr FederalState kBremen{"24", ReferenceKind::TaxNumber};
inline constexpr FederalState kSchleswigHolstein{"21", ReferenceKind::TaxNumber};
inline constexpr FederalState kBrandenburg{"30", ReferenceKind::FileNumber};
inline constexpr FederalState kMecklenburgVorpommern{"40", ReferenceKind::FileNumber};
inline constexpr FederalState kNordrheinWestfalen{"5", ReferenceKind::FileNumber};
inline constexpr FederalState kRheinlandPfalz{"27", ReferenceKind::FileNumber};
inline constexpr FederalState kSaarland{"10", ReferenceKind::FileNumber};
inline constexpr FederalState kSachsen{"32", ReferenceKind::FileNumber};
inline constexpr FederalState kSachsenAnhalt{"31", ReferenceKind::FileNumber};
inline constexpr FederalState kThueringen{"41", ReferenceKind::FileNumber};

// The states' numbers in the order given.
inline std::vector<std::string> numbersOf(std::initializer_list<const FederalState*> states) {
    std::vector<std::string> numbers;
    for (const FederalState* state : states)
        numbers.emplace_back(state->number);
    return numbers;
}

}  // namespace nubo::forms
