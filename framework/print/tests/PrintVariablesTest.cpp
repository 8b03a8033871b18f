/*
 * Checks the conversion between document type and text in both directions, the flag beraterAmEnde
 * derives from the text, and the texts of the operating modes. Parsing is exact: the empty text is
 * valid and stands for Keiner, while "fzd" is refused and leaves the output argument as it was.
 */
#include "print/PrintVariables.h"

#include <gtest/gtest.h>

namespace nubo::print2 {
namespace NUBO_TU {
namespace {

TEST(PrintVariables, DocumentTypesAndTheirTexts) {
    struct Case {
        Dokumenttyp typ;
        const char* text;
        bool amEnde;
    };
    const std::vector<Case> cases{{Dokumenttyp::Keiner, "", false},
                                  {Dokumenttyp::FZD, "FZD", true},
                                  {Dokumenttyp::FZDoMStB, "FZDoMStB", true},
                                  {Dokumenttyp::KE, "KE", false},
                                  {Dokumenttyp::KEeU, "KEeU", true}};
    for (const Case& c : cases) {
        EXPECT_EQ(text(c.typ), c.text);
        EXPECT_EQ(beraterAmEnde(c.text), c.amEnde) << c.text;
        // Preset to KE so that a parse that writes nothing shows up in the other rows; for KE
        // itself only the returned true counts.
        Dokumenttyp parsed = Dokumenttyp::KE;
        EXPECT_TRUE(parseDokumenttyp(c.text, parsed));
        EXPECT_EQ(parsed, c.typ);
    }
    Dokumenttyp unchanged = Dokumenttyp::FZD;
    EXPECT_FALSE(parseDokumenttyp("fzd", unchanged));
    EXPECT_EQ(unchanged, Dokumenttyp::FZD);
    EXPECT_EQ(text(Betriebsmodus::Client), "client");
    EXPECT_EQ(text(Betriebsmodus::Server), "server");
    EXPECT_EQ(text(Betriebsmodus::Unbekannt), "unbekannt");
    EXPECT_EQ(static_cast<int>(Druckmodus::Live), 2);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::print2
