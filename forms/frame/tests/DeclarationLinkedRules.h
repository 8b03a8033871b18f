#pragma once

// A state declaration's linked rules on a full declaration: every field given once with a valid value by its
// format record, checked with every rule kind; every built linked rule runs, none reports an evaluation
// error and the formal check finds nothing. Each form gives its field table, the values of its office and of
// its municipality table, and its office's file number.

#include "frame/tests/RuleListOrder.h"
#include "rules/meta/GeneratedMetaTables.h"
#include "rules/runtime/FormatDefinitionString.h"
#include "rules/runtime/FormatDefinitionVordefiniert.h"
#include "rules/values/FormatDefinitionZahl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace nubo::forms::test {

// The form's facts: its field table, values by unique name (postcodes, a row of the municipality table) and
// the office's checked file number.
struct FullDeclaration {
    const quarinrules_54_0::FeldEintrag* fields;
    std::map<std::string, std::string> fixed;
    std::string fileNumber;
};

// A valid value of the field by its format record: the smallest number, a text of the shortest length
// matching the pattern, the first code, a checked identifier; no tax number (the reference kind is the file
// number).
inline std::string validDeclarationValue(const FullDeclaration& form,
                                         const quarinrules_54_0::FeldEintrag& f) {
    namespace qr = quarinrules_54_0;
    if (const auto it = form.fixed.find(f.uniqueName); it != form.fixed.end())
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
            const std::map<std::string, std::string> byType{
                {"IDNr", "86095742719"},
                {"WirtschaftsIdentifikationsnummer", "DE136695976"},
                {"EinheitswertAktenzeichen", form.fileNumber},
                {"EMail", "erika.mustermann@example.de"}};
            const std::string type = static_cast<const qr::FormatDatenVordefiniert*>(f.formatDaten)->typName;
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
template <class Declaration>
void addEveryField(Declaration& d, const FullDeclaration& form) {
    for (const quarinrules_54_0::FeldEintrag* f = form.fields; f->pfad; ++f) {
        if (std::string(f->eingefuegtKennzeichen) == "J")
            continue;
        const std::string value = validDeclarationValue(form, *f);
        if (value.empty())
            continue;
        const std::string path = f->pfad;
        d.add(path, std::vector<int>(static_cast<std::size_t>(std::count(path.begin(), path.end(), '/')), 1),
              value);
    }
}

// The linked rules of the form's rule list file (their number as expected, and of those built where given) on
// the full declaration, checked with the errors, the hints and both: none fails to evaluate or reads a field
// the form does not have (which would end the check with an exception), the formal check finds nothing, and
// with both kinds each built one runs.
template <class Declaration, class TracingLogger>
void expectLinkedRulesRunOnAFullDeclaration(const FullDeclaration& form, const std::string& listFile,
                                            std::size_t linkedCount, std::size_t builtCount = 0) {
    const LinkedRules rules = linkedRules(listFile);
    EXPECT_EQ(rules.linked.size(), linkedCount);
    if (builtCount) {
        EXPECT_EQ(rules.built.size(), builtCount);
    }
    for (const int regelart : {0, 1, 3}) {
        Declaration d;
        addEveryField(d, form);
        TracingLogger logger;
        d.logger = &logger;
        const std::vector<quarinrules_54_0::ruleapi::Finding>* findings = nullptr;
        ASSERT_NO_THROW(findings = &d.check(regelart)) << regelart;
        if (regelart == 3) {
            const std::set<std::string> ran = rulesRanOnce(logger);
            for (const std::string& rule : rules.built)
                EXPECT_TRUE(ran.count(rule)) << rule << " did not run";
        }
        for (const auto& f : *findings) {
            EXPECT_NE(f.rulePath, "formalePruefung") << f.path << ": " << f.ruleId << ": " << f.text;
            EXPECT_EQ(f.text.rfind("Es trat ein Fehler beim Auswerten", 0), std::string::npos)
                << f.ruleId << ": " << f.text;
        }
    }
}

}  // namespace nubo::forms::test
