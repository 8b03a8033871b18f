// The Hesse change notice's own rules through gshost: notices to office 2613 whose findings, errors only,
// hints only and both, come in the order of the rule lists, with their texts.

#include "testsupport/GshostRun.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::testsupport::runGshost;

const std::string kData = std::string(NUBO_TEST_DATA_DIR) + "/";

// "ruleId@field" of every finding, then "code N".
std::vector<std::string> findingsOf(const std::string& out) {
    static const std::regex finding("\"ruleId\":\"([^\"]*)\",\"ruleName\":\"[^\"]*\",\"field\":\"([^\"]*)\"");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), finding); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str() + "@" + (*it)[2].str());
    static const std::regex code("^\\{\"code\":([0-9]+),");
    std::smatch m;
    if (std::regex_search(out, m, code))
        found.push_back("code " + m[1].str());
    return found;
}

// "ruleId: message" of every finding of the notice's own part (not of its attachments).
std::vector<std::string> textsOf(const std::string& out) {
    static const std::regex finding(
        "\"ruleId\":\"([^\"]*)\",\"ruleName\":\"[^\"]*\",\"field\":\"[^\"]*\","
        "\"message\":\"((?:[^\"\\\\]|\\\\.)*)\"");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), finding); it != std::sregex_iterator(); ++it)
        if ((*it)[1].str().rfind("GW5_", 0) == 0)
            found.push_back((*it)[1].str() + ": " + (*it)[2].str());
    return found;
}

std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::string kNotice = "/Aenderungsanzeige[1]/";
const std::string kParty = kNotice + "Anzeigepflichtige_Entitaet[1]/";
const std::string kAgent = kNotice + "Empfangsv[1]/";
const std::string kAttachments = "Anhaenge_9@/Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]";

TEST(GsheNoticeRulesEndToEnd, FindingsInListOrder) {
    struct Document {
        std::string name;
        std::vector<std::string> errors, hints;
    };
    const std::vector<Document> documents{
        // A firm without name whose street address has a post box without its postcode, an agent without
        // salutation and town, with a name continuation, a suffix without number and a country only;
        // participation without telephone, real property with an agricultural change, a file number of 2614.
        {"aendazhe-party-agent.xml",
         {"GW5_1305@" + kNotice + "Aktenzeichen[1]", "GW5_102@" + kParty + "Name_Firma2[1]",
          "GW5_112@" + kParty + "PostfachPlz[1]", "GW5_115@" + kParty + "Str[1]",
          "GW5_404@" + kAgent + "AnredeId[1]", "GW5_409@" + kAgent + "HausNrZu[1]",
          "GW5_410@" + kAgent + "Plz[1]", "GW5_412@" + kAgent + "Ort[1]", "GW5_413@" + kAgent + "AuslPlz[1]"},
         {"GW5_406@" + kAgent + "Vorname_Firma1[1]", "GW5_407@" + kAgent + "Str[1]",
          "GW5_408@" + kAgent + "HausNr[1]",
          "GW5_702@" + kNotice + "Aenderungsart[1]/Aenderung_Vermoegensart[1]/Grundvermoegen[1]",
          "GW5_604@" + kNotice + "Unterschrift[1]/Mitwirkung[1]/Tel[1]"}},
        // A community of heirs without address, an agent given only by its tick, no kind of change, no file
        // number.
        {"aendazhe-community-no-kind.xml",
         {"GW5_1303@" + kNotice + "Aktenzeichen[1]",
          "GW5_701@" + kNotice + "Aenderungsart[1]/Aenderung_Sonstiges[1]/Sonstige_Aenderungen[1]",
          "GW5_404@" + kAgent + "AnredeId[1]", "GW5_405@" + kAgent + "Vorname_Firma1[1]",
          "GW5_410@" + kAgent + "Plz[1]", "GW5_412@" + kAgent + "Ort[1]"},
         {"GW5_407@" + kAgent + "Str[1]", "GW5_408@" + kAgent + "HausNr[1]",
          "GW5_117@" + kNotice + "Aenderungsbeschreibung[1]/Aenderungsbeschreibung_Freitext[1]"}},
        // A person with only the name line and no postcode, an agent with street and a post box without its
        // postcode, a Bavarian file number.
        {"aendazhe-bavarian-file.xml",
         {"GW5_1304@" + kNotice + "Aktenzeichen[1]", "GW5_1305@" + kNotice + "Aktenzeichen[1]",
          "GW5_111@" + kParty + "Plz[1]", "GW5_411@" + kAgent + "PostfachPlz[1]",
          "GW5_414@" + kAgent + "Str[1]"},
         {"GW5_103@" + kParty + "Vorname_Firma1[1]"}},
    };
    for (const Document& d : documents) {
        const std::string document = kData + d.name;
        EXPECT_EQ(findingsOf(runGshost("check gshe " + document + " --json --errors").out),
                  plus(d.errors, {"code 610001002"}))
            << d.name;
        EXPECT_EQ(findingsOf(runGshost("check gshe " + document + " --json --hints").out),
                  plus(d.hints, {kAttachments, "code 610001003"}))
            << d.name;
        EXPECT_EQ(findingsOf(runGshost("check gshe " + document + " --json --both").out),
                  plus(plus(d.errors, d.hints), {kAttachments, "code 610001002"}))
            << d.name;
    }
}

