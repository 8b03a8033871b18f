// The addresses of the main form GW1: the notice address of the receiving agent, the community, each owner
// and each owner's legal representative. Every address has three groups: a street address with its postcode,
// a post-office box with a postcode of its own, and a foreign address. Seven checks, each one template with
// the addresses as rows: salutation, name, suffix only with a house number, a postcode, a complete foreign
// address, a town, and only one kind of address.

#include "grundsteuerhe/RuleDeclarations.h"
#include "grundsteuerhe/gw1/Sections.h"

#include <initializer_list>
#include <string_view>

namespace nubo_grundsteuerhe_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// When a postcode or a town is required (templates for both).
enum class Required {
    // Used for the agent and the representative. A group that holds only a name is already
    // reported for the missing postcode and the missing town.
    kAlways,              // whenever the group exists
    // Used for the community. A name or salutation does not count as another address field, so a
    // community that gives only its name needs neither postcode nor town.
    kWithOtherFields,     // only when another address field is filled
    // Used for the owner. With relation "4" an owner without any address is accepted, but one with
    // a street must also give postcode and town.
    kByOwnershipRelation  // a relation is given; for "4" (spouses) only when another address field is filled
};

// The fields of an address and the section whose group holds them.
struct Address {
    // Supplies the group reference, the field references and the space in which the rule runs. The
    // constants below only store its address; the section itself is read when a check runs.
    const Section* section;
    // Read by requiredPart only, so it affects templates 4 and 6 and none of the others.
    Required required;
    // This and the members below are bare field ids without indices; fields() turns them into
    // references through the section.
    const char* salutation;
    const char* name;
    // A name given only here satisfies template 2.
    const char* nameContinued;
    const char* street;
    const char* houseNumber;
    const char* suffix;
    // Counts as part of the street address in template 7, where it is also the one street field
    // that may not stand beside a foreign address.
    const char* postcode;
    // Shared by all kinds of address, which is why template 7 leaves it out of its three lists.
    const char* town;
    // Fills the postcode requirement of template 4 just as the street or foreign postcode does.
    const char* boxPostcode;
    const char* box;
    const char* foreignPostcode;
    const char* country;
};

// Designated initializers have to follow the order of the members in Address, so a new member
// needs the same place in all four constants.
const Address kAgent{.section = &kBescheidadresse,
                     .required = Required::kAlways,
                     .salutation = "E7404610",
                     .name = "E7404613",
                     .nameContinued = "E7404611",
                     .street = "E7404624",
                     .houseNumber = "E7404625",
                     .suffix = "E7404626",
                     .postcode = "E7404640",
                     .town = "E7404622",
                     .boxPostcode = "E7404641",
                     .box = "E7404627",
                     .foreignPostcode = "E7404620",
                     .country = "E7404630"};
// The id of the name lies outside the number run of its neighbours; it is also the anchor of
// GW1_034, so the two must stay equal.
const Address kCommunity{.section = &kGemeinschaften,
                         .required = Required::kWithOtherFields,
                         .salutation = "E7404850",
                         .name = "E7412701",
                         .nameContinued = "E7404852",
                         .street = "E7404853",
                         .houseNumber = "E7404854",
                         .suffix = "E7404855",
                         .postcode = "E7404856",
                         .town = "E7404857",
                         .boxPostcode = "E7404858",
                         .box = "E7404859",
                         .foreignPostcode = "E7404860",
                         .country = "E7404861"};
// The only address whose requirements depend on a field outside its own list, the ownership
// relation. It has no row in the suffix and foreign address tables.
const Address kOwner{.section = &kEigentuemer,
                     .required = Required::kByOwnershipRelation,
                     .salutation = "E7404510",
                     .name = "E7404513",
                     .nameContinued = "E7404511",
                     .street = "E7404524",
                     .houseNumber = "E7404525",
                     .suffix = "E7404526",
                     .postcode = "E7404540",
                     .town = "E7404522",
                     .boxPostcode = "E7404541",
                     .box = "E7404527",
                     .foreignPostcode = "E7404520",
                     .country = "E7404530"};
