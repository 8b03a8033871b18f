/*
 * Checks that the rules linked from two other forms run on this form's data without an evaluation
 * error. The rule list supplies the names of the linked and built rules, and the field table
 * supplies one valid value per field for a full declaration. That declaration is checked with a
 * tracing logger attached, and the rule names found in the trace are compared with the names from
 * the list. Findings as such are allowed; only formal findings and evaluation errors fail the
 * test.
 */
#include "ByTestSupport.h"
#include "frame/tests/RuleListOrder.h"
#include "grundsteuerby/DispatchLists.h"
#include "grundsteuerby/MetaTables.h"
#include "rules/formats/FormatDefinitionJa.h"
#include "rules/runtime/FormatDefinitionString.h"
#include "rules/runtime/FormatDefinitionVordefiniert.h"
#include "rules/values/FormatDefinitionZahl.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo_grundsteuerby_2::test::TracingLogger;

namespace by = nubo_grundsteuerby_2;
namespace qr = quarinrules_54_0;
using nubo_grundsteuerby_2::test::Declaration;

// A valid value of the field by its format record: the smallest number, a text of the shortest length
// matching the pattern, the first code, a Bavarian row of the municipality table, a checked identifier.
std::string validValue(const qr::FeldEintrag& f) {
    // Looked up by field name before the format is considered, so these entries win over a value
    // made from the format alone. The postcode, municipality and district values belong together:
    // 91183, Abenberg and Aurau.
    static const std::map<std::string, std::string> fixed{
        {"Zeitraum", "2022"},     {"E7401121", "91183"},    {"AbsPlz", "91183"},
        {"E7423510", "Abenberg"}, {"E7402118", "Abenberg"}, {"E7423511", "Aurau"},
        {"E7402119", "Aurau"},    {"E7402111", "093002"},   {"TeleNummer", "AB1"}};
    if (const auto it = fixed.find(f.uniqueName); it != fixed.end())
        return it->second;
    // The format number decides which record type formatDaten points to. The casts are unchecked,
    // so a case and its record type must stay paired.
    switch (f.formatTyp) {
        case 0: {
            const auto* r = static_cast<const qr::FormatDatenZahl*>(f.formatDaten);
            // A missing or empty minimum yields "1".
            return r->minWert && *r->minWert ? r->minWert : "1";
        }
        case 1: {
            // A text takes its value from the pattern table if its pattern is listed there.
            // Otherwise it is built from the minimum length alone.
            const auto* r = static_cast<const qr::FormatDatenString*>(f.formatDaten);
            static const std::map<std::string, std::string> byPattern{{"[0-9]{1,5}[A-Za-z0-9]{0,1}", "12"},
                                                                      {"88", "88"},
                                                                      {"S|A", "S"},
                                                                      {"INTERNET|PK", "INTERNET"}};
            // A null pattern is treated like an empty one, because a std::string must not be built
            // from a null pointer.
            const std::string pattern = r->muster ? r->muster : "";
            if (const auto it = byPattern.find(pattern); it != byPattern.end())
                return it->second;
            // At least one character is produced, so the field never counts as empty. Without a
            // pattern, minimum length 0 gives "a"; with an unlisted pattern, minimum length 5
            // gives "11111". A new pattern that does not accept a run of ones needs an entry in
            // byPattern.
            const std::size_t length = static_cast<std::size_t>(std::max(r->minLaengeParameter, 1));
            return std::string(length, pattern.empty() ? 'a' : '1');
        }
        case 2:
            return "01.02.2020";
        case 4:
        case 5:
            return "1";
        case 6: {
            static const std::map<std::string, std::string> byType{
                {"IDNr", "86095742719"},
                {"WirtschaftsIdentifikationsnummer", "DE136695976"},
                {"Steuernummer", "9102081508151"},
                {"EinheitswertAktenzeichen", "9102412345678901233"},
                {"Bundesfinanzamtsnummer", "9102"},
                {"EMail", "erika.mustermann@example.de"}};
            // at() throws std::out_of_range for a type name missing from the table, so a new
            // predefined type must be added here first.
            return byType.at(static_cast<const qr::FormatDatenVordefiniert*>(f.formatDaten)->typName);
        }
        case 7:
            return static_cast<const qr::FormatDatenEnumeration*>(f.formatDaten)->werte[0];
        default:
            // ADD_FAILURE marks the test as failed but lets it continue, so several fields without
            // a value are reported in one run.
            ADD_FAILURE() << f.uniqueName << " has no value";
            return "";
    }
}

