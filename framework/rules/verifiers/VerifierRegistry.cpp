/*
 * Resolves the name of a predefined field type to the object that checks its values. A lookup
 * walks a fixed table from the top and calls the factory stored beside the matching name, which
 * hands back a verifier shared by all callers. A second function classifies a type by its name
 * alone, without reading the table or constructing a verifier.
 */
#include "rules/verifiers/VerifierRegistry.h"

#include <stdexcept>

#include "rules/runtime/RuntimeConstants.h"
#include "rules/verifiers/BankIdentifierVerifiers.h"
#include "rules/verifiers/EMailVerifier.h"
#include "rules/verifiers/EWAzVerifier.h"
#include "rules/verifiers/IdentifierVerifiers.h"
#include "rules/verifiers/SteuernummerVerifier.h"

namespace quarinrules_54_0 {

namespace {
template <class Verifier>
IFeldtypVordefiniert& instance() {
    // A local static gives one object per template argument. The language guarantees that
    // concurrent first calls construct it once; later use of the shared object is not serialized
    // here.
    static Verifier verifier;
    return verifier;
}

using Factory = IFeldtypVordefiniert& (*)();

struct Eintrag {
    // A reference, not a copy, so the string it binds to must live as long as the static table.
    const std::string& name;
    Factory verifier;
};
}  // namespace

IFeldtypVordefiniert& getVerifier(const std::string& typName) {
    // In this order the names are compared.
    static const Eintrag eintraege[] = {
        {FELDTYP_IDNr, &instance<IdNrVerifier>},
        {FELDTYP_Steuernummer, &instance<SteuernummerVerifier>},
        {FELDTYP_Bundesfinanzamtsnummer, &instance<BundesfinanzamtsnummerVerifier>},
        {FELDTYP_Laenderkuerzel, &instance<LaenderkuerzelVerifier>},
        {FELDTYP_UStIdNr, &instance<UStIdNrVerifier>},
        {FELDTYP_Bundessteuernummer, &instance<BundessteuernummerVerifier>},
        {FELDTYP_EMail, &instance<EMailVerifier>},
        {FELDTYP_IBAN, &instance<IBANVerifier>},
        {FELDTYP_BIC, &instance<BICVerifier>},
        {FELDTYP_DATUM_MMJJ, &instance<DatumMMJJVerifier>},
        {FELDTYP_DATUM_TTMMJJ, &instance<DatumTTMMJJVerifier>},
        {FELDTYP_deutscheUStIdNr, &instance<DeutscheUStIdNrVerifier>},
        {FELDTYP_EinheitswertAktenzeichen, &instance<EWAzVerifier>},
        {FELDTYP_WirtschaftsIdentifikationsnummer, &instance<WIdNrVerifier>},
        {FELDTYP_StrafAktenzeichen, &instance<StrafAzVerifier>},
        {FELDTYP_WirtschaftsIdentifikationsnummerU, &instance<WIdNrUVerifier>},
        {FELDTYP_IBANinternational, &instance<IBANinternationalVerifier>},
    };
    for (const Eintrag& e : eintraege) {
        if (e.name == typName) {
            return e.verifier();
        }
    }
    throw std::runtime_error("Ungueltiger Vordefinierter Typ");
}

// Tests three names only, so an unknown name yields false here, where getVerifier throws.
bool isKonvertierbarerTyp(const std::string& typName) {
    return typName == FELDTYP_Steuernummer || typName == FELDTYP_Bundessteuernummer ||
           typName == FELDTYP_EinheitswertAktenzeichen;
}

}  // namespace quarinrules_54_0
