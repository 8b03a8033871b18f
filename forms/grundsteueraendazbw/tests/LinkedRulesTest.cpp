#include "NoticeTestSupport.h"
#include "frame/tests/RuleListOrder.h"
#include "grundsteueraendazbw/MetaTables.h"
#include "rules/formats/FormatDefinitionJa.h"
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

namespace az = nubo_grundsteueraendazbw_2;
namespace qr = quarinrules_54_0;
using az::test::TracingLogger;
using nubo::forms::test::Values;

// A valid value of the field by its format record: the smallest number, a text of the shortest length
// matching the pattern, the first code, a checked identifier of the Baden-Wuerttemberg office 2801.
std::string validValue(const qr::FeldEintrag& f) {
    static const std::map<std::string, std::string> fixed{{"Aenderungsstichtag", "2025"},
                                                          {"Plz_0", "70173"},
                                                          {"Plz_1", "70173"},
                                                          {"Plz_2", "70173"},
                                                          {"Dateibezeichnung", "Lageplan"}};
    if (const auto it = fixed.find(f.uniqueName); it != fixed.end())
        return it->second;
    switch (f.formatTyp) {
        case 0:
            return "1";
        case 1: {
            const auto* r = static_cast<const qr::FormatDatenString*>(f.formatDaten);
            const std::string pattern = r->muster ? r->muster : "";
            if (pattern == "[0-9]{1,5}[A-Za-z0-9]{0,1}")
                return "12";
            const std::size_t length = static_cast<std::size_t>(std::max(r->minLaengeParameter, 1));
            return std::string(length, pattern.empty() ? 'a' : '1');
        }
        case 2:
            return "01.02.1980";
        case 4:
            return static_cast<const qr::FormatDatenJa*>(f.formatDaten)->wahrWert;
        case 5:
            return "true";
        case 6: {
            static const std::map<std::string, std::string> byType{
                {"IDNr", "86095742719"},
                {"WirtschaftsIdentifikationsnummer", "DE136695976"},
                {"EinheitswertAktenzeichen", "2801412345678901236"},
                {"EMail", "erika.mustermann@example.de"}};
            return byType.at(static_cast<const qr::FormatDatenVordefiniert*>(f.formatDaten)->typName);
        }
        case 7:
            return static_cast<const qr::FormatDatenEnumeration*>(f.formatDaten)->werte[0];
        default:
            ADD_FAILURE() << f.uniqueName << " has no value";
            return "";
    }
}

// Every field of the notice given once, at the first occurrence of every level; the fields the pipeline fills
// ("J", "P") stay empty.
Values everyField() {
    Values values;
    for (const qr::FeldEintrag* f = az::kFeldTabelle; f->pfad; ++f) {
        const std::string ek = f->eingefuegtKennzeichen;
        if (ek == "J" || ek == "P")
            continue;
        const std::string path = f->pfad;
        values.push_back(
            {path, std::vector<int>(static_cast<std::size_t>(std::count(path.begin(), path.end(), '/')), 1),
             validValue(*f)});
    }
    return values;
}

TEST(GrundsteueraendazbwLinkedRules, RunOnAFullNoticeWithoutEvaluationError) {
    std::set<std::string> linked, built;
    for (const auto& [name, rules] : nubo::forms::test::readListedRules(
             std::string(NUBO_SOURCE_DIR) + "/forms/grundsteueraendazbw/RuleLists.txt"))
        for (const auto& rule : rules)
            if (!rule.qualifier.empty()) {
                linked.insert(rule.qualifier + "::" + rule.name);
                if (rule.built)
                    built.insert(rule.name);
            }
    EXPECT_EQ(linked.size(), 69u);

    TracingLogger logger;
    std::vector<std::string> findings;
    ASSERT_NO_THROW(findings = az::test::check(everyField(), 3, &logger));
    std::set<std::string> ran;
    for (const std::string& line : logger.lines)
        if (line.rfind("trace:mvk_", 0) == 0)
            ran.insert(line.substr(6, line.find_first_of("(:", 6) - 6));
    for (const std::string& rule : built)
        EXPECT_TRUE(ran.count(rule)) << rule << " did not run";
    for (const std::string& line : findings)
        EXPECT_EQ(line.find("Es trat ein Fehler beim Auswerten"), std::string::npos) << line;
    EXPECT_TRUE(az::test::check(everyField(), 0, nullptr, true).empty());
}

}  // namespace
