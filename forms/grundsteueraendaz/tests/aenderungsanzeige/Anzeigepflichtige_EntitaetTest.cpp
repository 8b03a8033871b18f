// The person obliged to notify through the validator: identity, address parts and kinds, capacity, and the
// contact person asked for in the description of the change.

#include "../NoticeRulesSupport.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace noticetest;
namespace az = nubo_grundsteueraendaz_2;

// Each finding of this section lies three levels deep, which is why line() adds three indices.
const std::string kAt = "/Aenderungsanzeige/Anzeigepflichtige_Entitaet/";

// The line of an error, or of a hint: the ids of the hint rules.
std::string line(const std::string& id, const std::string& element, const std::string& text) {
    // The kind is not part of the id, so a rule that reports a hint has to be listed here;
    // otherwise line() would expect an "E" and the comparison would fail.
    static const std::set<std::string> hints{"GW5_103", "GW5_107", "GW5_108", "GW5_109", "GW5_117",
                                             "GW5_118", "GW5_201", "GW5_202", "GW5_204"};
    return std::string(hints.count(id) ? "H " : "E ") + id + " " + kAt + element + "[1,1,1]: " + text;
}

// Has to contain each person field that the complete notice fills. One left out would keep its
// value there, and a row meant to start from an empty person would still carry, say, the postcode
// 10115.
const std::vector<std::string> kPersonElements{"AnredeId",    "Vorname_Firma1",
                                               "Name_Firma2", "Geburtsdatum",
                                               "IdNr",        "Str",
                                               "HausNr",      "HausNrZu",
                                               "Plz",         "Postfach",
                                               "Ort",         "AuslPlz",
                                               "StaatId",     "Eigenschaft_Anzeigepflichtige_Entitaet"};

// The complete notice's person replaced by one with the elements given (each "" element removed).
Values personWith(const Values& elements) {
    Values changes;
    // The removals go in first and the wanted elements after them, as the changes take effect in
    // order. The other way round, each element given would be emptied again.
    for (const std::string& element : kPersonElements)
        changes.push_back(person(element, ""));
    changes.insert(changes.end(), elements.begin(), elements.end());
    return changes;
}

const std::string k100 =
    "Sie haben keine Angaben zum/zur Anzeigepflichtigen gemacht. Bitte ergänzen Sie Ihre Angaben.";
// Expected only when some part of the person is given. With the whole section empty, GW5_100
// reports alone and the rules for salutation, name and capacity stay silent.
const std::string k101 = "Bitte geben Sie die Anrede an.";
const std::string k102 = "Bitte geben Sie den Namen bzw. den Firmennamen an.";
// A hint for the second name line without the first. When both are missing, the error GW5_102
// takes its place and this one does not appear.
const std::string k103 =
    "Sie haben die Angabe \"Name / Firma Zeile 2\" ausgefüllt. Im Feld \"Vorname / Firma Zeile 1\" wurde "
    "jedoch keine "
    "Angabe gemacht. Bei einer Firma verwenden Sie bitte zunächst die Angabemöglichkeit \"Vorname / Firma "
    "Zeile 1\" "
    "bevor Sie die Angabemöglichkeit \"Name / Firma Zeile 2\" verwenden. Bei einer Person ergänzen Sie bitte "
    "den "
    "Vornamen, sofern dieser existiert.";
const std::string k104 =
    "Die Angabe des Geburtsdatums ist nur bei einer natürlichen Einzelperson (Anredeschlüssel: "
    "ohne Anrede, Herrn beziehungsweise Frau) zulässig.";
const std::string k105 = "Das angegebene Geburtsdatum liegt in der Zukunft und ist daher unzulässig.";
// Needs a salutation key: in the row without one, the same date in the future brings only the
// error about the missing salutation.
const std::string k106 =
    "Die Angabe einer persönlichen Steuer-Identifikationsnummer ist nur bei einer natürlichen "
    "Einzelperson (Anredeschlüssel: ohne Anrede, Herrn beziehungsweise Frau) zulässig.";
const std::string k107 =
    "Geben Sie bitte die Steuer-Identifikationsnummer an, sofern es sich um eine natürliche Einzelperson "
    "handelt.";

