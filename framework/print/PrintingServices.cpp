/*
 * Prints the data blocks of two Grundsteuer services and, for the change notice, also writes XML
 * that contains the PDFs. Both print methods call printWith, which gets the template, has the
 * passed registration fill a new factory, adds the field order and leaves the block loop to
 * PrintUtils::createPdf. The change notice's write has its own loop because it needs each PDF in
 * memory: it renders into a buffer, encodes it as base64 and hands the text to the XML writer.
 * Exceptions become codes through guarded.
 */
#include "print/PrintingServices.h"

#include "nuboapi/FactoryFunctions.h"
#include "nuboapi/HostData.h"
#include "nuboapi/PrintEngine.h"
#include "nuboapi/ProgressReporter.h"
#include "nuboapi/TransferOptions.h"
#include "plugin/datablocks/JUXNutzdatenListe.h"
#include "plugin/shell/HostLoggerAccess.h"
#include "plugin/transfer/TransferWriter.h"
#include "print/PrintClassRegistration.h"
#include "print/PrintDaten.h"
#include "print/PrintUtils.h"
#include "print2/ObjectFactory.h"
#include "rules/formats/IJXValidator.h"
#include "rules/payload/JXMLWriter.h"
#include "util/Base64.h"
#include "util/ErrorCodeNames.h"

#include <exception>
#include <functional>
#include <memory>
#include <sstream>

namespace nubo::grundsteuer {

namespace iface = nubo::plugin2::iface;
using namespace nubo::jux2;

namespace {

constexpr int GLOBAL_UNKNOWN = 610001001;
constexpr int ILLEGAL_STATE = 610001017;
constexpr int INTERNER_FEHLER = 610001032;

std::string numbered(const char* before, std::size_t i, const char* after) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << before << i << after;
    return text.str();
}

const char* const kBeimDruck = "Es wurde eine Ausnahme beim Druck erzeugt und gefangen";
const char* const kBeiDerPdfErstellung =
    "Es wurde eine Ausnahme bei der PDF-Erstellung geworfen und gefangen";
const char* const kBeimSchreiben = "Es wurde eine Ausnahme beim Schreiben des XML geworfen und gefangen";

// Runs a part of a print operation; whatever it throws is logged at level 4 ("<what>: " and the message) and
// answered with 610001001.
template <class Operation>
int guarded(const char* what, Operation operation) {
    // Codes returned by the operation pass through unchanged; only an exception is replaced by
    // 610001001. The second handler has no message to log because the thrown object is not a
    // std::exception.
    try {
        return operation();
    } catch (const std::exception& e) {
        logLine(4, std::string(what) + ": " + e.what());
    } catch (...) {
        logLine(4, std::string(what) + " (keine Standardausnahme)");
    }
    return GLOBAL_UNKNOWN;
}

std::string base64(const std::vector<unsigned char>& bytes) {
    std::string text;
    if (bytes.empty())
        return text;
    // Both calls must get the same last argument, since the first one sizes the buffer that the
    // second one fills.
    text.resize(nubo::util::base64EncodedLength(bytes.size(), 0));
    nubo::util::base64Encode(text.data(), bytes.data(), bytes.size(), 0);
    return text;
}

struct ReporterDeleter {
    void operator()(iface::ProgressReporter* r) const { delete r; }
};

}  // namespace

template <class Service>
std::string PrintOperation<Service>::pageDescription() {
    std::string text;
    // The prefix this-> is required: the members come from the template parameter Service, and an
    // unqualified name is not looked up in a dependent base class.
    PrintUtils::getPageDescription(this->getServiceContext(), this->templateData_,
                                   this->templateCompressedSize_, this->templateSize_, text);
    return text;
}

template <class Service>
int PrintOperation<Service>::printWith(iface::HostData* data, iface::PrintContext* printContext,
                                       iface::PrintEngine* engine,
                                       const std::function<int(nubo::print2::ObjectFactory&)>& registration) {
    return guarded(kBeimDruck, [&] {
        const std::string text = pageDescription();
        // The factory lives on the stack of this call and createPdf only gets its address, so it
        // has to outlive the whole block loop. One factory serves all blocks of the run.
        nubo::print2::ObjectFactory factory;
        const int r = registration(factory);
        if (r != 0)
            return r;
        // The field order comes from the validator's meta data; without a validator the print goes
        // on without that registration.
        if (this->validator_)
            nubo::print2::registerFeldReihenfolge(factory, this->validator_->getMetaDatenartVZApp());
        // The first false is firstBlockOnly, so all blocks are printed; the second is the engine
        // flag.
        return PrintUtils::createPdf(this->getServiceContext(), data, engine, &factory, printContext,
                                     this->getProcessingInfo().getEntries(), text, this->validator_, false,
                                     false);
    });
}

// The member functions of PrintOperation are defined in this source file, so each service it is
// used with needs an explicit instantiation here. Without it, other translation units that use
// these members would not link.
template class PrintOperation<GrundsteuerDataProcessingService>;
template class PrintOperation<GrundsteuerAendAZDataProcessingService>;

int PrintingGrundsteuerDataProcessingService::print(iface::HostData* data, iface::PrintContext* printContext,
                                                    iface::PrintEngine* engine) {
    // Capturing this is sound because printWith runs the registration before it returns. A
    // non-zero code from it ends the print.
    return printWith(data, printContext, engine, [this](nubo::print2::ObjectFactory& factory) {
        return nubo::print2::registerValueFormClasses(factory, datenart());
    });
}

