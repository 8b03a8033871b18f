// Every verifier answers an error number for any text: random bytes, truncated and overlong
// identifiers, NUL bytes and invalid UTF-8.
#include <gtest/gtest.h>

#include <random>

#include "rules/verifiers/VerifierRegistry.h"
#include "testsupport/DefdatenSteuernummerTestDouble.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

namespace {

// Each entry is a key handed to getVerifier by the test below, so a verifier whose name is absent
// here gets no robustness run at all.
const std::vector<std::string> TYPEN = {"IDNr",
                                        "Steuernummer",
                                        "Bundesfinanzamtsnummer",
                                        "Laenderkuerzel",
                                        "UStIdNr",
                                        "Bundessteuernummer",
                                        "EMail",
                                        "IBAN",
                                        "BIC",
                                        "DATUM_MMJJ",
                                        "DATUM_TTMMJJ",
                                        "deutscheUStIdNr",
                                        "EinheitswertAktenzeichen",
                                        "WirtschaftsIdentifikationsnummer",
                                        "StrafAktenzeichen",
                                        "WirtschaftsIdentifikationsnummerU",
                                        "IBANinternational"};

// Definition data that know every prefix, so that only the verifiers' own logic is exercised.
verifier_test::DefdatenSteuernummerTestDouble allesBekannt() {
    verifier_test::DefdatenSteuernummerTestDouble d;
    // The range 0 to 99 holds every prefix of at most two digits, so the double never throws for
    // one of them.
    for (int32_t p = 0; p < 100; ++p) {
        d.layouts[p] = verifier_test::Layout();
        // Both vectors hold twelve entries, one more than the eleven digits of a default Layout.
        d.verfahren[p] = verifier_test::Verfahren("2er-Verfahren", std::vector<int32_t>(12, 3),
                                                  std::vector<int32_t>(12, 7));
        d.negativmuster[p] = {"0+"};
    }
    // 0 to 9999 takes in every four-digit office number, including those with leading zeros.
    for (int32_t n = 0; n < 10000; ++n) {
        d.finanzaemter.insert(n);
    }
    // Only these four codes are confirmed by isLaenderkuerzel; every other code takes the path for
    // an unknown state.
    d.laenderkuerzel = {"BY", "NW", "SH", "HH"};
    return d;
}

std::vector<std::string> eingaben() {
    // Texts with a NUL byte are built with an explicit count or length, since a plain literal
    // would end at the NUL. The long literal is split in two because \0 would otherwise take the
    // following 0 into its octal escape.
    std::vector<std::string> texts = {
        "",
        "@",
        "@@",
        "0",
        "5",
        "9",
        "DE",
        "NL",
        "XI",
        "GB",
        "EL",
        "-1",
        "+1",
        " 91",
        std::string(1, '\0'),
        std::string("9181\0"
                    "081508155",
                    13),
        "\xC3",
        "\xFF\xFE",
        std::string(200000, '9'),
        std::string(64, 'a') + "@" + std::string(64, 'b') + ".de",
    };
    const std::vector<std::string> stems = {
        "9181081508155",
        "DE89370400440532013000",
        "DEUTDEFF500",
        "DE136695976",
        "NL004495445B01",
        "2475D202112345677",
        "9102412345678901233",
        "510151231234567",
        "2171001123456",
        "29.02.20",
        "86095742719",
        "DE136695976-00001",
        "a@b.de",
        "181/815/08155@91",
        "102-123-4567-890-123-3@BY",
        "ESX1234567L",
        "FRK7399859412",
        "CZ8571011207",
        "IE8Z49289F",
        "GBGD499",
        "SK1020000003",
        "ATU13585627",
    };
    for (const auto& s : stems) {
        for (std::size_t n = 0; n <= s.size() + 2; ++n) {
            texts.push_back(s.substr(0, n));
            texts.push_back(s + s.substr(0, n));
        }
    }
    // The fixed seed, with plain modulo instead of a distribution, yields the same texts in each
    // run, so a failure can be repeated.
    std::mt19937 rng(4711);
    // The last two bytes are the UTF-8 form of one letter but are drawn one at a time, so halves
    // of it turn up alone.
    const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcxyz+*-/. @\t\xC3\xA4";
    for (int i = 0; i < 3000; ++i) {
        std::string t;
        std::size_t len = rng() % 24;
        for (std::size_t k = 0; k < len; ++k) {
            // About one character in sixteen is an arbitrary byte from 0 to 255; the others come
            // from the alphabet. Lengths run from 0 to 23.
            t += rng() % 16 == 0 ? static_cast<char>(rng() % 256) : alphabet[rng() % alphabet.size()];
        }
        texts.push_back(t);
    }
    return texts;
}

}  // namespace

TEST(VerifierRobustness, AnyTextGivesAnErrorNumber) {
    auto defdaten = allesBekannt();
    const auto texts = eingaben();
    for (const auto& typ : TYPEN) {
        IFeldtypVordefiniert& v = getVerifier(typ);
        for (const auto& text : texts) {
            int32_t ergebnis = -1;
            // An exception ends the whole test here and the message names type and text, whereas a
            // negative result is only noted and the loop goes on.
            ASSERT_NO_THROW(ergebnis = v.check(text, &defdaten)) << typ << " " << text;
            EXPECT_GE(ergebnis, 0) << typ;
            // Without definition data the number itself is not looked at; the call just must not
            // throw. EinheitswertAktenzeichen is left out of this step.
            if (typ != "EinheitswertAktenzeichen") {
                ASSERT_NO_THROW(v.check(text, nullptr)) << typ << " " << text;
            }
            // The continue skips convertToDisplay too, so for this type a text without '@' reaches
            // only the two check calls.
            if (typ == "Steuernummer" && text.find('@') == std::string::npos) {
                continue;  // a display value without '@' throws by design
            }
            ASSERT_NO_THROW(v.convertFromDisplay(text, &defdaten)) << typ << " " << text;
            ASSERT_NO_THROW(v.convertToDisplay(text, &defdaten)) << typ << " " << text;
        }
    }
}

}  // namespace NUBO_TU
