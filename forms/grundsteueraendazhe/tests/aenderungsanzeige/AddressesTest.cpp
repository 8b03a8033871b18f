/*
 * Tests the address and name rules of the notifying party (102 to 117) and of the receiving agent
 * (404 to 414). Most tests change the complete notice, run it through the validator, keep only the
 * findings of the group under test and compare them as lines of kind, id and path; the message
 * tests compare the texts as well. Two tests call rule functions directly on a sparse notice, to
 * reach states that are set up by hand. The complete notice already has a party with a street
 * address but no agent, so party cases mostly remove or add to it while agent cases build one up.
 */
#include "NoticeRulesSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteueraendazhe_2::test;
namespace az = nubo_grundsteueraendazhe_2;

// Builds a finding without its text, for example "E GW5_111
// /Aenderungsanzeige/Anzeigepflichtige_Entitaet/Plz[1,1,1]", with E for an error and H for a hint.
// The indices are fixed because the party occurs once.
std::string partyLine(const char* kind, const char* id, const char* element) {
    return std::string(kind) + " " + id + " /Aenderungsanzeige/Anzeigepflichtige_Entitaet/" + element +
           "[1,1,1]";
}
// The same line for the agent, which also occurs once.
std::string agentLine(const char* kind, const char* id, const char* element) {
    return std::string(kind) + " " + id + " /Aenderungsanzeige/Empfangsv/" + element + "[1,1,1]";
}

// The ids in the findings lack the _HE that the rule functions and the rule list carry:
// mvk_GW5_103_HE reports GW5_103.
const std::string k102 = partyLine("E", "GW5_102", "Name_Firma2");
// Reported on the empty first name line, not on the filled continuation that triggers it.
const std::string k103 = partyLine("H", "GW5_103", "Vorname_Firma1");
const std::string k111 = partyLine("E", "GW5_111", "Plz");
const std::string k112 = partyLine("E", "GW5_112", "PostfachPlz");
// Always expected on the street, even where the colliding addresses are a box and a foreign one
// and no street is given.
const std::string k115 = partyLine("E", "GW5_115", "Str");
// Written out in full because this hint about the party's address is reported on the free text,
// outside the party.
const std::string k117 =
    "H GW5_117 /Aenderungsanzeige/Aenderungsbeschreibung/Aenderungsbeschreibung_Freitext[1,1,1]";

// Keeps findings of other rules out of the comparison, so a case need not satisfy the rest of the
// form.
const std::set<std::string> kPartyIds{"GW5_102", "GW5_103", "GW5_111", "GW5_112", "GW5_115", "GW5_117"};

