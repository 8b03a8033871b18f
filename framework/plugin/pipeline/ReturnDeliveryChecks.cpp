/*
 * Checks a block's MIVO data, its way of return delivery and the key for it. Each step returns 0
 * to accept or a result code, and logs the reason for a refusal. The key step tells a public key
 * from a manufacturer number by length and asks the host for the object that can judge it. If the
 * host offers no such object, a public key passes unjudged but a manufacturer number is refused.
 */
#include "plugin/pipeline/ReturnDeliveryChecks.h"

#include "nuboapi/FactoryFunctions.h"
#include "nuboapi/IHersteller.h"
#include "nuboapi/PublicKeyChecker.h"
#include "nuboapi/ResultList.h"
#include "nuboapi/TransferHeader.h"
#include "nuboapi/TransferOptions.h"
#include "plugin/datablocks/JUXErklDaten.h"
#include "plugin/shell/HostLoggerAccess.h"
#include "util/Base64.h"
#include "util/StringUtils.h"
#include "util/ValueConversion.h"

#include <exception>
#include <memory>

namespace nubo::jux2 {

namespace iface = nubo::plugin2::iface;

namespace {

const std::string kTrim = " \t\r\n";
const std::string kKeinGueltigerSchluessel =
    "Das Element <SchluesselRueckuebermittlung> enthaelt keinen gueltigen oeffentlichen Schluessel";

// Missing options or a missing header give an empty id, so the callers need no null tests of their
// own.
std::string herstellerIdOf(const iface::TransferOptions* options) {
    const iface::TransferHeader* header = options ? options->getTransferHeaderDaten() : nullptr;
    return header ? header->getHerstellerId() : std::string();
}

}  // namespace

iface::IHersteller* createHersteller(iface::HostContext* hostContext) {
    const auto factory = iface::getFactoryById<iface::HerstellerFactory>(iface::FACTORY_HERSTELLER);
    return factory ? factory(hostContext) : nullptr;
}

int32_t CheckMivoDaten::process(iface::TransferOptions*, JUXDaten& block, ProcessingContext&,
                                iface::ResultList*) {
    if (block.getMivoDaten().isEmpty())
        return 0;
    logLine(4,
            "Fuer diese Kombination von Datenart und Testmerker duerfen keine MIVO-bezogenen Angaben gemacht "
            "werden");
    return 610301170;
}

int32_t CheckRueckuebermittlungE::process(iface::TransferOptions* options, JUXErklDaten& block,
                                          ProcessingContext&, iface::ResultList* results) {
    const std::string& bescheid = block.getBescheid();
    const std::string& art = block.getArtRueckuebermittlung();
    // The default -1 can never equal 200, so an id that does not convert gets no exception from
    // the rule.
    const int32_t hersteller = nubo::util::fromStringOrDefault<int>(herstellerIdOf(options), -1);
    // Bescheid "1" requires exactly "INTERNET"; with any other Bescheid, an empty one included,
    // the element must be empty. Manufacturer 200 may also send "PK" in both cases.
    const bool inOrder = bescheid == "1" ? art == "INTERNET" : art.empty();
    if (inOrder || (hersteller == 200 && art == "PK"))
        return 0;
    logLine(
        4,
        "Falls eine Bescheidabholung gewünscht ist, darf das Element <ArtRueckuebermittlung> nur den Wert "
        "\"INTERNET\" enthalten, andernfalls darf es nicht angegeben werden");
    if (results)
        results->addMeldung(block.getNutzdatenTicket(), 10150);
    return 610001002;
}

int32_t CheckSchluesselRueckuebermittlungE::process(iface::TransferOptions* options, JUXErklDaten& block,
                                                    ProcessingContext& context, iface::ResultList*) {
    if (block.getBescheid() == "2")
        return 0;
    const std::string key = nubo::util::trim(block.getSchluesselRueckuebermittlung(), kTrim);
    if (key.empty())
        return 0;
    // The length is taken after trimming: " 12345 " has five characters left and is treated as a
    // manufacturer number below.
    if (key.size() >= 6) {
        std::unique_ptr<iface::PublicKeyChecker> checker(createPublicKeyChecker(context.getHostContext()));
        if (!checker) {
            logLine(
                3,
                "Das Element <SchluesselRueckuebermittlung> kann mit der vorliegenden Version des Nubo-Kerns "
                "nicht geprueft werden");
            return 0;
        }
        std::string bytes;
        try {
            // The decoder reports bad input by throwing; the exception ends here as a log line and
            // a result code.
            bytes = nubo::util::base64Decode(key);
        } catch (const std::exception& e) {
            logLine(4,
                    std::string("Die Daten im Element <SchluesselRueckuebermittlung> liegen nicht in einer "
                                "gueltigen Base64-Kodierung vor: ") +
                        e.what());
            return 610001048;
        }
        // The checker's own code is passed on, whereas a decoding failure has the fixed code
        // 610001048.
        const int r = checker->checkPublicKey(bytes);
        if (r != 0) {
            logLine(4, kKeinGueltigerSchluessel);
            return r;
        }
        return 0;
    }
    std::unique_ptr<iface::IHersteller> hersteller(createHersteller(context.getHostContext()));
    if (!hersteller) {
        logLine(2, "Das Interface 'IHersteller' wird vom vorliegenden Nubo-Kern nicht angeboten");
    } else {
        // One object serves two lookups in turn: first the manufacturer named by the key, then the
        // one that sends the transfer. Both need Merkmal 4.
        hersteller->setHerstellerId(key);
        if (hersteller->hasMerkmal(4)) {
            hersteller->setHerstellerId(herstellerIdOf(options));
            if (hersteller->hasMerkmal(4))
                return 0;
        }
    }
    // Reached when there is no IHersteller object or when either manufacturer lacks Merkmal 4.
    logLine(4, kKeinGueltigerSchluessel);
    return 610001048;
}

}  // namespace nubo::jux2
