#pragma once

#include "nuboapi/PrintEngine.h"

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace nubo::standin {

// The stand-in print engine: renders a print template of our own (host/README.md describes its elements)
// over one block's print data into an A4 PDF, drawn with cairo in DejaVu Sans.
//
// renderPdf answers 0, or 610501002 (no usable template), 610501009 (the fixation class is not registered or
// no fixation), 610501010 (another name of the template is not registered or of the wrong kind), 610501004
// (the PDF cannot be written), 610501001 (no print data). Exceptions of the print classes and of the print
// data pass out of renderPdf. Without an output buffer the PDF goes to the print data's PDF file name
// (backslashes become slashes), written to a temporary file beside it and renamed when complete. A symbolic
// link at the name is followed (the file it points to is replaced, in its own folder, and the link stays);
// only a regular file is ever replaced, and never one of the kept files.
class NUBOAPI_EXPORT StandInPrintEngine : public nubo::plugin2::iface::PrintEngine {
public:
    // The global variables the host sets in every rendering.
    struct Settings {
        std::string betriebsmodus = "2";  // "nubo.betriebsmodus": "1" server, "2" client; empty: not set
        int druckmodus = 1;               // print mode: 0 unknown, 1 preview, 2 live, 3 debug; -1: not set
        std::string printVersion = "1, 0, 0, 0";
        // Files (device, inode) that are never replaced, as the document being read.
        std::vector<std::pair<dev_t, ino_t>> keptFiles;
    };

    StandInPrintEngine();
    explicit StandInPrintEngine(Settings settings);
    ~StandInPrintEngine() override;

    int renderPdf(nubo::plugin2::iface::HostData* data, nubo::plugin2::iface::IPrintDaten* printDaten,
                  nubo::print2::ObjectFactory* factory,
                  const std::vector<std::pair<std::string, std::string>>& processingInfo,
                  const std::string& pageDescription, bool severalBlocks, std::vector<unsigned char>* output,
                  bool flag) override;

    // Frees the drawing libraries' process-wide caches (fonts, font configuration); call once no engine draws
    // any more, as at the end of the host, so that they do not show up as leaks.
    static void releaseCaches();

    Settings& settings() { return settings_; }
    // What the last call made: the body lines in print order, the number of pages and the reason of a
    // failure.
    const std::vector<std::string>& lastLines() const { return lastLines_; }
    int lastPageCount() const { return lastPageCount_; }
    const std::string& lastFailure() const { return lastFailure_; }
    int calls() const { return calls_; }
    // The PDF files written so far, in order.
    const std::vector<std::string>& writtenFiles() const { return writtenFiles_; }

private:
    int fail(int code, const std::string& reason);

    Settings settings_;
    std::vector<std::string> lastLines_;
    int lastPageCount_ = 0;
    std::string lastFailure_;
    int calls_ = 0;
    std::vector<std::string> writtenFiles_;
};

}  // namespace nubo::standin
