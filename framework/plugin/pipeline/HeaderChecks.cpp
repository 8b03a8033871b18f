/*
 * Checks the headers, inserted-field marks and attachments of a single payload block, and adds the
 * size of each attachment. The checks leave the block unchanged and return 0 or an error code
 * after logging the reason. Field marks come from the form's metadata, while the reply key is
 * decoded here and judged by a checker obtained from the host. The size step is the only one that
 * writes to the block.
 */
#include "plugin/pipeline/HeaderChecks.h"

#include "nuboapi/PublicKeyChecker.h"
#include "plugin/datablocks/JUXDaten.h"
#include "plugin/shell/HostLoggerAccess.h"
#include "rules/runtime/IDaten.h"
#include "rules/runtime/IMetaEntity.h"
#include "rules/runtime/IMetaFeld.h"
#include "util/Base64.h"
#include "util/StringUtils.h"
#include "util/ValueConversion.h"

#include <boost/any.hpp>

#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

namespace nubo::jux2 {

namespace iface = nubo::plugin2::iface;
namespace qr = quarinrules_54_0;

namespace {

const std::string kSchluesselPfad = "/Anhaenge/Anhaenge/Rueckmeldung/SchluesselRueckmeldung";

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// any_cast needs the exact stored type, so both the const and the non-const pointer are tried.
// Null means that the metadata gave neither.
const qr::IMetaFeld* metaFeld(const qr::IMetaDatenartVZApp& meta, const std::string& path) {
    const boost::any found = meta.getWertParams("MetaFeld", std::vector<boost::any>{boost::any(path)});
    if (const auto* feld = boost::any_cast<const qr::IMetaFeld*>(&found))
        return *feld;
    if (const auto* feld = boost::any_cast<qr::IMetaFeld*>(&found))
        return *feld;
    return nullptr;
}

}  // namespace

int32_t CheckNdhZusatzInfo::process(iface::TransferOptions*, JUXDaten& block, ProcessingContext&,
                                    iface::ResultList*) {
    for (const std::string& info : block.getZusatzInfos()) {
        // This prefix is reserved for the mapping information that AnreichernMappingInfos adds
        // later.
        if (info.size() >= 2 && info.compare(0, 2, "#!") == 0) {
            logLine(4,
                    "In einem NutzdatenHeader beginnt der Inhalt eines Zusatz/Info-Elements mit der "
                    "Zeichenfolge " +
                        quoted("#!") + ".");
            return 610301006;
        }
    }
    return 0;
}

int32_t CheckEingefuegtKennzeichen::process(iface::TransferOptions*, JUXDaten& block, ProcessingContext&,
                                            iface::ResultList*) {
    std::unique_ptr<qr::IDatenIterator> it(block.iterator());
    bool found = false;
    // The values come ordered by path: the answer for one path serves all its occurrences.
    std::string lastPath;
    // Tells "no path looked up yet" apart from an empty path.
    bool haveLast = false;
    const qr::IMetaFeld* feld = nullptr;
    bool eingefuegt = false;
    for (; it && it->isValid(); it->next()) {
        const std::string& path = it->getIdentifier().getPfadName();
        try {
            // Metadata is fetched only when the path changes: for the paths A, A, B there are two
            // lookups. If the order were not by path, results would stay right but lookups would
            // repeat.
            if (!haveLast || path != lastPath) {
                haveLast = false;
                feld = meta_ ? metaFeld(*meta_, path) : nullptr;
                eingefuegt = false;
                if (feld) {
                    const boost::any& kennzeichen = feld->getWert("EingefuegtKennzeichen");
                    const auto* text = boost::any_cast<std::string>(&kennzeichen);
                    eingefuegt = text && (*text == "J" || *text == "P");
                }
                // A copy is needed, because path refers to data of the iterator, which moves on.
                lastPath = path;
                haveLast = true;
            }
            // An unknown field is reported but does not fail the check. The message appears for
            // every occurrence, since the null result is remembered too.
            if (!feld) {
                logLine(3,
                        "Unbekanntes Feld " + quoted(path) +
                            " - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt "
                            "aufgebaut.");
                continue;
            }
            if (eingefuegt) {
                logLine(4, "Nutzdaten enthalten das Feld " + quoted(path) +
                               " mit dem Eingefuegt-Kennzeichen " + quoted("J") + " oder " + quoted("P"));
                // The walk goes on after a hit, so that the log names all marked fields; the error
                // code follows at the end.
                found = true;
            }
        } catch (const std::runtime_error& e) {
            logLine(4, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu " + quoted(path) +
                           " : " + e.what());
            return 610001032;
        }
    }
    return found ? 610301106 : 0;
}

int32_t CheckAnhaengeVersion::process(iface::TransferOptions*, JUXDaten& block, ProcessingContext&,
                                      iface::ResultList*) {
    const std::string& v = block.getAnhaengeVersion();
    // An empty version is accepted, so blocks that state none pass.
    if (v.empty() || v == erlaubteVersion_)
        return 0;
    logLine(4, "Es sind nur Anhaenge der Version " + erlaubteVersion_ +
                   " zulaessig. Die angegebene Version " + quoted(v) + " ist nicht erlaubt.");
    return 610301200;
}

int32_t CheckAnhaengeSchluesselRueckmeldung::process(iface::TransferOptions*, JUXDaten& block,
                                                     ProcessingContext& context, iface::ResultList*) {
    std::unique_ptr<qr::IDatenIterator> it(block.iterator());
    if (!it) {
        logLine(4, "Es liegt kein Daten-Iterator vor");
        return 610001032;
    }
    std::string key, name;
    for (; it->isValid(); it->next()) {
        const qr::IIdentifier& id = it->getIdentifier();
        // Only the first occurrence is examined; the walk ends there even if its value is empty.
        if (id.getPfadName() == kSchluesselPfad) {
            key = it->getWert();
            // The indexed path is kept for the messages below, which are written after the walk.
            name = formatIndexedPath(id);
            break;
        }
    }
    // The key is optional: both an absent and an empty element pass.
    if (key.empty())
        return 0;
    std::unique_ptr<iface::PublicKeyChecker> checker(createPublicKeyChecker(context.getHostContext()));
    if (!checker) {
        logLine(4, "Das Element " + name +
                       " kann mit der vorliegenden Version des Nubo-Kerns nicht geprueft werden");
        return 610001032;
    }
    try {
        // Surrounding whitespace is trimmed before decoding, and the checker receives the decoded
        // bytes, not the Base64 text.
        const int r = checker->checkPublicKey(nubo::util::base64Decode(nubo::util::trim(key, " \t\r\n")));
        if (r != 0) {
            logLine(4, "Das Element " + name + " enthaelt keinen gueltigen oeffentlichen Schluessel");
            // The checker's own code is passed on, so callers can see the host's reason.
            return r;
        }
    } catch (const std::exception& e) {
        // Catches every std::exception raised in the block above, so a decoding failure becomes a
        // return code and does not leave the step.
        logLine(4, "Der Inhalt des Elements " + name +
                       " liegt nicht in einer gueltigen Base64-Kodierung vor: " + e.what());
        return 610001048;
    }
    return 0;
}

int32_t AnreichernAnhaengeDateigroesse::process(iface::TransferOptions*, JUXDaten& block, ProcessingContext&,
                                                iface::ResultList*) {
    // The names are appended without a separator, so anhangPfad_ has to end with "/".
    const std::string inhalt = anhangPfad_ + "Dateiinhalt";
    const std::string groesse = anhangPfad_ + "Dateigroesse";
    // Collect first: storing while walking would disturb the walk.
    std::vector<std::pair<JUXIdentifier, std::string>> sizes;
    {
        std::unique_ptr<qr::IDatenIterator> it(block.iterator());
        for (; it && it->isValid(); it->next()) {
            const qr::IIdentifier& id = it->getIdentifier();
            if (id.getPfadName() != inhalt)
                continue;
            const std::string value = it->getWert();
            // This is the size of the file itself, not of its text: the four characters "QUJD"
            // stand for three bytes.
            const unsigned long long size = base64DecodedSize(value.data(), value.size());
            // Reusing the indexes of the content element puts each size beside its own content
            // when there are several attachments.
            sizes.emplace_back(JUXIdentifier(groesse, id.getIndizes()),
                               nubo::util::toString<unsigned long long>(size));
        }
    }
    // The iterator has been destroyed with the scope above, so the block can now be changed.
    for (auto& [id, size] : sizes)
        block.addWert(id, size);
    return 0;
}

}  // namespace nubo::jux2
