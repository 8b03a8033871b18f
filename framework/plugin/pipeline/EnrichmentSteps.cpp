/*
 * Adds values to a transfer that the sender did not supply: payload fields taken from the header,
 * the mapping information, a generated TeleNummer and the transfer header's recipient. The first
 * three steps work on one block at a time, the last on the whole transfer. Each returns 0 to
 * signal success and a numeric code for an error.
 */
#include "plugin/pipeline/EnrichmentSteps.h"

#include "nuboapi/HostData.h"
#include "nuboapi/HostDefdaten.h"
#include "nuboapi/ResultList.h"
#include "nuboapi/TransferHeader.h"
#include "nuboapi/TransferOptions.h"
#include "plugin/datablocks/JUXErklDaten.h"
#include "plugin/datablocks/JUXNutzdatenListe.h"
#include "plugin/shell/HostLoggerAccess.h"
#include "rules/runtime/IMetaEntity.h"
#include "util/StringUtils.h"
#include "util/ValueConversion.h"

#include <boost/any.hpp>

#include <stdexcept>

namespace nubo::jux2 {

namespace iface = nubo::plugin2::iface;
namespace qr = quarinrules_54_0;

namespace {

// The pointer form of any_cast yields null on a type mismatch and does not throw, so a missing or
// non-text entry comes back as an empty string.
std::string textOf(const qr::IMetaDatenartVZApp& meta, const std::string& key) {
    const boost::any& value = meta.getWert(key);
    if (const auto* text = boost::any_cast<std::string>(&value))
        return *text;
    return {};
}

}  // namespace

int32_t AnreichernContent::process(iface::TransferOptions*, JUXDaten& block, ProcessingContext&,
                                   iface::ResultList*) {
    // The getter is a pointer to a JUXDaten member function, which lets one class serve any header
    // text of that shape.
    const std::string value = nubo::util::trim((block.*getter_)(), " \t\r\n");
    if (!value.empty())
        block.addWert(ziel_, value);
    return 0;
}

AnreichernMappingInfos::AnreichernMappingInfos(const qr::IMetaDatenartVZApp* meta) {
    const boost::any& vzBasiert = meta->getWert("VZbasiert");
    const auto* basiert = boost::any_cast<bool>(&vzBasiert);
    // Built once, as it depends on the form alone. Datenart "X", VZ "2022" and Version "1" give
    // "#!X_2022_1" when VZbasiert is true; otherwise AppVersion takes the middle place.
    mappingInfo_ = "#!" + textOf(*meta, "Datenart") + "_" +
                   ((basiert && *basiert) ? textOf(*meta, "VZ") : textOf(*meta, "AppVersion")) + "_" +
                   textOf(*meta, "Version");
    if (!textOf(*meta, "BranchUrsprung").empty())
        mappingInfo_ += "_branch";
    // Throwing in the constructor means that no step can exist for a form without this entry.
    if (textOf(*meta, "jXMLSchemaSpecificationVersion").empty())
        throw std::runtime_error(
            "Interner Fehler: Mapping-Infos sollen nur fuer jXML-Datenarten angereichert werden");
}

int32_t AnreichernMappingInfos::process(iface::TransferOptions*, JUXDaten& block, ProcessingContext&,
                                        iface::ResultList*) {
    // Up to 9 texts are accepted, since the mapping information then becomes the tenth; a block
    // that already has 10 is refused.
    if (block.getZusatzInfos().size() < 10) {
        block.addZusatzInfo(mappingInfo_);
        return 0;
    }
    logLine(4, "Fuer diese Datenartversion sind hoechstens 9 Elemente im Zusatz-Info-Element erlaubt");
    return 610301200;
}

int32_t AnreichernTeleNummer::process(iface::TransferOptions*, JUXErklDaten& block,
                                      ProcessingContext& context, iface::ResultList* results) {
    logLine(1, "Telenummer wird generiert");
    const iface::HostDefdaten* defdaten = context.getDefdaten();
    std::string teleNummer;
    // A failed generation becomes a return code before the block, the results or the payload have
    // been touched. Without reference data the set of numbers already assigned is empty.
    try {
        teleNummer =
            generateTeleNummer(defdaten ? defdaten->getVergebeneTeleNummern() : std::set<std::string>());
    } catch (const std::runtime_error& e) {
        logLine(4, std::string("Telenummer kann nicht generiert werden: ") + e.what());
        return 610001032;
    }
    block.setTeleNummer(teleNummer);
    if (results)
        results->addTeleNummer(teleNummer, block.getNutzdatenTicket());
    // The number goes to three places: the block, the host's result list and the payload.
    block.addWert(JUXIdentifier("/Vorsatz/TeleNummer", std::vector<int>{1, 1}), teleNummer);
    return 0;
}

int32_t AnreichernEmpfaenger::process(iface::HostData* data, ProcessingContext& context, iface::ResultList*) {
    auto* liste = data ? dynamic_cast<JUXNutzdatenListe*>(data->getNutzdaten()) : nullptr;
    // Covers missing data, a payload of another type and an empty list, which also protects at(0)
    // below. The case is logged, but the step still returns 0.
    if (!liste || liste->size() == 0) {
        logLine(4, "Es liegen keine Nutzdaten vor");
        return 0;
    }
    iface::TransferOptions* options = data->getOptions();
    iface::TransferHeader* header = options ? options->getTransferHeader() : nullptr;
    if (!header)
        return 0;
    // The first block alone decides the recipient of the whole transfer.
    const JUXDaten& first = liste->at(0);
    if (first.getEmpfaengerId() != "F") {
        header->setEmpfaenger(first.getEmpfaenger());
    } else {
        // For kind "F" the first two characters are the state prefix, so "2801" gives 28. The call
        // to substr also copes with shorter texts.
        const int32_t prefix = nubo::util::fromStringOrDefault<int>(first.getEmpfaenger().substr(0, 2), 0);
        std::string kuerzel;
        if (const iface::HostDefdaten* defdaten = context.getDefdaten())
            defdaten->getLaenderkuerzelFuerPraefix(kuerzel, prefix);
        header->setEmpfaenger(kuerzel);
    }
    // Set in both cases, because by now the recipient is a state even if the block named a tax
    // office.
    header->setEmpfaengerId("L");
    return 0;
}

}  // namespace nubo::jux2