TEST(AnzeigepflichtigeRules, Identity) {
    const std::set<std::string> ids{"GW5_100", "GW5_101", "GW5_102", "GW5_103",
                                    "GW5_104", "GW5_105", "GW5_106", "GW5_107"};
    const Value name = person("Name_Firma2", "Mustermann");
    const Value first = person("Vorname_Firma1", "Erika");
    const Value capacity = person("Eigenschaft_Anzeigepflichtige_Entitaet", "1");
    // The dates count 15.06.2025 as today: that day still passes and 16.06.2025 is the first one
    // refused, so the rows hold only while the check runs with this date as its current day. The
    // company row with a birth date also removes the identification number, as GW5_106 would
    // otherwise report beside GW5_104. The complete notice has the key 03, so emptying its number
    // is enough for the hint GW5_107.
    const std::vector<Case> cases{
        {"complete", {}, {}},
        {"no section", personWith({}), {line("GW5_100", "AnredeId", k100)}},
        {"company with a birth date",
         {person("AnredeId", "07"), person("IdNr", ""), person("Geburtsdatum", "01.01.1970")},
         {line("GW5_104", "Geburtsdatum", k104)}},
        {"birth date of yesterday", {person("AnredeId", "02"), person("Geburtsdatum", "14.06.2025")}, {}},
        {"birth date of today", {person("AnredeId", "02"), person("Geburtsdatum", "15.06.2025")}, {}},
        {"birth date of tomorrow",
         {person("AnredeId", "02"), person("Geburtsdatum", "16.06.2025")},
         {line("GW5_105", "Geburtsdatum", k105)}},
        {"birth date without salutation",
         {person("AnredeId", ""), person("Geburtsdatum", "16.06.2025")},
         {line("GW5_101", "AnredeId", k101)}},
        {"woman without identification number", {person("IdNr", "")}, {line("GW5_107", "IdNr", k107)}},
        {"company without identification number", {person("AnredeId", "07"), person("IdNr", "")}, {}},
        {"company with identification number", {person("AnredeId", "07")}, {line("GW5_106", "IdNr", k106)}},
        {"only the second name line",
         {person("Vorname_Firma1", "")},
         {line("GW5_103", "Vorname_Firma1", k103)}},
        {"neither name line",
         {person("Vorname_Firma1", ""), person("Name_Firma2", "")},
         {line("GW5_102", "Name_Firma2", k102)}},
        {"only a name and a capacity",
         personWith({name, first, capacity}),
         {line("GW5_101", "AnredeId", k101)}},
    };
    runCases(cases, ids);
}

const std::string k108 = "Geben Sie bitte die Straße an, sofern die Adresse eine Straße beinhaltet.";
const std::string k109 = "Geben Sie bitte die Hausnummer an, sofern die Adresse eine Hausnummer beinhaltet.";
const std::string k110 =
    "Sie haben einen Hausnummerzusatz angegeben jedoch keine Hausnummer. Ein Hausnummerzusatz "
    "kann nur zu einer Hausnummer angegeben werden.";
const std::string k111 =
    "Bitte geben Sie bei einer Inlandsadresse die Postleitzahl beziehungsweise bei einer "
    "Auslandsadresse die Postleitzahl (Ausland) an.";
const std::string k112 =
    "Sie haben ein Postfach angegeben. Bitte ergänzen Sie zu dieser Postfachangabe noch die "
    "inländische Postleitzahl.";
const std::string k113 = "Bitte geben Sie bei der Adresse den Ort und gegebenenfalls den Ortsteil an.";
const std::string k114 =
    "Bei einer Auslandsadresse müssen die Postleitzahl (Ausland) und das Land gemeinsam angegeben werden.";
const std::string k115 =
    "Bitte geben Sie nur genau eine Adresse an (entweder inländische Straßenadresse oder "
    "Großkundenadresse, inländische Postfachadresse, Auslandsadresse).";
const std::string k116 =
    "Bitte geben Sie an, um wen es sich bei der Person/Gesellschaft/Gemeinschaft handelt.";
