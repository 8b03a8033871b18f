/*
 * Runs the rule validator over one data block and turns its findings into one result code. process
 * shields the caller from exceptions, while checkBlock does the work in a fixed order: run options
 * and test date, the search for empty contexts, the set-up of the conditions, the validator's
 * checkAll and finally the counts. Two wrapper classes give the result adapter a view of the block
 * in which group elements have a text; the validator itself gets the real block. The conditions
 * live as long as the JuxValidator but are initialised anew for each block.
 */
#include "plugin/pipeline/JuxValidator.h"

#include "nuboapi/FactoryFunctions.h"
#include "nuboapi/HostSettings.h"
#include "nuboapi/ResultList.h"
#include "nuboapi/TransferOptions.h"
#include "plugin/datablocks/JUXErklDaten.h"
#include "plugin/pipeline/CheckFreigabedatumPruefen.h"
#include "plugin/pipeline/DefdatenSteuernummerImpl.h"
#include "plugin/shell/HostLoggerAccess.h"
#include "plugin/transfer/JuxAdapters.h"
#include "rules/formats/IJXValidator.h"
#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/IMetaEntity.h"
#include "rules/runtime/ValidationOptions.h"
#include "rules/runtime/ValidatorException.h"
#include "util/GermanTime.h"
#include "util/StringUtils.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <stdexcept>
#include <unordered_map>

namespace iface = nubo::plugin2::iface;
namespace qr = quarinrules_54_0;

