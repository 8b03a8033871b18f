/*
 * Pins the mapping from a type name to its shared verifier and the behaviour of
 * VordefinierterFeldtyp on top of it. getVerifier returns a reference to one long-lived object per
 * name and throws for unknown names; VordefinierterFeldtyp takes the name, runs the verifier in
 * verify and translates the resulting code into an error key. Most types convert values as the
 * identity, and isKonvertierbarerTyp singles out the others. A new type has to be added to the
 * tables here as well as to the counts of 17.
 */
#include <gtest/gtest.h>

#include <set>
#include <typeinfo>

#include "rules/runtime/VordefinierterFeldtyp.h"
#include "rules/verifiers/BankIdentifierVerifiers.h"
#include "rules/verifiers/EMailVerifier.h"
#include "rules/verifiers/EWAzVerifier.h"
#include "rules/verifiers/IdentifierVerifiers.h"
#include "rules/verifiers/SteuernummerVerifier.h"
#include "rules/verifiers/VerifierRegistry.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

TEST(VerifierRegistry, HandsOutOneVerifierPerType) {
    struct Case {
        std::string name;
        // A reference, because std::type_info cannot be copied; the objects that typeid yields
        // live until the program ends.
        const std::type_info& type;
        std::string errorKey;
    };
    const std::vector<Case> cases = {
        {"IDNr", typeid(IdNrVerifier), "ungueltigeIDNummer"},
        {"Steuernummer", typeid(SteuernummerVerifier), "ungueltigeSteuernummer"},
        {"Bundesfinanzamtsnummer", typeid(BundesfinanzamtsnummerVerifier),
         "ungueltigeBundesfinanzamtsnummer"},
        {"Laenderkuerzel", typeid(LaenderkuerzelVerifier), "ungueltigesLaenderkuerzel"},
        {"UStIdNr", typeid(UStIdNrVerifier), "ungueltigeUStIDNr"},
        {"Bundessteuernummer", typeid(BundessteuernummerVerifier), "ungueltigeBundessteuernummer"},
        {"EMail", typeid(EMailVerifier), "ungueltigeEmail"},
        {"IBAN", typeid(IBANVerifier), "ungueltigeIBAN"},
        {"BIC", typeid(BICVerifier), "ungueltigeBIC"},
        {"DATUM_MMJJ", typeid(DatumMMJJVerifier), "ungueltigesDatumMMJJ"},
        {"DATUM_TTMMJJ", typeid(DatumTTMMJJVerifier), "ungueltigesDatumTTMMJJ"},
        {"deutscheUStIdNr", typeid(DeutscheUStIdNrVerifier), "ungueltigeDeutscheUStIDNr"},
        {"EinheitswertAktenzeichen", typeid(EWAzVerifier), "ungueltigesEinheitswertAktenzeichen"},
        {"WirtschaftsIdentifikationsnummer", typeid(WIdNrVerifier),
         "ungueltigeWirtschaftsIdentifikationsnummer"},
        {"StrafAktenzeichen", typeid(StrafAzVerifier), "ungueltigesStrafAktenzeichen"},
        {"WirtschaftsIdentifikationsnummerU", typeid(WIdNrUVerifier),
         "ungueltigeWirtschaftsIdentifikationsnummerU"},
        {"IBANinternational", typeid(IBANinternationalVerifier), "ungueltigeIBANinternational"},
    };
    std::set<const IFeldtypVordefiniert*> instances;
    for (const auto& c : cases) {
        IFeldtypVordefiniert& v = getVerifier(c.name);
        // typeid applied to a reference of a polymorphic type gives the class of the object
        // itself, not the interface.
        EXPECT_EQ(typeid(v), c.type) << c.name;
        EXPECT_EQ(&v, &getVerifier(c.name)) << c.name;
        instances.insert(&v);
        VordefinierterFeldtyp typ(c.name);
        EXPECT_EQ(typ.errorKeys.size(), 17u);
        // Code 1 belongs to no particular rule, which shows that a type has one key for its codes
        // in general; 705 is the exception and gives the same key for each type.
        EXPECT_EQ(typ.getErrorKey(1), c.errorKey) << c.name;
        EXPECT_EQ(typ.getErrorKey(705), "testIDNummer") << c.name;
    }
    EXPECT_EQ(instances.size(), 17u);
    // Names are matched exactly: case, a trailing blank and the empty name all lead to the
    // exception.
    for (std::string unknown : {"iban", "DeutscheUStIdNr", "", "IBAN ", "Email"}) {
        try {
            getVerifier(unknown);
            FAIL() << unknown;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Ungueltiger Vordefinierter Typ");
        }
    }
}