// Its group lies below an owner, yet the ownership relation is not consulted for it: once the
// group exists, postcode and town are required whatever the relation is.
const Address kRepresentative{.section = &kGesVertreter,
                              .required = Required::kAlways,
                              .salutation = "E7404810",
                              .name = "E7404813",
                              .nameContinued = "E7404811",
                              .street = "E7404824",
                              .houseNumber = "E7404825",
                              .suffix = "E7404826",
                              .postcode = "E7404840",
                              .town = "E7404822",
                              .boxPostcode = "E7404841",
                              .box = "E7404827",
                              .foreignPostcode = "E7404820",
                              .country = "E7404830"};

// References to fields of the address at the state.
FieldReferences fields(const Address& a, std::initializer_list<const char*> ids) {
    // The ids are resolved in the section of the address passed in, so one template serves all
    // four addresses without knowing where their groups lie.
    return nubo::forms::fieldRefs(*a.section, ids);
}

// A list with one element, because the container tests take a list of references.
FieldReferences group(const Address& a) { return {nubo::forms::ref(a.section->group())}; }

// A member of a template: the rule's constants (its anchor among them) and its address.
struct AddressRule {
    // The anchor is written out again as a literal and is not taken from the address. If a field
    // id changes in an Address, the anchors of its rows must be changed too.
    RuleDef def;
    // Points to one of the four constants above and is dereferenced without a null test, so every
    // row has to set it.
    const Address* address;
};

// Runs the member of the table with the id; the condition takes the address.
template <std::size_t N, typename Condition>
void runMember(MainValidatorController& c, const OuterIndices& outer, const AddressRule (&rows)[N],
               std::string_view id, Condition condition) {
    // The size N is deduced from the table, so a row can be added without adjusting a count. The
    // id must occur in the table that is passed.
    const AddressRule& r = familyMember(rows, id);
    // The space comes from the section of the address, so row and space cannot drift apart. The
    // lambda captures the row and the condition by reference and is therefore only valid during
    // this call.
    runRule(c, outer, r.def, r.address->section->space, [&](Eval& x) { return condition(x, *r.address); });
}

// Template 1: the group exists and has no salutation key. Anchor: the salutation key.
const AddressRule kSalutationRules[] = {
    {{"GW1_023", "/GW1/Empfangsv/Bescheidadresse/GW1_023", kError, "E7404610",
      "Bitte geben Sie bei der Empfangsvollmacht den Anredeschlüssel an."},
     &kAgent},
    {{"GW1_033", "/GW1/Ang_Gemeinschaften/GW1_033", kError, "E7404850",
      "Bitte geben Sie bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne "
      "geschäftsüblichen Namen den Anredeschlüssel an."},
     &kCommunity},
    {{"GW1_041", "/GW1/Eigentuemer/GW1_041", kError, "E7404510",
      "Bitte geben Sie beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem/der Beteiligten den "
      "Anredeschlüssel an."},
     &kOwner},
    {{"GW1_054", "/GW1/Eigentuemer/Ges_Vertreter/GW1_054", kError, "E7404810",
      "Bitte geben Sie beim gesetzlichen Vertreter / der gesetzlichen Vertreterin den Anredeschlüssel an."},
     &kRepresentative},
};

// Passing an id from another template's table would find no row here, because only
// kSalutationRules is searched.
void salutationMissing(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    runMember(c, outer, kSalutationRules, id, [](Eval& x, const Address& a) {
        // The group test keeps an address that was not declared at all from being reported. An
        // owner with only a name filled is reported.
        return x.isContainerFilled(group(a)) && x.isEmpty(fields(a, {a.salutation}));
    });
}

