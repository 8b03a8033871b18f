/*
 * Checks the office and the file number in a change notice's head: that each is given, that each
 * fits the state, and that the two fit each other. The missing-field rules are rows for
 * runConjunctRule; the others hand runRule a condition over field references. The row says which
 * field carries the file number, so a state using the tax number needs no code of its own.
 */
#include "frame/StateNoticeHead.h"

#include "frame/ConjunctRows.h"
#include "frame/PrefixLeaves.h"

namespace nubo::forms {

namespace {

constexpr const char* kOffice = "Bundesfinanzamtsnummer";

// Shared by the office and file rules, which differ only in definition and field name. An empty
// field does not hit here because isFilled must hold too; the missing-field rules cover it.
void runOutside(MainValidatorController& c, const OuterIndices& outer, const StateNoticeHead& row,
                const RuleDef& def, const char* name) {
    const FieldReference field = nubo::forms::ref(row.head.field(name));
    const FieldReferences fields{field};
    runRule(c, outer, def, row.head.space, [&](Eval& x) {
        return x.isFilled(fields) && leadingNumberIsNoneOf(x, field, {row.statePrefix});
    });
}

}  // namespace

void runNoticeOfficeMissing(MainValidatorController& c, const OuterIndices& outer,
                            const StateNoticeHead& row) {
    runConjunctRule(c, outer, row.head, {row.officeMissing, {empty({kOffice})}});
}

void runNoticeFileMissing(MainValidatorController& c, const OuterIndices& outer, const StateNoticeHead& row) {
    runConjunctRule(c, outer, row.head, {row.fileMissing, {empty({row.fileField})}});
}

void runNoticeOfficeOutside(MainValidatorController& c, const OuterIndices& outer,
                            const StateNoticeHead& row) {
    runOutside(c, outer, row, row.officeOutside, kOffice);
}

void runNoticeFileOutside(MainValidatorController& c, const OuterIndices& outer, const StateNoticeHead& row) {
    runOutside(c, outer, row, row.fileOutside, row.fileField);
}

void runNoticeFileOfAnotherOffice(MainValidatorController& c, const OuterIndices& outer,
                                  const StateNoticeHead& row) {
    const FieldReference office = nubo::forms::ref(row.head.field(kOffice));
    const FieldReference fileNumber = nubo::forms::ref(row.head.field(row.fileField));
    const FieldReferences given{office, fileNumber};
    runRule(c, outer, row.fileOfAnotherOffice, row.head.space, [&](Eval& x) {
        return x.isFilled(given) && leadingNumberIs(x, office, row.statePrefix) &&
               beginsWithAnotherOffice(x, fileNumber, office);
    });
}

}  // namespace nubo::forms