namespace nubo::jux2 {

namespace {

constexpr int32_t kOk = 0;
constexpr int32_t kPruefFehler = 610001002;
constexpr int32_t kHinweise = 610001003;
constexpr int32_t kEchtfallNichtErlaubt = 610001019;
constexpr int32_t kInternerFehler = 610001032;
constexpr int32_t kEinstellungUngueltig = 610001861;

// Whether the form's meta model has a container at the identifier's path.
bool isContainerPath(const qr::IMetaDatenartVZApp* meta, const std::string& path) {
    // The pointer form of any_cast below yields null instead of throwing, so an empty answer, one
    // of another type and a stored null pointer all count as "no container". The stored type must
    // match exactly, const included.
    const boost::any answer = meta->getWertParams("MetaContainer", {boost::any(path)});
    const auto* container = boost::any_cast<const qr::IMetaContainer*>(&answer);
    return container && *container;
}

// Whether paths name containers of the meta model, each path asked once.
class ContainerPaths {
public:
    explicit ContainerPaths(const qr::IMetaDatenartVZApp* meta) : meta_(meta) {}
    bool operator()(const std::string& path) const {
        auto found = known_.find(path);
        if (found == known_.end())
            found = known_.emplace(path, isContainerPath(meta_, path)).first;
        return found->second;
    }

private:
    const qr::IMetaDatenartVZApp* meta_;
    // Mutable because the lookups run inside the wrappers' const getWert. Access is not
    // synchronised. An entry is added only after the meta model has answered, so an exception
    // leaves nothing behind.
    mutable std::unordered_map<std::string, bool> known_;
};

const char kNoAddWert[] = "Die Methode 'addWert()' wird vom JUXDatenWrapper nicht unterstuetzt";

// The block as the result adapter sees it: a group element without fields reads as "x".
class JUXDatenWrapper : public JUXDaten {
public:
    JUXDatenWrapper(const JUXDaten& block, const qr::IMetaDatenartVZApp* meta)
        : JUXDaten(block, WithoutValues{}), wrapped_(block), containers_(meta) {}
    using JUXDaten::getWert;
    // Containers get the fixed text without the block being asked. Other paths are read from the
    // wrapped block, because the base part was built with WithoutValues.
    std::string getWert(const qr::IIdentifier& identifier) const override {
        return containers_(identifier.getPfadName()) ? std::string("x") : wrapped_.getWert(identifier);
    }
    qr::IDatenIterator* iterator() const override { return wrapped_.iterator(); }
    void addWert(const qr::IIdentifier&, std::string) override { throw std::runtime_error(kNoAddWert); }

private:
    // A reference, not a copy: the block must outlive the wrapper. checkBlock meets this by
    // keeping the wrapper as a local.
    const JUXDaten& wrapped_;
    ContainerPaths containers_;
};

// Counterpart of JUXDatenWrapper that stays a JUXErklDaten, so a dynamic_cast to that type still
// succeeds on the wrapped view. It therefore has more reads to forward to the real block.
class JUXErklDatenWrapper : public JUXErklDaten {
public:
    JUXErklDatenWrapper(const JUXErklDaten& block, const qr::IMetaDatenartVZApp* meta)
        : JUXErklDaten(block, WithoutValues{}), wrapped_(block), containers_(meta) {}
    using JUXDaten::getIndexPfad;
    using JUXDaten::getWert;
    std::string getWert(const qr::IIdentifier& identifier) const override {
        return containers_(identifier.getPfadName()) ? std::string("x") : wrapped_.getWert(identifier);
    }
    std::string getIndexPfad(const qr::IIdentifier& identifier) const override {
        return wrapped_.getIndexPfad(identifier);
    }
    qr::IDatenIterator* iterator() const override { return wrapped_.iterator(); }
    void addWert(const qr::IIdentifier&, std::string) override { throw std::runtime_error(kNoAddWert); }
    // With no entries at all the answer is an empty string and the block's own lookup is not
    // called.
    std::string getPrivateKennnummer(const qr::IIdentifier& identifier) const override {
        return wrapped_.getPrivateKennnummern().empty() ? std::string()
                                                        : wrapped_.getPrivateKennnummer(identifier);
    }

private:
    const JUXErklDaten& wrapped_;
    ContainerPaths containers_;
};

// Reads the host's test date: 0 with `now` unchanged or replaced, or a hard code.
int32_t applyTestDatum(const iface::TransferOptions& options, iface::HostContext* hostContext,
                       boost::posix_time::ptime& now) {
    auto factory = iface::getFactoryById<iface::SettingsFactory>(iface::FACTORY_SETTINGS);
    iface::HostSettings* settings = factory ? factory(hostContext) : nullptr;
    if (!settings)
        return kOk;
    std::string value;
    // An unknown setting only causes a warning; the run goes on with the current time.
    if (settings->getSetting(testDatumSetting(), value) != 0) {
        logLine(2, "Die Einstellung 'test.datum' ist unbekannt.");
        return kOk;
    }
    if (value.empty())
        return kOk;
    // Tested before the text is parsed: a transfer that is no test case is refused with 610001019
    // for any non-empty value, even a malformed one.
    if (!options.isTestfall()) {
        logLine(4,
                "Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall übergeben werden.");
        return kEchtfallNichtErlaubt;
    }
    try {
        // The first eight characters are the date, and at least one more is needed for the time.
        // "202403151430" becomes "20240315T1430", which is 15 March 2024, 14:30; "20240315" alone
        // ends in 610001861.
        if (value.size() <= 8)
            throw std::runtime_error("Das Test-Datum enthaelt keine Uhrzeit");
        // `now` may already be overwritten when the check below fails. That does no harm because
        // checkBlock gives up on any code other than 0.
        now = boost::posix_time::from_iso_string(value.substr(0, 8) + "T" + value.substr(8));
        if (now.is_special())
            throw std::runtime_error("Das Test-Datum ist kein Zeitpunkt");
    } catch (const std::exception& e) {
        logLine(4, "Fehler beim Auswerten des Test-Datums '" + value + "': " + e.what());
        return kEinstellungUngueltig;
    }
    return kOk;
}

}  // namespace

const std::string& testDatumSetting() {
    // Built once on first use, so the returned reference stays valid for later callers.
    static const std::string key = std::string("test.") + "datum";
    return key;
}

bool isEmptyContextCheckEnabled(const qr::IMetaDatenartVZApp* meta) {
    try {
        const std::string version =
            boost::any_cast<std::string>(meta->getWert("jXMLSchemaSpecificationVersion"));
        // Only the prefix "1." switches the check off: "1.2" gives false, while "2.0" and "10.1"
        // give true. A value that is missing or not a std::string throws bad_any_cast and also
        // gives false.
        const bool enabled = !(version.size() >= 2 && version.compare(0, 2, "1.") == 0);
        logLine(1, "J-XML Schemaversion " + version + ", Pruefung auf leere Kontexte " +
                       (enabled ? "aktiv" : "inaktiv"));
        return enabled;
    } catch (const boost::bad_any_cast&) {
        logLine(1, "Keine J-XML Schemaversion angegeben, Pruefung auf leere Kontexte inaktiv");
        return false;
    }
}

// Dereferences the validator at once, so it must not be null. The delegation means that the
// "explizit" log line is written on this path too.
JuxValidator::JuxValidator(const qr::IJXValidator* validator)
    : JuxValidator(validator, isEmptyContextCheckEnabled(validator->getMetaDatenartVZApp())) {}

JuxValidator::JuxValidator(const qr::IJXValidator* validator, bool emptyContextCheck)
    : validator_(validator), emptyContextCheck_(emptyContextCheck) {
    logLine(1, std::string("Pruefung auf leere Kontexte explizit ") +
                   (emptyContextCheck ? "aktiviert" : "deaktiviert"));
    auto freigabe = std::make_unique<CheckFreigabedatumPruefen>();
    // The raw pointer is taken before the move, which empties the unique_ptr. checkBlock needs it
    // to pass the switch-off ids to this one condition; the registry receives the ownership.
    freigabe_ = freigabe.get();
    addApplikationsbedingung("NUBO_DV_Freigabedatum_pruefen", std::move(freigabe));
}

JuxValidator::~JuxValidator() = default;

void JuxValidator::addApplikationsbedingung(const std::string& name,
                                            std::unique_ptr<qr::IApplikationsBed> condition) {
    conditions_.add(name, std::move(condition));
}

int32_t JuxValidator::process(iface::TransferOptions* options, JUXDaten& block, ProcessingContext& context,
                              iface::ResultList* results) {
    try {
        return checkBlock(options, block, context, results);
    } catch (const std::exception& e) {
        logLine(4, std::string("Unerwarteter Fehler bei der Validierung: ") + e.what());
    } catch (...) {
        logLine(4, "Unbekannter Fehler bei der Validierung");
    }
    return kInternerFehler;
}

int32_t JuxValidator::checkBlock(iface::TransferOptions* options, JUXDaten& block, ProcessingContext& context,
                                 iface::ResultList* results) {
    // Thrown rather than returned: process logs the text and answers 610001032.
    if (!options)
        throw std::runtime_error("Keine Uebertragungsoptionen");
    JuxLoggerAdapter logAdapter(context.getHostContext());
    qr::ValidationOptions runOptions;
    runOptions.checkMode = 2;
    // Without hint checking the value is 0, whatever the error flag says. With hints it is 3 if
    // errors are checked as well, and 1 if not.
    runOptions.regelart = !options->isHinweisPruefung() ? 0 : options->isFehlerPruefung() ? 3 : 1;
    runOptions.now = nubo::util::nowInGermany();
    // Without the host's reference data the verifiers check the shape of a value only.
    DefdatenSteuernummerImpl defdaten(context.getDefdaten());
    runOptions.defdaten = context.getDefdaten() != nullptr ? &defdaten : nullptr;
    // Runs before anything is written to the results, so a refused test date leaves them
    // untouched.
    if (int32_t rc = applyTestDatum(*options, context.getHostContext(), runOptions.now); rc != kOk)
        return rc;

    const qr::IMetaDatenartVZApp* meta = validator_->getMetaDatenartVZApp();
    int32_t emptyContexts = 0;
    if (emptyContextCheck_) {
        std::unique_ptr<qr::IDatenIterator> it(block.iterator());
        // The values come ordered by path: the answer for one path serves all its occurrences.
        std::string lastPath;
        // Needed besides lastPath because that starts as an empty string: a first identifier with
        // an empty path would otherwise pass as already looked up.
        bool haveLast = false;
        bool container = false;
        for (; it && it->isValid(); it->next()) {
            const qr::IIdentifier& identifier = it->getIdentifier();
            try {
                if (!haveLast || identifier.getPfadName() != lastPath) {
                    haveLast = false;
                    // Asked only when the path changes. Three neighbouring entries with the same
                    // path cost one query, and each container entry among them is still reported
                    // separately.
                    container = isContainerPath(meta, identifier.getPfadName());
                    lastPath = identifier.getPfadName();
                    haveLast = true;
                }
                if (!container)
                    continue;
                const std::string location = block.getIndexPfad(identifier);
                const std::string message =
                    nubo::util::replaceAll("Der Kontext '%s' ist leer.", "%s", location);
                // Only the first index goes into the entry: indices 2 and 5 give "2", no indices
                // give an empty text.
                const std::vector<int>& indices = identifier.getIndizes();
                results->addErrorEntry(block.getNutzdatenTicket(), location, "",
                                       indices.empty() ? std::string() : std::to_string(indices.front()), "",
                                       {}, "", "", "formalePruefung", "kontextLeer", message);
                logLine(2, message);
                ++emptyContexts;
            } catch (const std::runtime_error& e) {
                // A failure here ends the whole check, because without the meta model empty
                // contexts cannot be told from fields. Entries already added to the results stay
                // there.
                logLine(4, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"" +
                               identifier.getPfadName() + "\" : " + e.what());
                return kInternerFehler;
            }
        }
    }

    // Declared before the adapter, which receives its raw pointer: locals are destroyed in reverse
    // order, so the wrapper outlives the adapter. It stays null when the empty-context check is
    // off, and the adapter then gets the block itself.
    std::unique_ptr<JUXDaten> wrapper;
    if (emptyContextCheck_) {
        if (const auto* erkl = dynamic_cast<const JUXErklDaten*>(&block))
            wrapper = std::make_unique<JUXErklDatenWrapper>(*erkl, meta);
        else
            wrapper = std::make_unique<JUXDatenWrapper>(block, meta);
    }
    JuxErgebnisAdapter adapter(*options, wrapper ? wrapper.get() : &block, meta, results);
    freigabe_->setAbschaltHerstellerIds(readAbschaltHerstellerIds(context.getHostContext()));
    // Must precede checkAll for every block. The conditions are handed the address of the local
    // adapter, which is gone once this method returns.
    conditions_.initAll(options, &block, &context, &adapter);
    try {
        validator_->checkAll(block, conditions_.getMap(), adapter, runOptions, logAdapter);
    } catch (const std::exception& e) {
        // The adapter's counts are not consulted after a throw, so findings made up to then do not
        // influence the code.
        logLine(4, std::string("Aufruf des Validators scheiterte: ") + e.what());
        return kInternerFehler;
    } catch (...) {
        logLine(4, "Aufruf des Validators scheiterte: unbekannte Ausnahme");
        return kInternerFehler;
    }

    const int32_t errors = adapter.getAnzahl();
    const int32_t hints = adapter.getHintCount();
    // Errors outrank hints. Two validator errors, one empty context and four hints log 3 errors
    // and return 610001002; the four hints alone return 610001003.
    if (errors > 0 || emptyContexts > 0) {
        logLine(2,
                "Es wurden " + std::to_string(errors + emptyContexts) + " Plausibilisierungsfehler gefunden");
        return kPruefFehler;
    }
    if (hints > 0) {
        logLine(2, "Es wurden " + std::to_string(hints) + " Hinweise gefunden");
        return kHinweise;
    }
    logLine(1, "Beende Validierung: Keine Fehler gefunden");
    return kOk;
}

}  // namespace nubo::jux2
