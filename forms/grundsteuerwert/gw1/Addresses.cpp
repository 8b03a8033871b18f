// The postal addresses of the main form GW1 (receiving proxy, community, owners and their legal
// representatives) and of the property annex GW2 (the party obliged by a heritable building right). Five
// checks, each once per section: suffix only with a house number (A), a postcode (B), a complete foreign
// address (C), a town (D), and only one kind of address (E).

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Conditions.h"
#include "grundsteuerwert/gw1/Sections.h"
#include "grundsteuerwert/gw1/Templates.h"
#include "grundsteuerwert/gw2/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

using templates::AddressSection;
using templates::Expected;

// The eight ids after the mode are positional: street, house number, suffix, domestic postcode,
// post box, town and last the two foreign fields. The conditions read them by member name, so a
// misplaced id still compiles and makes a rule test another field. kAlways means that the mere
// presence of the section makes a postcode and a town due.
const AddressSection kReceivingProxy{&kEmpfangsv, Expected::kAlways, "E7404624", "E7404625", "E7404626",
                                     "E7404640",  "E7404627",        "E7404622", "E7412802", "E7404630"};
// An existing community section alone demands nothing; postcode and town become due once another
// address field is filled. With only the street E7413501 filled, GW1_037 and GW1_039 both fire,
// and with no address field filled neither does.
const AddressSection kCommunity{&kGemeinschaften, Expected::kWithOtherFields,
                                "E7413501",       "E7413601",
                                "E7414526",       "E7413701",
                                "E7413702",       "E7413703",
                                "E7403901",       "E7413801"};
// What an owner must give depends on the ownership relation: under key "4" postcode and town are
// due only when other address fields are filled, under another filled key as soon as the owner
// exists. Eigentuemer.cpp spells out the same ids for its street and house number hints, so a
// changed id has to be changed there too.
const AddressSection kOwner{&kEigentuemer, Expected::kByOwnershipRelation,
                            "E7404524",    "E7404525",
                            "E7404526",    "E7404540",
                            "E7404527",    "E7404522",
                            "E7404520",    "E7404530"};
// The section lies below that of the owners but does not share their exception for relation "4":
// with kAlways, postcode and town are due whenever a representative exists.
const AddressSection kRepresentative{&kGesVertreter, Expected::kAlways, "E7415401", "E7415501", "E7415502",
                                     "E7415601",     "E7415602",        "E7415603", "E7415702", "E7415701"};

// The section comes from gw2 because this address belongs to the annex. The templates take the
// section from the constant, so they need not know which of the two forms they check.
const AddressSection kObligedParty{&gw2::kAnschrErbauverpflicht,
                                   Expected::kAlways,
                                   "E7424101",
                                   "E7424201",
                                   "E7424202",
                                   "E7424301",
                                   "E7424302",
                                   "E7424303",
                                   "E7434401",
                                   "E7434402"};

// References to fields of the address's section.
FieldReferences refs(const AddressSection& s, std::initializer_list<const char*> ids) {
    // An id alone does not say where the field stands; the section supplies that, which lets one
    // template serve several sections. The pointer is dereferenced here, so an AddressSection must
    // have its section set.
    return nubo::forms::fieldRefs(*s.section, ids);
}

// A member of a template: the rule's constants and its section's address.
struct AddressRule {
    // Holds rule id, path, severity, anchor and message, in this order. The id is also the key
    // familyMember looks for, so it must equal the string that the mvk_ function passes.
    RuleDef def;
    // Points to one of the constants above without owning it. They have static storage, so the
    // pointer stays valid for the whole run.
    const AddressSection* address;
};

// Shared by the five suffix rules, so a change of wording reaches the main form and the annex
// alike.
constexpr const char* kSuffixMessage = "Ein Hausnummerzusatz kann nur zu einer Hausnummer angegeben werden.";

