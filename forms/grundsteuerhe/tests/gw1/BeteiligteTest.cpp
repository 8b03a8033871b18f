/*
 * Tests rules on the people named in the main form: a helper's name behind a tick, a second name
 * line without the first, and addresses lacking street or house number. Each test builds values
 * from small factories, pairs them with one rule and the finding lines it should give, and hands
 * the cases to expectMainFormCases together with the message texts. The last test writes its
 * expectations per address and splits them into one case per rule. The single include has to
 * supply gtest and the standard containers as well.
 */
#include "StoredRuleCases.h"

namespace NUBO_TU {

namespace {

namespace he = nubo_grundsteuerhe_2;
using he::test::expectMainFormCases;
using he::test::MainFormCase;
using he::test::Value;

// Expected messages keyed by rule id, with one entry for each rule used below. A case for a
// further rule needs its text here too.
const std::map<std::string, std::string> kTexts{

    {"GW1_711",
     "Es wurde angegeben, dass die Steuererklärung unter Mitwirkung eines Angehörigen der steuerberatenden "
     "Berufe im Sinne der §§ 3 und 4 des Steuerberatungsgesetzes erstellt wurde, der Name des oder der "
     "Mitwirkenden wurde jedoch nicht angegeben."},
    {"GW1_807",
     "Sie haben eine Angabe bei \"Name der Gemeinschaft Fortsetzung\" gemacht, die Angabemöglichkeit \"Name "
     "der Gemeinschaft (mit fehlendem geschäftsüblichen Namen)\" wurde jedoch nicht genutzt. Bitte "
     "überprüfen Sie Ihre Angaben."},
    {"GW1_905",
     "Sie haben bei der Empfangsvollmacht die Angabe \"Name / Firma Fortsetzung\" ausgefüllt. Im Feld "
     "\"Vorname / Firma\" wurden jedoch keine Angaben gemacht. Bei einer Firma verwenden Sie bitte zunächst "
     "die Angabemöglichkeit \"Vorname /Firma\", bevor Sie die Angabemöglichkeit \"Name / Firma Fortsetzung\" "
     "verwenden. Bei einer Person ergänzen Sie bitte den Vornamen, sofern dieser existiert."},
    {"GW1_910",
     "Sie haben beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem/der Beteiligten die Angabe "
     "\"Name / Firma / geschäftsüblicher Name im Rechtsverkehr Fortsetzung\" ausgefüllt. Im Feld \"Vorname / "
     "Firma / geschäftsüblicher Name im Rechtsverkehr\" wurde jedoch keine Angabe gemacht. Bei einer Firma "
     "verwenden Sie bitte zunächst die Angabemöglichkeit \"Vorname / Firma / geschäftsüblicher Name im "
     "Rechtsverkehr\" bevor Sie die Angabemöglichkeit \"Name / Firma / geschäftsüblicher Name im "
     "Rechtsverkehr Fortsetzung\" verwenden. Bei einer Person ergänzen Sie bitte den Vornamen, sofern dieser "
     "existiert."},
    {"GW1_913",
     "Sie haben beim gesetzlichen Vertreter/der gesetzlichen Vertreterin die Angabe \"Name/Firma "
     "Fortsetzung\" ausgefüllt. Im Feld \"Vorname/Firma\" wurden jedoch keine Angaben gemacht. Bei einer "
     "Firma verwenden Sie bitte zunächst die Angabemöglichkeit \"Vorname/Firma\", bevor Sie die "
     "Angabemöglichkeit \"Name/Firma Fortsetzung\" verwenden. Bei einer Person ergänzen Sie bitte den "
     "Vornamen, sofern dieser existiert."},
    {"GW1_906",
     "Bei der Empfangsvollmacht wurde keine Angabe zur Straße gemacht. Sofern die Adresse eine Straße "
     "beinhaltet, ergänzen Sie diese bitte."},
    {"GW1_907",
     "Bei der Empfangsvollmacht wurde keine Angaben zur Hausnummer gemacht. Sofern die Adresse eine "
     "Hausnummer beinhaltet, ergänzen Sie diese bitte."},
    {"GW1_908",
     "Bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne geschäftsüblichen "
     "Namen wurde keine Angabe zur Straße gemacht. Sofern die Adresse eine Straße beinhaltet, ergänzen Sie "
     "diese bitte."},
    {"GW1_909",
     "Bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne geschäftsüblichen "
     "Namen wurde keine Angabe zur Hausnummer gemacht. Sofern die Adresse eine Hausnummer beinhaltet, "
     "ergänzen Sie diese bitte."},
    {"GW1_914",
     "Beim gesetzlichen Vertreter/der gesetzlichen Vertreterin wurde keine Angabe zur Straße gemacht. Sofern "
     "die Adresse eine Straße beinhaltet, ergänzen Sie diese bitte."},
    {"GW1_915",
     "Beim gesetzlichen Vertreter/der gesetzlichen Vertreterin wurde keine Angabe zur Hausnummer gemacht. "
     "Sofern die Adresse eine Hausnummer beinhaltet, ergänzen Sie diese bitte."}};

// The tick alone brings the finding, and the name alone does not, so the rule works in one
// direction only.
TEST(HeBeteiligte, ParticipantNamedBehindTheTick) {
    const Value tick{"E7415801", {1, 1, 1}, "1"};
    // The name has four indices while the tick has three. The finding line uses the name's four,
    // [1,1,1,1], although no name is stored in that case.
    const Value name{"E7415901", {1, 1, 1, 1}, "Steuerkanzlei Muster"};
    expectMainFormCases(
        {
            {"tick without any participation group",
             {tick},
             he::mvk_GW1_711,
             {"E GW1_711 /GW1/Unterschrift/Mitwirkung/GW1_711 "
              "/GW1/Unterschrift/Mitwirkung/E7415901[1,1,1,1]"}},
            {"tick and name", {tick, name}, he::mvk_GW1_711, {}},
            {"name without tick", {name}, he::mvk_GW1_711, {}},
            {"neither", {}, he::mvk_GW1_711, {}},
        },
        kTexts);
}

// In each pair the continuation field without its first line gives a finding, located at the empty
// first-line field rather than at the one filled in. GW1_807 reports with the letter E, the other
// three with H.
TEST(HeBeteiligte, SecondNameLineWithoutTheFirst) {
    const Value communityFirst{"E7412701", {1, 1, 1}, "Erbengemeinschaft"};
    const Value communitySecond{"E7404852", {1, 1, 1}, "Muster"};
    const Value agentFirst{"E7404613", {1, 1, 1, 1}, "Max"};
    const Value agentSecond{"E7404611", {1, 1, 1, 1}, "Muster"};
    // The middle index is the owner's number; the text is the same for whichever field is passed,
    // as the cases turn on which fields are present.
    const auto owner = [](int e, const char* field) { return Value{field, {1, e, 1}, "Muster"}; };
    // A representative hangs below an owner, so e is again the owner and a fourth index counts
    // within that owner.
    const auto representative = [](int e, const char* field) { return Value{field, {1, e, 1, 1}, "Muster"}; };
    std::vector<Value> fiveOwners;
    // Owners 1, 2, 4 and 5 get both lines and owner 3 only the continuation, nine values in all.
    // The single finding expected at [1,3,1] shows that complete owners on either side neither
    // hide it nor add to it.
    for (int e = 1; e <= 5; ++e) {
        if (e != 3)
            fiveOwners.push_back(owner(e, "E7404513"));
        fiveOwners.push_back(owner(e, "E7404511"));
    }
    // Every case runs one rule, so values that would concern another rule do no harm. The last
    // case stores an owner's continuation line without a first line, yet GW1_913 stays silent
    // because no representative field is present. In the case of owner 2, the finding must carry
    // that owner's index, [1,2,1,1].
    expectMainFormCases(
        {
            {"community continuation only",
             {communitySecond},
             he::mvk_GW1_807,
             {"E GW1_807 /GW1/Ang_Gemeinschaften/GW1_807 /GW1/Ang_Gemeinschaften/E7412701[1,1,1]"}},
            {"community first line only", {communityFirst}, he::mvk_GW1_807, {}},
            {"community both lines", {communityFirst, communitySecond}, he::mvk_GW1_807, {}},
            {"community neither", {}, he::mvk_GW1_807, {}},
            {"agent continuation only",
             {agentSecond},
             he::mvk_GW1_905,
             {"H GW1_905 /GW1/Empfangsv/Bescheidadresse/GW1_905 "
              "/GW1/Empfangsv/Bescheidadresse/E7404613[1,1,1,1]"}},
            {"agent both lines", {agentFirst, agentSecond}, he::mvk_GW1_905, {}},
            {"five owners, the third with a continuation only",
             fiveOwners,
             he::mvk_GW1_910,
             {"H GW1_910 /GW1/Eigentuemer/GW1_910 /GW1/Eigentuemer/E7404513[1,3,1]"}},
            {"representative of owner 2 with a continuation only",
             {owner(1, "E7404513"), owner(2, "E7404513"), representative(2, "E7404811")},
             he::mvk_GW1_913,
             {"H GW1_913 /GW1/Eigentuemer/Ges_Vertreter/GW1_913 "
              "/GW1/Eigentuemer/Ges_Vertreter/E7404813[1,2,1,1]"}},
            {"representative both lines",
             {representative(1, "E7404813"), representative(1, "E7404811")},
             he::mvk_GW1_913,
             {}},
            {"owner without representative", {owner(1, "E7404511")}, he::mvk_GW1_913, {}},
        },
        kTexts);
}

// The six rules form three pairs, one per address group. The first of a pair, such as GW1_906,
// reports a missing street and the second, GW1_907, a missing house number. Both stay silent for a
// group with no values at all, or with a post box.
TEST(HeBeteiligte, StreetOrHouseNumberOfAnAddressWithoutPostBox) {
    // These factories store the text "1" in whatever field they are given, so a row differs from
    // the next only in which fields exist.
    const auto agent = [](const char* field) { return Value{field, {1, 1, 1, 1}, "1"}; };
    const auto community = [](const char* field) { return Value{field, {1, 1, 1}, "1"}; };
    const auto representative = [](const char* field) { return Value{field, {1, 1, 1, 1}, "1"}; };
    // Builds the expected line with the group path written twice, once before the rule id and once
    // before the field. For GW1_906 that gives "H GW1_906 /GW1/Empfangsv/Bescheidadresse/GW1_906
    // /GW1/Empfangsv/Bescheidadresse/E7404624[1,1,1,1]".
    const auto line = [](const char* id, const char* group, const char* field, const char* indices) {
        return std::string("H ") + id + " " + group + "/" + id + " " + group + "/" + field + indices;
    };
    const char* const agentGroup = "/GW1/Empfangsv/Bescheidadresse";
    const char* const communityGroup = "/GW1/Ang_Gemeinschaften";
    const char* const representativeGroup = "/GW1/Eigentuemer/Ges_Vertreter";
    // Agent and representative lines take four indices and community lines three, matching the
    // factories above.
    const std::string k906 = line("GW1_906", agentGroup, "E7404624", "[1,1,1,1]");
    const std::string k907 = line("GW1_907", agentGroup, "E7404625", "[1,1,1,1]");
    const std::string k908 = line("GW1_908", communityGroup, "E7404853", "[1,1,1]");
    const std::string k909 = line("GW1_909", communityGroup, "E7404854", "[1,1,1]");
    const std::string k914 = line("GW1_914", representativeGroup, "E7404824", "[1,1,1,1]");
    const std::string k915 = line("GW1_915", representativeGroup, "E7404825", "[1,1,1,1]");
    // A row lists the findings of all six rules at once, which keeps the table short; the loop
    // below sorts them out by rule.
    struct Row {
        const char* name;
        std::vector<Value> values;
        std::vector<std::string> expected;  // of the six rules together
    };
    // The post box's postcode does not count the same way everywhere: for the agent it still
    // leaves both findings, while for community and representative it silences them. Keep these
    // rows apart when changing one of the rules.
    const Row rows[] = {
        {"agent with post box", {agent("E7404627")}, {}},
        {"agent with the post box's postcode only", {agent("E7404641")}, {k906, k907}},
        {"agent with street only", {agent("E7404624")}, {k907}},
        {"agent foreign address", {agent("E7404620"), agent("E7404630")}, {k906, k907}},
        {"community with the post box's postcode", {community("E7404858")}, {}},
        {"community with post box", {community("E7404859")}, {}},
        {"community without street, house number and post box", {community("E7404856")}, {k908, k909}},
        {"community with street only", {community("E7404853")}, {k909}},
        {"representative with the post box's postcode", {representative("E7404841")}, {}},
        {"representative with post box", {representative("E7404827")}, {}},
        {"representative with street and house number",
         {representative("E7404824"), representative("E7404825")},
         {}},
        {"representative foreign address",
         {representative("E7404820"), representative("E7404830")},
         {k914, k915}},
        {"owner without representative", {{"E7404513", {1, 1, 1}, "Erika"}}, {}},
    };
    const nubo::forms::RuleFunction rules[] = {he::mvk_GW1_906, he::mvk_GW1_907, he::mvk_GW1_908,
                                               he::mvk_GW1_909, he::mvk_GW1_914, he::mvk_GW1_915};
    // Must stay in the same order as rules, because index r picks both the rule and the line that
    // belongs to it.
    const std::string* own[] = {&k906, &k907, &k908, &k909, &k914, &k915};
    std::vector<MainFormCase> cases;
    // 13 rows times six rules make 78 cases. Each row therefore also checks that the rules of the
    // other address groups stay silent.
    for (const Row& row : rows)
        for (int r = 0; r < 6; ++r) {
            std::vector<std::string> expected;
            // Keeps only the line belonging to rule r. For "agent with street only" the row
            // expects k907: r = 1 keeps it, and the other five cases expect nothing. Lines in a
            // row have to be among the six constants, since a different string would match no rule
            // and drop out here.
            for (const std::string& e : row.expected)
                if (e == *own[r])
                    expected.push_back(e);
            cases.push_back({row.name, row.values, rules[r], expected});
        }
    expectMainFormCases(cases, kTexts);
}

}  // namespace

}  // namespace NUBO_TU