// Template 2: the group exists and both name fields are empty. Anchor: the first name field.
const AddressRule kNameRules[] = {
    {{"GW1_025", "/GW1/Empfangsv/Bescheidadresse/GW1_025", kError, "E7404613",
      "Bei der Empfangsvollmacht fehlen die Angaben zum Namen beziehungsweise Firmennamen."},
     &kAgent},
    {{"GW1_034", "/GW1/Ang_Gemeinschaften/GW1_034", kError, "E7412701",
      "Bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne geschäftsüblichen "
      "Namen fehlt die Angabe zum Namen der Gemeinschaft."},
     &kCommunity},
    {{"GW1_042", "/GW1/Eigentuemer/GW1_042", kError, "E7404513",
      "Bei den Angaben zum Eigentümer / zur Eigentümerin beziehungsweise zum/zur Beteiligten fehlt die "
      "Angabe "
      "zum Namen beziehungsweise Firmennamen."},
     &kOwner},
    {{"GW1_055", "/GW1/Eigentuemer/Ges_Vertreter/GW1_055", kError, "E7404813",
      "Beim gesetzlichen Vertreter / der gesetzlichen Vertreterin fehlen die Angaben zum Namen "
      "beziehungsweise "
      "Firmennamen."},
     &kRepresentative},
};

// Shares its anchor fields with the hints on continuation lines in the persons' rules, but the two
// never meet: this one needs the continuation empty, those need it filled.
void nameMissing(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    runMember(c, outer, kNameRules, id, [](Eval& x, const Address& a) {
        // Both lines must be empty. An agent with only E7404611 filled passes here.
        return x.isContainerFilled(group(a)) && x.isEmpty(fields(a, {a.name, a.nameContinued}));
    });
}

// Template 3: a suffix without a house number; no test of the group. Anchor: the suffix.
constexpr const char* kSuffixMessage = "Ein Hausnummerzusatz kann nur zu einer Hausnummer angegeben werden.";

// Three rows only: the owner has no suffix rule in this table, so no id of an owner rule may be
// passed to suffixWithoutNumber.
const AddressRule kSuffixRules[] = {
    {{"GW1_027", "/GW1/Empfangsv/Bescheidadresse/GW1_027", kError, "E7404626", kSuffixMessage}, &kAgent},
    {{"GW1_036", "/GW1/Ang_Gemeinschaften/GW1_036", kError, "E7404855", kSuffixMessage}, &kCommunity},
    {{"GW1_057", "/GW1/Eigentuemer/Ges_Vertreter/GW1_057", kError, "E7404826", kSuffixMessage},
     &kRepresentative},
};

// No requirement mode applies here; the rule is the same for each address in the table.
void suffixWithoutNumber(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    runMember(c, outer, kSuffixRules, id, [](Eval& x, const Address& a) {
        // A filled suffix is reason enough to ask for the number, so the group need not be tested.
        // Suffix "a" with house number 12 passes, "a" alone is reported, and a number without
        // suffix passes.
        return x.isFilled(fields(a, {a.suffix})) && x.isEmpty(fields(a, {a.houseNumber}));
    });
}