// Template A: isFilled(suffix) and isEmpty(house number); no test of the section. Anchor: the suffix.
const AddressRule kSuffixRules[] = {
    {{"GW1_027", "/GW1/Empfangsv/GW1_027", kError, "E7404626", kSuffixMessage}, &kReceivingProxy},
    {{"GW1_036", "/GW1/Ang_Gemeinschaften/GW1_036", kError, "E7414526", kSuffixMessage}, &kCommunity},
    {{"GW1_044", "/GW1/Eigentuemer/GW1_044", kError, "E7404526", kSuffixMessage}, &kOwner},
    {{"GW1_057", "/GW1/Eigentuemer/Ges_Vertreter/GW1_057", kError, "E7415502", kSuffixMessage},
     &kRepresentative},
    {{"GW2_031", "/GW2/Erbbaurecht/Anschr_Erbauverpflicht/GW2_031", kError, "E7424202", kSuffixMessage},
     &kObligedParty},
};

// The id picks the row, the row gives the address and the address gives the two fields. House
// number "12" with suffix "a" passes, suffix "a" alone fires, and an address with neither is
// silent because the suffix is not filled.
void suffixWithoutNumber(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const AddressRule& r = familyMember(kSuffixRules, id);
    const FieldReferences suffix = refs(*r.address, {r.address->suffix});
    const FieldReferences houseNumber = refs(*r.address, {r.address->houseNumber});
    // The lambda captures both lists by reference, so the condition may be evaluated only while
    // this call lasts.
    runRule(c, outer, r.def, r.address->section->space,
            [&](Eval& x) { return x.isFilled(suffix) && x.isEmpty(houseNumber); });
}

// Templates B and D: the section exists, the tested fields are empty, and an address is expected (Expected).
void requiredAddressPart(MainValidatorController& c, const OuterIndices& outer, const AddressSection& s,
                         const RuleDef& row, const FieldReferences& tested, const FieldReferences& others) {
    // The relation is needed in two shapes: a single reference for str(), which reads the key, and
    // a list for isFilled(). Neither depends on the address, so both are static and built once,
    // unlike the section list below, which changes with s.
    static const FieldReference relation = ref("E7401340@-2@1@1@1");
    static const FieldReferences relations{relation};
    // group() stands for the section itself, not for a field in it. Without this test an absent
    // section would look like one with an empty postcode or town, and the kAlways rules would fire
    // for it.
    const FieldReferences section{nubo::forms::ref(s.section->group())};
    runRule(c, outer, row, s.section->space, [&](Eval& x) {
        switch (s.expected) {
            // The outcome depends on which part is tested. A community with only its town filled
            // gets GW1_037, where the town counts among the others, but not GW1_039, where the
            // town is the tested field.
            case Expected::kWithOtherFields:
                return x.isContainerFilled(section) && x.isAnyFilled(others) && x.isEmpty(tested);
            // The relation is checked for being filled before its key is read, so an empty
            // relation keeps the rule silent. Take an owner with a wholly empty address: under key
            // "4" no other field is filled and nothing is reported, under key "6" the last
            // alternative holds and the missing part is reported.
            case Expected::kByOwnershipRelation:
                return x.isContainerFilled(section) && x.isEmpty(tested) && x.isFilled(relations) &&
                       ((x.str(relation) == "4" && x.isAnyFilled(others)) || x.str(relation) != "4");
            // Leaves the switch for the return below it, which also gives the lambda a result
            // after the switch.
            case Expected::kAlways:
                break;
        }
        return x.isContainerFilled(section) && x.isEmpty(tested);
    });
}

