/*
 * Holds the per-state data for tax-office numbers and unit-value file numbers, and the set of
 * known top-level domains. Compact sources (number ranges, pseudo patterns, a text list) are
 * expanded once during static initialization into sets, maps and compiled patterns. The builder
 * functions stand above the tables and read some of them, so the definitions further down must
 * keep an order in which each input is constructed before its use. The lookup functions then hand
 * out references into the finished tables instead of copies.
 */
#include "rules/verifiers/VerifierTables.h"

#include <sstream>
#include <stdexcept>
#include <utility>

#include "rules/values/RuleText.h"
#include "rules/verifiers/TopLevelDomains.h"

namespace quarinrules_54_0 {

namespace {

// One run of consecutive office numbers. A prefix may own several runs, and the gaps between them
// are numbers that are not valid.
struct Bereich {
    int praefix;
    int von;
    int bis;
};

// Valid tax-office numbers by prefix; ranges are inclusive.
constexpr Bereich FINANZAMTS_BEREICHE[] = {
    // SL, 3
    {10, 1010, 1010},
    {10, 1055, 1055},
    {10, 1060, 1060},
    // BE, 96
    {11, 1100, 1114},
    {11, 1116, 1127},
    {11, 1129, 1137},
    {11, 1139, 1190},
    {11, 1192, 1199},
    // SH, 22
    {21, 2171, 2192},
    // HH, 1
    {22, 2216, 2216},
    // NI, 56
    {23, 2313, 2323},
    {23, 2326, 2331},
    {23, 2333, 2336},
    {23, 2338, 2338},
    {23, 2340, 2341},
    {23, 2343, 2361},
    {23, 2363, 2370},
    {23, 2375, 2376},
    {23, 2378, 2379},
    {23, 2388, 2388},
    // HB, 2
    {24, 2457, 2457},
    {24, 2477, 2477},
    // HE, 47
    {26, 2601, 2647},
    // RP, 22
    {27, 2701, 2702},
    {27, 2706, 2706},
    {27, 2708, 2710},
    {27, 2719, 2719},
    {27, 2722, 2724},
    {27, 2726, 2727},
    {27, 2729, 2732},
    {27, 2735, 2735},
    {27, 2740, 2744},
    // BW, 75
    {28, 2801, 2801},
    {28, 2804, 2812},
    {28, 2814, 2816},
    {28, 2818, 2823},
    {28, 2830, 2859},
    {28, 2861, 2865},
    {28, 2869, 2871},
    {28, 2874, 2874},
    {28, 2876, 2891},
    {28, 2899, 2899},
    // BB, 13
    {30, 3046, 3046},
    {30, 3048, 3053},
    {30, 3056, 3057},
    {30, 3061, 3062},
    {30, 3064, 3065},
    // ST, 14
    {31, 3102, 3103},
    {31, 3105, 3108},
    {31, 3110, 3110},
    {31, 3112, 3112},
    {31, 3114, 3119},
    // SN, 21
    {32, 3202, 3202},
    {32, 3204, 3204},
    {32, 3207, 3210},
    {32, 3213, 3214},
    {32, 3217, 3218},
    {32, 3220, 3220},
    {32, 3222, 3224},
    {32, 3227, 3228},
    {32, 3232, 3232},
    {32, 3236, 3239},
    // MV, 10
    {40, 4072, 4072},
    {40, 4075, 4075},
    {40, 4079, 4082},
    {40, 4084, 4084},
    {40, 4086, 4087},
    {40, 4090, 4090},
    // TH, 11
    {41, 4151, 4151},
    {41, 4154, 4157},
    {41, 4159, 4159},
    {41, 4161, 4162},
    {41, 4165, 4166},
    {41, 4171, 4171},
    // NW, 83
    {51, 5101, 5183},
    // NW, 83
    {52, 5201, 5283},
    // NW, 84
    {53, 5301, 5384},
    // BY, 44
    {91, 9102, 9115},
    {91, 9117, 9117},
    {91, 9119, 9119},
    {91, 9121, 9121},
    {91, 9123, 9127},
    {91, 9131, 9132},
    {91, 9134, 9134},
    {91, 9138, 9142},
    {91, 9151, 9154},
    {91, 9156, 9157},
    {91, 9159, 9159},
    {91, 9161, 9163},
    {91, 9168, 9171},
    // BY, 34
    {92, 9201, 9208},
    {92, 9211, 9212},
    {92, 9216, 9218},
    {92, 9220, 9223},
    {92, 9227, 9231},
    {92, 9235, 9235},
    {92, 9241, 9241},
    {92, 9244, 9244},
    {92, 9247, 9249},
    {92, 9252, 9252},
    {92, 9254, 9255},
    {92, 9257, 9259},
};

}  // namespace

// Expands each character on its own, so "ZZ-Z@BB" becomes \d\d[ \/\.-]{0,1}\d@[A-Z][A-Z]. It reads
// the PSEUDO_FRAGMENT strings, which must already be constructed when a pattern is translated
// during static initialization.
ValueRegex translatePseudoRegex(const char* pseudo, std::size_t count) {
    std::string buffer;
    for (std::size_t i = 0; i < count; ++i) {
        char c = pseudo[i];
        if (c == 'Z') {
            buffer += PSEUDO_FRAGMENT_DIGIT;
        } else if (c == 'B') {
            buffer += PSEUDO_FRAGMENT_LETTER;
        } else if (c == '-') {
            buffer += PSEUDO_FRAGMENT_SEPARATOR;
        } else if ((c >= '0' && c <= '9') || c == '@' || c == '|') {
            // These stand for themselves. The bar keeps its regex meaning and separates whole
            // alternatives, because the notation has no parentheses.
            buffer += c;
        } else {
            throw std::domain_error(std::string("Unhandled character in pseudo-regex encountered: '") + c +
                                    "'");
        }
    }
    return ValueRegex(buffer);
}

// Collects the numbers of every range with this prefix: 10 has three single-number ranges and
// yields 1010, 1055 and 1060. It builds a new set on each call, whereas
// getFinanzamtsnummernFuerPraefix reads the prepared map.
std::set<int> getFinanzamtsnummern(int praefix) {
    std::set<int> nummern;
    for (const Bereich& b : FINANZAMTS_BEREICHE) {
        if (b.praefix == praefix) {
            for (int n = b.von; n <= b.bis; ++n) {
                nummern.insert(n);
            }
        }
    }
    // Finding no number is what marks a prefix as unknown, so no separate list of valid prefixes
    // is needed here.
    if (!nummern.empty()) {
        return nummern;
    }
    throw std::invalid_argument("Die übergebene Bundeslandnummer \"" + std::to_string(praefix) +
                                "\" ist nicht gültig");
}

const ValueRegex& getEWAzAnzeigemuster(int landNummer) { return *anzeigemusterNachLand.at(landNummer); }

// The keys are the leading two digits of an office number, not state numbers: 91 and 92 are found,
// while state number 9 gives the empty set.
const std::set<int>& getFinanzamtsnummernFuerPraefix(int praefix) {
    auto it = finanzamtsnummernNachPraefix.find(praefix);
    if (it != finanzamtsnummernNachPraefix.end()) {
        return it->second;
    }
    // Static, so that the returned reference stays valid after the call.
    static const std::set<int> leer;
    return leer;
}

// Expects one domain per line after a leading line that is not a domain. Entries are stored in
// lower case, so a lookup must use lower case too. Text with a single line or none gives an empty
// set.
std::set<std::string> parseTopLevelDomains(const std::string& liste) {
    std::set<std::string> domains;
    std::istringstream in(liste);
    std::string line;
    // Reads the first line and drops it; the loop overwrites it with the second.
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (!line.empty()) {
            domains.insert(toLowerText(line));
        }
    }
    return domains;
}

