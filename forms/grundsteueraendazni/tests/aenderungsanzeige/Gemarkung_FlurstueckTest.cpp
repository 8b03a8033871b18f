/*
 * Checks how the location of the property may be given: by street and house number, or by the
 * sub-section on district and parcel, but not by both and not by neither. GW5_300 rejects the
 * sub-section next to a street address, and GW5_305 reports when both are missing. If only the
 * sub-section is used, GW5_301, GW5_303 and GW5_304 demand its parts as errors, while GW5_302
 * merely hints at a missing land register sheet.
 */
#include "../NiNoticeSupport.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace ninotice;

const std::set<std::string> kIds{"GW5_300", "GW5_301", "GW5_302", "GW5_303", "GW5_304", "GW5_305"};
// Must stay above the constants that are built from it, since objects in one source file are
// initialised in the order of their definition.
const std::string kSub = "/Aenderungsanzeige/Lage/Gemarkung_Flurstueck/";
const std::string k300 = "E GW5_300 " + kSub + "Gemarkung[1,1,1,1]";
const std::string k301 = "E GW5_301 " + kSub + "Gemarkung[1,1,1,1]";
const std::string k302 = "H GW5_302 " + kSub + "Grundbuchblatt[1,1,1,1]";
const std::string k303 = "E GW5_303 " + kSub + "Flur[1,1,1,1]";
const std::string k304 = "E GW5_304 " + kSub + "Flurstueck_Zaehler[1,1,1,1]";
const std::string k305 = "E GW5_305 " + kSub + "Gemarkung[1,1,1,1]";

// Both values have to be emptied, because a house number that remains still counts as a street
// address.
const Values kNoStreet{lage("Str", ""), lage("HausNr", "")};
// Puts the emptied street values first and the further values behind them; the argument is a copy,
// so the shared constants stay unchanged.
Values noStreetAnd(Values more) {
    Values out = kNoStreet;
    out.insert(out.end(), more.begin(), more.end());
    return out;
}
// Flur is 0 on purpose: zero counts as an entry and does not trigger GW5_303. The denominator is
// left out because no rule here asks for it.
const Values kCompleteParcel{parcel("Gemarkung", "Oldenburg"), parcel("Grundbuchblatt", "123"),
                             parcel("Flur", "0"), parcel("Flurstueck_Zaehler", "45")};

TEST(GrundsteueraendazniGemarkungFlurstueck, LocationByStreetOrParcel) {
    const Values onlyDenominator{parcel("Flurstueck_Nenner", "2")};
    // An empty sub-section without a street yields GW5_305 alone; the rules for its single parts
    // wait until something in it is filled.
    runCases(
        {{"street, no sub-section", {}, {}},
         {"street and sub-section", {parcel("Gemarkung", "Oldenburg")}, {k300}},
         {"only a house number and sub-section", {lage("Str", ""), parcel("Flurstueck_Nenner", "2")}, {k300}},
         {"no street, complete sub-section", noStreetAnd(kCompleteParcel), {}},
         {"no street, no sub-section", kNoStreet, {k305}}},
        kIds);
    // A lone denominator opens the sub-section without supplying a required part, so every rule on
    // a missing part reports.
    const Values denominator = noStreetAnd(onlyDenominator);
    EXPECT_EQ(withoutTexts(check(with(completeNotice(), denominator), 0, kIds)),
              (std::vector<std::string>{k301, k303, k304}));
    EXPECT_EQ(withoutTexts(check(with(completeNotice(), denominator), 1, kIds)),
              (std::vector<std::string>{k302}));
    // Passing 3 returns errors and hints together, with the errors first, which is why GW5_302
    // follows GW5_304.
    EXPECT_EQ(withoutTexts(check(with(completeNotice(), denominator), 3, kIds)),
              (std::vector<std::string>{k301, k303, k304, k302}));
    EXPECT_EQ(withoutTexts(check(with(completeNotice(), kNoStreet), 1, kIds)), std::vector<std::string>{});
}

TEST(GrundsteueraendazniGemarkungFlurstueck, Messages) {
    const std::string start =
        "Sie haben im Abschnitt \"Lage des Grundstücks / Betrieb der Land- und Forstwirtschaft\" Angaben im "
        "Unterabschnitt \"Gemarkung und Flurstück\" vorgenommen, da Straße / Hausnummer nicht vorhanden "
        "sind. "
        "Bei diesen Angaben fehlt jedoch die Angabe ";
    // The four texts share their beginning and differ in the missing part and the closing request.
    EXPECT_EQ(check(with(completeNotice(), noStreetAnd({parcel("Flurstueck_Nenner", "2")})), 3, kIds),
              (std::vector<std::string>{
                  k301 + ": " + start + "der Gemarkung.",
                  k303 + ": " + start + "der Flur. Bitte ergänzen Sie Ihre Angaben.",
                  k304 + ": " + start + "des \"Flurstück: Zähler\". Bitte ergänzen Sie Ihre Angaben.",
                  k302 + ": " + start +
                      "des Grundbuchblatts. Sofern das Grundbuchblatt bekannt ist, ergänzen Sie bitte ihre "
                      "Angaben."}));
    EXPECT_EQ(
        check(with(completeNotice(), {parcel("Gemarkung", "Oldenburg")}), 0, kIds),
        std::vector<std::string>{
            k300 + ": Im Abschnitt \"Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft\" ist "
                   "vorrangig die Straßenadresse anzugeben. Wird eine Straße / Hausnummer angegeben, so "
                   "dürfen im untergeordneten Abschnitt \"Gemarkung und Flurstück\" keine Angaben "
                   "erfolgen. Bitte entfernen Sie die Angaben im Abschnitt \"Gemarkung und Flurstück\"."});
    EXPECT_EQ(
        check(with(completeNotice(), kNoStreet), 0, kIds),
        std::vector<std::string>{
            k305 + ": Sie haben hinsichtlich der Lage des Grundstücks / des Betriebs der Land- und "
                   "Forstwirtschaft weder eine Straße / Hausnummer angegeben noch eine Gemarkung und ein "
                   "Flurstück. Ergänzen Sie bitte die Angaben. Verwenden Sie bitte vorrangig die Straße / "
                   "Hausnummer, nur wenn sowohl Straße als auch Hausnummer nicht vorhanden sind, sind "
                   "stattdessen Gemarkung und Flurstück anzugeben."});
}

}  // namespace

}  // namespace NUBO_TU
