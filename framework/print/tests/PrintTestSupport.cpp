/*
 * Builds test data for the print tests and plays the print engine. The engine double notes what it
 * was asked to print and then returns, throws or fills the buffer as its script says.
 */
#include "PrintTestSupport.h"

#include "nuboapi/INutzdaten.h"
#include "plugin/datablocks/JUXIdentifier.h"
#include "print2/ObjectFactory.h"

#include <zlib.h>

namespace nubo::print_test {

std::vector<unsigned char> deflated(const std::string& text) {
    // compressBound gives the largest size the result can have. compress then overwrites size with
    // the real length, to which the buffer is cut.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::vector<unsigned char> out(size);
    compress(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()));
    out.resize(size);
    return out;
}

// The list comes back as a raw pointer that nothing here deletes, so the caller must pass it on.
nubo::jux2::JUXNutzdatenListe* listOfBlocks(const std::vector<std::string>& tickets) {
    auto* liste = new nubo::jux2::JUXNutzdatenListe();
    for (const std::string& ticket : tickets) {
        auto* block = new nubo::jux2::JUXDaten("");
        block->setNutzdatenTicket(ticket);
        block->addWert(nubo::jux2::JUXIdentifier("/A/B", {1, 1}), ticket);
        liste->add(block);
    }
    return liste;
}

int EngineDouble::renderPdf(iface::HostData*, iface::IPrintDaten* printDaten,
                            nubo::print2::ObjectFactory* factory,
                            const std::vector<std::pair<std::string, std::string>>&,
                            const std::string& pageDescription, bool severalBlocks,
                            std::vector<unsigned char>* output, bool) {
    EngineCall call;
    call.blockIndex = printDaten->getBlockIndex();
    call.blockCount = printDaten->getBlockCount();
    call.pdfFileName = printDaten->getPdfFileName();
    call.severalBlocks = severalBlocks;
    call.withBuffer = output != nullptr;
    call.pageDescription = pageDescription;
    call.ticket = printDaten->getNutzdatenblock()->getNutzdatenTicket();
    call.factoryRegistered = factory && factory->isRegistered("Bedingung_nichtFuerFABestimmt");
    // Recorded before the answer is chosen, so that calls that throw count too. The first call
    // therefore finds size 1 and reads script[0].
    calls.push_back(call);
    const int code = calls.size() <= script.size() ? script[calls.size() - 1] : 0;
    if (code == -1)
        throw std::runtime_error("kaputt");
    if (code == -2)
        throw 42;
    // A failing call leaves the buffer untouched. For ticket T1 a successful one writes "%PDF-T1".
    if (code == 0 && output) {
        const std::string bytes = "%PDF-" + call.ticket;
        output->assign(bytes.begin(), bytes.end());
    }
    return code;
}

}  // namespace nubo::print_test