// Every field of the declaration given once, at the first occurrence of every level.
void addEveryField(Declaration& d) {
    // The table has no separate length; an entry with a null path ends it.
    for (const qr::FeldEintrag* f = by::kFeldTabelle; f->pfad; ++f) {
        const std::string path = f->pfad;
        // A path has one index per slash, and each is set to 1. "/GW1/Lage/E7401121" has three
        // slashes and so gets {1, 1, 1}.
        const std::vector<int> indices(static_cast<std::size_t>(std::count(path.begin(), path.end(), '/')),
                                       1);
        d.add(path, indices, validValue(*f));
    }
}

// Every linked rule that is built runs on a declaration with every field filled, without an evaluation error:
// a rule reading a field the form lacks would end the run with std::invalid_argument.
TEST(GrundsteuerBYSharedRules, RunOnAFullDeclarationWithoutEvaluationError) {
    // A set, so a rule name that is built under both qualifiers counts once, whereas the map
    // counts each listed line.
    std::set<std::string> shared;
    std::map<std::string, std::size_t> linked;
    for (const auto& [name, rules] : nubo::forms::test::readListedRules(std::string(NUBO_SOURCE_DIR) +
                                                                        "/forms/grundsteuerby/RuleLists.txt"))
        for (const auto& rule : rules)
            if (!rule.qualifier.empty()) {
                // Rules that are linked but not built are counted here too; only the built ones
                // are later required to run.
                ++linked[rule.qualifier];
                if (rule.built)
                    shared.insert(rule.name);
            }
    // The whole map is compared, so a third qualifier fails the test just as a changed count does.
    // Linking or unlinking a rule in RuleLists.txt means adjusting these numbers.
    EXPECT_EQ(linked, (std::map<std::string, std::size_t>{{"nubo_grundsteuerni_2", 170},
                                                          {"nubo_grundsteuerwert_2", 196}}));
    // Without a lower bound the loop over the shared rules could pass with an empty set and prove
    // nothing.
    EXPECT_GE(shared.size(), 251u);

    Declaration d;
    addEveryField(d);
    TracingLogger logger;
    // The logger has to be attached before the check, since the trace lines are the only evidence
    // of which rules ran.
    d.logger = &logger;
    const auto& findings = d.check(3);
    std::set<std::string> ran;
    // Only lines that start with "trace:mvk_" count. The six characters of "trace:" are dropped
    // and the name ends before the next "(" or ":", so "trace:mvk_abc(1)" gives "mvk_abc".
    for (const std::string& line : logger.lines)
        if (line.rfind("trace:mvk_", 0) == 0)
            ran.insert(line.substr(6, line.find_first_of("(:", 6) - 6));
    // A rule that never ran could not have failed, so the absence of errors below means something
    // only together with this comparison.
    for (const std::string& rule : shared)
        EXPECT_TRUE(ran.count(rule)) << rule << " did not run";
    for (const auto& f : findings) {
        // A formal finding means that a value from validValue does not fit its field; the message
        // names the path to correct.
        EXPECT_NE(f.rulePath, "formalePruefung") << f.path << ": " << f.text;
        // Searching backwards from position 0 can match only at the start of the text, so npos
        // means that the text does not begin with the evaluation error message.
        EXPECT_EQ(f.text.rfind("Es trat ein Fehler beim Auswerten", 0), std::string::npos)
            << f.ruleId << ": " << f.text;
    }
}

}  // namespace

}  // namespace NUBO_TU