// Templates 4 and 6: the group exists, the tested fields are all empty, and the address requires them
// (Required; the other fields are the address's fields but the tested ones).
Cond requiredPart(Eval& x, const Address& a, FieldReferences tested, FieldReferences others) {
    // Both lists are taken by value and moved on. That is sound because each path through the
    // switch returns after using a list at most once; a new case must not read a list again after
    // moving it.
    switch (a.required) {
        case Required::kWithOtherFields:
            // A community with a street but none of the postcodes is reported by template 4. With
            // only its name filled, the other fields are all empty and nothing is reported.
            return x.isContainerFilled(group(a)) && x.isAnyFilled(std::move(others)) &&
                   x.isEmpty(std::move(tested));
        // The braces give the local reference a scope of its own, so that the jump to the next
        // case label does not cross its initialization.
        case Required::kByOwnershipRelation: {
            // relation() is the single reference whose value is compared, relations() the list
            // form that the filled test takes.
            const FieldReference& ownership = relation();
            // The filled test keeps an owner without a given relation out of the != "4" branch.
            // For the town rule: relation "4" with only a postcode is reported, "4" with no
            // address field is not, and any other given relation is reported even when the whole
            // address is empty.
            return x.isContainerFilled(group(a)) && x.isEmpty(std::move(tested)) && x.isFilled(relations()) &&
                   ((x.str(ownership) == "4" && x.isAnyFilled(std::move(others))) || x.str(ownership) != "4");
        }
        // Leaves the switch for the return below, which also gives the function a result should
        // the value match no case.
        case Required::kAlways:
            break;
    }
    // The other fields are ignored here: an existing group with empty tested fields is enough.
    return x.isContainerFilled(group(a)) && x.isEmpty(std::move(tested));
}

// Template 4: none of the three postcodes. Anchor: the street address's postcode.
const AddressRule kPostcodeRules[] = {
    {{"GW1_028", "/GW1/Empfangsv/Bescheidadresse/GW1_028", kError, "E7404640",
      "Bei der Adresse des/der Empfangsbevollmächtigten muss die Postleitzahl (Straße), Postleitzahl "
      "(Postfach) beziehungsweise die Postleitzahl (Ausland) angegeben werden."},
     &kAgent},
    {{"GW1_037", "/GW1/Ang_Gemeinschaften/GW1_037", kError, "E7404856",
      "Bei der Adresse der Gemeinschaft muss die Postleitzahl (Inland), die Postleitzahl (Postfach) "
      "beziehungsweise die Postleitzahl (Ausland) angegeben werden."},
     &kCommunity},
    {{"GW1_045", "/GW1/Eigentuemer/GW1_045", kError, "E7404540",
      "Bei der Adresse des Eigentümers / der Eigentümerin beziehungsweise des/der Beteiligten muss die "
      "Postleitzahl (Inland) beziehungsweise die Postleitzahl (Ausland) angegeben werden."},
     &kOwner},
    {{"GW1_058", "/GW1/Eigentuemer/Ges_Vertreter/GW1_058", kError, "E7404840",
      "Bei der Adresse des gesetzlichen Vertreters / der gesetzlichen Vertreterin muss die Postleitzahl "
      "(Inland), die Postleitzahl (Postfach) beziehungsweise die Postleitzahl (Ausland) angegeben werden."},
     &kRepresentative},
};

// Handles all four addresses; which of the three requirement modes applies is decided by the
// address of the row, not by the id.
void postcodeRequired(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    runMember(c, outer, kPostcodeRules, id, [](Eval& x, const Address& a) {
        // One filled postcode of the three satisfies the rule. The two lists together cover the
        // nine address fields with no field in both; name and salutation are in neither, so they
        // never trigger a requirement. A new address field belongs in the second list here and in
        // townRequired.
        return requiredPart(x, a, fields(a, {a.postcode, a.boxPostcode, a.foreignPostcode}),
                            fields(a, {a.street, a.houseNumber, a.suffix, a.town, a.box, a.country}));
    });
}

// Template 5: exactly one of foreign postcode and country; no test of the group. Anchor: as the row says.
const AddressRule kForeignRules[] = {
    {{"GW1_029", "/GW1/Empfangsv/Bescheidadresse/GW1_029", kError, "E7404630",
      "Bei der Adresse des/der Empfangsbevollmächtigten wurde eine Auslandsanschrift erklärt. Bei einer "
      "Auslandsanschrift müssen die Postleitzahl (Ausland) und das Land (Ausland) angegeben werden."},
     &kAgent},
    {{"GW1_038", "/GW1/Ang_Gemeinschaften/GW1_038", kError, "E7404860",
      "Bei der Adresse der Gemeinschaft wurde eine Auslandsanschrift erklärt. Bei einer Auslandsanschrift "
      "müssen die Postleitzahl (Ausland) und das Land (Ausland) angegeben werden."},
     &kCommunity},
    {{"GW1_059", "/GW1/Eigentuemer/Ges_Vertreter/GW1_059", kError, "E7404820",
      "Bei der Adresse des gesetzlichen Vertreters / der gesetzlichen Vertreterin wurde eine "
      "Auslandsanschrift erklärt. Bei einer Auslandsanschrift müssen die Postleitzahl (Ausland) und das Land "
      "(Ausland) angegeben werden."},
     &kRepresentative},
};

