#pragma once

// The header group /Vorsatz of the declaration: one occurrence, its fields at (-2, 1, 1); its return-delivery
// group /Vorsatz/Rueckuebermittlung: one occurrence, its fields at (-2, 1, 1, 1). The header rules evaluate the
// single state of their group whatever occurrence their list passes.

#include "frame/RuleFrame.h"

#include <string>

namespace nubo_grundsteuerwert_2::vorsatz {

inline nubo::forms::Space header() { return nubo::forms::Space::single({-2, 1, 1}); }
inline nubo::forms::Space returnDelivery() { return nubo::forms::Space::single({-2, 1, 1, 1}); }

// A header field at the header's occurrence, and a return-delivery field at its group's.
inline quarinrules_54_0::FieldReference headerField(const std::string& name) {
    return nubo::forms::ref(name + "@-2@1@1");
}
inline quarinrules_54_0::FieldReference returnDeliveryField(const std::string& name) {
    return nubo::forms::ref(name + "@-2@1@1@1");
}

// The header fields that name the recipient office and the case: the federal tax-office number of the recipient,
// the kind of reference number ("S" tax number, "A" file number), the tax number and the file number.
inline const quarinrules_54_0::FieldReference& office() {
    static const quarinrules_54_0::FieldReference field = headerField("Bundesfinanzamtsnummer");
    return field;
}
inline const quarinrules_54_0::FieldReference& kindOfNumber() {
    static const quarinrules_54_0::FieldReference field = headerField("OrdNrArt");
    return field;
}
inline const quarinrules_54_0::FieldReference& taxNumber() {
    static const quarinrules_54_0::FieldReference field = headerField("StNr");
    return field;
}
inline const quarinrules_54_0::FieldReference& fileNumber() {
    static const quarinrules_54_0::FieldReference field = headerField("Aktenzeichen");
    return field;
}

}  // namespace nubo_grundsteuerwert_2::vorsatz
