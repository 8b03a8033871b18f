// Every built rule of the change notice on an empty notice and on one that fills every field the rules read,
// refused values included: nothing escapes, and no rule meets an evaluation error.

#include "NoticeRulesSupport.h"

#include "grundsteueraendaz/DispatchLists.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace noticetest;

// The index lists leave out the leading -2 of the sections' positions, so {1, 1} stands for (-2,
// 1, 1). Their length must match the depth of the field's section, or the rules would look
// elsewhere and find the field empty.
void fill(Notice& n, bool refused) {
    const std::vector<std::pair<const char*, const char*>> head{{"Aenderungsstichtag", "2025"},
                                                                {"Bundesfinanzamtsnummer", "1121"},
                                                                {"StNr", "1121081508150"},
                                                                {"Aktenzeichen", "3046412345678901236"}};
    for (const auto& [field, text] : head)
        n.set(field, {1, 1}, text);
    // Fields of the sections one level below the part itself, such as Anzeigepflichtige_Entitaet
    // and Lage, at (-2, 1, 1, 1).
    const std::vector<std::pair<const char*, const char*>> fields{
        {"AnredeId_0", "03"},
        {"Vorname_Firma1_0", "Erika"},
        {"Name_Firma2_0", "Mustermann"},
        {"Geburtsdatum", "01.01.1970"},
        {"IdNr", "86095742719"},
        {"Str_0", "Hauptstraße"},
        {"HausNr_0", "12"},
        {"HausNrZu_0", "a"},
        {"Plz_0", "10115"},
        {"Postfach_0", "1234"},
        {"Ort_0", "Berlin"},
        {"AuslPlz_0", "1010"},
        {"StaatId_0", "008"},
        {"Eigenschaft_Anzeigepflichtige_Entitaet", "1"},
        {"Str_2", "Hauptstraße"},
        {"HausNr_2", "12"},
        {"HausNrZu_2", "a"},
        {"Plz_2", "10115"},
        {"Ort_2", "Berlin"},
        {"Aenderungsbeschreibung_Freitext", "Text"}};
    for (const auto& [field, text] : fields)
        n.set(field, {1, 1, 1}, text);
    const std::vector<std::pair<const char*, const char*>> agent{{"Auswahl_Empfangsvollmacht", "3"},
                                                                 {"AnredeId_1", "02"},
                                                                 {"Titel_1", "Dr."},
                                                                 {"Vorname_Firma1_1", "Max"},
                                                                 {"Name_Firma2_1", "Muster"},
                                                                 {"Str_1", "Ring"},
                                                                 {"HausNr_1", "4"},
                                                                 {"HausNrZu_1", "a"},
                                                                 {"Plz_1", "10117"},
                                                                 {"Postfach_1", "12"},
                                                                 {"Ort_1", "Berlin"},
                                                                 {"AuslPlz_1", "1010"},
                                                                 {"StaatId_1", "008"},
                                                                 {"Tel_1", "0301234"},
                                                                 {"Empfangsbev_nach_AO", "1"}};
    for (const auto& [field, text] : agent)
        n.set(field, {1, 1, 1}, text);
    // One level deeper again: the participation block, the groups of the kind of change and the
    // feedback wish share the position (-2, 1, 1, 1, 1), though they belong to different
    // containers.
    const std::vector<std::pair<const char*, const char*>> deeper{{"Name", "Kanzlei"},
                                                                  {"Str_HausNr", "Ring 4"},
                                                                  {"Plz_Ort", "10117 Berlin"},
                                                                  {"Tel_2", "0301234"},
                                                                  {"Mandantennr", "77"},
                                                                  {"Steuerberatung", "X"},
                                                                  {"Grundvermoegen", "X"},
                                                                  {"LuF", "X"},
                                                                  {"Tatsaechliche_Verhaeltnisse", "X"},
                                                                  {"Neu_Ermaessigung_Steuermesszahl", "X"},
                                                                  {"Sonstige_Aenderungen", "X"},
                                                                  {"RueckmeldungGewuenscht", "true"}};
    for (const auto& [field, text] : deeper)
        n.set(field, {1, 1, 1, 1}, text);
    // Three attachments with the same label "a", so that the uniqueness rules have repeated values
    // to work on. The third index is the attachment's number.
    for (int e = 1; e <= 3; ++e) {
        for (const char* field : {"Dateibezeichnung", "Dateityp", "Dateiinhalt"})
            n.set(field, {1, 1, e, 1}, "a");
        // Chosen above both limits: 20,000,000 exceeds the 10,485,760 bytes for one attachment,
        // and three of them make 60,000,000, more than the 38,700,000 for all together.
        n.set("Dateigroesse", {1, 1, e, 1}, "20000000");
    }
    // Comes after all values are set, so a refused field is one that has a text and is refused
    // nonetheless, which differs from an empty field.
    if (refused) {
        for (const char* field : {"Bundesfinanzamtsnummer", "StNr", "Aktenzeichen", "Aenderungsstichtag"})
            n.refuse(field, {1, 1});
        for (const char* field : {"AnredeId_0", "Geburtsdatum", "Plz_0", "Plz_2", "HausNr_2"})
            n.refuse(field, {1, 1, 1});
        // Only the middle attachment's size is refused, so the rule on the total meets a refused
        // value between two usable ones.
        n.refuse("Dateigroesse", {1, 1, 2, 1});
        for (const char* field : {"Auswahl_Empfangsvollmacht", "StaatId_1", "Plz_1"})
            n.refuse(field, {1, 1, 1});
        for (const char* field : {"RueckmeldungGewuenscht", "Steuerberatung"})
            n.refuse(field, {1, 1, 1, 1});
    }
}

// Asks only that the rules can be evaluated, not which findings they give; a finding is no failure
// unless its text reports an evaluation error.
TEST(EveryNoticeRule, OnEmptyAndFullNotices) {
    std::size_t built = 0;
    for (const auto& named : nubo_grundsteueraendaz_2::namedRuleLists()) {
        for (const nubo::forms::RuleListEntry& rule : *named.list) {
            ++built;
            // Kind 0 is the empty notice, 1 the filled one and 2 the filled one with refused
            // values. Each kind gets a fresh Notice, so nothing carries over from one rule to the
            // next.
            for (int kind = 0; kind < 3; ++kind) {
                Notice n;
                if (kind > 0)
                    fill(n, kind == 2);
                // Declared outside the macro so that the loop below can read it. If the rule
                // throws, it stays empty and the failure comes from EXPECT_NO_THROW alone.
                std::vector<qr::ruleapi::Finding> findings;
                EXPECT_NO_THROW(findings = n.run(rule.function, {0})) << rule.name;
                // A second run on the same notice with outer index 1 instead of 0. Its findings
                // are dropped; it checks only that nothing is thrown.
                EXPECT_NO_THROW(n.run(rule.function, {1})) << rule.name;
                // An evaluation error does not have to show as an exception: it can come back as a
                // finding with this wording, so the texts are searched as well.
                for (const auto& f : findings)
                    EXPECT_EQ(f.text.find("Es trat ein Fehler"), std::string::npos)
                        << rule.name << ": " << f.text;
            }
        }
    }
    // Counts list entries, not runs, so the three kinds do not multiply it. Without this check an
    // empty list would let the test pass with nothing run.
    EXPECT_EQ(built, 94u);
}

}  // namespace

}  // namespace NUBO_TU
