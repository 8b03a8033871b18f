#pragma once

// Templates of main-form rule families that a state form runs with rows and fields of its own; the federal
// rules of these families are rows of the same templates.

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerwert_2::templates {

using nubo::forms::Comparison;
using nubo::forms::OuterIndices;
using nubo::forms::RuleDef;
using nubo::forms::Section;
using quarinrules_54_0::MainValidatorController;

// A group present with a field empty: the section's group exists at the state and its field is empty. Anchor:
// the field.
struct RequiredField {
    RuleDef def;
    const char* field;  // the field id, in the section
};

void requiredField(MainValidatorController& c, const OuterIndices& outer, const Section& section,
                   const RequiredField& row);

// The kind of the economic unit is filled, compares with "3" (a farm) by the relation, and the annex is
// present.
struct KindAgainstAnnex {
    RuleDef def;
    Comparison relation;         // of the kind with "3"
    const char* annex;           // "GW3"
    const char* annexContainer;  // "/GW3@-2@1"
};

void kindAgainstAnnex(MainValidatorController& c, const OuterIndices& outer, const KindAgainstAnnex& row);

// When a section's address is expected (postcode and town).
enum class Expected {
    kAlways,              // any existing section
    kWithOtherFields,     // only when another address field is filled
    kByOwnershipRelation  // by the ownership relation: for "4" only with another address field, else always
};

// The address of a section: the ids of its fields.
struct AddressSection {
    const Section* section;
    Expected expected;
    const char* street;
    const char* houseNumber;
    const char* suffix;
    const char* postcode;
    const char* postBox;
    const char* town;
    const char* foreignPostcode;
    const char* country;
};

// The section exists, both postcodes are empty and an address is expected. Anchor: the postcode.
void postcodeRequired(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                      const AddressSection& address);
// Exactly one of the foreign pair (first, second) is filled; no test of the section.
void foreignAddressIncomplete(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                              const AddressSection& address, const char* first, const char* second);
// The section exists, the town is empty and an address is expected. Anchor: the town.
void townRequired(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                  const AddressSection& address);
// The section exists and mixes a street address, a post box, a foreign address or a domestic postcode.
// Anchor: the street, also when it is empty.
void onlyOneAddress(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                    const AddressSection& address);

}  // namespace nubo_grundsteuerwert_2::templates