// Written out as a whole line, since line() would put it in the person's section: the condition is
// about the person's address, but the finding lies at the free text of the description.
const std::string k117 =
    "H GW5_117 /Aenderungsanzeige/Aenderungsbeschreibung/Aenderungsbeschreibung_Freitext[1,1,1]: Bei der "
    "anzeigepflichtigen Person/Gesellschaft/Gemeinschaft wurde keine Adresse angegeben. Sofern für eine "
    "Erbengemeinschaft, Bruchteilsgemeinschaft oder Gemeinschaft ohne geschäftsüblichen Namen ggf. keine "
    "Anschrift "
    "vorhanden ist, geben Sie für etwaige Rückfragen des Finanzamts bitte im Freitextfeld des Abschnitts "
    "\"Beschreibung der Änderung/Mitteilung an das Finanzamt\" zusätzlich den Vor- und Nachnamen, die "
    "Anschrift und "
    "die Telefonnummer der Person an, die für die Erstellung der Grundsteueränderungsanzeige verantwortlich "
    "ist.";
// Appears in the rows that have neither a street, a post box nor a foreign part. A post box or a
// complete foreign address makes it disappear.
const std::string k118 =
    "Sofern Sie eine Postfachadresse erklären möchten, ergänzen Sie bitte die Adressangabe um die "
    "Angabe des Postfachs.";

// The person with the salutation key, a name, the capacity and the address parts given.
Values party(const std::string& key, const Values& address) {
    // The name and the capacity are always filled, so that GW5_116 stays silent and the findings
    // of a row come from its address parts and its key alone.
    Values elements{person("Name_Firma2", "Mustermann"), person("Vorname_Firma1", "Erika"),
                    person("Eigenschaft_Anzeigepflichtige_Entitaet", "1")};
    // Without a key nothing is added, and personWith has already emptied the salutation, so the
    // person really has none.
    if (!key.empty())
        elements.push_back(person("AnredeId", key));
    elements.insert(elements.end(), address.begin(), address.end());
    return personWith(elements);
}

TEST(AnzeigepflichtigeRules, Address) {
    // The identity rules are left out of the filter: the persons from party() have no
    // identification number, and the hint about it would otherwise turn up in rows such as the one
    // with key 02.
    const std::set<std::string> ids{"GW5_108", "GW5_109", "GW5_110", "GW5_111", "GW5_112", "GW5_113",
                                    "GW5_114", "GW5_115", "GW5_116", "GW5_117", "GW5_118"};
    const Value street = person("Str", "Hauptstraße");
    const Value number = person("HausNr", "12");
    const Value suffix = person("HausNrZu", "a");
    const Value postcode = person("Plz", "10115");
    const Value postBox = person("Postfach", "1234");
    const Value town = person("Ort", "Berlin");
    // Goes into AuslPlz, a field of its own beside the domestic Plz. The two together are what
    // makes an address mixed.
    const Value foreignPostcode = person("AuslPlz", "1010");
    const Value country = person("StaatId", "008");
    // Each row lists its errors before its hints, so the ids are not in numerical order: GW5_111
    // and GW5_113 come before GW5_108. The key changes what is asked for. A community (08) without
    // any address gets only GW5_117, but one town is enough to bring back the usual findings.
    // Without a key, missing parts are not asked for, and only contradictions count, such as a
    // suffix without a number. The last row starts from the complete notice instead of party(),
    // which would fill the capacity.
    const std::vector<Case> cases{
        {"Herrn without address",
         party("02", {}),
         {line("GW5_111", "Plz", k111), line("GW5_113", "Ort", k113), line("GW5_108", "Str", k108),
          line("GW5_109", "HausNr", k109), line("GW5_118", "Postfach", k118)}},
        {"community without address", party("08", {}), {k117}},
        {"community without address, with a free text",
         with(party("08", {}), {description("Kontakt: 030 1234")}),
         {k117}},
        {"community with a town only",
         party("08", {town}),
         {line("GW5_111", "Plz", k111), line("GW5_108", "Str", k108), line("GW5_109", "HausNr", k109),
          line("GW5_118", "Postfach", k118)}},
        {"company with a post-box address", party("07", {postBox, postcode, town}), {}},
        {"company with a post box and a street",
         party("07", {postBox, postcode, town, street}),
         {line("GW5_115", "Str", k115)}},
        {"company with a post box without postcode",
         party("07", {postBox, town}),
         {line("GW5_112", "Plz", k112)}},
        {"foreign street address", party("03", {street, number, foreignPostcode, country, town}), {}},
        {"foreign address with a domestic postcode",
         party("03", {street, number, foreignPostcode, country, town, postcode}),
         {line("GW5_115", "Str", k115)}},
        {"foreign postcode without country",
         party("03", {street, number, foreignPostcode, town}),
         {line("GW5_114", "AuslPlz", k114)}},
        {"foreign address without street",
         party("02", {foreignPostcode, country, town}),
         {line("GW5_108", "Str", k108), line("GW5_109", "HausNr", k109)}},
        {"suffix without number",
         party("02", {street, suffix, postcode, town}),
         {line("GW5_110", "HausNrZu", k110), line("GW5_109", "HausNr", k109)}},
        {"suffix without number and without key", party("", {suffix}), {line("GW5_110", "HausNrZu", k110)}},
        {"no key and mixed kinds",
         party("", {street, postBox, foreignPostcode}),
         {line("GW5_112", "Plz", k112), line("GW5_114", "AuslPlz", k114), line("GW5_115", "Str", k115)}},
        {"no capacity",
         {person("Eigenschaft_Anzeigepflichtige_Entitaet", "")},
         {line("GW5_116", "Eigenschaft_Anzeigepflichtige_Entitaet", k116)}},
    };
    runCases(cases, ids);
}

