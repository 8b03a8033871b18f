#pragma once

#include <string>
#include <utility>

namespace quarinrules_54_0 {

// One part of a date pattern: its letter and the text that marks it unknown in a partly known date.
class DatumTeil {
public:
    DatumTeil(char letter, std::string unknownMarker)
        : letter_(letter), unknownMarker_(std::move(unknownMarker)) {}

    bool equals(const DatumTeil& other) const { return letter_ == other.letter_; }
    char getLetter() const { return letter_; }
    std::string getUnknownMarker() const { return unknownMarker_; }
    // The pattern contains the part's letter anywhere.
    bool findIn(const std::string& pattern) const { return pattern.find(letter_) != std::string::npos; }

    // 'J' the year part, 'M' the month part, 'T' the day part.
    static const DatumTeil& fromReihenfolgeZeichen(char c);

private:
    char letter_;
    std::string unknownMarker_;
};

extern const DatumTeil DATUMTEIL_TAG;     // ('d', "00")
extern const DatumTeil DATUMTEIL_MONAT;   // ('M', "00")
extern const DatumTeil DATUMTEIL_JAHR;    // ('y', "0000")
extern const DatumTeil DATUMTEIL_STUNDE;  // ('H', "00")

// Start (Anfang) or end (Ende) of a period.
class PeriodBoundary {
public:
    constexpr explicit PeriodBoundary(int value) : value_(value) {}
    constexpr int get() const { return value_; }
    constexpr bool operator==(const PeriodBoundary& other) const { return value_ == other.value_; }
    constexpr bool isAnfang() const { return value_ == 0; }

private:
    int value_;
};

inline constexpr PeriodBoundary PERIOD_ANFANG{0};
inline constexpr PeriodBoundary PERIOD_ENDE{1};

const PeriodBoundary& getPeriodBoundary(bool anfang);
// "01" for the start of a period, "12" for its end.
std::string getBoundaryMonthText(const PeriodBoundary& boundary);

}  // namespace quarinrules_54_0
