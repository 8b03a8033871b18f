// The heritable building right and the obliged party's name and address.

#include "grundsteuerbw/tests/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

using namespace bwannextest;

const std::string k027 =
    "Es wurden Angaben zu einem Erbbauverpflichteten gemacht, jedoch keine Angabe zum Erbbaurecht (Zeile 8).";
const std::string k029 =
    "Bitte geben Sie den Namen beziehungsweise Firmennamen des/der Erbbauverpflichteten an.";
const std::string k031 = "Ein Hausnummernzusatz kann nur zu einer Hausnummer angegeben werden.";
const std::string k032 =
    "Bei der Adresse des/der Erbbauverpflichteten muss die Postleitzahl angegeben werden.";
const std::string k033 = "Bei der Adresse des/der Erbbauverpflichteten ist der Ort anzugeben.";
const std::string k036 =
    "Bitte geben Sie nur genau eine Adresse des/der Erbbauverpflichteten an (entweder inländische "
    "Straßenadresse "
    "oder Großkundenadresse, inländische Postfachadresse, Auslandsadresse).";
// One text covers both halves of the foreign pair, so GW2_050 reads the same whether the postcode
// or the country is missing.
const std::string k050 =
    "Bei der Adresse des/der Erbbauverpflichteten wurde eine Auslandsanschrift erklärt. Bei einer "
    "Auslandsanschrift müssen die Postleitzahl (Ausland) und das Land (Ausland) angegeben werden.";
const std::string k301 =
    "Sie haben bei dem/der Erbbauverpflichteten keine Angaben im Feld \"Vorname\" gemacht. Bei einer Person "
    "ergänzen Sie bitte den Vornamen, sofern dieser existiert.";
const std::string k302 =
    "Bei dem/der Erbbauverpflichteten wurde keine Angabe zur Straße gemacht. Sofern die Adresse eine Straße "
    "beinhaltet, ergänzen Sie diese bitte.";
const std::string k303 =
    "Bei dem/der Erbbauverpflichteten wurde keine Angabe zur Hausnummer gemacht. Sofern die Adresse eine "
    "Hausnummer beinhaltet, ergänzen Sie diese bitte.";

// Must stay above the constants built with a(): within one source file they are initialized in
// order of definition, and a() reads this vector while they are being built.
const std::vector<int> kAt{1, 1, 1, 1};
Value a(const std::string& field, const std::string& text) { return v(field, kAt, text); }
// Not built with a(), because the right lies one level higher and has three indices instead of
// four.
const Value kRight = v("E7401323", {1, 1, 1}, "1");
const Value kFirstName = a("E7423901", "Erika");
const Value kName = a("E7424001", "Muster");
const Value kStreet = a("E7424101", "Hauptstraße");
const Value kNumber = a("E7424201", "12");
const Value kSuffix = a("E7424202", "a");
const Value kPostcode = a("E7424301", "70173");
const Value kBox = a("E7424302", "1234");
const Value kTown = a("E7422403", "Stuttgart");
const Value kForeignPostcode = a("E7434401", "1010");
const Value kCountry = a("E7434402", "043");

// Supplies the right, first name, name and town, so GW2_027, GW2_301, GW2_029 and GW2_033 have
// nothing to report and a row shows only the effect of its address fields. The address comes by
// value, and its fields are appended after the fixed four.
Values obligor(Values address) {
    Values values{kRight, kFirstName, kName, kTown};
    values.insert(values.end(), address.begin(), address.end());
    return values;
}

const std::set<std::string> kIds{"GW2_027", "GW2_029", "GW2_031", "GW2_032", "GW2_033",
                                 "GW2_036", "GW2_050", "GW2_301", "GW2_302", "GW2_303"};

TEST(BwLandValueAnnex, ObligedPartyOfTheHeritableBuildingRight) {
    // However the address types are mixed, the finding is placed on the street field, even when no
    // street is stored.
    const std::string at036 = error("GW2_036", "E7424101", kAt, k036);
    // A lone suffix begins the obliged party and so raises everything that is missing, while the
    // right alone demands nothing. GW2_036 is expected for a post-office box beside a street or a
    // foreign pair, and for a domestic postcode beside a foreign pair. A street beside a foreign
    // pair is accepted, since a foreign address may have one. A foreign postcode alone already
    // lifts the demand for a domestic postcode, a country alone does not, hence the extra GW2_032.
    // A post-office box makes the hints for street and house number disappear; a foreign pair does
    // not.
    expectCases({
        {"only a house-number suffix",
         {kSuffix},
         kIds,
         {error("GW2_027", "E7401323", {1, 1, 1}, k027), error("GW2_029", "E7424001", kAt, k029),
          error("GW2_031", "E7424202", kAt, k031), error("GW2_032", "E7424301", kAt, k032),
          error("GW2_033", "E7422403", kAt, k033), hint("GW2_301", "E7423901", kAt, k301),
          hint("GW2_302", "E7424101", kAt, k302), hint("GW2_303", "E7424201", kAt, k303)}},
        {"only a suffix with the right marked",
         {kRight, kSuffix},
         {"GW2_027", "GW2_031"},
         {error("GW2_031", "E7424202", kAt, k031)}},
        {"only a suffix, errors only",
         {kSuffix},
         {"GW2_027", "GW2_301", "GW2_302", "GW2_303"},
         {error("GW2_027", "E7401323", {1, 1, 1}, k027)},
         0},
        {"the right marked without obliged party", {kRight}, kIds, {}},
        {"a complete street address", obligor({kStreet, kNumber, kSuffix, kPostcode}), kIds, {}},
        {"street address plus post-office box", obligor({kStreet, kNumber, kPostcode, kBox}), kIds, {at036}},
        {"foreign pair plus domestic postcode",
         obligor({kStreet, kNumber, kForeignPostcode, kCountry, kPostcode}),
         kIds,
         {at036}},
        {"foreign pair plus post-office box", obligor({kForeignPostcode, kCountry, kBox}), kIds, {at036}},
        {"street address plus foreign pair",
         obligor({kStreet, kNumber, kForeignPostcode, kCountry}),
         kIds,
         {}},
        {"only the foreign postcode",
         obligor({kStreet, kNumber, kForeignPostcode}),
         kIds,
         {error("GW2_050", "E7434401", kAt, k050)}},
        {"only the foreign country",
         obligor({kStreet, kNumber, kCountry}),
         kIds,
         {error("GW2_032", "E7424301", kAt, k032), error("GW2_050", "E7434401", kAt, k050)}},
        {"a post-office-box address", obligor({kBox, kPostcode}), kIds, {}},
        {"a foreign address without street",
         obligor({kForeignPostcode, kCountry}),
         kIds,
         {hint("GW2_302", "E7424101", kAt, k302), hint("GW2_303", "E7424201", kAt, k303)}},
    });
}

}  // namespace

}  // namespace NUBO_TU
