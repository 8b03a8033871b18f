/*
 * Checks the annex rules on land: the required items of each parcel, the co-ownership share, and
 * the parts of the land used for exempt purposes. For the parcel items a builder makes a complete
 * parcel and leaves out chosen fields, and eight rules run in sequence on one store, so a case
 * shows both the rule that reports and the ones that do not. The share and the exempt parts are
 * tested one rule at a time. Findings carry the index of the parcel or part concerned, and several
 * cases use a second or later one to prove it.
 */
#include "../HeTestSupport.h"
#include "grundsteuerhe/RuleDeclarations.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

namespace he = nubo_grundsteuerhe_2;
using namespace he::test;

// A complete parcel p, without the fields named.
StoredValues parcel(int p, std::set<std::string> without = {}) {
    StoredValues out;
    // The share is 1 / 1, so a complete parcel also passes the rule on shares above one. The
    // parcel number is the third index in every field.
    for (const Stored& v : StoredValues{{"E7423511", {1, 1, p, 1}, "Darmstadt"},
                                        {"E7423513", {1, 1, p, 1}, "3"},
                                        {"E7423514", {1, 1, p, 1}, "17"},
                                        {"E7423516", {1, 1, p, 1}, "420"},
                                        {"E7423512", {1, 1, p, 1}, "1234"},
                                        {"E7423517", {1, 1, p, 1}, "1"},
                                        {"E7423518", {1, 1, p, 1}, "1"}})
        if (!without.count(v.field))
            out.push_back(v);
    return out;
}

// The parcel rules in their list order.
std::vector<std::string> parcelRulesOn(const StoredValues& values) {
    // Findings collect in one store, so the lines come out in the order of the rule list below;
    // the case with the Flur alone depends on it.
    Store store;
    for (const Stored& v : values)
        store.set(v.field, v.indices, v.text);
    for (nubo::forms::RuleFunction rule :
         {&he::mvk_GW2_HE_11, &he::mvk_GW2_HE_12, &he::mvk_GW2_HE_13, &he::mvk_GW2_HE_15, &he::mvk_GW2_HE_16,
          &he::mvk_GW2_HE_18, &he::mvk_GW2_101, &he::mvk_GW2_HE_40})
        store.run(rule);
    return findingLines(store.ergebnis.findings);
}

// The leading space separates the rule id from the path. As this is a std::string, a literal can
// be joined to it on either side with +.
const std::string kParcelPath = " /GW2/Ang_Grund/Gemarkungen/";