// The first alternative of GW5_117's last conjunct and the mix of GW5_115, on the rule alone: a free text
// refused by the formal check meets neither alternative; a street part, a foreign part and a post box given
// in any pair.
TEST(AnzeigepflichtigeRules, AlternativesOnTheRuleAlone) {
    // A community without an address, which the table shows to get the hint even when it has a
    // free text. Here the text is also refused, and that alone has to silence the rule.
    Notice refusedText;
    // On its own data the rule finds the person's fields under names with the suffix _0, while the
    // free text is named without it.
    refusedText.set("AnredeId_0", {1, 1, 1}, "08").set("Aenderungsbeschreibung_Freitext", {1, 1, 1}, "x");
    refusedText.refuse("Aenderungsbeschreibung_Freitext", {1, 1, 1});
    EXPECT_TRUE(refusedText.run(&az::mvk_GW5_117_Bund_BW_BY_HH_NI).empty());
    struct Mix {
        // The fields that are filled; all others stay absent.
        std::vector<const char*> fields;
        bool reported;
    };
    // A pair is reported when its parts cannot belong to one address: a post box with a street
    // part or a foreign part, or a domestic postcode with a foreign one. The unreported pairs each
    // fit one kind: street and foreign postcode a foreign address, street and postcode a domestic
    // one, post box and postcode a post-box address.
    const std::vector<Mix> mixes{{{"Str_0", "Postfach_0"}, true},     {{"HausNrZu_0", "Postfach_0"}, true},
                                 {{"StaatId_0", "Postfach_0"}, true}, {{"AuslPlz_0", "Plz_0"}, true},
                                 {{"Str_0", "AuslPlz_0"}, false},     {{"Str_0", "Plz_0"}, false},
                                 {{"Postfach_0", "Plz_0"}, false}};
    for (const Mix& mix : mixes) {
        Notice n;
        n.set("AnredeId_0", {1, 1, 1}, "07");
        // The same value goes into each field, as the mixes differ only in which fields are
        // present.
        for (const char* field : mix.fields)
            n.set(field, {1, 1, 1}, "1");
        // Counts the findings instead of comparing lines: a mixed pair has to give exactly one,
        // not one for each field involved.
        EXPECT_EQ(n.run(&az::mvk_GW5_115_BUND_BW_BY_HH_NI).size(), mix.reported ? 1u : 0u) << mix.fields[0];
    }
}

}  // namespace

}  // namespace NUBO_TU
