/*
 * Reads, writes and processes the payload of two forms for the host. The validator's metadata
 * drives the work: it supplies the XML reader, the form's data type name and the description used
 * for writing. Reading fills the payload list inside the host data, and writing and processing
 * later start from that same host data. Each process call builds its own pipeline and context,
 * while the processing information belongs to the service and is shared between calls.
 */
#include "plugin/services/DataProcessingServices.h"

#include "nuboapi/HostData.h"
#include "plugin/datablocks/JUXErklDaten.h"
#include "plugin/datablocks/JUXNutzdatenListe.h"
#include "plugin/pipeline/GrundsteuerProcessingSteps.h"
#include "plugin/shell/HostLoggerAccess.h"
#include "plugin/transfer/TransferReader.h"
#include "plugin/transfer/TransferWriter.h"
#include "rules/formats/IJXValidator.h"
#include "rules/payload/JXMLReader.h"
#include "rules/runtime/IMetaEntity.h"

#include <boost/any.hpp>

namespace nubo::jux2 {

QuarinDataProcessingService::QuarinDataProcessingService(const ProcessingInfoList& list,
                                                         nubo::plugin2::iface::HostContext* hostContext)
    : BasePluginService(hostContext), processingInfo_(list) {
    logLine(1, "QuarinDataProcessingService instanziiert");
}

}  // namespace nubo::jux2

namespace nubo::grundsteuer {

namespace iface = nubo::plugin2::iface;
namespace qr = quarinrules_54_0;
using namespace nubo::jux2;

namespace {

// Result code with which the change notice rejects readVariant.
constexpr int NICHT_UNTERSTUETZT = 610001863;

// any_cast needs the exact stored type, a pointer to const IXMLReader. Any other content, even a
// pointer to a non-const reader, raises bad_any_cast.
const qr::IXMLReader* readerOf(const qr::IJXValidator* validator) {
    return boost::any_cast<const qr::IXMLReader*>(validator->getMetaDatenartVZApp()->getWert("XMLReader"));
}

}  // namespace

std::string GrundsteuerServiceBase::datenart() const {
    return boost::any_cast<std::string>(validator_->getMetaDatenartVZApp()->getWert("Datenart"));
}

// Lets readNutzdaten parse first, and only after its result 0 copies header values from each
// declaration block into that block's own fields. Any other code is returned at once, without
// touching the blocks.
int GrundsteuerDataProcessingService::read(iface::HostData* data) {
    const uint32_t r = readNutzdaten(getServiceContext(), data, readerOf(validator_));
    if (r != 0)
        return static_cast<int>(r);
    // A payload that is absent or of another list type leaves nothing to copy and still counts as
    // a successful read.
    auto* liste = dynamic_cast<JUXNutzdatenListe*>(data->getNutzdaten());
    if (!liste)
        return 0;
    auto wert = [](const JUXDaten& block, const char* path, std::vector<int> indices) {
        return block.getWert(JUXIdentifier(path, std::move(indices)));
    };
    for (std::size_t i = 0; i < liste->size(); ++i) {
        // The list may hold other kinds of blocks; these are passed over, and the loop goes on
        // with the next one.
        auto* block = dynamic_cast<JUXErklDaten*>(&liste->at(i));
        if (!block)
            continue;
        block->setCopyright(wert(*block, "/Vorsatz/Copyright", {1, 1}));
        block->setBescheid(wert(*block, "/Vorsatz/Rueckuebermittlung/Bescheid", {1, 1, 1}));
        block->setArtRueckuebermittlung(
            wert(*block, "/Vorsatz/Rueckuebermittlung/ArtRueckuebermittlung", {1, 1, 1}));
        block->setAdresseRueckuebermittlung(
            wert(*block, "/Vorsatz/Rueckuebermittlung/AdresseRueckuebermittlung", {1, 1, 1}));
        block->setSchluesselRueckuebermittlung(
            wert(*block, "/Vorsatz/Rueckuebermittlung/SchluesselRueckuebermittlung", {1, 1, 1}));
    }
    return 0;
}

int GrundsteuerDataProcessingService::readVariant(iface::HostData* data) { return read(data); }

int GrundsteuerDataProcessingService::write(iface::HostData* data, iface::PrintContext*,
                                            iface::PrintEngine*) {
    std::string output;
    const auto* liste = data ? dynamic_cast<const JUXNutzdatenListe*>(data->getNutzdaten()) : nullptr;
    const int32_t r =
        writeNutzdaten(getServiceContext(), validator_->getMetaDatenartVZApp(), liste, output, true);
    // The host data gets the XML only on success. After any other code this method leaves its
    // earlier output as it was.
    if (r == 0)
        data->setOutputXml(output);
    return r;
}

int GrundsteuerDataProcessingService::process(iface::HostData* data, iface::HostDefdaten* defdaten,
                                              iface::ResultList* results) {
    // Declared before the pipeline, so the text is destroyed after it and stays valid for the
    // pipeline's whole life.
    const std::string d = datenart();
    GrundsteuerProcessingSteps pipeline(validator_, d, getProcessingInfo());
    ProcessingContext context(getServiceContext(), defdaten);
    return pipeline.process(data, context, results);
}

// Stops after parsing, unlike the declaration's read: no header values are copied into the blocks.
int GrundsteuerAendAZDataProcessingService::read(iface::HostData* data) {
    return static_cast<int>(readNutzdaten(getServiceContext(), data, readerOf(validator_)));
}

int GrundsteuerAendAZDataProcessingService::readVariant(iface::HostData*) { return NICHT_UNTERSTUETZT; }

int GrundsteuerAendAZDataProcessingService::process(iface::HostData* data, iface::HostDefdaten* defdaten,
                                                    iface::ResultList* results) {
    const std::string d = datenart();
    // Same flow as for the declaration, but with the change notice's own steps.
    GrundsteuerAendAZProcessingSteps pipeline(validator_, d, getProcessingInfo());
    ProcessingContext context(getServiceContext(), defdaten);
    return pipeline.process(data, context, results);
}

}  // namespace nubo::grundsteuer
