#include "standin/StandInPrintEngine.h"

#include "PdfPages.h"
#include "PrintTemplate.h"
#include "TemplateRenderer.h"
#include "nuboapi/IPrintDaten.h"
#include "standin/Factories.h"

#include "nuboapi/HostLogger.h"

#include <cairo.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace nubo::standin {
namespace {

constexpr int CODE_INTERN = 610501001;
constexpr int CODE_TEMPLATE = 610501002;
constexpr int CODE_OUTPUT = 610501004;

// The native form of a path text: a long-path prefix dropped, backslashes as slashes.
std::string nativePath(std::string path) {
    if (path.rfind("\\\\?\\UNC\\", 0) == 0)
        path = "\\\\" + path.substr(8);
    else if (path.rfind("\\\\?\\", 0) == 0)
        path = path.substr(4);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}

bool writeAll(int fd, const std::vector<unsigned char>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes the file under a temporary name beside it and renames it when complete; false on any failure (the
// temporary file is removed).
bool writeFileAtomically(const std::string& path, const std::vector<unsigned char>& bytes,
                         std::string& reason) {
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        reason = "PDF-Datei " + path + " kann nicht angelegt werden: " + std::strerror(errno);
        return false;
    }
    const bool written = writeAll(fd, bytes) && ::fchmod(fd, 0644) == 0;
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        reason = "PDF-Datei " + path +
                 " kann nicht geschrieben werden: " + std::strerror(written && closed ? errno : savedErrno);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace

StandInPrintEngine::StandInPrintEngine() = default;

StandInPrintEngine::StandInPrintEngine(Settings settings) : settings_(std::move(settings)) {}

StandInPrintEngine::~StandInPrintEngine() = default;

void StandInPrintEngine::releaseCaches() {
    cairo_debug_reset_static_data();
    FcFini();
}

int StandInPrintEngine::fail(int code, const std::string& reason) {
    lastFailure_ = reason;
    if (nubo::plugin2::iface::HostLogger* logger = hostLogger())
        logger->log(4, "Druckkomponente: " + reason);
    return code;
}

int StandInPrintEngine::renderPdf(nubo::plugin2::iface::HostData*,
                                  nubo::plugin2::iface::IPrintDaten* printDaten,
                                  nubo::print2::ObjectFactory* factory,
                                  const std::vector<std::pair<std::string, std::string>>&,
                                  const std::string& pageDescription, bool,
                                  std::vector<unsigned char>* output, bool) {
    ++calls_;
    lastLines_.clear();
    lastPageCount_ = 0;
    lastFailure_.clear();
    if (!printDaten)
        return fail(CODE_INTERN, "keine Druckdaten");
    engine::RenderedDocument document;
    try {
        const engine::TemplateNode root = engine::parsePrintTemplate(pageDescription);
        engine::HostVariables host{settings_.betriebsmodus, settings_.druckmodus, settings_.printVersion};
        document = engine::renderTemplate(root, *printDaten, factory, host);
    } catch (const engine::TemplateError& e) {
        return fail(CODE_TEMPLATE, e.what());
    } catch (const engine::RenderFailure& e) {
        return fail(e.code(), e.what());
    }
    for (const engine::PrintLine& line : document.lines)
        lastLines_.push_back(line.text);

    std::vector<unsigned char> pdf;
    try {
        pdf = engine::drawPdf(document, lastPageCount_);
    } catch (const engine::PdfError& e) {
        return fail(CODE_INTERN, e.what());
    }
    if (output) {
        output->swap(pdf);
        return 0;
    }
    const std::string path = nativePath(printDaten->getPdfFileName());
    if (path.empty())
        return fail(CODE_OUTPUT, "kein PDF-Dateiname");
    std::string reason;
    if (!writeFileAtomically(path, pdf, reason))
        return fail(CODE_OUTPUT, reason);
    writtenFiles_.push_back(path);
    return 0;
}

}  // namespace nubo::standin
