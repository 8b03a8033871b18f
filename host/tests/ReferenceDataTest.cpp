/*
 * Checks a ReferenceData object against the fixture file and against short texts written in the
 * tests. Four of the five tests read one shared const object through fixture(); the last one
 * copies it first, because it adds to it. The lookups run from a number to an office, a state, a
 * layout or a check digit procedure. For an unknown number the simple lookups answer with an empty
 * text, false or -1, while the layout and procedure lookups throw.
 */
#include "standin/ReferenceData.h"

#include <gtest/gtest.h>
#include <memory>

namespace nubo::standin {
namespace NUBO_TU {
namespace {

namespace iface = nubo::plugin2::iface;

// The static local is loaded on the first call and then shared by the tests, so they must not
// depend on changes to it. If loading throws, the static stays uninitialised and the next call
// tries again.
const ReferenceData& fixture() {
    static const ReferenceData data = ReferenceData::fromFile(ReferenceData::defaultFixturePath());
    return data;
}

TEST(ReferenceData, KnowsTheOfficesOfTheTable) {
    const ReferenceData& d = fixture();
    EXPECT_EQ(d.getAnzahlFinanzaemter(), 721);
    // Unknown offices sit next to known ones: 2216 is in the table and 2215 is not, although both
    // begin with 22. Zero and a negative number must come back as unknown too.
    const std::vector<std::pair<int32_t, bool>> cases = {
        {2216, true},  {2215, false}, {1115, false}, {1128, false}, {1138, false}, {1191, false},
        {1100, true},  {1199, true},  {9102, true},  {9116, false}, {9259, true},  {5384, true},
        {5385, false}, {2801, true},  {2802, false}, {3046, true},  {4171, true},  {2388, true},
        {9999, false}, {0, false},    {-1, false}};
    for (const auto& [office, known] : cases)
        EXPECT_EQ(d.isFinanzamt(office), known) << office;
    // The argument is the first two digits of the office number, so 22 finds 2216. Vectors are
    // compared element by element, which fixes the order of the result as well.
    EXPECT_EQ(d.getFinanzaemter(22), std::vector<int32_t>{2216});
    EXPECT_EQ(d.getFinanzaemter(10), (std::vector<int32_t>{1010, 1055, 1060}));
    EXPECT_EQ(d.getFinanzamtName(2216), "Finanzamt 2216");
    EXPECT_EQ(d.getFinanzamtName(2215), "");
}

TEST(ReferenceData, StatesByPrefixAndNumber) {
    const ReferenceData& d = fixture();
    // The number may be a prefix or a state number: 91, 92 and 9 lead to BY, while 93 belongs to
    // no state and gives an empty text.
    const std::vector<std::pair<int32_t, std::string>> kuerzel = {
        {91, "BY"}, {92, "BY"}, {9, "BY"},  {51, "NW"}, {52, "NW"}, {53, "NW"}, {5, "NW"},
        {28, "BW"}, {11, "BE"}, {30, "BB"}, {24, "HB"}, {22, "HH"}, {26, "HE"}, {40, "MV"},
        {23, "NI"}, {27, "RP"}, {10, "SL"}, {32, "SN"}, {31, "ST"}, {21, "SH"}, {41, "TH"},
        {99, ""},   {0, ""},    {-1, ""},   {25, ""},   {93, ""}};
    for (const auto& [number, expected] : kuerzel) {
        // The text starts out filled so that an unknown number has to clear it. Starting empty,
        // the rows expecting "" would pass even if the call wrote nothing.
        std::string out = "vorher";
        d.getLaenderkuerzel(out, number);
        EXPECT_EQ(out, expected) << number;
    }
    std::string out = "vorher";
    // This lookup takes prefixes alone: 9 is the number of BY but no prefix, so the text is
    // cleared, although getLaenderkuerzel finds BY for 9.
    d.getLaenderkuerzelFuerPraefix(out, 9);
    EXPECT_EQ(out, "");
    d.getLaenderkuerzelFuerPraefix(out, 92);
    EXPECT_EQ(out, "BY");
    // Several prefixes share one state number, as 91 gives 9 and 53 gives 5; 28 is its own number.
    EXPECT_EQ(d.getBundeslandnummer(91), 9);
    EXPECT_EQ(d.getBundeslandnummer(53), 5);
    EXPECT_EQ(d.getBundeslandnummer(28), 28);
    EXPECT_EQ(d.getBundeslandnummer(99), -1);
    EXPECT_TRUE(d.isLaenderkuerzel("BY"));
    EXPECT_FALSE(d.isLaenderkuerzel("by"));
    EXPECT_FALSE(d.isLaenderkuerzel("XX"));
    // The distinct abbreviations in the table above also come to 16, as BY and NW appear there
    // under several numbers.
    EXPECT_EQ(d.getLaenderkuerzelListe().size(), 16u);
    EXPECT_EQ(d.getBundeslandnummerFuerKuerzel("NW"), 5);
}

TEST(ReferenceData, LayoutsAndProcedures) {
    const ReferenceData& d = fixture();
    // The caller owns the returned layout. In 2893081508152 the office part is 93, the district
    // 815 and the distinguishing number 0815, which gives the 2, 3 and 4 digits expected here.
    const std::unique_ptr<iface::HostFormatierung> bw(d.getFormatierung(28));
    EXPECT_EQ(bw->getStellenFinanzamt(), 2);
    EXPECT_EQ(bw->getStellenBezirk(), 3);
    EXPECT_EQ(bw->getStellenUnterscheidungsnummer(), 4);
    EXPECT_EQ(bw->getTrenner2(), "/");
    const std::unique_ptr<iface::HostFormatierung> he(d.getFormatierung(26));
    EXPECT_EQ(he->getPraefix(), "0");
    EXPECT_EQ(he->getTrenner1(), " ");
    const std::unique_ptr<iface::HostFormatierung> by(d.getFormatierung(91));
    EXPECT_EQ(by->getStellenFinanzamt(), 3);
    const std::unique_ptr<iface::HostFormatierung> nw(d.getFormatierung(52));
    EXPECT_EQ(nw->getStellenBezirk(), 4);
    EXPECT_THROW(d.getFormatierung(99), std::runtime_error);

    // The office is passed as -1, so a procedure must be found from the prefix without a known
    // office. The 12 factors match the 12 digits that stand before the check digit of a 13-digit
    // number.
    for (int32_t praefix : {10, 11, 21, 22, 23, 24, 26, 27, 28, 30, 31, 32, 40, 41, 51, 52, 53, 91, 92}) {
        const std::unique_ptr<iface::HostPruefziffernverfahren> v(
            d.getPruefziffernverfahren(praefix, -1, 815));
        EXPECT_EQ(v->getFaktoren().size(), 12u) << praefix;
        EXPECT_TRUE(v->getSummanden().empty() || v->getSummanden().size() == 12u) << praefix;
        EXPECT_TRUE(d.getNegativmuster(praefix).empty());
    }
    // Prefix and office are the same in both calls, so the third argument alone, 150 or 200,
    // decides between the two procedures.
    const std::unique_ptr<iface::HostPruefziffernverfahren> berlinA(
        d.getPruefziffernverfahren(11, 1121, 150));
    const std::unique_ptr<iface::HostPruefziffernverfahren> berlinB(
        d.getPruefziffernverfahren(11, 1121, 200));
    EXPECT_EQ(berlinA->getBezeichnung(), "modifiziertes 11er-Verfahren");
    EXPECT_EQ(berlinB->getBezeichnung(), "2er-Verfahren");
    EXPECT_THROW(d.getPruefziffernverfahren(99, 1, 1), std::runtime_error);
}

TEST(ReferenceData, PublishedExampleNumbersPassTheirProcedures) {
    // The example tax numbers the states publish, in the 13-digit form, with whether their office is in the
    // table.
    const std::vector<std::pair<std::string, bool>> examples = {
        {"2893081508152", false}, {"9181081508155", false}, {"1121081508150", true},
        {"3048081508155", true},  {"2475081508152", false}, {"2202081508156", false},
        {"2613081508153", true},  {"4079081508151", true},  {"2324081508151", false},
        {"5133081508159", true},  {"2722081508154", true},  {"1010081508182", true},
        {"3201012312340", false}, {"3101081508154", false}, {"2129081508158", false},
        {"4151081508156", true}};
    const ReferenceData& d = fixture();
    for (const auto& [number, officeKnown] : examples) {
        EXPECT_TRUE(d.hatGueltigePruefziffer(number)) << number;
        // The check digit is valid in these numbers, so the office table decides the result:
        // 2893081508152 passes the check digit test but is no valid tax number, because 2893 is
        // not in the table.
        EXPECT_EQ(d.isGueltigeSteuernummer(number), officeKnown) << number;
        // Index 12 is the thirteenth digit, the check digit. The nine other values must fail, so a
        // procedure that accepts too much is noticed.
        for (char digit = '0'; digit <= '9'; ++digit) {
            if (digit == number[12])
                continue;
            std::string wrong = number;
            wrong[12] = digit;
            EXPECT_FALSE(d.hatGueltigePruefziffer(wrong)) << wrong;
        }
    }
    // Besides wrong lengths and a letter, the list has a 1 as fifth digit where the valid number
    // has 0, the unknown prefix 99, and the district 000.
    const std::vector<std::string> malformed = {
        "", "123", "2893181508152", "28930815081a2", "28930815081522", "9900081508150", "2893000008152"};
    for (const std::string& number : malformed)
        EXPECT_FALSE(d.hatGueltigePruefziffer(number)) << number;
}

TEST(ReferenceData, TeleNummernAndFaults) {
    // A copy, so that the number added below does not reach the object the other tests share.
    ReferenceData d = fixture();
    EXPECT_EQ(d.getVergebeneTeleNummern(), (std::set<std::string>{"AAA", "B2C", "ZZ9"}));
    d.addVergebeneTeleNummer("QQQ");
    EXPECT_EQ(d.getVergebeneTeleNummern().count("QQQ"), 1u);

    // The texts are loaded one at a time, so PRAEFIX;91;9 fails for want of state 9; the same
    // record loads below, after its LAND record.
    const std::vector<std::string> faulty = {"UNBEKANNT;1",  "LAND;x;BY;Bayern",    "PRAEFIX;91;9",
                                             "FINANZAMT;5;", "FINANZAMT;2000-1999", "FORMAT;1;2;3"};
    for (const std::string& text : faulty)
        EXPECT_THROW(ReferenceData::fromText(text), std::runtime_error) << text;
    EXPECT_THROW(ReferenceData::fromFile("/nicht/vorhanden.txt"), std::runtime_error);
    // With CRLF line ends the last fields, such as 9 and 9102, are followed by a carriage return
    // that must not become part of the number.
    const ReferenceData small =
        ReferenceData::fromText("# Kommentar\r\nLAND;9;BY;Bayern\r\nPRAEFIX;91;9\r\nFINANZAMT;9102\r\n");
    EXPECT_TRUE(small.isFinanzamt(9102));
    std::string kuerzel;
    small.getLaenderkuerzel(kuerzel, 91);
    EXPECT_EQ(kuerzel, "BY");
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::standin
