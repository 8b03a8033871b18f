// libFuzzer target of the payload reader: reads arbitrary bytes as a declaration payload (no wrapping), as a
// change-notice payload (wrapped) and with the root as path level, and checks what the sink receives: every
// identifier has one index per path level, all indices are positive, and the attachment level is consistent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <xercesc/util/PlatformUtils.hpp>

#include "rules/payload/DatenImpl.h"
#include "rules/payload/JXMLReader.h"
#include "rules/payload/LoggerImpl.h"
#include "rules/payload/XMLException.h"
#include "testsupport/PayloadTestDoubles.h"

using namespace quarinrules_54_0;

namespace {

// Logs at debug level, so the debug dump and the per-field lines run too.
class DebugLogger : public LoggerImpl {
public:
    bool isDebugEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isWarnEnabled() const override { return true; }
};

void checkEntries(const DatenImpl& daten) {
    for (const auto& [id, value] : daten.getEntries()) {
        const std::string& path = id.getPfadName();
        std::size_t levels = 0;
        for (char c : path)
            levels += c == '/' ? 1 : 0;
        if (path.empty() || path[0] != '/' || levels != id.getIndizes().size())
            std::abort();
        for (int i : id.getIndizes()) {
            if (i < 1)
                std::abort();
        }
        daten.getIndexPfad(id);
        readerDumpIdentifier(id);
    }
}

void readWith(const JXMLReader& reader, const std::string& payload) {
    testdoubles::SteuerungsInformation steuerung;
    DatenImpl daten;
    DatenImpl alias;
    XMLReaderTarget target;
    target.steuerungsInformation = &steuerung;
    target.daten = &daten;
    target.aliasDaten = &alias;
    DebugLogger logger;
    std::vector<Einlesefehler> errors;
    try {
        reader.read(payload, target, &logger, &errors);
    } catch (const XMLException&) {
    } catch (const std::runtime_error&) {
        if (!payload.empty())
            std::abort();
    }
    checkEntries(daten);
    checkEntries(alias);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    xercesc::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
    static const JXMLReader declaration({.datenart = "Grundsteuerwert", .rootElementName = "E88"});
    static const JXMLReader notice(
        {.datenart = "GrundsteuerAendAZ", .wrapInNutzdaten = true, .readMivoDaten = true});
    static const JXMLReader rootLevel(
        {.datenart = "D", .rootGroupLevelAsRoot = true, .rootGroupName = "Root"});
    const std::string payload(reinterpret_cast<const char*>(bytes), size);
    readWith(declaration, payload);
    readWith(notice, payload);
    readWith(rootLevel, payload);
    return 0;
}