namespace {
ValueRegex translate(const std::string& pseudo) { return translatePseudoRegex(pseudo.data(), pseudo.size()); }

// The prefixes listed here are the ones that occur in FINANZAMTS_BEREICHE. A new prefix has to be
// added in both places: listed here without a range it makes getFinanzamtsnummern throw during
// static initialization, which ends the program, and with a range but not listed here it is
// missing from the map.
std::map<int, std::set<int>> buildFinanzamtsnummernNachPraefix() {
    std::map<int, std::set<int>> map;
    for (int praefix : {91, 92, 30, 40, 27, 10, 32, 31, 41, 28, 23, 11, 24, 22, 21, 26, 51, 52, 53}) {
        map.emplace(praefix, getFinanzamtsnummern(praefix));
    }
    return map;
}
}  // namespace

// Load-time tables. Their order matters: each one is built from those above it.

const std::string LAENDERKUERZEL_NW("NW");
const std::string LAENDERKUERZEL_SH("SH");

// BY and NW have one-digit numbers because their offices spread over several prefixes, 91 and 92
// or 51 to 53, that share only the first digit. The two named codes are copied in, so they must be
// constructed before this map.
const std::map<std::string, int> ewazLaender{
    {"BW", 28}, {"BY", 9},  {"BE", 11}, {"BB", 30}, {"HB", 24},
    {"HH", 22}, {"HE", 26}, {"MV", 40}, {"NI", 23}, {LAENDERKUERZEL_NW, 5},
    {"RP", 27}, {"SL", 10}, {"SN", 32}, {"ST", 31}, {LAENDERKUERZEL_SH, 21},
    {"TH", 41}};