// Template B: both postcodes empty. The other fields are every address field but the two postcodes.
// Anchor: the postcode.
const AddressRule kPostcodeRules[] = {
    {{"GW1_028", "/GW1/Empfangsv/GW1_028", kError, "E7404640",
      "Bei der Adresse des/der Empfangsbevollmächtigten muss die Postleitzahl (Inland) beziehungsweise die "
      "Postleitzahl (Ausland) angegeben werden."},
     &kReceivingProxy},
    {{"GW1_037", "/GW1/Ang_Gemeinschaften/GW1_037", kError, "E7413701",
      "Bei der Adresse der Gemeinschaft muss die Postleitzahl (Inland) beziehungsweise die Postleitzahl "
      "(Ausland) "
      "angegeben werden."},
     &kCommunity},
    {{"GW1_045", "/GW1/Eigentuemer/GW1_045", kError, "E7404540",
      "Bei der Adresse des Eigentümers / der Eigentümerin beziehungsweise des Miteigentümers / der "
      "Miteigentümerin "
      "beziehungsweise des Erbbauberechtigten beziehungsweise des/der Beteiligten muss die Postleitzahl "
      "(Inland) "
      "beziehungsweise die Postleitzahl (Ausland) angegeben werden."},
     &kOwner},
    {{"GW1_058", "/GW1/Eigentuemer/Ges_Vertreter/GW1_058", kError, "E7415601",
      "Bei der Adresse des gesetzlichen Vertreters / der gesetzlichen Vertreterin muss die Postleitzahl "
      "(Inland) "
      "beziehungsweise die Postleitzahl (Ausland) angegeben werden."},
     &kRepresentative},
    {{"GW2_032", "/GW2/Erbbaurecht/Anschr_Erbauverpflicht/GW2_032", kError, "E7424301",
      "Bei der Adresse des/der Erbbauverpflichteten beziehungsweise des (wirtschaftlichen) Eigentümers / der "
      "(wirtschaftlichen) Eigentümerin des Gebäudes auf fremdem Grund und Boden muss die Postleitzahl "
      "angegeben "
      "werden."},
     &kObligedParty},
};

// The id decides which address is checked; row, when given, replaces only what is reported. The
// mvk_ functions leave it null and so use the row of the table, while conditions::GW1_045 hands in
// the row of its caller.
void postcodeRequired(MainValidatorController& c, const OuterIndices& outer, std::string_view id,
                      const RuleDef* row = nullptr) {
    const AddressRule& r = familyMember(kPostcodeRules, id);
    templates::postcodeRequired(c, outer, row ? *row : r.def, *r.address);
}

// Template C: exactly one of the foreign pair (first, second) is filled; no test of the section.
// Anchor: the second field of the pair in the main form, the first in the annex.
struct ForeignAddressRule {
    RuleDef def;
    const AddressSection* address;
    // Both ids must belong to the section of address, because they are resolved against it. Their
    // order does not affect the condition, which only asks whether one is filled without the
    // other.
    const char* first;
    const char* second;
};

// The two ids of a row are also the last two of its AddressSection, where the postcode, town and
// one-address checks use them. A changed id must be changed in both places, or the checks would
// disagree on what makes an address foreign.
const ForeignAddressRule kForeignAddressRules[] = {
    {{"GW1_029", "/GW1/Empfangsv/GW1_029", kError, "E7404630",
      "Bei der Adresse des/der Empfangsbevollmächtigten wurde eine Auslandsanschrift erklärt. Bei einer "
      "Auslandsanschrift müssen die Postleitzahl (Ausland) und das Land (Ausland) angegeben werden."},
     &kReceivingProxy,
     "E7412802",
     "E7404630"},
    {{"GW1_038", "/GW1/Ang_Gemeinschaften/GW1_038", kError, "E7413801",
      "Bei der Adresse der Gemeinschaft wurde eine Auslandsanschrift erklärt. Bei einer Auslandsanschrift "
      "müssen die "
      "Postleitzahl (Ausland) und das Land (Ausland) angegeben werden."},
     &kCommunity,
     "E7403901",
     "E7413801"},
    {{"GW1_046", "/GW1/Eigentuemer/GW1_046", kError, "E7404530",
      "Bei der Adresse des Eigentümers / der Eigentümerin beziehungsweise des/der Beteiligten wurde eine "
      "Auslandsanschrift erklärt. Bei einer Auslandsanschrift müssen die Postleitzahl (Ausland) und das Land "
      "(Ausland) angegeben werden."},
     &kOwner,
     "E7404520",
     "E7404530"},
    {{"GW1_059", "/GW1/Eigentuemer/Ges_Vertreter/GW1_059", kError, "E7415702",
      "Bei der Adresse des gesetzlichen Vertreters / der gesetzlichen Vertreterin wurde eine "
      "Auslandsanschrift "
      "erklärt. Bei einer Auslandsanschrift müssen die Postleitzahl (Ausland) und das Land (Ausland) "
      "angegeben "
      "werden."},
     &kRepresentative,
     "E7415701",
     "E7415702"},
    {{"GW2_050", "/GW2/Erbbaurecht/Anschr_Erbauverpflicht/GW2_050", kError, "E7434401",
      "Bei der Adresse des/der Erbbauverpflichteten beziehungsweise des (wirtschaftlichen) Eigentümers/der "
      "(wirtschaftlichen) Eigentümerin des Gebäudes auf fremdem Grund und Boden wurde eine Auslandsanschrift "
      "erklärt. Bei einer Auslandsanschrift müssen die Postleitzahl (Ausland) und das Land (Ausland) "
      "angegeben "
      "werden."},
     &kObligedParty,
     "E7434401",
     "E7434402"},
};

