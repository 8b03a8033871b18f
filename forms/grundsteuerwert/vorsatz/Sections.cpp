/*
 * Builds the references to the four header fields that more than one rule may need. Each is made
 * from kVorsatz on the first call of its function and kept for the rest of the run, so callers may
 * hold the returned reference.
 */
#include "grundsteuerwert/vorsatz/Sections.h"

namespace nubo_grundsteuerwert_2::vorsatz {

using quarinrules_54_0::FieldReference;

const FieldReference& office() {
    static const FieldReference field = nubo::forms::ref(kVorsatz.field("Bundesfinanzamtsnummer"));
    return field;
}

const FieldReference& kindOfNumber() {
    static const FieldReference field = nubo::forms::ref(kVorsatz.field("OrdNrArt"));
    return field;
}

const FieldReference& taxNumber() {
    static const FieldReference field = nubo::forms::ref(kVorsatz.field("StNr"));
    return field;
}

const FieldReference& fileNumber() {
    static const FieldReference field = nubo::forms::ref(kVorsatz.field("Aktenzeichen"));
    return field;
}

}  // namespace nubo_grundsteuerwert_2::vorsatz
