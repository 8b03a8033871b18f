#pragma once

// A state change notice's linked rules on a full notice: every field given once with a valid value by its
// format record, checked with every rule kind; every built linked rule runs, none reports an evaluation
// error, and the formal check finds nothing. Each form gives its field table, its postcodes and its office's
// identifier.

#include "frame/tests/FormCheckSupport.h"
#include "frame/tests/RuleListOrder.h"
#include "frame/tests/StateNotice.h"
#include "rules/formats/FormatDefinitionJa.h"
#include "rules/runtime/FormatDefinitionString.h"
#include "rules/runtime/FormatDefinitionVordefiniert.h"
#include "rules/values/FormatDefinitionZahl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace nubo::forms::test {

// The form's facts: its field table, values by unique name (the postcodes of its office) and identifiers by
// predefined type (the office's file or tax number) beside those every notice shares.
struct FullNotice {
    const qr::FeldEintrag* fields;
    std::map<std::string, std::string> fixed;
    std::map<std::string, std::string> identifiers;
};

// A valid value of the field by its format record: the smallest number, a text of the shortest length
// matching the pattern, the first code, a checked identifier.
inline std::string validNoticeValue(const FullNotice& form, const qr::FeldEintrag& f) {
    static const std::map<std::string, std::string> fixed{{"Aenderungsstichtag", "2025"},
                                                          {"Dateibezeichnung", "Lageplan"}};
    static const std::map<std::string, std::string> byType{
        {"IDNr", "86095742719"},
        {"WirtschaftsIdentifikationsnummer", "DE136695976"},
        {"EMail", "erika.mustermann@example.de"}};
    if (const auto it = form.fixed.find(f.uniqueName); it != form.fixed.end())
        return it->second;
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
            const std::string type = static_cast<const qr::FormatDatenVordefiniert*>(f.formatDaten)->typName;
            if (const auto it = form.identifiers.find(type); it != form.identifiers.end())
                return it->second;
            return byType.at(type);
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
inline Values everyNoticeField(const FullNotice& form) {
    Values values;
    for (const qr::FeldEintrag* f = form.fields; f->pfad; ++f) {
        const std::string ek = f->eingefuegtKennzeichen;
        if (ek == "J" || ek == "P")
            continue;
        const std::string path = f->pfad;
        values.push_back(
            {path, std::vector<int>(static_cast<std::size_t>(std::count(path.begin(), path.end(), '/')), 1),
             validNoticeValue(form, *f)});
    }
    return values;
}

using NoticeCheck = std::function<std::vector<std::string>(const Values&, int, qr::ILogger*, bool)>;

// The linked rules of the form's rule list file (their number as expected) on the full notice.
inline void expectLinkedRulesRunClean(const FullNotice& form, const std::string& listFile,
                                      std::size_t linkedCount, NoticeCheck check) {
    const LinkedRules rules = linkedRules(listFile);
    EXPECT_EQ(rules.linked.size(), linkedCount);

    TracingLogger logger;
    std::vector<std::string> findings;
    ASSERT_NO_THROW(findings = check(everyNoticeField(form), 3, &logger, false));
    const std::set<std::string> ran = rulesRanOnce(logger);
    for (const std::string& rule : rules.built)
        EXPECT_TRUE(ran.count(rule)) << rule << " did not run";
    for (const std::string& line : findings)
        EXPECT_EQ(line.find("Es trat ein Fehler beim Auswerten"), std::string::npos) << line;
    EXPECT_TRUE(check(everyNoticeField(form), 0, nullptr, true).empty());
}

}  // namespace nubo::forms::test