TEST(GrundsteuerHEAnnex, ItemsOfEveryParcel) {
    struct Case {
        const char* name;
        StoredValues values;
        std::vector<std::string> expected;
    };
    // A parcel counts as soon as one of its fields is stored: the Flur alone makes five other
    // items missing. Rule 12 stays silent there because the Flur is given. An area of 0 counts as
    // given. With no parcel nothing is required, even if the annex has other data.
    const std::vector<Case> cases{
        {"complete", parcel(1), {}},
        {"second without Grundbuchblatt",
         join({parcel(1), parcel(2, {"E7423512"})}),
         {"E GW2_HE_16" + kParcelPath + "E7423512[1,1,2,1]"}},
        {"only the Flur",
         {{"E7423513", {1, 1, 1, 1}, "3"}},
         {"E GW2_HE_11" + kParcelPath + "E7423511[1,1,1,1]",
          "E GW2_HE_13" + kParcelPath + "E7423514[1,1,1,1]",
          "E GW2_HE_15" + kParcelPath + "E7423516[1,1,1,1]",
          "E GW2_HE_16" + kParcelPath + "E7423512[1,1,1,1]",
          "E GW2_HE_40" + kParcelPath + "E7423517[1,1,1,1]"}},
        {"area 0", join({parcel(1, {"E7423516"}), {{"E7423516", {1, 1, 1, 1}, "0"}}}), {}},
        {"numerator only", parcel(1, {"E7423518"}), {"E GW2_HE_18" + kParcelPath + "E7423517[1,1,1,1]"}},
        {"denominator only", parcel(1, {"E7423517"}), {"E GW2_HE_18" + kParcelPath + "E7423517[1,1,1,1]"}},
        {"neither part of the share",
         parcel(1, {"E7423517", "E7423518"}),
         {"E GW2_HE_40" + kParcelPath + "E7423517[1,1,1,1]"}},
        {"no parcel", {{"E7422371", {1, 1, 1}, "5"}}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parcelRulesOn(c.values), c.expected) << c.name;
    // One set of values fits five rules: the Flur makes the parcel exist, the other required items
    // are absent, and the numerator without its denominator leaves the share half filled. The land
    // part must not disturb the result.
    const auto lacks = [](nubo::forms::RuleFunction rule) {
        return findingTexts(ranOn({{"E7422331", {1, 1, 1, 1, 1}, "x"},
                                   {"E7423513", {1, 1, 1, 1}, "3"},
                                   {"E7423517", {1, 1, 1, 1}, "1"}},
                                  rule));
    };
    const std::string lack =
        "Bei den Angaben zu den Gemarkungen und Flurstücken des Grundvermögens fehlt die Angabe ";
    EXPECT_EQ(lacks(&he::mvk_GW2_HE_11), std::vector<std::string>{lack + "der Gemarkung."});
    EXPECT_EQ(lacks(&he::mvk_GW2_HE_13), std::vector<std::string>{lack + "von Flurstück: Zähler."});
    EXPECT_EQ(lacks(&he::mvk_GW2_HE_15), std::vector<std::string>{lack + "der Gesamtfläche in m²."});
    EXPECT_EQ(lacks(&he::mvk_GW2_HE_16), std::vector<std::string>{lack + "des Grundbuchblatts."});
    // Needs its own values, because the common ones contain the Flur and rule 12 would find
    // nothing missing.
    EXPECT_EQ(findingTexts(ranOn({{"E7423511", {1, 1, 1, 1}, "x"}}, &he::mvk_GW2_HE_12)),
              std::vector<std::string>{lack + "der Flur."});
    // Rule 18 covers a half-filled share and rule 40 one that is wholly absent, so a parcel gets
    // one of the two findings and not both. Rule 18 points at the numerator even if that is the
    // part given.
    EXPECT_EQ(lacks(&he::mvk_GW2_HE_18),
              std::vector<std::string>{
                  "Beim Miteigentumsanteil laut Grundbuch sind die Angaben zu Zähler und Nenner gemeinsam zu "
                  "machen."});
    // Uses the district alone, since the numerator in the common values would keep rule 40 silent.
    EXPECT_EQ(
        findingTexts(ranOn({{"E7423511", {1, 1, 1, 1}, "x"}}, &he::mvk_GW2_HE_40)),
        std::vector<std::string>{"Die Angaben zum Miteigentumsanteil fehlen. Ergänzen Sie diese bitte. Wenn "
                                 "Ihnen das Flurstück alleine gehört, tragen Sie bitte 1,00000 / 1 ein."});
}

TEST(GrundsteuerHEAnnex, ShareAboveOne) {
    // Numerator and denominator are passed as text so that a case can use the decimal comma of the
    // form.
    auto share = [](int p, const char* numerator, const char* denominator) {
        return StoredValues{{"E7423517", {1, 1, p, 1}, numerator}, {"E7423518", {1, 1, p, 1}, denominator}};
    };
    const std::string k101 = "E GW2_101" + kParcelPath + "E7423517[1,1,1,1]";
    // The comparison is strict and keeps the decimals: 1,00000 / 1 equals 1 and passes, and
    // 100000,5 / 100000 is reported, though it would equal 1 if the decimals were cut off. Against
    // 100001 the same numerator stays below 1. A missing or zero denominator gives no finding. In
    // the cases with two parcels just the one with 3 / 2 is reported, under its own index.
    expectRuleCases(&he::mvk_GW2_101,
                    {
                        {"1,00000 / 1", share(1, "1,00000", "1"), {}},
                        {"3 / 2, then 1 / 2", join({share(1, "3", "2"), share(2, "1", "2")}), {k101}},
                        {"1 / 2, then 3 / 2",
                         join({share(1, "1", "2"), share(2, "3", "2")}),
                         {"E GW2_101" + kParcelPath + "E7423517[1,1,2,1]"}},
                        {"100000,5 / 100000", share(1, "100000,5", "100000"), {k101}},
                        {"100000,5 / 100001", share(1, "100000,5", "100001"), {}},
                        {"numerator only", {{"E7423517", {1, 1, 1, 1}, "3"}}, {}},
                        {"denominator 0", share(1, "3", "0"), {}},
                    });
    EXPECT_EQ(
        findingTexts(ranOn(share(1, "3", "2"), &he::mvk_GW2_101)),
        std::vector<std::string>{"Der Miteigentumsanteil laut Grundbuch übersteigt den Wert 1. Bitte "
                                 "berichtigen Sie ihre Eintragungen zu Anteil: Zähler und Anteil: Nenner "
                                 "unter \"Angaben zum Grund und Boden\"."});
}

TEST(GrundsteuerHEAnnex, ExemptPartsOfTheLand) {
    // The set names the fields to store. "area 0" is no field of its own: it changes the area from
    // 120 to 0 and has an effect only together with "area".
    auto part = [](int k, std::set<std::string> fields) {
        StoredValues out;
        if (fields.count("number"))
            out.push_back({"E7422333", {1, 1, 1, k, 1}, "1"});
        if (fields.count("area"))
            out.push_back({"E7422332", {1, 1, 1, k, 1}, fields.count("area 0") ? "0" : "120"});
        if (fields.count("name"))
            out.push_back({"E7422331", {1, 1, 1, k, 1}, "Kapelle"});
        return out;
    };
    // The part is the fourth index. The anchor is the exemption number even when that is present
    // and another item is missing.
    auto line = [](int k) {
        return "E GW2_HE_19 /GW2/Ang_Grund/Abgrenzbar/Einz/E7422333[1,1,1," + std::to_string(k) + ",1]";
    };
    // One or two of the three items make a part incomplete, and it gets a single finding however
    // many are missing. Part 15 stands alone, so the search must not end at the first empty part.
    // An area of 0 counts as given, and a part with none of the items is not demanded.
    expectRuleCases(&he::mvk_GW2_HE_19,
                    {
                        {"complete", part(1, {"number", "area", "name"}), {}},
                        {"second with the designation only",
                         join({part(1, {"number", "area", "name"}), part(2, {"name"})}),
                         {line(2)}},
                        {"number and area", part(1, {"number", "area"}), {line(1)}},
                        {"area 0 completes", part(1, {"number", "area", "area 0", "name"}), {}},
                        {"fifteenth with the number only", part(15, {"number"}), {line(15)}},
                        {"none of the three", {{"E7423511", {1, 1, 1, 1}, "x"}}, {}},
                    });
    // The text names all three items whichever is missing, so one incomplete part is enough to
    // check it.
    EXPECT_EQ(
        findingTexts(ranOn(part(1, {"name"}), &he::mvk_GW2_HE_19)),
        std::vector<std::string>{
            "Bei Verwendung eines räumlich abgrenzbaren Teils des Grund und Bodens für steuerbefreite Zwecke "
            "muss für jeden Teil des Grund und Bodens die Nummer der Befreiung, die begünstigte Fläche in m² "
            "und die Bezeichnung angegeben werden."});
}

}  // namespace

}  // namespace NUBO_TU