// A country without a foreign postcode fires, as does the reverse; both filled or both empty pass.
// For the receiving proxy a lone country draws two errors, this one and GW1_028, since that rule
// finds both postcodes empty.
void foreignAddressIncomplete(MainValidatorController& c, const OuterIndices& outer, std::string_view id,
                              const RuleDef* row = nullptr) {
    const ForeignAddressRule& r = familyMember(kForeignAddressRules, id);
    templates::foreignAddressIncomplete(c, outer, row ? *row : r.def, *r.address, r.first, r.second);
}

// Template D: the town empty. The other fields are every address field but the town. Anchor: the town.
const AddressRule kTownRules[] = {
    {{"GW1_030", "/GW1/Empfangsv/GW1_030", kError, "E7404622",
      "Bei der Adresse des/der Empfangsbevollmächtigten ist der Ort anzugeben."},
     &kReceivingProxy},
    {{"GW1_039", "/GW1/Ang_Gemeinschaften/GW1_039", kError, "E7413703",
      "Bei der Adresse der Gemeinschaft ist der Ort anzugeben."},
     &kCommunity},
    {{"GW1_047", "/GW1/Eigentuemer/GW1_047", kError, "E7404522",
      "Bei der Adresse des Eigentümers / der Eigentümerin beziehungsweise des/der Beteiligten ist der Ort "
      "anzugeben."},
     &kOwner},
    {{"GW1_060", "/GW1/Eigentuemer/Ges_Vertreter/GW1_060", kError, "E7415603",
      "Bei der Adresse des gesetzlichen Vertreters / der gesetzlichen Vertreterin ist der Ort anzugeben."},
     &kRepresentative},
    {{"GW2_033", "/GW2/Erbbaurecht/Anschr_Erbauverpflicht/GW2_033", kError, "E7424303",
      "Bei der Adresse des/der Erbbauverpflichteten beziehungsweise des (wirtschaftlichen) Eigentümers / der "
      "(wirtschaftlichen) Eigentümerin des Gebäudes auf fremdem Grund und Boden ist der Ort anzugeben."},
     &kObligedParty},
};

// Unlike the postcode, the town has no foreign counterpart: one field serves domestic and foreign
// addresses, and no other filled field can replace it.
void townRequired(MainValidatorController& c, const OuterIndices& outer, std::string_view id,
                  const RuleDef* row = nullptr) {
    const AddressRule& r = familyMember(kTownRules, id);
    templates::townRequired(c, outer, row ? *row : r.def, *r.address);
}

// Template E: the section exists and mixes a street address, a post box, a foreign address or a domestic
// postcode. Anchor: the street, also when it is empty.
constexpr const char* kOneAddressMessage =
    "Bitte geben Sie nur genau eine Adresse an (entweder inländische Straßenadresse oder Großkundenadresse, "
    "inländische Postfachadresse, Auslandsadresse).";