int PrintingGrundsteuerAendAZDataProcessingService::print(iface::HostData* data,
                                                          iface::PrintContext* printContext,
                                                          iface::PrintEngine* engine) {
    return printWith(data, printContext, engine, [](nubo::print2::ObjectFactory& factory) {
        // This registration yields no code to pass on, so the lambda answers 0 and the print goes
        // ahead. The write below registers a different set of classes.
        nubo::print2::registerChangeNoticePrintClasses(factory);
        return 0;
    });
}

int PrintingGrundsteuerAendAZDataProcessingService::write(iface::HostData* data,
                                                          iface::PrintContext* printContext,
                                                          iface::PrintEngine* engine) {
    // Each block's PDF and XML have their own guards; this one takes the rest.
    return guarded(kBeiDerPdfErstellung, [&] {
        const std::string text = pageDescription();
        auto* liste = data ? dynamic_cast<JUXNutzdatenListe*>(data->getNutzdaten()) : nullptr;
        // Unlike createPdf, which answers 0 for an empty list, this method treats one as an error.
        if (!liste || liste->size() == 0) {
            logLine(4, "Inkonsistenter Zustand: Die Nutzdaten liegen nicht im erwarteten Format vor");
            return ILLEGAL_STATE;
        }
        const std::size_t n = liste->size();
        const auto factory =
            iface::getFactoryById<iface::ProgressReporterFactory>(iface::FACTORY_PROGRESS_REPORTER);
        // Progress is optional: without a factory or a reporter the pointer is null and the
        // reports are skipped.
        const std::unique_ptr<iface::ProgressReporter, ReporterDeleter> reporter(
            factory ? factory(getServiceContext()) : nullptr);
        const quarinrules_54_0::IXMLWriter* writer = getXmlWriter(validator_->getMetaDatenartVZApp());
        if (!writer) {
            logLine(4, "XML-Writer konnte nicht gefunden werden");
            return INTERNER_FEHLER;
        }
        if (!engine) {
            logLine(4, "Keine Druckkomponente vorhanden");
            return GLOBAL_UNKNOWN;
        }
        // One string serves the whole run: each block's write receives it, and data gets it after
        // the loop.
        std::string output;
        int code = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // For four blocks the reports run from 0 of 4 to 3 of 4, each before its block; 4 of 4
            // follows after the loop.
            if (reporter)
                reporter->reportProgress(20, static_cast<uint32_t>(i), static_cast<uint32_t>(n));
            // These variables stand outside the guarded lambda because the steps after it still
            // need them: the block and its PDF for the XML, the options and the saved flag for the
            // write-back.
            JUXDaten* block = nullptr;
            iface::TransferOptions* options = nullptr;
            bool vorschau = false;
            std::string pdf;
            code = guarded(kBeiDerPdfErstellung, [&] {
                block = &liste->at(i);
                options = data->getOptions();
                if (options) {
                    // The flag must be read before it is overwritten; in the other order vorschau
                    // would hold false and the write-back below would lose a preview setting.
                    vorschau = options->isVorschau();
                    options->setVorschau(false);
                }
                // The file name stays empty because this PDF goes to the buffer passed to the
                // engine.
                PrintDaten printDaten(block, static_cast<int>(i), static_cast<int>(n), validator_, options,
                                      std::string(), printContext);
                logLine(1, numbered("Beginn PDF-Erstellung des ", i, "-ten Nutzdatenblocks"));
                nubo::print2::ObjectFactory printClasses;
                nubo::print2::registerChangeNoticeWriteClasses(printClasses);
                nubo::print2::registerFeldReihenfolge(printClasses, validator_->getMetaDatenartVZApp());
                std::vector<unsigned char> buffer;
                const int r =
                    engine->renderPdf(data, &printDaten, &printClasses, getProcessingInfo().getEntries(),
                                      text, n > 1, &buffer, false);
                // Only a rendering that answered 0 is encoded; otherwise pdf stays empty and the
                // code leads to the exit below.
                if (r == 0)
                    pdf = base64(buffer);
                return r;
            });
            if (code != 0) {
                // Within this branch the stream hides the outer text, which holds the template.
                std::ostringstream text;
                text << numbered("Die PDF-Erstellung ist beim ", i,
                                 "-ten Nutzdatenblock gescheitert, Fehlercode = ")
                     << nubo::util::getErrorCodeName(code);
                logLine(4, text.str());
                break;
            }
            logLine(1, numbered("Beende PDF-Erstellung des ", i, "-ten Nutzdatenblocks: Keine Fehler"));
            if (options)
                options->setVorschau(vorschau);
            // The write has its own guard so that its exceptions are logged with their own
            // message. The block pointer is set by now, since the guarded step above ended with 0.
            const int r = guarded(kBeimSchreiben, [&] {
                const quarinrules_54_0::XMLWriterModus modus("", true);
                return static_cast<int>(
                    writeNutzdatenblock(getServiceContext(), writer, *block, output, false, pdf, modus));
            });
            if (r != 0) {
                logLine(4, numbered("Das PDF des ", i,
                                    "-ten Nutzdatenblocks konnte nicht in das XML uebernommen werden"));
                return r;
            }
        }
        if (reporter)
            reporter->reportProgress(20, static_cast<uint32_t>(n), static_cast<uint32_t>(n));
        data->setOutputXml(output);
        return code;
    });
}

}  // namespace nubo::grundsteuer
