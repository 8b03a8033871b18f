/*
 * Turns stored numbers into the form shown in print: office names, tax numbers and unit-value file
 * numbers. The first two draw on the reference data, the last on a fixed table of layouts by
 * state. The methods return 0 on success and 1 on refusal, and write their outputs only on
 * success.
 */
#include "standin/StandInPrintContext.h"

#include "standin/ReferenceData.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace nubo::plugin2::iface {

PrintContext::~PrintContext() = default;

}  // namespace nubo::plugin2::iface

namespace nubo::standin {
namespace {

// Callers run this before stoi, which would throw on text without digits; hence empty text is
// false.
bool allDigits(const std::string& text) {
    if (text.empty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Display layouts of unit-value file numbers: length of the internal form, office digits shown, digit groups.
struct AktenzeichenLayout {
    int land;
    std::size_t laenge;
    std::size_t amtStellen;
    // The groups add up to the digits shown, amtStellen + laenge - 5: for length 19 and three
    // office digits, 3+3+4+3+3+1 is 17.
    std::vector<std::size_t> gruppen;
};

const std::vector<AktenzeichenLayout>& aktenzeichenLayouts() {
    static const std::vector<std::size_t> lang{3, 3, 4, 3, 3, 1}, nord{2, 3, 4, 3, 3, 1}, kurz{2, 3, 5},
        nrw{3, 3, 1, 5, 1}, bw{2, 3, 1, 6, 3, 1};
    static const std::vector<AktenzeichenLayout> layouts{
        {9, 19, 3, lang},  {30, 19, 3, lang}, {40, 19, 3, lang}, {27, 19, 3, lang},
        {10, 19, 3, lang}, {32, 19, 3, lang}, {31, 19, 3, lang}, {41, 19, 3, lang},
        {23, 19, 2, nord}, {26, 19, 2, nord}, {28, 19, 2, bw},   {11, 13, 2, kurz},
        {24, 13, 2, kurz}, {22, 13, 2, kurz}, {21, 13, 2, kurz}, {5, 15, 3, nrw}};
    return layouts;
}

}  // namespace

StandInPrintContext::~StandInPrintContext() = default;

// The unnamed string outputs are left untouched and the flag has no effect.
int StandInPrintContext::getFinanzamt(const std::string& nummer, std::string& name, std::string& namensZusatz,
                                      std::string&, std::string&, std::string&, bool) const {
    if (nummer.size() != 4 || !allDigits(nummer))
        return 1;
    const int32_t finanzamt = std::stoi(nummer);
    if (!referenceData_.isFinanzamt(finanzamt))
        return 1;
    name = referenceData_.getFinanzamtName(finanzamt);
    namensZusatz.clear();
    return 0;
}

int StandInPrintContext::convertSteuernummer(const std::string& s, std::string& anzeige) const {
    if (s.size() != 13 || !allDigits(s) || s[4] != '0')
        return 1;
    std::unique_ptr<nubo::plugin2::iface::HostFormatierung> f;
    try {
        f.reset(referenceData_.getFormatierung(std::stoi(s.substr(0, 2))));
    } catch (const std::runtime_error&) {
        // No format for this prefix is a refusal here, not an exception for the caller.
        return 1;
    }
    const auto amt = static_cast<std::size_t>(f->getStellenFinanzamt());
    const auto bezirk = static_cast<std::size_t>(f->getStellenBezirk());
    const auto unterscheidung = static_cast<std::size_t>(f->getStellenUnterscheidungsnummer());
    // Eight digits follow the fixed 0: district, distinguishing number and one check digit, such
    // as 3 + 4 + 1. More than four office digits would make 4 - amt wrap around below.
    if (amt > 4 || bezirk + unterscheidung + 1 != 8)
        return 1;
    anzeige = f->getPraefix() + s.substr(4 - amt, amt) + f->getTrenner1() + s.substr(5, bezirk) +
              f->getTrenner2() + s.substr(5 + bezirk, unterscheidung) + f->getTrenner3() + s.substr(12, 1);
    return 0;
}

int StandInPrintContext::convertToBescheidEWAz(const std::string& s, std::string& anzeige) const {
    if (s.size() < 5 || !allDigits(s))
        return 1;
    // States 5 and 9 are told by the first digit alone, the others by the first two.
    const int land = (s[0] == '5' || s[0] == '9') ? s[0] - '0' : std::stoi(s.substr(0, 2));
    for (const AktenzeichenLayout& layout : aktenzeichenLayouts()) {
        if (layout.land != land)
            continue;
        // Each state has one entry in the table, so a wrong length ends the search.
        if (s.size() != layout.laenge)
            return 1;
        // Takes the last amtStellen of the four office digits and drops the fifth digit.
        // "2134012345678" has layout 21 and becomes "3412345678", then "34-123-45678".
        const std::string ziffern = s.substr(4 - layout.amtStellen, layout.amtStellen) + s.substr(5);
        std::string text;
        std::size_t pos = 0;
        for (const std::size_t n : layout.gruppen) {
            if (!text.empty())
                text += '-';
            text += ziffern.substr(pos, n);
            pos += n;
        }
        anzeige = text;
        return 0;
    }
    return 1;
}

}  // namespace nubo::standin