// Four rows share one message, while the annex row has a text that names whose address is meant.
// The condition is the same for all five.
const AddressRule kOneAddressRules[] = {
    {{"GW1_031", "/GW1/Empfangsv/GW1_031", kError, "E7404624", kOneAddressMessage}, &kReceivingProxy},
    {{"GW1_040", "/GW1/Ang_Gemeinschaften/GW1_040", kError, "E7413501", kOneAddressMessage}, &kCommunity},
    {{"GW1_048", "/GW1/Eigentuemer/GW1_048", kError, "E7404524", kOneAddressMessage}, &kOwner},
    {{"GW1_061", "/GW1/Eigentuemer/Ges_Vertreter/GW1_061", kError, "E7415401", kOneAddressMessage},
     &kRepresentative},
    {{"GW2_036", "/GW2/Erbbaurecht/Anschr_Erbauverpflicht/GW2_036", kError, "E7424101",
      "Bitte geben Sie nur genau eine Adresse des/der Erbbauverpflichteten beziehungsweise des "
      "(wirtschaftlichen) "
      "Eigentümers/der (wirtschaftlichen) Eigentümerin des Gebäudes auf fremdem Grund und Boden an (entweder "
      "inländische Straßenadresse oder Großkundenadresse, inländische Postfachadresse, Auslandsadresse)."},
     &kObligedParty},
};

// Neither this helper nor suffixWithoutNumber takes a row, so both report with the row of their
// own table.
void onlyOneAddress(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const AddressRule& r = familyMember(kOneAddressRules, id);
    templates::onlyOneAddress(c, outer, r.def, *r.address);
}

}  // namespace

// The id in each mvk_ function has to match its name by hand. Passing "GW1_036" here would still
// find a row, but would check the community instead of the receiving proxy. An id of another
// template is not in the table searched, since each helper looks only in its own.
void mvk_GW1_027(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    suffixWithoutNumber(c, outer, "GW1_027");
}
void mvk_GW1_028(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    postcodeRequired(c, outer, "GW1_028");
}
void mvk_GW1_029(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    foreignAddressIncomplete(c, outer, "GW1_029");
}
void mvk_GW1_030(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    townRequired(c, outer, "GW1_030");
}
void mvk_GW1_031(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    onlyOneAddress(c, outer, "GW1_031");
}

// Of the community's rules only GW1_037 and GW1_039 look at its mode kWithOtherFields. The other
// three judge the filled fields alone.
void mvk_GW1_036(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    suffixWithoutNumber(c, outer, "GW1_036");
}
void mvk_GW1_037(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    postcodeRequired(c, outer, "GW1_037");
}
void mvk_GW1_038(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    foreignAddressIncomplete(c, outer, "GW1_038");
}
void mvk_GW1_039(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    townRequired(c, outer, "GW1_039");
}
void mvk_GW1_040(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    onlyOneAddress(c, outer, "GW1_040");
}

void mvk_GW1_044(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    suffixWithoutNumber(c, outer, "GW1_044");
}
void mvk_GW1_045(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    postcodeRequired(c, outer, "GW1_045");
}
// The ownership relation plays no part here: a half-filled foreign pair is reported under key "4"
// as under the others.
void mvk_GW1_046(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    foreignAddressIncomplete(c, outer, "GW1_046");
}
void mvk_GW1_047(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    townRequired(c, outer, "GW1_047");
}
void mvk_GW1_048(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    onlyOneAddress(c, outer, "GW1_048");
}

// A representative section that exists without any address field draws GW1_058 and GW1_060.
// GW1_057, GW1_059 and GW1_061 stay silent, because each needs at least one filled field.
void mvk_GW1_057(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    suffixWithoutNumber(c, outer, "GW1_057");
}
void mvk_GW1_058(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    postcodeRequired(c, outer, "GW1_058");
}
void mvk_GW1_059(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    foreignAddressIncomplete(c, outer, "GW1_059");
}
void mvk_GW1_060(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    townRequired(c, outer, "GW1_060");
}
void mvk_GW1_061(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    onlyOneAddress(c, outer, "GW1_061");
}

