// Feeds arbitrary texts to the number parser and to the date-text operations of the rule values.
// The first byte picks a date pattern; the rest is the value text.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "rules/values/DatePattern.h"
#include "rules/values/DatumText.h"
#include "rules/values/RationalNumber.h"
#include "rules/values/TeilbekanntesDatum.h"

using namespace quarinrules_54_0;

namespace {

const char* const kPatterns[] = {
    "dd.MM.yyyy", "dd.MM", "ddMMyyyy", "yyyy", "MM.yyyy", "d.M.yyyy", "yyyy-MM-dd'T'HH:mm:ss", "HH:mm"};

// Swallows the two exception types that count as a normal refusal of bad text. Another type leaves
// the fuzz entry point uncaught and ends the run as a finding.
template <typename F>
void declaredFailuresOnly(F f) {
    try {
        f();
    } catch (const std::runtime_error&) {
    } catch (const std::out_of_range&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // A first byte of 10 gives index 10 % 8 = 2, ddMMyyyy; the same byte gives mode 10 % 4 = 2 for
    // checkTeilbekanntheit below.
    const std::string pattern = kPatterns[data[0] % (sizeof kPatterns / sizeof kPatterns[0])];
    const std::string value(reinterpret_cast<const char*>(data + 1), size - 1);

    declaredFailuresOnly([&] {
        RationalNumber r(value);
        RationalNumber again(r.toString(6, 0, ','));
        (void)again;
    });

    // These two calls stand outside the wrapper: bad text has to come back as a result, and an
    // exception here counts as a finding.
    DatumText text(value, pattern);
    (void)parseDateOrNotADate(text, 2024);
    (void)parseDateText(text, PERIOD_ENDE, 2024);
    declaredFailuresOnly([&] { (void)text.toTimePointStrict(); });
    declaredFailuresOnly([&] { (void)parseTeilbekanntesDatum(text); });
    declaredFailuresOnly([&] { (void)checkTeilbekanntheit(text, data[0] % 4); });
    // The steps share one copy and keep this order, because restoreParts takes the list that was
    // passed to replaceUnknownParts.
    declaredFailuresOnly([&] {
        DatumText copy = text;
        copy.fillUnknownParts(PERIOD_ENDE);
        std::vector<DatumTeil> replaced;
        copy.replaceUnknownParts(replaced);
        copy.restoreParts(replaced);
    });
    return 0;
}
