/*
 * Checks a transfer as a whole: number of blocks, packed size, tickets, PDF targets, and whether
 * header texts and recipients agree between two blocks. Steps that need the blocks get them
 * through listeOf and return ILLEGAL_STATE when the data has another form, while the size step
 * reads the raw data part. The print step only gathers the tickets and leaves the work to
 * probePdfWriteAccess, which creates targets that do not exist yet. Checks stop at their first
 * finding and return its code, or 0 when there is none.
 */
#include "plugin/pipeline/TransferChecks.h"

#include "nuboapi/FactoryFunctions.h"
#include "nuboapi/HostData.h"
#include "nuboapi/HostDefdaten.h"
#include "nuboapi/IFileSystemObject.h"
#include "nuboapi/TransferOptions.h"
#include "plugin/datablocks/JUXDaten.h"
#include "plugin/datablocks/JUXNutzdatenListe.h"
#include "plugin/shell/HostLoggerAccess.h"
#include "plugin/shell/PrintUtils.h"
#include "plugin/shell/ProcessingInfo.h"
#include "util/Deflater.h"
#include "util/FilePlatform.h"
#include "util/ValueConversion.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace nubo::jux2 {

namespace iface = nubo::plugin2::iface;

namespace {

constexpr int32_t ILLEGAL_STATE = 610001017;
constexpr int32_t INTERNER_FEHLER = 610001032;
constexpr const char* kInkonsistent =
    "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor";
const std::string kForbidden = "<>?\":|\\/*";

// Null stands for missing data as well as for Nutzdaten of another type; the callers treat both
// alike.
JUXNutzdatenListe* listeOf(iface::HostData* data) {
    return data ? dynamic_cast<JUXNutzdatenListe*>(data->getNutzdaten()) : nullptr;
}

// Opens an existing file for reading and writing and closes it at once. POSIX has no share mode, so a file
// that another process holds open cannot be told apart here.
bool openExclusively(const std::string& path) {
    // Without O_CREAT a missing file makes this fail, and without O_TRUNC the content of an
    // existing one is kept.
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

struct FileSystemObjectDeleter {
    void operator()(iface::IFileSystemObject* object) const { delete object; }
};

}  // namespace

CheckMaxNumSammeldaten::CheckMaxNumSammeldaten(const DataProcessingInfo& info)
    : maximum_(getAllowMultipleData(info)) {}

int32_t CheckMaxNumSammeldaten::process(iface::HostData* data, ProcessingContext&, iface::ResultList*) {
    JUXNutzdatenListe* liste = listeOf(data);
    if (!liste) {
        logLine(4, kInkonsistent);
        return ILLEGAL_STATE;
    }
    const uint64_t n = liste->size();
    // Needs its own test, because a count of 0 would pass the comparison with the maximum below.
    if (n == 0) {
        logLine(4, "Inkonsistenter Zustand: Es sind keine Nutzdaten vorhanden");
        return INTERNER_FEHLER;
    }
    if (n <= maximum_)
        return 0;
    // The code tells the two cases apart: two blocks where one is allowed give 610301110, six
    // where five are allowed give 610301115.
    return maximum_ == 1 ? 610301110 : 610301115;
}

// Base64 turns each started group of 3 bytes into 4 characters, and each full line of 64 adds 2.
// For 100 bytes that is 34 groups, 136 characters and 2 full lines, so 140.
uint64_t CheckCompressedSize::calculatedSize(uint64_t compressedBytes) {
    const uint64_t t = 4 * ((compressedBytes + 2) / 3);
    return t + 2 * (t / 64);
}

namespace {
// The deflater takes 32-bit lengths: larger parts are fed piece by piece.
constexpr std::size_t kDeflaterPiece = std::size_t{1} << 30;
}  // namespace

uint64_t CheckCompressedSize::compressedBytes(const char* part, std::size_t length) {
    // An empty data part may come with a null pointer; this byte gives the deflater a valid
    // address. A null part must therefore have length 0.
    static const char empty = 0;
    if (!part)
        part = &empty;
    nubo::common::zip::Deflater deflater(9, 2);
    // The output is overwritten on each call and only its length is added up, so memory use does
    // not grow with the data part.
    std::vector<unsigned char> buffer(32768);
    uint64_t produced = 0;
    std::size_t offset = 0;
    // The body runs once even for length 0, so that finish() is called and the bytes of an empty
    // stream are counted too. A part of 2^30 + 5 bytes takes two rounds, and only the second one,
    // with 5 bytes, finishes the stream.
    do {
        const std::size_t piece = std::min(kDeflaterPiece, length - offset);
        deflater.setInput(part + offset, 0, static_cast<uint32_t>(piece));
        offset += piece;
        if (offset >= length) {
            deflater.finish();
            while (!deflater.finished())
                produced += deflater.deflate(buffer.data(), 0, static_cast<uint32_t>(buffer.size()));
        } else {
            // The piece must be used up before the next setInput, so output is drained until the
            // deflater asks for more.
            while (deflater.getState() != nubo::common::zip::DEFLATER_NEEDS_INPUT)
                produced += deflater.deflate(buffer.data(), 0, static_cast<uint32_t>(buffer.size()));
        }
    } while (offset < length);
    return produced;
}

uint64_t CheckCompressedSize::compressedBytesBound(std::size_t length) {
    if (length > kDeflaterPiece)
        return 0;
    nubo::common::zip::Deflater deflater(9, 2);
    return deflater.bound(length);
}

int32_t CheckCompressedSize::process(iface::HostData* data, ProcessingContext&, iface::ResultList*) {
    // Without data these values stay as they are, and the size of an empty stream is measured.
    const char* start = nullptr;
    std::size_t length = 0;
    if (data)
        data->getDatenTeil(start, length);
    // Only a size above the limit is told: when even zlib's bound keeps it within, compressing changes
    // nothing.
    const uint64_t bound = compressedBytesBound(length);
    // calculatedSize never shrinks as its argument grows, so a bound within the limit proves the
    // real size is too. A bound above the limit proves nothing, and 0 means that none is known; in
    // both cases the data is really compressed.
    if (bound != 0 && calculatedSize(bound) <= limit_)
        return 0;
    const uint64_t size = calculatedSize(compressedBytes(start, length));
    if (size <= limit_)
        return 0;
    logLine(4, "Die berechnete Groesse des komprimierten Datenteils ist zu gross: " +
                   nubo::util::toString<unsigned long long>(size) +
                   ", erlaubt: " + nubo::util::toString<unsigned long long>(limit_));
    return 610001026;
}

int32_t CheckNutzdatenTickets::process(iface::HostData* data, ProcessingContext&, iface::ResultList*) {
    JUXNutzdatenListe* liste = listeOf(data);
    if (!liste) {
        logLine(4, kInkonsistent);
        return ILLEGAL_STATE;
    }
    const std::size_t n = liste->size();
    if (n == 0) {
        logLine(4, "Interner Fehler: Es liegen keine Nutzdaten vor");
        return INTERNER_FEHLER;
    }
    logLine(1, "NutzdatenTickets-Checks");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& t = liste->at(i).getNutzdatenTicket();
        // insert reports false for a ticket already in the set. Tickets are compared as exact
        // text, so "A1" and "a1" are different, while two empty tickets collide.
        if (!seen.insert(t).second) {
            logLine(4, "Nutzdatenticket " + t + " kommt mehrfach vor");
            return 610001865;
        }
        // The ticket "A/1" is accepted in a transfer of one block but gives 610301107 as soon as
        // there is a second block.
        if (n > 1 && t.find_first_of(kForbidden) != std::string::npos) {
            logLine(4,
                    "Bei Sammeldaten duerfen die Nutzdatentickets keine Zeichen enthalten, die in Dateinamen "
                    "nicht zulaessig sind. Unzulaessig: " +
                        kForbidden);
            return 610301107;
        }
    }
    return 0;
}

