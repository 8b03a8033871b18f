// Main form GW1: the location's postcode against the state of the receiving tax office. One template; each state
// is a row of data: its tax-office prefix, its postcode prefixes in test order and the state named in the message.

#include "grundsteuerwert/MainFormRuleOps.h"
#include "grundsteuerwert/RuleDeclarations.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

struct StateHint {
    const char* id;
    const char* path;
    // Leading digits of the tax-office number; their length decides how many characters are
    // compared, two for "30" and one for "5".
    const char* office;
    // Accepted prefixes, of mixed length: "28" takes in 28000 to 28999, "275" the range 27500 to
    // 27599, and a full postcode such as "27498" just itself. One match suppresses the hint, so
    // the order does not affect the result.
    std::vector<std::string> postcodes;
    const char* message;
};

// The state must be a string literal, as it is joined with its neighbours at compile time, and in
// the form that follows "außerhalb", with the article where needed ("des Saarlands").
#define NUBO_STATE_MESSAGE(state)                                                                                    \
    "Sie haben möglicherweise bei \"Lage des Grundstücks /Betriebs der Land- und Forstwirtschaft\" die Postleitzahl " \
    "einer Gemeinde außerhalb " state " eingegeben. Bitte überprüfen Sie Ihre Angaben."

// States may share prefixes: 17 also stands under kMV, 12 and 14 also under kBE. Such a postcode
// is accepted for either office.
const StateHint kBB{"GW1_BB_801", "/GW1/Lage/GW1_BB_801", "30",
                    {"01", "03", "04", "12", "14", "15", "16", "17", "19"}, NUBO_STATE_MESSAGE("Brandenburgs")};
const StateHint kBE{"GW1_BE_801", "/GW1/Lage/GW1_BE_801", "11", {"10", "12", "13", "14"},
                    NUBO_STATE_MESSAGE("Berlins")};
const StateHint kHB{"GW1_HB_801", "/GW1/Lage/GW1_HB_801", "24", {"275", "28"}, NUBO_STATE_MESSAGE("Bremens")};
const StateHint kMV{"GW1_MV_801", "/GW1/Lage/GW1_MV_801", "40", {"17", "18", "19", "23"},
                    NUBO_STATE_MESSAGE("Mecklenburg-Vorpommerns")};
const StateHint kNW{"GW1_NW_801", "/GW1/Lage/GW1_NW_801", "5",
                    {"32", "33", "34", "37", "40", "41", "42", "44", "45", "46", "47", "48", "49", "50", "51", "52",
                     "53", "57", "58", "59"},
                    NUBO_STATE_MESSAGE("Nordrhein-Westfalens")};
// The full postcode 51598 is also covered by "51" in kNW; other postcodes starting with 51 raise
// the hint here.
const StateHint kRP{"GW1_RP_801", "/GW1/Lage/GW1_RP_801", "27",
                    {"51598", "53", "54", "55", "56", "57", "65", "66", "67", "76"},
                    NUBO_STATE_MESSAGE("Rheinland-Pfalz")};
const StateHint kSH{"GW1_SH_801", "/GW1/Lage/GW1_SH_801", "21", {"21", "22", "23", "24", "25", "27498"},
                    NUBO_STATE_MESSAGE("Schleswig-Holsteins")};
const StateHint kSL{"GW1_SL_801", "/GW1/Lage/GW1_SL_801", "10", {"66"}, NUBO_STATE_MESSAGE("des Saarlands")};
const StateHint kSN{"GW1_SN_801", "/GW1/Lage/GW1_SN_801", "32", {"01", "02", "04", "07", "08", "09"},
                    NUBO_STATE_MESSAGE("Sachsens")};
const StateHint kST{"GW1_ST_801", "/GW1/Lage/GW1_ST_801", "31", {"06", "29", "38", "39"},
                    NUBO_STATE_MESSAGE("Sachsen-Anhalts")};
const StateHint kTH{"GW1_TH_801", "/GW1/Lage/GW1_TH_801", "41", {"04", "06", "07", "36", "37", "96", "98", "99"},
                    NUBO_STATE_MESSAGE("Thüringens")};

#undef NUBO_STATE_MESSAGE

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "ü", stored as C3 BC,
// counts as 1. For the digit prefixes used here the result equals the byte length.
int codePoints(const std::string& literal) {
    int n = 0;
    for (unsigned char ch : literal)
        n += (ch & 0xC0) != 0x80;
    return n;
}

// isFilled(P) and isFilled(B) and substring(B, 0, k) = t and substring(P, 0, |p1|) ≠ p1 and ... ≠ pm.
void runStateHint(MainValidatorController& c, const OuterIndices& outer, const StateHint& hint) {
    // Not static: the function serves all the states, and a static definition would keep the id
    // and message of the first one.
    const RuleDef def{hint.id, hint.path, kHint, "E7401121", hint.message};
    static const FieldReference postcode = ref("E7401121@-2@1@1@1");
    static const FieldReference office = ref("Bundesfinanzamtsnummer@-2@1@1");
    static const FieldReferences postcodes{postcode};
    static const FieldReferences offices{office};
    runRule(c, outer, def, Space::single({-2, 1, 1, 1}), [&hint](Eval& x) {
        Cond cond = x.isFilled(postcodes) && x.isFilled(offices) &&
                    substring(x, office, 0, codePoints(hint.office)) == hint.office;
        // Adds one "does not start with" test per prefix, so the hint needs a mismatch with the
        // whole list. For Berlin, with an office number starting with 11, postcode 10115 matches
        // "10" and stays quiet; 20095 matches none of the prefixes and gives the hint.
        for (const std::string& prefix : hint.postcodes)
            cond = std::move(cond) && substring(x, postcode, 0, codePoints(prefix)) != prefix;
        return cond;
    });
}

}  // namespace

// No office prefix in the table begins with another one, so for a given office number at most one
// of these rules can give its hint.
void mvk_GW1_BB_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kBB); }
void mvk_GW1_BE_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kBE); }
void mvk_GW1_HB_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kHB); }
void mvk_GW1_MV_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kMV); }
void mvk_GW1_NW_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kNW); }
void mvk_GW1_RP_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kRP); }
void mvk_GW1_SH_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kSH); }
void mvk_GW1_SL_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kSL); }
void mvk_GW1_SN_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kSN); }
void mvk_GW1_ST_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kST); }
void mvk_GW1_TH_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kTH); }

}  // namespace nubo_grundsteuerwert_2
