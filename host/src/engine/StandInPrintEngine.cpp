/*
 * Produces a PDF from print data and a template. renderPdf parses the template, renders it, draws
 * the pages and then hands the bytes to the caller or writes them to the file named by the print
 * data. Its refusals go through fail, which stores and logs the reason and gives back the code.
 * The last* members describe the latest call and are reset at its start, while calls_ and
 * writtenFiles_ grow over the engine's life.
 */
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
#include <filesystem>
#include <system_error>

namespace nubo::standin {
namespace {

// CODE_INTERN answers missing print data and failed drawing, CODE_OUTPUT a missing file name or a
// failed write.
constexpr int CODE_INTERN = 610501001;
constexpr int CODE_TEMPLATE = 610501002;
constexpr int CODE_OUTPUT = 610501004;

// The native form of a path text: a long-path prefix dropped, backslashes as slashes.
std::string nativePath(std::string path) {
    // The longer prefix must be tested first, as the shorter one matches it too.
    // "\\?\UNC\srv\a.pdf" becomes "//srv/a.pdf", and "\\?\C:\a.pdf" becomes "C:/a.pdf".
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
        // A signal may interrupt the write before any byte is taken; that is no failure. A partial
        // write just moves done forward, and a result of 0 gives up instead of looping forever.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The file a name leads to: symbolic links at the last component followed (relative ones from their own
// folder); false (errno set) for a loop or a link that cannot be read.
bool followLinks(std::string& path) {
    namespace fs = std::filesystem;
    fs::path name = path;
    std::error_code error;
    // The rename would replace a link itself, so its target is looked up first. A link /a/b.pdf to
    // c.pdf gives /a/c.pdf. A name that does not exist yet is no link and is accepted. Two links
    // pointing at each other use up the 40 hops and end in ELOOP.
    for (int hops = 0; hops < 40; ++hops) {
        if (!fs::is_symlink(fs::symlink_status(name, error))) {
            path = name.string();
            return true;
        }
        const fs::path target = fs::read_symlink(name, error);
        if (error) {
            errno = error.value();
            return false;
        }
        name = target.is_absolute() ? target : name.parent_path() / target;
    }
    errno = ELOOP;
    return false;
}

// Why the file at the path may not be replaced; empty when it may (a regular file that is not kept, or
// nothing).
std::string refusal(const std::string& path, const std::vector<std::pair<dev_t, ino_t>>& kept) {
    struct stat status {};
    // lstat does not follow links, so a link at this place counts as not regular and is refused.
    if (::lstat(path.c_str(), &status) != 0)
        return errno == ENOENT ? std::string() : std::string(std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        return "keine regulaere Datei";
    for (const auto& [device, inode] : kept)
        if (status.st_dev == device && status.st_ino == inode)
            return "das gelesene Dokument";
    return std::string();
}

// Writes the file under a temporary name beside the file the path leads to and renames it when complete;
// false on any failure (the temporary file is removed).
bool writeFileAtomically(const std::string& name, const std::vector<unsigned char>& bytes,
                         const std::vector<std::pair<dev_t, ino_t>>& kept, std::string& reason) {
    std::string path = name;
    if (!followLinks(path)) {
        reason = "PDF-Datei " + name + " kann nicht geschrieben werden: " + std::strerror(errno);
        return false;
    }
    std::string why = refusal(path, kept);
    if (!why.empty()) {
        reason = "PDF-Datei " + name + " kann nicht geschrieben werden: " + why;
        return false;
    }
    // In the same folder, because a rename is atomic only within one file system. mkstemp puts the
    // real name into temp, which the rename and the unlink then use.
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        reason = "PDF-Datei " + name + " kann nicht angelegt werden: " + std::strerror(errno);
        return false;
    }
    // mkstemp creates the file readable by its owner only, so the mode is widened before the file
    // gets its final name.
    const bool written = writeAll(fd, bytes) && ::fchmod(fd, 0644) == 0;
    // close may change errno, so the reason for a failed write is kept first. The file is closed
    // in either case.
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    // Looked at again just before the rename: only a regular file is replaced.
    if (written && closed)
        why = refusal(path, kept);
    // The rename comes last in the condition and runs only if all before it went well; on any
    // failure the target keeps its old content.
    if (!written || !closed || !why.empty() || std::rename(temp.c_str(), path.c_str()) != 0) {
        reason = "PDF-Datei " + name + " kann nicht geschrieben werden: " +
                 (!why.empty() ? why : std::string(std::strerror(written && closed ? errno : savedErrno)));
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
    // Cairo's caches use fontconfig, so they go first. No cairo object may be alive here; those of
    // drawPdf end with its call.
    cairo_debug_reset_static_data();
    FcFini();
}

// Works without a logger too: the reason is kept in lastFailure_ either way. Returning the code
// lets callers write "return fail(...)".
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
        // Bad templates get one fixed code, while a RenderFailure brings its own. Other
        // exceptions, such as std::bad_alloc from the parser, leave renderPdf.
        const engine::TemplateNode root = engine::parsePrintTemplate(pageDescription);
        engine::HostVariables host{settings_.betriebsmodus, settings_.druckmodus, settings_.printVersion};
        document = engine::renderTemplate(root, *printDaten, factory, host);
    } catch (const engine::TemplateError& e) {
        return fail(CODE_TEMPLATE, e.what());
    } catch (const engine::RenderFailure& e) {
        return fail(e.code(), e.what());
    }
    // Stored before drawing, so the logical, unwrapped lines can be read even if drawing or
    // writing fails.
    for (const engine::PrintLine& line : document.lines)
        lastLines_.push_back(line.text);

    std::vector<unsigned char> pdf;
    try {
        pdf = engine::drawPdf(document, lastPageCount_);
    } catch (const engine::PdfError& e) {
        return fail(CODE_INTERN, e.what());
    }
    if (output) {
        // Replaces whatever the vector held. The file name is not looked at in this case and no
        // file is written.
        output->swap(pdf);
        return 0;
    }
    const std::string path = nativePath(printDaten->getPdfFileName());
    if (path.empty())
        return fail(CODE_OUTPUT, "kein PDF-Dateiname");
    std::string reason;
    if (!writeFileAtomically(path, pdf, settings_.keptFiles, reason))
        return fail(CODE_OUTPUT, reason);
    // The native form of the requested name; links are followed on a copy, so their target does
    // not show up here.
    writtenFiles_.push_back(path);
    return 0;
}

}  // namespace nubo::standin
