// Entries of the annex GW4 that exclude each other.

#include "grundsteuerbw/tests/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

using namespace bwannextest;

// A macro rather than a std::string, because adjacent string literals are joined at compile time
// and the four messages below share this beginning.
#define AT_WHOLE "Bei einer vollständigen Steuerbefreiung sind Angaben zur Verwendung "
const std::string k01 =
    AT_WHOLE "eines räumlich abgrenzbaren Teils des Grundbesitzes für steuerbefreite Zwecke nicht zulässig.";
const std::string k02 = AT_WHOLE
    "eines räumlich nicht abgrenzbaren Teils des Grundbesitzes für steuerbefreite Zwecke nicht zulässig.";
const std::string k03 = AT_WHOLE "des gesamten Grundbesitzes für steuerermäßigte Zwecke nicht zulässig.";
const std::string k04 = AT_WHOLE "von Teilen des Grundbesitzes für steuerermäßigte Zwecke nicht zulässig.";
#undef AT_WHOLE
// This message has its own beginning, since it concerns whole and partial reduction and not the
// whole exemption.
const std::string k05 =
    "Bei einer Verwendung des gesamten Grundbesitzes für steuerermäßigte Zwecke sind Angaben zur Verwendung "
    "von "
    "Teilen des Grundbesitzes für steuerermäßigte Zwecke nicht zulässig.";

// Index path shared by the fields that occur once in the annex. It must stay above the values
// below: objects in one source file are initialised in order of definition, and they copy it.
const std::vector<int> kOnce{1, 1, 1, 1};
const Value kWhole = v("E7401362", kOnce, "1");
// A separable part lies two levels deeper than the single fields, hence six indices.
const Value kSeparable = v("E7403163", {1, 1, 1, 1, 1, 1}, "1");
const Value kNotSeparable = v("E7440301", kOnce, "1");
const Value kWholeReduction = v("E7440401", kOnce, "2");
// The whole reduction can show up as this mark or as the number in E7440401. With the mark alone
// GW4_BW_05 still fires, and its finding still points at E7440401.
const Value kWholeReductionMark = v("E7421365", kOnce, "1");
// Here the third index counts the parts, unlike in the six-index separable parts.
Value reductionPart(int t) { return v("E7403165", {1, 1, t, 1}, "6"); }

const std::set<std::string> kIds{"GW4_BW_01", "GW4_BW_02", "GW4_BW_03", "GW4_BW_04", "GW4_BW_05"};

// GW4_BW_01 to GW4_BW_04 report at the whole exemption E7401362, the entry that rules out the
// others. Rules report independently of each other but once per annex: whole exemption, whole
// reduction and two reduction parts give 03, 04 and 05, with no second 04 for the second part. The
// last row repeats the data of the second one with a trailing 1 and expects nothing, as GW4_BW_01
// is an error and no hint.
TEST(BwExemptionAnnex, EntriesThatExcludeEachOther) {
    const std::string at01 = error("GW4_BW_01", "E7401362", kOnce, k01);
    const std::string at05 = error("GW4_BW_05", "E7440401", kOnce, k05);
    expectCases({
        {"whole exemption alone", {kWhole}, kIds, {}},
        {"whole exemption and separable parts", {kWhole, kSeparable}, kIds, {at01}},
        {"whole exemption and a part that cannot be separated",
         {kWhole, kNotSeparable},
         kIds,
         {error("GW4_BW_02", "E7401362", kOnce, k02)}},
        {"whole exemption and whole reduction",
         {kWhole, kWholeReduction},
         kIds,
         {error("GW4_BW_03", "E7401362", kOnce, k03)}},
        {"whole exemption and the 7th reduction part",
         {kWhole, reductionPart(7)},
         kIds,
         {error("GW4_BW_04", "E7401362", kOnce, k04)}},
        {"whole exemption, whole reduction and parts",
         {kWhole, kWholeReduction, reductionPart(1), reductionPart(2)},
         kIds,
         {error("GW4_BW_03", "E7401362", kOnce, k03), error("GW4_BW_04", "E7401362", kOnce, k04), at05}},
        {"whole reduction without its number, and a part",
         {kWholeReductionMark, reductionPart(1)},
         kIds,
         {at05}},
        {"no whole exemption", {kSeparable, kNotSeparable, kWholeReduction}, kIds, {}},
        {"hints only", {kWhole, kSeparable}, kIds, {}, 1},
    });
}

}  // namespace

}  // namespace NUBO_TU