// Accepts at most one space, slash, dot or hyphen, so digits may also follow each other directly,
// but two separators in a row do not match.
const std::string PSEUDO_FRAGMENT_SEPARATOR("[ \\/\\.-]{0,1}");
const std::string PSEUDO_FRAGMENT_LETTER("[A-Z]");
const std::string PSEUDO_FRAGMENT_DIGIT("\\d");

namespace {
// Both alternatives take 17 digits and two letters; they differ in where separators may stand. The
// second, with 3-3-3-4-3-1 digits, applies when the seventh digit is 9.
const ValueRegex ANZEIGEMUSTER_3_3_9(translate("ZZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB"));
const ValueRegex ANZEIGEMUSTER_NI(translate("ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB"));
const ValueRegex ANZEIGEMUSTER_HE(translate("ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB"));
const ValueRegex ANZEIGEMUSTER_STADTSTAATEN(translate("ZZ-ZZZ-ZZZZZ@BB"));
// Takes 13 digits. With the state digit and the type digit, which the display form leaves out,
// this makes the 15 digits given for state 5 in ewazLandDaten.
const ValueRegex ANZEIGEMUSTER_NW(translate("ZZZ-ZZZ-Z-ZZZZZ-Z@BB"));
const ValueRegex ANZEIGEMUSTER_BW(
    translate("ZZ-ZZZ-9-ZZZZZZ-ZZZ-Z@BB|ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB"));
}  // namespace

// Has the same sixteen state numbers as keys as ewazLaender and ewazLandDaten; a state added to
// one belongs in all three. The pointers refer to the constants above, which live as long as the
// map.
const std::map<int, const ValueRegex*> anzeigemusterNachLand{{9, &ANZEIGEMUSTER_3_3_9},
                                                             {30, &ANZEIGEMUSTER_3_3_9},
                                                             {40, &ANZEIGEMUSTER_3_3_9},
                                                             {27, &ANZEIGEMUSTER_3_3_9},
                                                             {10, &ANZEIGEMUSTER_3_3_9},
                                                             {32, &ANZEIGEMUSTER_3_3_9},
                                                             {31, &ANZEIGEMUSTER_3_3_9},
                                                             {41, &ANZEIGEMUSTER_3_3_9},
                                                             {23, &ANZEIGEMUSTER_NI},
                                                             {26, &ANZEIGEMUSTER_HE},
                                                             {11, &ANZEIGEMUSTER_STADTSTAATEN},
                                                             {24, &ANZEIGEMUSTER_STADTSTAATEN},
                                                             {22, &ANZEIGEMUSTER_STADTSTAATEN},
                                                             {21, &ANZEIGEMUSTER_STADTSTAATEN},
                                                             {5, &ANZEIGEMUSTER_NW},
                                                             {28, &ANZEIGEMUSTER_BW}};

// Calls getFinanzamtsnummern once per prefix. Its range table is constexpr and therefore ready
// before any of these objects is constructed.
const std::map<int, std::set<int>> finanzamtsnummernNachPraefix(buildFinanzamtsnummernNachPraefix());

//                                                  length, office digits, type digit, procedure
const std::map<int, EWAzLandDaten> ewazLandDaten{
    {28, {19, 2, '4', 1}}, {9, {19, 3, '4', 0}},  {11, {13, 2, '0', 3}}, {30, {19, 3, '4', 0}},
    {24, {13, 2, '0', 3}}, {22, {13, 2, '0', 3}}, {26, {19, 2, '4', 1}}, {40, {19, 3, '4', 0}},
    {23, {19, 2, '4', 2}}, {5, {15, 3, '5', 4}},  {27, {19, 3, '4', 0}}, {10, {19, 3, '4', 0}},
    {32, {19, 3, '4', 0}}, {31, {19, 3, '4', 0}}, {21, {13, 2, '0', 3}}, {41, {19, 3, '4', 0}}};

// Must stay ahead of topLevelDomains, which is parsed from this string.
const std::string topLevelDomainListe(topLevelDomainListeText);
const std::set<std::string> topLevelDomains(parseTopLevelDomains(topLevelDomainListe));

}  // namespace quarinrules_54_0
