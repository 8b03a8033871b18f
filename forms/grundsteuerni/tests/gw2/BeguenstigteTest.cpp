// Beneficiary hints of the Lower Saxony property annex: exemptions whose number does not admit the kind of
// ownership.

#include "grundsteuerni/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

using namespace nigw2test;

// Six rules share this text, one for each place where an exemption number can stand, so their
// findings differ only in rule number, field and indices.
const std::string k604 =
    "Beachten Sie bitte, dass Sie für die Gewährung der angegebenen Steuerbefreiung ein begünstigter "
    "Rechtsträger im Sinne der Vorschrift des Grundsteuergesetzes sein müssen.";

const std::vector<int> kOnce{1, 1, 1, 1};
Value ownership(const std::string& code) { return v("E7401340", {1, 1, 1}, code); }
// The exemption number in E7401362, the field on which GW2_604 reports.
Value whole(const std::string& code) { return v("E7401362", kOnce, code); }

TEST(NiBeneficiaries, ExemptionsAgainstTheKindOfOwnership) {
    const std::set<std::string> ids{"GW2_604", "GW2_605", "GW2_606", "GW2_607", "GW2_640", "GW2_608"};
    const std::string at604 = hint("GW2_604", "E7401362", kOnce, k604);
    // A hint appears when the exemption number does not admit the declared ownership: 01 admits 1
    // and 8 but not 0, 03 admits 3 and 9 but not 2. Without an ownership code there is nothing to
    // compare and no hint. In the last case land part 2 of row 1 has no exemption number, so
    // GW2_607 appears twice, for part 1 of row 1 and part 1 of row 2, and not three times.
    std::vector<Case> cases{
        {"0 with 01", {ownership("0"), whole("01")}, ids, {at604}},
        {"1 with 01", {ownership("1"), whole("01")}, ids, {}},
        {"8 with 01", {ownership("8"), whole("01")}, ids, {}},
        {"3 with 03", {ownership("3"), whole("03")}, ids, {}},
        {"9 with 03", {ownership("9"), whole("03")}, ids, {}},
        {"2 with 03", {ownership("2"), whole("03")}, ids, {at604}},
        {"2 with 09", {ownership("2"), whole("09")}, ids, {}},
        {"6 with 09", {ownership("6"), whole("09")}, ids, {}},
        {"no ownership with 01", {whole("01")}, ids, {}},
        {"errors only", {ownership("0"), whole("01")}, ids, {}, 0},
        {"0 at every place",
         {ownership("0"),
          whole("04"),
          v("E7441101", kOnce, "05"),
          v("E7441801", {1, 1, 1}, "06"),
          municipality(1, "Achim, Stadt"),
          parcel("E7423516", 1, 1, "100"),
          landPart("E7440501", 1, 1, 1, "Weg"),
          landPart("E7440502", 1, 1, 1, "20"),
          landPart("E7440505", 1, 1, 1, "02"),
          landPart("E7440501", 1, 1, 2, "Weg"),
          landPart("E7440502", 1, 1, 2, "20"),
          parcel("E7423516", 1, 2, "100"),
          landPart("E7440501", 1, 2, 1, "Weg"),
          landPart("E7440502", 1, 2, 1, "20"),
          landPart("E7440505", 1, 2, 1, "02"),
          landPart("E7440508", 1, 1, 1, "Kapelle"),
          landPart("E7440509", 1, 1, 1, "20"),
          landPart("E7440510", 1, 1, 1, "04"),
          building("E7423611", 1, "Haus"),
          buildingPart("E7440801", 1, 1, "Kapelle"),
          buildingPart("E7440405", 1, 1, "01")},
         ids,
         {at604, hint("GW2_605", "E7441101", kOnce, k604), hint("GW2_606", "E7441801", {1, 1, 1}, k604),
          hint("GW2_607", "E7440505", {1, 1, 1, 1, 1, 1, 1}, k604),
          hint("GW2_607", "E7440505", {1, 1, 1, 1, 2, 1, 1}, k604),
          hint("GW2_640", "E7440510", {1, 1, 1, 1, 1, 1, 1}, k604),
          hint("GW2_608", "E7440405", {1, 1, 1, 1, 1}, k604)}},
    };
    // Ownership 4 fails with each of these numbers, although 09 is accepted above for 2 and 6.
    for (const char* code : {"04", "05", "09"})
        cases.push_back(
            {"4 with a code that admits public bodies only", {ownership("4"), whole(code)}, ids, {at604}});
    // These numbers are open to the kinds tried here, including 0 and 4, which fail elsewhere. The
    // 8 numbers and 3 kinds add 24 cases.
    for (const char* code : {"07", "08", "10", "11", "12", "13", "14", "15"})
        for (const char* kind : {"0", "4", "9"})
            cases.push_back({"no hint for every kind", {ownership(kind), whole(code)}, ids, {}});
    expectCases(cases);
}

}  // namespace

}  // namespace NUBO_TU
