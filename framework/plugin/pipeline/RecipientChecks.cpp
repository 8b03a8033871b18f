/*
 * Decides whether the recipient that a data block names is acceptable: its id, its tax office
 * number and, for the Grundsteuer, the state that number belongs to. The general check looks the
 * number up in the host's Defdaten. The declaration check has two rules of its own and hands over
 * to the general check only when neither is broken. The Grundsteuer check compares the state with
 * the Datenart it was given at construction. A result of 0 accepts the recipient.
 */
#include "plugin/pipeline/RecipientChecks.h"

#include "nuboapi/HostDefdaten.h"
#include "nuboapi/ResultList.h"
#include "plugin/datablocks/JUXErklDaten.h"
#include "plugin/shell/HostLoggerAccess.h"
#include "rules/runtime/IMetaEntity.h"
#include "util/StringUtils.h"
#include "util/ValueConversion.h"

#include <boost/any.hpp>
#include <typeinfo>

namespace nubo::jux2 {

namespace iface = nubo::plugin2::iface;

namespace {
const std::string kTrim = " \t\r\n";
}

int32_t CheckEmpfaenger::process(iface::TransferOptions*, JUXDaten& block, ProcessingContext& context,
                                 iface::ResultList*) {
    return checkEmpfaenger(nubo::util::trim(block.getEmpfaenger(), kTrim),
                           nubo::util::trim(block.getEmpfaengerId(), kTrim), context.getDefdaten());
}

int32_t CheckEmpfaenger::checkEmpfaenger(const std::string& value, const std::string& id,
                                         const iface::HostDefdaten* defdaten) const {
    if (id != "F") {
        logLine(4, "Als Empfaenger id im NutzdatenHeader ist der Wert 'F' (fuer Finanzamtsnummer) anzugeben");
        return 610001869;
    }
    bool known = false;
    try {
        // Without Defdaten no number counts as known, so the recipient is refused; text that makes
        // the conversion throw std::bad_cast ends the same way.
        known = defdaten && defdaten->isFinanzamt(nubo::util::fromString<int>(value));
    } catch (const std::bad_cast&) {
        known = false;
    }
    if (known)
        return 0;
    logLine(4, "Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer");
    return 610001038;
}

int32_t CheckErklEmpfaenger::process(iface::TransferOptions* options, JUXErklDaten& block,
                                     ProcessingContext& context, iface::ResultList* results) {
    int32_t r = 0;
    const std::string value = nubo::util::trim(block.getEmpfaenger(), kTrim);
    const std::string id = nubo::util::trim(block.getEmpfaengerId(), kTrim);
    // This rule does not return at once: the tax number rule below still runs, so one block can
    // get both messages.
    if (value.empty() || id == "L") {
        if (results)
            results->addMeldung(block.getNutzdatenTicket(), 10422);
        r = 610001002;
    }
    const std::string ordNrArt = block.getOrdNrArt();
    const std::string stNr = nubo::util::trim(block.getStNr(), kTrim);
    // The first four characters of the tax number must equal the whole recipient: "9203" fits
    // "9203012345678". A recipient of any other length never matches.
    if (ordNrArt == "S" && id == "F" && (stNr.size() < 4 || stNr.compare(0, 4, value) != 0)) {
        if (results)
            results->addMeldung(block.getNutzdatenTicket(), 10010);
        r = 610001002;
    } else if (r == 0) {
        // Runs only while r is 0, so the code of a broken rule above is never overwritten.
        r = empfaengerCheck_.process(options, block, context, results);
    }
    return r;
}

}  // namespace nubo::jux2

namespace nubo::grundsteuer {

namespace iface = nubo::plugin2::iface;
using nubo::jux2::logLine;

// meta is dereferenced and must not be null; boost::any_cast throws if "Datenart" does not hold a
// std::string.
CheckGrundsteuerEmpfaenger::CheckGrundsteuerEmpfaenger(const quarinrules_54_0::IMetaDatenartVZApp* meta)
    : datenart_(boost::any_cast<std::string>(meta->getWert("Datenart"))) {}

int32_t CheckGrundsteuerEmpfaenger::process(iface::TransferOptions*, nubo::jux2::JUXDaten& block,
                                            nubo::jux2::ProcessingContext& context, iface::ResultList*) {
    static const std::string trimSet = " \t\r\n";
    const std::string value = nubo::util::trim(block.getEmpfaenger(), trimSet);
    const std::string id = nubo::util::trim(block.getEmpfaengerId(), trimSet);
    if (id != "F") {
        // Only "L" is refused here. Other ids except "F" pass, since no state is looked up for
        // them.
        if (id == "L") {
            logLine(4, "Im Empfaenger-Element " + value +
                           " im NutzdatenHeader muss eine Finanzamtsnummer angegeben werden");
            return 610001869;
        }
        return 0;
    }
    if (value.size() < 2)
        return 0;
    std::string kuerzel;
    bool numeric = true;
    try {
        const int32_t prefix = nubo::util::fromString<int>(value.substr(0, 2));
        // Without Defdaten kuerzel stays empty, and the last branch below then judges the
        // recipient by the federal names.
        if (const iface::HostDefdaten* defdaten = context.getDefdaten())
            defdaten->getLaenderkuerzel(kuerzel, defdaten->getBundeslandnummer(prefix));
    } catch (const std::bad_cast&) {
        numeric = false;  // no state can be told: the recipient fits no form
    }
    // The five states are matched by the end of the Datenart: "BY" needs a name ending in "BY".
    // The size test keeps size() - 2 from wrapping around on short names.
    bool fits;
    if (!numeric)
        fits = false;
    else if (kuerzel == "BW" || kuerzel == "BY" || kuerzel == "HH" || kuerzel == "HE" || kuerzel == "NI")
        fits = datenart_.size() >= 2 && datenart_.compare(datenart_.size() - 2, 2, kuerzel) == 0;
    else
        fits = datenart_ == "Grundsteuerwert" || datenart_ == "GrundsteuerAendAZ";
    if (fits)
        return 0;
    logLine(4,
            "Das Empfaenger-Element " + value + " im NutzdatenHeader passt nicht zur Datenart " + datenart_);
    return 610001869;
}

}  // namespace nubo::grundsteuer
