#include "frame/GeneratedValidator.h"

#include "rules/IErgebnis.h"
#include "rules/ILogger.h"
#include "rules/IMetaEntity.h"
#include "rules/RAzadidAdapters.h"
#include "rules/ValidationCommand.h"

#include <exception>

namespace nubo::forms {

namespace qr = quarinrules_54_0;

GeneratedValidator::~GeneratedValidator() {
    delete rules_;
    delete razadidMeta_;
}

void GeneratedValidator::initOnce() const {
    Parts parts = createParts();
    const boost::any annotation =
        parts.meta->getWertParams("Annotation", {boost::any(std::string("_Cpp_point_colon_instead_substitute"))});
    std::unique_ptr<qr::IMetaDatenartVZApp> razadid;
    if (!annotation.empty())
        razadid = std::make_unique<qr::RAzadidMetaDatenartVZApp>(*parts.meta);
    meta_ = parts.meta;
    metaValidierung_ = parts.validierung;
    razadidMeta_ = razadid.release();
    rules_ = parts.rules.release();
}

void GeneratedValidator::checkAll(qr::IDaten& daten, const std::map<std::string, qr::IApplikationsBed*>& conditions,
                                  qr::IErgebnis& ergebnis, const qr::ValidationOptions& options,
                                  qr::ILogger& logger) const {
    boost::call_once(onceFlag_, [this]() { initOnce(); });
    try {
        qr::ValidationCommand command(rules_, options, metaValidierung_, &logger);
        if (!razadidMeta_) {
            command.run(&daten, conditions, &ergebnis);
        } else {
            qr::RAzadidIdentifierMap identifiers;
            qr::RAzadidDaten razadidDaten(daten, identifiers);
            qr::RAzadidErgebnis razadidErgebnis(ergebnis, identifiers);
            const std::map<std::string, qr::IApplikationsBed*> none;
            command.run(&razadidDaten, none, &razadidErgebnis);
        }
    } catch (const std::exception& e) {
        if (logger.isErrorEnabled())
            logger.error(std::string("Unerwarteter Fehler in ") + validatorName() + "::checkAll(): " + e.what());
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

} // namespace nubo::forms