TEST(VerifierRegistry, ConvertibleTypes) {
    std::set<std::string> convertible;
    for (std::string name :
         {"IDNr", "Steuernummer", "Bundesfinanzamtsnummer", "Laenderkuerzel", "UStIdNr", "Bundessteuernummer",
          "EMail", "IBAN", "BIC", "DATUM_MMJJ", "DATUM_TTMMJJ", "deutscheUStIdNr", "EinheitswertAktenzeichen",
          "WirtschaftsIdentifikationsnummer", "StrafAktenzeichen", "WirtschaftsIdentifikationsnummerU",
          "IBANinternational"}) {
        if (isKonvertierbarerTyp(name)) {
            convertible.insert(name);
        } else {
            // The others convert as the identity.
            EXPECT_EQ(getVerifier(name).convertFromDisplay("x@1", nullptr),
                      std::make_pair(std::string("x@1"), std::string()));
            EXPECT_EQ(getVerifier(name).convertToDisplay("x@1", nullptr),
                      std::make_pair(std::string("x@1"), std::string()));
        }
    }
    EXPECT_EQ(convertible,
              (std::set<std::string>{"Steuernummer", "Bundessteuernummer", "EinheitswertAktenzeichen"}));
    // Counted as convertible, this type still accepts a null pointer and returns the text as it
    // is, while the Steuernummer conversion throws without definition data.
    EXPECT_EQ(getVerifier("Bundessteuernummer").convertFromDisplay("x", nullptr),
              std::make_pair(std::string("x"), std::string()));
}

TEST(VordefinierterFeldtyp, VerifiesAndNamesErrorKeys) {
    VordefinierterFeldtyp iban("IBAN");
    EXPECT_EQ(iban.getErrorKey(705), "testIDNummer");
    EXPECT_EQ(iban.getErrorKey(604), "ungueltigeIBAN");
    PruefErgebnis ok = iban.verify("DE89370400440532013000", nullptr);
    EXPECT_EQ(ok.getFehlerId(), 0);
    EXPECT_EQ(ok.getErgebnis(), 1);
    EXPECT_TRUE(ok.isVerifiziert());
    // Only the check digits differ from the valid number above, 88 instead of 89.
    EXPECT_EQ(iban.verify("DE88370400440532013000", nullptr).getFehlerId(), 604);
    EXPECT_EQ(VordefinierterFeldtyp("IDNr").verify("02476291358", nullptr).getFehlerId(), 705);

    // The constructor accepts an unknown name; the failure appears only when a key or a verifier
    // is looked up.
    VordefinierterFeldtyp unbekannt("Unbekannt");
    try {
        unbekannt.getErrorKey(601);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "FeldtypName nicht unterstuetzt!");
    }
    // 705 is answered without regard to the type name, so even this object returns a key.
    EXPECT_EQ(unbekannt.getErrorKey(705), "testIDNummer");
    EXPECT_THROW(unbekannt.verify("x", nullptr), std::runtime_error);

    // The result 1 and error id 0 equal those of a successful verification; only isVerifiziert
    // tells the two apart, so callers must not rely on the id alone.
    PruefErgebnis fehler = PruefErgebnis::konvertierungsFehler(1);
    EXPECT_EQ(fehler.getFehlerId(), 0);
    EXPECT_EQ(fehler.getErgebnis(), 1);
    EXPECT_FALSE(fehler.isVerifiziert());
}

TEST(VordefinierterFeldtyp, VerifierExceptionsPassThrough) {
    // The file-number verifier needs definition data.
    EXPECT_THROW(VordefinierterFeldtyp("EinheitswertAktenzeichen").verify("9102412345678901233", nullptr),
                 std::invalid_argument);
}

}  // namespace NUBO_TU
