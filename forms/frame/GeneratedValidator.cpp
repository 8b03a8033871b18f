/*
 * Runs a form's rules behind a lazy, one-time setup. The first checkAll or getMetaDatenartVZApp
 * call has initOnce fetch the form's parts and store them in the mutable members; later calls
 * reuse them. Whether razadidMeta_ was created then decides if a check works on the caller's data
 * and result directly or through the adapters.
 */
#include "frame/GeneratedValidator.h"

#include "rules/meta/GeneratedMetaTables.h"

#include <stdexcept>

#include "rules/formats/ValidationCommand.h"
#include "rules/payload/RAzadidAdapters.h"
#include "rules/runtime/IErgebnis.h"
#include "rules/runtime/ILogger.h"
#include "rules/runtime/IMetaEntity.h"

#include <exception>

namespace nubo::forms {

boost::any formProperty(const quarinrules_54_0::DatenartKopf& header, const std::string& key) {
    // A null header text becomes an empty string, because constructing std::string from a null
    // pointer is undefined.
    auto text = [](const char* value) { return std::string(value ? value : ""); };
    if (key == "Datenart")
        return text(header.datenart);
    if (key == "AppVersion")
        return text(header.appVersion);
    if (key == "Version")
        return text(header.version);
    if (key == "Anwendung")
        return text(header.anwendung);
    if (key == "BranchUrsprung")
        return text(header.branchUrsprung);
    if (key == "Dezimaltrenner")
        return header.dezimalTrenner;
    if (key == "VZbasiert")
        return header.vzBasiert;
    if (key == "Z94DV")
        return header.z94dv;
    // A known key with an empty value, unlike an unknown key, which throws.
    if (key == "VZ")
        return boost::any();
    throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

namespace qr = quarinrules_54_0;

GeneratedValidator::~GeneratedValidator() {
    // Both pointers stay null until initOnce has completed, and deleting null does nothing.
    delete rules_;
    delete razadidMeta_;
}

// Steps that may throw come first, with new objects held by unique_ptr; the members are assigned
// last. If a step throws, nothing leaks, the members stay null and call_once leaves the flag
// unset, so the next call tries again.
void GeneratedValidator::initOnce() const {
    Parts parts = createParts();
    const boost::any annotation = parts.meta->getWertParams(
        "Annotation", {boost::any(std::string("_Cpp_point_colon_instead_substitute"))});
    std::unique_ptr<qr::IMetaDatenartVZApp> razadid;
    // The adapter is made only when the meta model returns a value for this annotation.
    if (!annotation.empty())
        razadid = std::make_unique<qr::RAzadidMetaDatenartVZApp>(*parts.meta);
    meta_ = parts.meta;
    metaValidierung_ = parts.validierung;
    razadidMeta_ = razadid.release();
    rules_ = parts.rules.release();
}

void GeneratedValidator::checkAll(qr::IDaten& daten,
                                  const std::map<std::string, qr::IApplikationsBed*>& conditions,
                                  qr::IErgebnis& ergebnis, const qr::ValidationOptions& options,
                                  qr::ILogger& logger) const {
    // Concurrent first callers wait here until the setup is done, so rules_ is set before it is
    // used below.
    boost::call_once(onceFlag_, [this]() { initOnce(); });
    try {
        qr::ValidationCommand command(rules_, options, metaValidierung_, &logger);
        if (!razadidMeta_) {
            command.run(&daten, conditions, &ergebnis);
        } else {
            // The data and result adapters share this map. It is new for each check and declared
            // first, so it outlives both.
            qr::RAzadidIdentifierMap identifiers;
            qr::RAzadidDaten razadidDaten(daten, identifiers);
            qr::RAzadidErgebnis razadidErgebnis(ergebnis, identifiers);
            const std::map<std::string, qr::IApplikationsBed*> none;
            command.run(&razadidDaten, none, &razadidErgebnis);
        }
    } catch (const std::exception& e) {
        if (logger.isErrorEnabled())
            logger.error(std::string("Unerwarteter Fehler in ") + validatorName() +
                         "::checkAll(): " + e.what());
        // A bare throw keeps the exception's dynamic type; "throw e" would slice it to
        // std::exception.
        throw;
    } catch (...) {
        if (logger.isErrorEnabled())
            logger.error(std::string("Unbekannte exception in ") + validatorName() + "::checkAll().");
        throw;
    }
}

const qr::IMetaDatenartVZApp* GeneratedValidator::getMetaDatenartVZApp() const {
    boost::call_once(onceFlag_, [this]() { initOnce(); });
    return razadidMeta_ ? razadidMeta_ : meta_;
}

}  // namespace nubo::forms