// The anchor is not the same in all rows: the agent's error stands at the country, the other two
// at the foreign postcode, whichever of the two is the empty one.
void foreignAddressIncomplete(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    runMember(c, outer, kForeignRules, id, [](Eval& x, const Address& a) {
        // Both empty means no foreign address and both filled a complete one; neither is reported.
        // A country without foreign postcode is reported, and so is the reverse.
        return x.isPartiallyFilled(fields(a, {a.foreignPostcode, a.country}));
    });
}

// Template 6: no town. Anchor: the town.
const AddressRule kTownRules[] = {
    {{"GW1_030", "/GW1/Empfangsv/Bescheidadresse/GW1_030", kError, "E7404622",
      "Bei der Adresse des/der Empfangsbevollmächtigten ist der Ort anzugeben."},
     &kAgent},
    {{"GW1_039", "/GW1/Ang_Gemeinschaften/GW1_039", kError, "E7404857",
      "Bei der Adresse der Gemeinschaft ist der Ort anzugeben."},
     &kCommunity},
    {{"GW1_047", "/GW1/Eigentuemer/GW1_047", kError, "E7404522",
      "Bei der Adresse des Eigentümers / der Eigentümerin beziehungsweise des/der Beteiligten ist der Ort "
      "anzugeben."},
     &kOwner},
    {{"GW1_060", "/GW1/Eigentuemer/Ges_Vertreter/GW1_060", kError, "E7404822",
      "Bei der Adresse des gesetzlichen Vertreters / der gesetzlichen Vertreterin ist der Ort anzugeben."},
     &kRepresentative},
};

// Can fire together with template 4: an agent group without any address field yields GW1_028 and
// GW1_030.
void townRequired(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    runMember(c, outer, kTownRules, id, [](Eval& x, const Address& a) {
        // All three postcodes count as other fields, so the town is asked for with a post-office
        // box or a foreign address as well. A community with only a box postcode is reported for
        // its missing town.
        return requiredPart(x, a, fields(a, {a.town}),
                            fields(a, {a.street, a.houseNumber, a.suffix, a.postcode, a.boxPostcode, a.box,
                                       a.foreignPostcode, a.country}));
    });
}

// Template 7: the group exists and mixes kinds of address: street and post-office box, foreign address and
// post-office box, or foreign address and the street address's postcode. Street, house number and suffix
// beside a foreign address are part of it. Anchor: the street, also when it is empty.
constexpr const char* kOneAddressMessage =
    "Bitte geben Sie nur genau eine Adresse an (entweder inländische Straßenadresse oder Großkundenadresse, "
    "inländische Postfachadresse, Auslandsadresse).";

// All rows share one message and differ only in path, anchor and address. Here the owner is
// included, unlike in templates 3 and 5.
const AddressRule kOneAddressRules[] = {
    {{"GW1_031", "/GW1/Empfangsv/Bescheidadresse/GW1_031", kError, "E7404624", kOneAddressMessage}, &kAgent},
    {{"GW1_040", "/GW1/Ang_Gemeinschaften/GW1_040", kError, "E7404853", kOneAddressMessage}, &kCommunity},
    {{"GW1_048", "/GW1/Eigentuemer/GW1_048", kError, "E7404524", kOneAddressMessage}, &kOwner},
    {{"GW1_061", "/GW1/Eigentuemer/Ges_Vertreter/GW1_061", kError, "E7404824", kOneAddressMessage},
     &kRepresentative},
};

