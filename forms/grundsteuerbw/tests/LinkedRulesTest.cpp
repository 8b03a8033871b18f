#include "BwTestSupport.h"
#include "frame/tests/RuleListOrder.h"
#include "grundsteuerbw/MetaTables.h"
#include "rules/runtime/FormatDefinitionString.h"
#include "rules/runtime/FormatDefinitionVordefiniert.h"
#include "rules/values/FormatDefinitionZahl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace bw = nubo_grundsteuerbw_2;
namespace qr = quarinrules_54_0;
using bw::test::Declaration;
using bw::test::TracingLogger;

// A valid value of the field by its format record: the smallest number, a text of the shortest length
// matching the pattern, the first code, a Stuttgart row of the municipality table, a checked file number of
// the office 2801.
std::string validValue(const qr::FeldEintrag& f) {
    static const std::map<std::string, std::string> fixed{
        {"Zeitraum", "2022"},     {"E7401121", "70173"},     {"AbsPlz", "70173"},
        {"Bundesland_GW3", "BW"}, {"E7402118", "Stuttgart"}, {"E7402119", "Stuttgart"},
        {"E7402111", "080102"},   {"OrdNrArt", "A"},         {"E7403011", "250,00"}};
    if (const auto it = fixed.find(f.uniqueName); it != fixed.end())
        return it->second;
    switch (f.formatTyp) {
        case 0: {
            const auto* r = static_cast<const qr::FormatDatenZahl*>(f.formatDaten);
            return r->minWert && *r->minWert ? r->minWert : "1";
        }
        case 1: {
            const auto* r = static_cast<const qr::FormatDatenString*>(f.formatDaten);
            static const std::map<std::string, std::string> byPattern{
                {"[0-9]{1,5}[A-Za-z0-9]{0,1}", "12"}, {"88", "88"}, {"INTERNET|PK", "INTERNET"}};
            const std::string pattern = r->muster ? r->muster : "";
            if (const auto it = byPattern.find(pattern); it != byPattern.end())
                return it->second;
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
                {"EinheitswertAktenzeichen", "2801412345678901236"},
                {"EMail", "erika.mustermann@example.de"}};
            const std::string type = static_cast<const qr::FormatDatenVordefiniert*>(f.formatDaten)->typName;
            // No tax number: the reference kind is the file number.
            return type == "Steuernummer" ? "" : byType.at(type);
        }
        case 7:
            return static_cast<const qr::FormatDatenEnumeration*>(f.formatDaten)->werte[0];
        default:
            ADD_FAILURE() << f.uniqueName << " has no value";
            return "";
    }
}

// Every field of the declaration given once, at the first occurrence of every level; the fields the pipeline
// fills ("J") stay empty.
void addEveryField(Declaration& d) {
    for (const qr::FeldEintrag* f = bw::kFeldTabelle; f->pfad; ++f) {
        if (std::string(f->eingefuegtKennzeichen) == "J")
            continue;
        const std::string value = validValue(*f);
        if (value.empty())
            continue;
        const std::string path = f->pfad;
        d.add(path, std::vector<int>(static_cast<std::size_t>(std::count(path.begin(), path.end(), '/')), 1),
              value);
    }
}

// The linked rules on a declaration with every field: each built one runs, none fails to evaluate and none
// reads a field the form does not have (which would end the check with an exception).
TEST(GrundsteuerBWLinkedRules, RunOnAFullDeclarationWithoutEvaluationError) {
    std::set<std::string> linked, built;
    for (const auto& [name, rules] : nubo::forms::test::readListedRules(std::string(NUBO_SOURCE_DIR) +
                                                                        "/forms/grundsteuerbw/RuleLists.txt"))
        for (const auto& rule : rules)
            if (!rule.qualifier.empty()) {
                linked.insert(rule.qualifier + "::" + rule.name);
                if (rule.built)
                    built.insert(rule.name);
            }
    EXPECT_EQ(linked.size(), 230u);
    EXPECT_EQ(built.size(), 230u);

    for (const int regelart : {0, 1, 3}) {
        Declaration d;
        addEveryField(d);
        TracingLogger logger;
        d.logger = &logger;
        const std::vector<qr::ruleapi::Finding>* findings = nullptr;
        ASSERT_NO_THROW(findings = &d.check(regelart)) << regelart;
        std::set<std::string> ran;
        for (const std::string& line : logger.lines)
            if (line.rfind("trace:mvk_", 0) == 0)
                ran.insert(line.substr(6, line.find_first_of("(:", 6) - 6));
        if (regelart == 3) {
            for (const std::string& rule : built)
                EXPECT_TRUE(ran.count(rule)) << rule << " did not run";
        }
        for (const auto& f : *findings) {
            EXPECT_NE(f.rulePath, "formalePruefung") << f.path << ": " << f.ruleId << ": " << f.text;
            EXPECT_EQ(f.text.rfind("Es trat ein Fehler beim Auswerten", 0), std::string::npos)
                << f.ruleId << ": " << f.text;
        }
    }
}

}  // namespace