void mvk_GW2_031(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    suffixWithoutNumber(c, outer, "GW2_031");
}
// The message speaks of the postcode without telling domestic from foreign, yet either one
// satisfies the shared condition.
void mvk_GW2_032(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    postcodeRequired(c, outer, "GW2_032");
}
void mvk_GW2_050(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    foreignAddressIncomplete(c, outer, "GW2_050");
}
void mvk_GW2_033(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    townRequired(c, outer, "GW2_033");
}
void mvk_GW2_036(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    onlyOneAddress(c, outer, "GW2_036");
}

// The unqualified name finds the helper in the unnamed namespace. It still looks up "GW1_045" to
// get the owner's address, so the caller's row may carry a different id.
void conditions::GW1_045(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row) {
    postcodeRequired(c, outer, "GW1_045", &row);
}

// The tested pair comes from the table row of GW1_046, so another anchor in the caller's row moves
// the report but not the test.
void conditions::GW1_046(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row) {
    foreignAddressIncomplete(c, outer, "GW1_046", &row);
}

// The exception for relation "4" holds for a caller's row as well, because it hangs on the address
// constant and not on the row.
void conditions::GW1_047(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row) {
    townRequired(c, outer, "GW1_047", &row);
}

void templates::postcodeRequired(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                                 const AddressSection& s) {
    // Either postcode is enough to pass. The country stands among the other fields, so a community
    // that gives only a country has begun an address and must add a postcode.
    requiredAddressPart(c, outer, s, def, refs(s, {s.postcode, s.foreignPostcode}),
                        refs(s, {s.street, s.houseNumber, s.suffix, s.postBox, s.town, s.country}));
}

void templates::foreignAddressIncomplete(MainValidatorController& c, const OuterIndices& outer,
                                         const RuleDef& def, const AddressSection& s, const char* first,
                                         const char* second) {
    // No test of the section is needed: where it is absent neither field is filled, and an empty
    // pair is not a partly filled one.
    const FieldReferences pair = refs(s, {first, second});
    runRule(c, outer, def, s.section->space, [&](Eval& x) { return x.isPartiallyFilled(pair); });
}

void templates::townRequired(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                             const AddressSection& s) {
    // Both postcodes now count as other fields, so for a community, or an owner under key "4", a
    // lone postcode already makes the town due.
    requiredAddressPart(
        c, outer, s, def, refs(s, {s.town}),
        refs(s, {s.street, s.houseNumber, s.suffix, s.postcode, s.postBox, s.foreignPostcode, s.country}));
}

void templates::onlyOneAddress(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                               const AddressSection& s) {
    const FieldReferences section{nubo::forms::ref(s.section->group())};
    // This list is tested with isAnyFilled, so a house number or a suffix alone already counts as
    // a street address.
    const FieldReferences street = refs(s, {s.street, s.houseNumber, s.suffix});
    const FieldReferences postBox = refs(s, {s.postBox});
    const FieldReferences foreign = refs(s, {s.foreignPostcode, s.country});
    const FieldReferences postcode = refs(s, {s.postcode});
    runRule(c, outer, def, s.section->space, [&](Eval& x) {
        // Three pairs clash: street with post box, foreign with post box, and foreign with
        // domestic postcode. The domestic postcode can go with a street or a post box, so it is
        // held only against the foreign fields. A street with a foreign postcode and country
        // passes as long as post box and domestic postcode are empty. The town is in none of the
        // pairs.
        return x.isContainerFilled(section) && ((x.isAnyFilled(street) && x.isFilled(postBox)) ||
                                                (x.isAnyFilled(foreign) && x.isFilled(postBox)) ||
                                                (x.isAnyFilled(foreign) && x.isFilled(postcode)));
    });
}

}  // namespace nubo_grundsteuerwert_2