// Reports at most one kind of finding per address, however many of the three forbidden pairs are
// present, since they are joined into one condition.
void onlyOneAddress(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    runMember(c, outer, kOneAddressRules, id, [](Eval& x, const Address& a) {
        // The lists are built by small functions because box and foreign are each needed twice;
        // every call yields a fresh list that can be handed over.
        const auto street = [&] { return fields(a, {a.street, a.houseNumber, a.suffix, a.postcode}); };
        // Either box field alone already counts as a post-office box address.
        const auto box = [&] { return fields(a, {a.boxPostcode, a.box}); };
        // Either field alone counts too, so an incomplete foreign address beside a box is reported
        // here and, where a row exists, by template 5.
        const auto foreign = [&] { return fields(a, {a.foreignPostcode, a.country}); };
        // A street postcode beside a box postcode is reported by the first pair. Street and house
        // number beside a country pass, but adding the street postcode triggers the third pair.
        // The town is not tested, as it fits every kind.
        return x.isContainerFilled(group(a)) &&
               ((x.isAnyFilled(street()) && x.isAnyFilled(box())) ||
                (x.isAnyFilled(foreign()) && x.isAnyFilled(box())) ||
                (x.isAnyFilled(foreign()) && x.isFilled(fields(a, {a.postcode}))));
    });
}

}  // namespace

// The id chooses the row, and the row the address. The helper called must be the one whose table
// holds the id, which applies to every function below.
void mvk_GW1_023(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    salutationMissing(c, outer, "GW1_023");
}
void mvk_GW1_025(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    nameMissing(c, outer, "GW1_025");
}
void mvk_GW1_027(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    suffixWithoutNumber(c, outer, "GW1_027");
}
// For the agent the postcode is required as soon as the group exists.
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

// From here the ids belong to the community, whose group is also read by the continuation line and
// street rules of the persons.
void mvk_GW1_033(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    salutationMissing(c, outer, "GW1_033");
}
void mvk_GW1_034(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    nameMissing(c, outer, "GW1_034");
}
void mvk_GW1_036(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    suffixWithoutNumber(c, outer, "GW1_036");
}
// Reported only if the community fills some address field besides the postcodes.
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

// From here the ids belong to the owner. There are five functions and not seven, since the tables
// of templates 3 and 5 hold no owner row.
void mvk_GW1_041(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    salutationMissing(c, outer, "GW1_041");
}
void mvk_GW1_042(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    nameMissing(c, outer, "GW1_042");
}
// The result depends on the ownership relation as well as on the owner's own fields; without a
// given relation nothing is reported.
void mvk_GW1_045(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    postcodeRequired(c, outer, "GW1_045");
}
void mvk_GW1_047(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    townRequired(c, outer, "GW1_047");
}
void mvk_GW1_048(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    onlyOneAddress(c, outer, "GW1_048");
}

// From here the ids belong to the representative, with all seven checks.
void mvk_GW1_054(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    salutationMissing(c, outer, "GW1_054");
}
void mvk_GW1_055(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    nameMissing(c, outer, "GW1_055");
}
void mvk_GW1_057(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    suffixWithoutNumber(c, outer, "GW1_057");
}
void mvk_GW1_058(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    postcodeRequired(c, outer, "GW1_058");
}
void mvk_GW1_059(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    foreignAddressIncomplete(c, outer, "GW1_059");
}
// Required for every existing representative group, even if the owner above it may leave out the
// address.
void mvk_GW1_060(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    townRequired(c, outer, "GW1_060");
}
void mvk_GW1_061(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    onlyOneAddress(c, outer, "GW1_061");
}

}  // namespace nubo_grundsteuerhe_2
