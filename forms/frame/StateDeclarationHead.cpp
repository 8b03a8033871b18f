/*
 * Checks a declaration header with four rules that share one pattern: build the header's field
 * references, then pass runRule a condition over them. The prefix and the rule definitions come
 * from the row, so the code itself names no state. The file-number rules need kind "A" and the
 * tax-number rule needs "S", so the two sorts cannot both hit on one header.
 */
#include "frame/StateDeclarationHead.h"

#include "frame/PrefixLeaves.h"

namespace nubo::forms {

namespace {

// The header fields the rules read, built for one call.
struct HeadFields {
    explicit HeadFields(const Section& header)
        : office(nubo::forms::ref(header.field("Bundesfinanzamtsnummer"))),
          kind(nubo::forms::ref(header.field("OrdNrArt"))),
          taxNumber(nubo::forms::ref(header.field("StNr"))),
          fileNumber(nubo::forms::ref(header.field("Aktenzeichen"))) {}
    const FieldReference office;
    const FieldReference kind;
    const FieldReference taxNumber;
    const FieldReference fileNumber;
};

}  // namespace

void runHeadFileOutside(MainValidatorController& c, const OuterIndices& outer,
                        const StateDeclarationHead& row) {
    const HeadFields f(row.header);
    const FieldReferences given{f.kind, f.fileNumber};
    // The condition captures f and given by reference, so both must be locals that live until
    // runRule returns; the other three rules rely on the same.
    runRule(c, outer, row.fileOutside, row.header.space, [&](Eval& x) {
        return x.isFilled(given) && x.str(f.kind) == "A" &&
               leadingNumberIsNoneOf(x, f.fileNumber, {row.statePrefix});
    });
}

void runHeadTaxNumberGiven(MainValidatorController& c, const OuterIndices& outer,
                           const StateDeclarationHead& row) {
    const HeadFields f(row.header);
    const FieldReferences given{f.kind, f.taxNumber};
    runRule(c, outer, row.taxNumberGiven, row.header.space,
            [&](Eval& x) { return x.isFilled(given) && x.str(f.kind) == "S"; });
}

void runHeadOfficeOutside(MainValidatorController& c, const OuterIndices& outer,
                          const StateDeclarationHead& row) {
    const HeadFields f(row.header);
    const FieldReferences given{f.office};
    runRule(c, outer, row.officeOutside, row.header.space, [&](Eval& x) {
        return x.isFilled(given) && leadingNumberIsNoneOf(x, f.office, {row.statePrefix});
    });
}

void runHeadFileOfAnotherOffice(MainValidatorController& c, const OuterIndices& outer,
                                const StateDeclarationHead& row) {
    const HeadFields f(row.header);
    const FieldReferences given{f.office, f.kind, f.fileNumber};
    // Kept apart from given because it is tested the opposite way: the tax number must be empty
    // while the other three are filled.
    const FieldReferences taxNumber{f.taxNumber};
    runRule(c, outer, row.fileOfAnotherOffice, row.header.space, [&](Eval& x) {
        // An office outside the state does not hit here; runHeadOfficeOutside covers it.
        return x.isFilled(given) && x.isEmpty(taxNumber) && x.str(f.kind) == "A" &&
               leadingNumberIs(x, f.office, row.statePrefix) &&
               beginsWithAnotherOffice(x, f.fileNumber, f.office);
    });
}

}  // namespace nubo::forms