// The texts, the office that the pipeline copied in from the recipient in the message of GW5_1305.
TEST(GsheNoticeRulesEndToEnd, Texts) {
    const auto run = runGshost("check gshe " + kData + "aendazhe-bavarian-file.xml --json --both");
    EXPECT_EQ(run.status, 2);
    const std::string box =
        "Bitte geben Sie nur genau eine Adresse an (entweder inländische Straßenadresse oder "
        "Großkundenadresse, "
        "inländische Postfachadresse, Auslandsadresse).";
    EXPECT_EQ(
        textsOf(run.out),
        std::vector<std::string>({
            "GW5_1304: In Hessen ist bei der Grundsteueränderungsanzeige ein Aktenzeichen des Landes Hessen "
            "anzugeben.",
            "GW5_1305: Das angegebene Aktenzeichen gehört nicht zum als Empfänger der "
            "Grundsteueränderungsanzeige "
            "angegebenen hessischen Finanzamt mit der Bundesfinanzamtsnummer 2613. Bitte prüfen Sie ihre "
            "Eingabe.",
            "GW5_111: Bitte geben Sie bei einer Inlandsadresse die Postleitzahl (Straße) beziehungsweise bei "
            "einer "
            "Auslandsadresse die Postleitzahl (Ausland) an.",
            "GW5_411: Bei einer Postfachangabe müssen das Postfach und die Postleitzahl (Postfach) gemeinsam "
            "angegeben werden.",
            "GW5_414: " + box,
            "GW5_103: Sie haben die Angabe \\\"Name / Firma / geschäftsüblicher Name im Rechtsverkehr\\\" "
            "ausgefüllt. Im Feld \\\"Vorname / Firma / geschäftsüblicher Name im Rechtsverkehr\\\" wurde "
            "jedoch "
            "keine Angabe gemacht. Bei einer Firma oder bei der Angabe eines geschäftsüblichen Namen im "
            "Rechtsverkehr verwenden Sie bitte zunächst die Angabemöglichkeit \\\"Vorname / Firma / "
            "geschäftsüblicher Name im Rechtsverkehr\\\" bevor Sie die Angabemöglichkeit \\\"Name / Firma / "
            "geschäftsüblicher Name im Rechtsverkehr\\\" verwenden. Bei einer Person ergänzen Sie bitte den "
            "Vornamen, sofern dieser existiert.",
        }));
    const auto community = runGshost("check gshe " + kData + "aendazhe-community-no-kind.xml --json --hints");
    const std::vector<std::string> texts = textsOf(community.out);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(
        texts[2],
        "GW5_117: Bei der anzeigepflichtigen Person/Gesellschaft/Gemeinschaft wurde keine Adresse angegeben. "
        "Sofern für eine Erbengemeinschaft, Bruchteilsgemeinschaft oder Gemeinschaft ohne geschäftsüblichen "
        "Namen ggf. keine Anschrift vorhanden ist, geben Sie für etwaige Rückfragen des Finanzamts bitte im "
        "Freitextfeld des Abschnitts \\\"Beschreibung der Änderung/Mitteilung an das Finanzamt\\\" "
        "zusätzlich den Vor- und Nachnamen, die Anschrift und die Telefonnummer der Person an, die für die "
        "Erstellung der Grundsteueränderungsanzeige verantwortlich ist.");
}

}  // namespace

}  // namespace NUBO_TU
