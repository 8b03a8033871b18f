#pragma once

// The shared toolbox of the preparation classes: the standard exports of every printout's frame (signed and
// test flags, operating mode, version line, hash code, transmission time, field and debug variables, print
// mode) and the exports that only some forms need (tax-office name, taxpayer names, signature block, file
// name, and the sender and period exports that no form of these plug-ins calls). Never registered; the
// preparation classes create it for one call.

#include "print2/DataSetServiceNuboDataImpl.h"
#include "print2/EntryMap.h"
#include "print2/FormatFixationExternalClass.h"
#include "print2/FormatState.h"

#include <array>
#include <string>
#include <vector>

namespace nubo::plugin2::iface {
class IPrintDaten;
class PrintContext;
class TransferOptions;
}  // namespace nubo::plugin2::iface

namespace nubo::print2::businesslogic {

// Field names of a sender's name: entries 1, 2, 4 and 5 name parts, 8 the telephone, 9 the e-mail field.
using AbsenderNamensfelder = std::array<std::string, 9>;
// Field names of a sender's address: 1 street, 2 house number, 3 addition, 5 postcode, 6 city, 7 a text
// before the postcode (second address only), 8 post-office box.
using AbsenderAdressfelder = std::array<std::string, 8>;

class BaseFixation2 : public FormatFixationExternalClass {
public:
    using Daten = nubo::plugin2::iface::IPrintDaten;
    using Service = BaseIntrusivePtr<DataSetServiceNuboDataImpl>;
    using Globals = BaseIntrusivePtr<FormatStateVariables>;

    // The standard exports in their order; throws PrintException without data-set service, print data or
    // global variables.
    void fixate(FormatState* state, std::vector<std::string> exportVariablen, SimplyTypedMap* parameter,
                SimplyTypedMap* exports) override;
    void complete() override;

    virtual bool exportSteuernummer(nubo::plugin2::iface::PrintContext* context,
                                    const std::string& steuernummer, SimplyTypedMap* parameter,
                                    SimplyTypedMap* exports, const std::string& name);
    virtual bool exportAbsender(FormatState* state, SimplyTypedMap* parameter, SimplyTypedMap* exports, int n,
                                const std::string& ueberschrift, int art, const std::string& prefix,
                                AbsenderNamensfelder namen, AbsenderAdressfelder adresse1,
                                AbsenderAdressfelder adresse2, AbsenderAdressfelder postfach);
    virtual bool exportAbsenderFelder(FormatState* state, SimplyTypedMap* parameter, SimplyTypedMap* exports,
                                      int n, const std::string& ueberschrift,
                                      const std::vector<std::string>& f);
    virtual bool exportVeranlagungszeitraum(SimplyTypedMap* exports, const std::string& name,
                                            const std::string& jahr, const std::string& code);
    // Whether the case counts as signed; throws PrintException without print data or tax case.
    virtual bool isSigniert(const Daten* daten);
    virtual void exportUnterschriftsblock(bool signiert, bool lang, const std::string& signiertLang,
                                          const std::string& signiertKurz, const std::string& unsigniertLang,
                                          const std::string& unsigniertKurz, const std::string& linie,
                                          SimplyTypedMap* parameter, SimplyTypedMap* exports);
    virtual void exportSteuernamen(Service service, SimplyTypedMap* parameter, SimplyTypedMap* exports);
    virtual void exportOperatingMode(FormatState* state, Globals& global);
    virtual void exportProgrammversion(const Daten* daten, Globals& global, SimplyTypedMap* parameter,
                                       SimplyTypedMap* exports);
    virtual void onClientMode(Globals& global);
    virtual void onServerMode(Globals& global);
    virtual std::string formatVersion(const std::string& version);
    virtual std::string stripCheckPrefix(const std::string& name);
    virtual void exportHashcode(const std::string& hashcode, SimplyTypedMap* exports);
    virtual void exportUebermittlungszeitpunkt(const Daten* daten, SimplyTypedMap* exports);
    virtual void exportDebugVariablen(FormatState* state, SimplyTypedMap* exports, const std::string& name);
    virtual void exportSigniert(Globals& global, const Daten* daten);
    virtual void exportTestfall(Service service, SimplyTypedMap* exports);
    virtual void exportDruckmodus(int druckmodus, SimplyTypedMap* exports);
    virtual void exportFeldvariablen(FormatState* state, SimplyTypedMap* parameter, SimplyTypedMap* exports,
                                     const std::string& listName, bool optional);

    void exportFinanzamtname(const Daten* daten, SimplyTypedMap* exports);
    void exportUnterfallart(const std::string& unterfallart, SimplyTypedMap* exports);
    void exportAusgabedateiname(const nubo::plugin2::iface::TransferOptions* options,
                                const std::string& vorne, const std::string& hinten, SimplyTypedMap* exports);
    bool exportAbsenderKurz(FormatState* state, SimplyTypedMap* parameter, SimplyTypedMap* exports, int n,
                            const std::string& ueberschrift, const std::string& vorname,
                            const std::string& nachname, const std::string& strasse, const std::string& ort,
                            const std::string& telefon, const std::string& email);
};

// A text parameter or export; empty when absent.
std::string textOf(const SimplyTypedMap* map, const std::string& name);

}  // namespace nubo::print2::businesslogic