int32_t CheckPrintWriteAccess::process(iface::HostData* data, ProcessingContext& context,
                                       iface::ResultList*) {
    const iface::TransferOptions* options = data ? data->getOptionsConst() : nullptr;
    // Returns before the blocks are looked at, so a transfer that needs no probing here cannot
    // fail with ILLEGAL_STATE.
    if (!options || !options->isDruck() || options->getDruckModus() != 0)
        return 0;
    JUXNutzdatenListe* liste = listeOf(data);
    if (!liste) {
        logLine(4, kInkonsistent);
        return ILLEGAL_STATE;
    }
    std::vector<std::string> tickets;
    tickets.reserve(liste->size());
    for (std::size_t i = 0; i < liste->size(); ++i)
        tickets.push_back(liste->at(i).getNutzdatenTicket());
    return probePdfWriteAccess(context.getHostContext(), *options, tickets);
}

int32_t probePdfWriteAccess(iface::HostContext* hostContext, const iface::TransferOptions& options,
                            const std::vector<std::string>& tickets) {
    const auto factory =
        iface::getFactoryById<iface::FileSystemObjectFactory>(iface::FACTORY_FILE_SYSTEM_OBJECT);
    if (!factory) {
        logLine(4, "Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
        return INTERNER_FEHLER;
    }
    std::unique_ptr<iface::IFileSystemObject, FileSystemObjectDeleter> file(factory(hostContext));
    if (!file) {
        logLine(4, "Dateisystemobjekt kann nicht instanziiert werden");
        return INTERNER_FEHLER;
    }
    // Always false when called from CheckPrintWriteAccess, which returns early for every
    // DruckModus except 0; other callers may pass options with another mode.
    const bool handover = options.getDruckModus() != 0;
    const bool several = tickets.size() > 1;
    for (const std::string& ticket : tickets) {
        // The ticket goes into the path built next, so it has to be tested before that.
        if (!isTicketUsableInPdfFileName(ticket, handover, several)) {
            logLine(4, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: das Nutzdatenticket " + ticket +
                           " ist als Teil eines Dateinamens nicht zulaessig");
            return 610501004;
        }
        const std::string name = nubo::util::platform::toNative(
            PrintUtils::getPdfFileName(hostContext, options.getPdfDateiName(), ticket, handover, several));
        // An undeterminable name counts as an internal error, unlike an unusable ticket or a
        // target that cannot be written, which give 610501004.
        if (name.empty()) {
            logLine(4, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
            return INTERNER_FEHLER;
        }
        file->setPath(name);
        if (file->checkAccess(iface::ACCESS_EXISTS)) {
            // An existing target must pass the host's access check and also a real open for
            // reading and writing.
            if (!file->checkAccess(iface::ACCESS_WRITE) || !openExclusively(name)) {
                logLine(4, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " + name);
                return 610501004;
            }
        } else {
            // For a missing target, creating the file is itself the test. It is closed again
            // before the same object is given the next path.
            if (!file->createFile()) {
                logLine(4, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: " + name);
                return 610501004;
            }
            file->close(0);
        }
    }
    return 0;
}

// The getter is a pointer to a member function, so one class can compare different header texts.
// The comparison is exact: "A" and "A " are not the same.
int32_t CompareContent::compare(ProcessingContext&, JUXDaten& first, JUXDaten& other) {
    const std::string& a = (first.*getter_)();
    const std::string& b = (other.*getter_)();
    if (a == b)
        return 0;
    logLine(4,
            "Die angegebenen Werte \"" + a + "\" und: \"" + b + "\" in " + name_ + " sind nicht einheitlich");
    return resultCode_;
}

int32_t CompareBundesland::compare(ProcessingContext& context, JUXDaten& first, JUXDaten& other) {
    const iface::HostDefdaten* defdaten = context.getDefdaten();
    // With id "F" the first two characters are converted to a number and looked up; otherwise the
    // recipient's text itself is taken as the state. A recipient "BY" under another id thus equals
    // a number whose lookup yields "BY".
    auto stateOf = [&](const JUXDaten& block) {
        if (block.getEmpfaengerId() != "F")
            return block.getEmpfaenger();
        const int32_t prefix = nubo::util::fromString<int>(block.getEmpfaenger().substr(0, 2));
        std::string kuerzel;
        // Without Defdaten the text stays empty, so two numeric recipients with id "F" count as
        // equal.
        if (defdaten)
            defdaten->getLaenderkuerzel(kuerzel, prefix);
        return kuerzel;
    };
    std::string a, b;
    try {
        a = stateOf(first);
        b = stateOf(other);
    } catch (const std::bad_cast&) {
        // A recipient that is not numeric is logged but gives 0: this comparison reports only
        // differing states.
        logLine(4, "Ein angegebender Empfaenger ist nicht numerisch (" + first.getEmpfaenger() +
                       "\" oder: \"" + other.getEmpfaenger() + ")");
        return 0;
    }
    if (a == b)
        return 0;
    logLine(4, "Die angegebenen Werte \"" + first.getEmpfaenger() + "\" und: \"" + other.getEmpfaenger() +
                   "\" im Empfaenger gehoeren nicht zum selben Bundesland");
    return resultCode_;
}

}  // namespace nubo::jux2