// Takes the first list by value, so shared lists such as noAddress stay unchanged. The additions
// go to the end, and callers rely on the later entry for a path winning: an agent first named Max
// and then given an empty first name is expected to raise 406.
Values plus(Values values, const Values& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

// The complete notice's party changed, through the validator with errors and hints.
TEST(GrundsteueraendazheParty, Cases) {
    // The base for cases that need another address or none: the street address of the complete
    // notice would otherwise collide with a box or a foreign postcode and raise 115.
    const Values noAddress = withoutPartyAddress();
    // Holds no street or town of its own; added to the complete notice it shares the street
    // already there. That is why it collides through the domestic postcode and passes once Plz is
    // emptied.
    const Values foreign{party("AuslPlz", "1010"), party("StaatId", "038")};
    const Values box{party("Postfach", "1234"), party("PostfachPlz", "64221")};
    // Together the cases show how the rules divide the work. A box number alone raises 112 and
    // keeps 111 silent, but a box postcode alone raises both. Without any address a firm (07) gets
    // error 111, a community of heirs (08) gets hint 117 instead, and a party without salutation
    // gets neither; as soon as the heirs have a town, 111 applies again. 117 comes whether or not
    // the free text is filled. With the party's fields all emptied not even 102 is raised.
    runCases(
        {
            {"complete", {}, {}},
            {"no party group",
             plus(noAddress, {party("AnredeId", ""), party("Vorname_Firma1", ""), party("Name_Firma2", ""),
                              party("IdNr", ""), party("Eigenschaft_Anzeigepflichtige_Entitaet", "")}),
             {}},
            {"neither name", {party("Vorname_Firma1", ""), party("Name_Firma2", "")}, {k102}},
            {"only the name continuation", {party("Vorname_Firma1", "")}, {k103}},
            {"person with street, number and town, no postcode",
             {party("AnredeId", "02"), party("Plz", "")},
             {k111}},
            {"box address with town", plus(noAddress, plus(box, {party("Ort", "Darmstadt")})), {}},
            {"no salutation, no address", plus(noAddress, {party("AnredeId", "")}), {}},
            {"community of heirs without address, free text given",
             plus(noAddress, {party("AnredeId", "08")}),
             {k117}},
            {"community of heirs without address nor free text",
             plus(noAddress, {party("AnredeId", "08"), freeText("")}),
             {k117}},
            {"community of heirs with only a town",
             plus(noAddress, {party("AnredeId", "08"), party("Ort", "Darmstadt")}),
             {k111}},
            {"firm without address", plus(noAddress, {party("AnredeId", "07")}), {k111}},
            {"box without its postcode",
             plus(noAddress, {party("Postfach", "1234"), party("Ort", "Darmstadt")}),
             {k112}},
            {"box postcode without box",
             plus(noAddress, {party("PostfachPlz", "64221"), party("Ort", "Darmstadt")}),
             {k111, k112}},
            {"foreign and domestic postcode", foreign, {k115}},
            {"street with box", box, {k115}},
            {"street with the box alone", {party("Postfach", "1234")}, {k112, k115}},
            {"foreign address with box",
             plus(noAddress, plus(foreign, plus(box, {party("Ort", "Wien")}))),
             {k115}},
            {"foreign street address", plus(foreign, {party("Plz", "")}), {}},
        },
        kPartyIds);
    // Errors only, hints only.
    EXPECT_EQ(withoutTexts(findings({party("Vorname_Firma1", "")}, 0, kPartyIds)),
              std::vector<std::string>{});
    // 117 is a hint and therefore absent from an errors-only run; the empty result also shows that
    // 111 does not take its place for salutation 08.
    EXPECT_EQ(withoutTexts(findings(plus(noAddress, {party("AnredeId", "08")}), 0, kPartyIds)),
              std::vector<std::string>{});
    // The same notice with rule kind 1 brings the hint.
    EXPECT_EQ(withoutTexts(findings(plus(noAddress, {party("AnredeId", "08")}), 1, kPartyIds)),
              std::vector<std::string>{k117});
}

// The free text refused by the formal check ends 117 at its last step; on the rule alone.
TEST(GrundsteueraendazheParty, FreeTextNotApplicable) {
    // Both rounds set the same salutation and free text and no address, so the refusal is the only
    // difference between one finding and none.
    for (const bool refused : {false, true}) {
        Notice n;
        n.set("AnredeId_0", {1, 1, 1}, "10").set("Aenderungsbeschreibung_Freitext", {1, 1, 1}, "Anbau");
        if (refused)
            n.refuse("Aenderungsbeschreibung_Freitext", {1, 1, 1});
        EXPECT_EQ(n.run(az::mvk_GW5_117_HE).size(), refused ? 0u : 1u) << refused;
    }
    // On an empty notice the rules must stay silent rather than treat missing fields as a
    // half-filled party.
    Notice none;
    EXPECT_TRUE(none.run(az::mvk_GW5_117_HE).empty());
    EXPECT_TRUE(none.run(az::mvk_GW5_103_HE).empty());
    EXPECT_TRUE(none.run(az::mvk_GW5_112_HE).empty());
}

TEST(GrundsteueraendazheParty, Messages) {
    // The street of the complete notice remains, so the added box number raises two errors: 112
    // for the missing box postcode and 115 for two addresses. It also keeps 111 silent although
    // Plz is empty.
    EXPECT_EQ(
        findings({party("Vorname_Firma1", ""), party("Name_Firma2", ""), party("AnredeId", "07"),
                  party("Plz", ""), party("Postfach", "1234")},
                 3, kPartyIds),
        std::vector<std::string>({
            k102 + ": Bitte geben Sie den Namen, den Firmennamen bzw. den geschäftsüblichen Namen im "
                   "Rechtsverkehr an.",
            k112 + ": Bei einer Postfachangabe müssen das Postfach und die Postleitzahl (Postfach) "
                   "gemeinsam angegeben werden.",
            k115 + ": Bitte geben Sie nur genau eine Adresse an (entweder inländische Straßenadresse oder "
                   "Großkundenadresse, inländische Postfachadresse, Auslandsadresse).",
        }));
    // Rule kind 3 lists the errors before the hints, which is why 111 stands ahead of 103. Only
    // the first name line is emptied, so the name continuation is still there to trigger 103.
    EXPECT_EQ(
        findings({party("Vorname_Firma1", ""), party("AnredeId", "02"), party("Plz", "")}, 3, kPartyIds),
        std::vector<std::string>({
            k111 + ": Bitte geben Sie bei einer Inlandsadresse die Postleitzahl (Straße) beziehungsweise bei "
                   "einer Auslandsadresse die Postleitzahl (Ausland) an.",
            k103 +
                ": Sie haben die Angabe \"Name / Firma / geschäftsüblicher Name im Rechtsverkehr\" "
                "ausgefüllt. Im Feld \"Vorname / Firma / geschäftsüblicher Name im Rechtsverkehr\" wurde "
                "jedoch keine Angabe gemacht. Bei einer Firma oder bei der Angabe eines geschäftsüblichen "
                "Namen im Rechtsverkehr verwenden Sie bitte zunächst die Angabemöglichkeit \"Vorname / "
                "Firma / geschäftsüblicher Name im Rechtsverkehr\" bevor Sie die Angabemöglichkeit \"Name / "
                "Firma / geschäftsüblicher Name im Rechtsverkehr\" verwenden. Bei einer Person ergänzen Sie "
                "bitte den Vornamen, sofern dieser existiert.",
        }));
    // Salutation 15 leads to the same hint as 08 and 10 in the tests above.
    EXPECT_EQ(
        findings(plus(withoutPartyAddress(), {party("AnredeId", "15")}), 1, kPartyIds),
        std::vector<std::string>{
            k117 + ": Bei der anzeigepflichtigen Person/Gesellschaft/Gemeinschaft wurde keine Adresse "
                   "angegeben. Sofern für eine Erbengemeinschaft, Bruchteilsgemeinschaft oder "
                   "Gemeinschaft ohne geschäftsüblichen Namen ggf. keine Anschrift vorhanden ist, geben "
                   "Sie für etwaige Rückfragen des Finanzamts bitte im Freitextfeld des Abschnitts "
                   "\"Beschreibung der Änderung/Mitteilung an das Finanzamt\" zusätzlich den Vor- und "
                   "Nachnamen, die Anschrift und die Telefonnummer der Person an, die für die Erstellung "
                   "der Grundsteueränderungsanzeige verantwortlich ist."});
}

// The agent's lines follow the rule numbers, but 406, 407 and 408 are hints. In a run of both
// kinds they come after the errors, so 412 is expected before 407.
const std::string k404 = agentLine("E", "GW5_404", "AnredeId");
const std::string k405 = agentLine("E", "GW5_405", "Vorname_Firma1");
const std::string k406 = agentLine("H", "GW5_406", "Vorname_Firma1");
const std::string k407 = agentLine("H", "GW5_407", "Str");
const std::string k408 = agentLine("H", "GW5_408", "HausNr");
const std::string k409 = agentLine("E", "GW5_409", "HausNrZu");
const std::string k410 = agentLine("E", "GW5_410", "Plz");
const std::string k411 = agentLine("E", "GW5_411", "PostfachPlz");
const std::string k412 = agentLine("E", "GW5_412", "Ort");
const std::string k413 = agentLine("E", "GW5_413", "AuslPlz");
// As with 115 for the party, the collision is expected on the street even if the agent has none.
const std::string k414 = agentLine("E", "GW5_414", "Str");

const std::set<std::string> kAgentIds{"GW5_404", "GW5_405", "GW5_406", "GW5_407", "GW5_408", "GW5_409",
                                      "GW5_410", "GW5_411", "GW5_412", "GW5_413", "GW5_414"};

// An agent: salutation, first name line, town and the given address fields.
Values agentWith(const Values& address) {
    // Salutation, name and town satisfy 404, 405 and 412, so what a case reports comes from the
    // address fields it adds.
    return plus({agent("AnredeId", "02"), agent("Vorname_Firma1", "Max"), agent("Ort", "Kassel")}, address);
}

TEST(GrundsteueraendazheAgent, Cases) {
    // The number is included because its absence alone would bring hint 408.
    const Values street{agent("Str", "Hauptstraße"), agent("HausNr", "3"), agent("Plz", "34117")};
    // Needs neither street nor house number: a box address raises no hint 407 or 408.
    const Values box{agent("Postfach", "4711"), agent("PostfachPlz", "34111")};
    // Street and number are part of a foreign address too, so they do not count as a second,
    // domestic one; a domestic postcode beside them does.
    const Values foreign{agent("Str", "Ring"), agent("HausNr", "1"), agent("AuslPlz", "1010"),
                         agent("StaatId", "038")};
    // A single tick is enough to make the agent count as given and calls up the rules for missing
    // data, while those that need a filled counterpart (406, 409, 411, 413, 414) stay silent. A
    // foreign postcode without a country satisfies 410 and raises only 413, but a country without
    // that postcode raises both. A box postcode alone gives just 411, unlike the party, where 111
    // comes too. A house number beside a box is already a second address, without any street.
    runCases(
        {
            {"no agent", {}, {}},
            {"only the tick", {agent("Empfangsbev_nach_AO", "1")}, {k404, k405, k410, k412, k407, k408}},
            {"complete street address", agentWith(street), {}},
            {"box address", agentWith(box), {}},
            {"box without its postcode", agentWith({agent("Postfach", "4711")}), {k411}},
            {"box postcode alone", agentWith({agent("PostfachPlz", "34111")}), {k411}},
            {"foreign street address", agentWith(foreign), {}},
            {"country without foreign postcode",
             agentWith({agent("Str", "Ring"), agent("HausNr", "1"), agent("StaatId", "038")}),
             {k410, k413}},
            {"foreign postcode without country",
             agentWith({agent("Str", "Ring"), agent("HausNr", "1"), agent("AuslPlz", "1010")}),
             {k413}},
            {"foreign and domestic postcode", agentWith(plus(foreign, {agent("Plz", "34117")})), {k414}},
            {"street with box", agentWith(plus(street, box)), {k414}},
            {"house number with box", agentWith(plus(box, {agent("HausNr", "3")})), {k414}},
            {"foreign address with box",
             agentWith(plus(box, {agent("AuslPlz", "1010"), agent("StaatId", "038")})),
             {k414}},
            {"suffix without number",
             agentWith({agent("Str", "Hauptstraße"), agent("HausNrZu", "a"), agent("Plz", "34117")}),
             {k409, k408}},
            {"name continuation only",
             plus(agentWith(street), {agent("Vorname_Firma1", ""), agent("Name_Firma2", "Muster")}),
             {k406}},
        },
        kAgentIds);
}

TEST(GrundsteueraendazheAgent, Messages) {
    // Shared beginning of the texts of 404 and 405; the trailing blank joins it to the rest.
    const std::string given =
        "Sie haben Angaben zu einem Empfangsbevollmächtigten getätigt. Bitte geben Sie auch ";
    // Shared beginning of the texts of 407 and 408.
    const std::string address = "Geben Sie bitte bei der Adresse des Empfangsbevollmächtigten die ";
    // The tick alone yields six findings at once, four errors and then two hints.
    EXPECT_EQ(
        findings({agent("Empfangsbev_nach_AO", "1")}, 3, kAgentIds),
        std::vector<std::string>({
            k404 + ": " + given + "die Anrede für den Empfangsbevollmächtigten an.",
            k405 + ": " + given + "den Namen bzw. den Firmennamen für den Empfangsbevollmächtigten an.",
            k410 + ": Bitte geben Sie beim Empfangsbevollmächtigten bei einer Inlandsadresse die "
                   "Postleitzahl beziehungsweise bei einer Auslandsadresse die Postleitzahl (Ausland) an.",
            k412 + ": Bitte geben Sie bei der Adresse des Empfangsbevollmächtigten den Ort und "
                   "gegebenenfalls den Ortsteil an.",
            k407 + ": " + address + "Straße an, sofern die Adresse eine Straße beinhaltet.",
            k408 + ": " + address + "Hausnummer an, sofern die Adresse eine Hausnummer beinhaltet.",
        }));
    // The id set leaves out 404 and others that this sparse agent would raise. It includes 409
    // although no such line is expected: beside a box and a foreign postcode, the suffix without a
    // number goes unreported. The four expected lines again put hint 406 last.
    EXPECT_EQ(
        findings({agent("Name_Firma2", "Muster"), agent("HausNrZu", "a"), agent("Postfach", "4711"),
                  agent("AuslPlz", "1010")},
                 3, {"GW5_406", "GW5_409", "GW5_411", "GW5_413", "GW5_414"}),
        std::vector<std::string>({
            k411 + ": Bei einer Postfachangabe müssen das Postfach und die Postleitzahl (Postfach) gemeinsam "
                   "angegeben werden.",
            k413 + ": Bei einer Auslandsadresse müssen die Postleitzahl (Ausland) und das Land gemeinsam "
                   "angegeben werden.",
            k414 + ": Bitte geben Sie nur genau eine Adresse an (entweder inländische Straßenadresse oder "
                   "Großkundenadresse, inländische Postfachadresse, Auslandsadresse).",
            k406 +
                ": Sie haben bei der Empfangsvollmacht die Angabe \"Name/Firma Fortsetzung\" ausgefüllt. Im "
                "Feld \"Vorname/Firma\" wurden jedoch keine Angaben gemacht. Bei einer Firma verwenden Sie "
                "bitte zunächst die Angabemöglichkeit \"Vorname / Firma\", bevor Sie die Angabemöglichkeit "
                "\"Name / Firma Fortsetzung\" verwenden. Bei einer Person ergänzen Sie bitte den Vornamen, "
                "sofern dieser existiert.",
        }));
    // Here the suffix stands with a domestic postcode only, and 409 is raised even without a
    // street.
    EXPECT_EQ(
        findings(agentWith({agent("HausNrZu", "a"), agent("Plz", "34117")}), 0, {"GW5_409"}),
        std::vector<std::string>{k409 + ": Sie haben bei der Adresse des Empfangsbevollmächtigten einen "
                                        "Hausnummerzusatz angegeben jedoch keine Hausnummer. Ein "
                                        "Hausnummerzusatz kann nur zu einer Hausnummer angegeben werden."});
}

// Without the group the field tests of 406, 411 and 413 find only empty fields.
TEST(GrundsteueraendazheAgent, NoGroupOnTheRulesAlone) {
    // One head field is set so that the notice has content but no agent group.
    Notice n;
    n.head("Aenderungsstichtag", "2025");
    // All eleven agent rules are called directly, so no dispatch stands between the missing group
    // and the rule. This covers the rules for missing data as well, which must not ask for an
    // agent nobody entered.
    for (auto rule : {az::mvk_GW5_404_HE, az::mvk_GW5_405_HE, az::mvk_GW5_406_HE, az::mvk_GW5_407_HE,
                      az::mvk_GW5_408_HE, az::mvk_GW5_409_HE, az::mvk_GW5_410_HE, az::mvk_GW5_411_HE,
                      az::mvk_GW5_412_HE, az::mvk_GW5_413_HE, az::mvk_GW5_414_HE})
        EXPECT_TRUE(n.run(rule).empty());
}

}  // namespace

}  // namespace NUBO_TU
