/*
 * Exercises VordefinierterFeldtyp, which converts values of a named field type between display and
 * internal form and checks them formally. Most cases use a tax number, whose display form
 * 181/815/08155@91 corresponds to the internal 9181081508155; IBAN serves as a type that
 * conversion leaves alone. Whether a check converts first depends on the presentation settings,
 * and the number checks draw on a small in-memory table of offices and check digit weights. A
 * recording sink shows which outcomes are reported and which are only returned.
 */
#include <gtest/gtest.h>

#include "rules/meta/FormalCheckContext.h"
#include "rules/runtime/DarstellungsEinstellungen.h"
#include "rules/runtime/DarstellungsInformation.h"
#include "rules/runtime/IErgebnis.h"
#include "rules/runtime/RtExternalIdentifier.h"
#include "rules/runtime/VordefinierterFeldtyp.h"
#include "rules/verifiers/FehlerLookup.h"
#include "testsupport/DefdatenSteuernummerTestDouble.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

namespace {

// Comparison is memberwise over all four strings, so one EXPECT_EQ covers rule, key, path and
// text.
struct Finding {
    std::string rule, key, path, text;
    bool operator==(const Finding&) const = default;
};

// Keeps errors only. Infos and hints are dropped and do not count in getAnzahl() either.
class RecordingErgebnis : public IErgebnis {
public:
    std::vector<Finding> fehler;
    void addInfo(const std::string&, const std::string&, const IIdentifier&, const std::string&) override {}
    void addHinweis(const std::string&, const std::string&, const IIdentifier&, const std::string&) override {
    }
    void addFehler(const std::string& rule, const std::string& key, const IIdentifier& id,
                   const std::string& text) override {
        fehler.push_back({rule, key, id.getPfadName(), text});
    }
    int getAnzahl() override { return static_cast<int>(fehler.size()); }
};

// The "j" entry switches tax number conversion on; without it a value is taken as delivered.
DarstellungsEinstellungen settings(bool konvertiere) {
    DarstellungsInformation info;
    if (konvertiere) {
        info.set("KonvertiereSteuernummer", "j");
    }
    return DarstellungsEinstellungen(',', info, 2000);
}

// Holds just enough for numbers of the form 9181...: office 9181 and the weights for 91. Over the
// first twelve digits of 9181081508155 the weights sum to 138, which leaves 6 modulo 11, and 11 -
// 6 = 5 is the last digit.
verifier_test::DefdatenSteuernummerTestDouble defdaten() {
    verifier_test::DefdatenSteuernummerTestDouble d;
    d.layouts[91] = verifier_test::Layout();
    d.finanzaemter = {9181};
    d.verfahren[91] = verifier_test::Verfahren("11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}, {});
    return d;
}

}  // namespace

TEST(VordefinierterFeldtyp, Converts) {
    auto d = defdaten();
    const auto an = settings(true);
    const auto aus = settings(false);
    VordefinierterFeldtyp stnr("Steuernummer");
    VordefinierterFeldtyp iban("IBAN");
    // convert() answers a pair of value and message; the message is empty on success. A
    // zero-length value is answered before the type matters, so even "Unbekannt" returns this pair
    // instead of throwing.
    const std::pair<std::string, std::string> leer{"", "Wert mit der Laenge 0 wird nicht konvertiert."};
    EXPECT_EQ(stnr.convert("", an, true, &d), leer);
    EXPECT_EQ(iban.convert("", aus, false, nullptr), leer);
    EXPECT_EQ(VordefinierterFeldtyp("Unbekannt").convert("", aus, false, nullptr), leer);
    for (bool flag : {true, false}) {
        EXPECT_EQ(iban.convert("DE89370400440532013000", an, flag, nullptr),
                  std::make_pair(std::string("DE89370400440532013000"), std::string()));
    }
    EXPECT_EQ(stnr.convert("181/815/08155@91", aus, false, &d),
              std::make_pair(std::string("181/815/08155@91"), std::string()));
    // The third argument gives the direction: false leads to the internal form, true to the
    // display form. Here 91 and the last two digits of 181 form 9181, then follow 0, 815 and
    // 08155.
    EXPECT_EQ(stnr.convert("181/815/08155@91", an, false, &d),
              std::make_pair(std::string("9181081508155"), std::string()));
    EXPECT_EQ(stnr.convert("9181081508155", an, true, &d),
              std::make_pair(std::string("181/815/08155@91"), std::string()));
    // Exceptions of the verifier pass through.
    EXPECT_THROW(stnr.convert("181/815/08155@91", an, false, nullptr), std::runtime_error);
}

TEST(VordefinierterFeldtyp, ChecksFormally) {
    auto d = defdaten();
    const auto an = settings(true);
    const auto aus = settings(false);
    RtExternalIdentifier id("/GW1/Vorsatz/StNr", std::vector<int>{1}, -2);
    VordefinierterFeldtyp stnr("Steuernummer");

    RecordingErgebnis sink;
    // A display conversion that fails: one finding, no verifier.
    PruefErgebnis r =
        stnr.checkFormal(FormalCheckContext("181-815-08155@91", id, &sink, false, an, &d, nullptr, nullptr));
    // The error number stays 0 although the check failed, because no verifier ran. A caller has to
    // look at getErgebnis() or isVerifiziert() as well.
    EXPECT_EQ(r.getFehlerId(), 0);
    EXPECT_EQ(r.getErgebnis(), 1);
    EXPECT_FALSE(r.isVerifiziert());
    ASSERT_EQ(sink.fehler.size(), 1u);
    EXPECT_EQ(sink.fehler[0],
              (Finding{"formalePruefung", "ungueltigeSteuernummer", "/GW1/Vorsatz/StNr",
                       "Feld '$/GW1/Vorsatz/StNr$': Sie haben eine ungültige Steuernummer angegeben."}));

    // Suppressed reports: the same outcome, no finding.
    RecordingErgebnis still;
    r = stnr.checkFormal(FormalCheckContext("181-815-08155@91", id, &still, true, an, &d, nullptr, nullptr));
    EXPECT_FALSE(r.isVerifiziert());
    EXPECT_TRUE(still.fehler.empty());

    // A converted display value is verified in internal form.
    r = stnr.checkFormal(FormalCheckContext("181/815/08155@91", id, &sink, false, an, &d, nullptr, nullptr));
    EXPECT_TRUE(r.isVerifiziert());
    EXPECT_EQ(r.getFehlerId(), 0);
    r = stnr.checkFormal(FormalCheckContext("181/815/08154@91", id, &sink, false, an, &d, nullptr, nullptr));
    // Only the last digit differs from the valid number, so the value converts and then fails in
    // the verifier.
    EXPECT_EQ(r.getFehlerId(), 1005);
    // Without conversion the value is verified as delivered.
    r = stnr.checkFormal(FormalCheckContext("181/815/08155@91", id, &sink, false, aus, &d, nullptr, nullptr));
    // The slashes and the @ reach the verifier unconverted, so a correct display value is refused
    // here while the internal form below passes.
    EXPECT_EQ(r.getFehlerId(), 1001);
    r = stnr.checkFormal(FormalCheckContext("9181081508155", id, &sink, false, aus, &d, nullptr, nullptr));
    EXPECT_EQ(r.getFehlerId(), 0);
    // Still the single finding from the failed conversion: 1005 and 1001 were returned without
    // being reported.
    EXPECT_EQ(sink.fehler.size(), 1u);

    // The verifier's number is only answered here; the predefined-type format reports it.
    VordefinierterFeldtyp iban("IBAN");
    r = iban.checkFormal(
        FormalCheckContext("DE88370400440532013000", id, &sink, false, an, nullptr, nullptr, nullptr));
    EXPECT_EQ(r.getFehlerId(), 604);
    EXPECT_EQ(sink.fehler.size(), 1u);
    // The lookup leaves the <fieldName> placeholder in the text, unlike the reported finding
    // above, which names the path.
    EXPECT_EQ(
        defaultFehlerLookup.getFehlertext(iban.getErrorKey(604), 604),
        "Feld '$<fieldName>$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer "
        "abweichenden Prüfziffer.");

    // A non-empty value is needed to reach the unknown type.
    EXPECT_THROW(VordefinierterFeldtyp("Unbekannt")
                     .checkFormal(FormalCheckContext("x", id, &sink, false, an, nullptr, nullptr, nullptr)),
                 std::runtime_error);
}

}  // namespace NUBO_TU
