#pragma once

// Small Bavarian declarations for the form's tests: values put into the data store by hand, or a payload
// checked by the validator with the application conditions the declaration pipeline registers.

#include "frame/tests/FormCheckSupport.h"
#include "frame/tests/FormStore.h"
#include "grundsteuerby/JXValidator_nubo_grundsteuerby_2.h"
#include "grundsteuerby/Meta_nubo_grundsteuerby_2.h"
#include "plugin/datablocks/JUXDaten.h"
#include "plugin/datablocks/JUXIdentifier.h"
#include "plugin/pipeline/AreaSumConditions.h"
#include "plugin/pipeline/DefdatenSteuernummerImpl.h"
#include "rules/runtime/ValidationOptions.h"
#include "standin/ReferenceData.h"
#include "testsupport/RuleApiTestSupport.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace nubo_grundsteuerby_2::test {

namespace qr = quarinrules_54_0;

inline const qr::MetaDatenartVZApp& model() {
    return static_cast<Meta_nubo_grundsteuerby_2*>(getMetaInstance())->model();
}

// The reference time of every run: 15 March 2024, 23:59 German local time.
inline boost::posix_time::ptime referenceTime() {
    return boost::posix_time::ptime(boost::gregorian::date(2024, 3, 15),
                                    boost::posix_time::hours(23) + boost::posix_time::minutes(59));
}

// Values of the declaration's fields put into its data store by hand.
class Store : public nubo::forms::test::FormStore {
public:
    Store() : FormStore(model()) { options.now = referenceTime(); }
};

// Logs the timing line of every rule the check runs.
class TracingLogger : public qr::ruleapi::RecordingLogger {
public:
    bool isTraceEnabled() const override { return true; }
};

// A payload checked by the declaration's validator: formal check, occurrence lists and the lists of the rule
// kind.
class Declaration {
public:
    // Payload path and indices from level 1 on, as ("/GW1/Lage/E7401124", {1, 1, 1}).
    Declaration& add(const std::string& path, std::vector<int> indices, const std::string& value) {
        daten.addWert(nubo::jux2::JUXIdentifier(path, std::move(indices), -2), value);
        return *this;
    }

    const std::vector<qr::ruleapi::Finding>& check(int regelart) {
        static const JXValidator_nubo_grundsteuerby_2 validator;
        static nubo::jux2::CheckSummeFlurstuecksflaechen small(getMetaInstance(), 0),
            large(getMetaInstance(), 1), built(getMetaInstance(), 2);
        std::map<std::string, qr::IApplikationsBed*> conditions{
            {"Summe_Flurstuecksflaechen_wE_kleiner_gleich_10000", &small},
            {"Summe_Flurstuecksflaechen_wE_groesser_10000", &large},
            {"Bebaut_Befestigt_groesser_Summe_Flurstuecksflaechen_wE", &built}};
        // The stand-in host's reference data, for the tax numbers.
        static nubo::standin::ReferenceData referenceData =
            nubo::standin::ReferenceData::fromFile(nubo::standin::ReferenceData::defaultFixturePath());
        static nubo::jux2::DefdatenSteuernummerImpl defdaten(&referenceData);
        ergebnis.findings.clear();
        qr::ValidationOptions options;
        options.defdaten = &defdaten;
        options.regelart = regelart;
        options.checkMode = 2;
        options.now = referenceTime();
        validator.checkAll(daten, conditions, ergebnis, options, *logger);
        return ergebnis.findings;
    }

    nubo::jux2::JUXDaten daten{""};
    qr::ruleapi::RecordingErgebnis ergebnis;
    qr::ruleapi::RecordingLogger ownLogger;
    qr::ILogger* logger = &ownLogger;
};

// The findings of the rule ids when the declaration is checked with the rule kind, as lines
// "E GW1_041 /GW1/Eigentuemer/E7404510[1,2,1]: text" (E error, H hint).
inline std::vector<std::string> findingsOf(Declaration& d, int regelart, const std::set<std::string>& ids) {
    std::vector<std::string> lines;
    for (const auto& f : d.check(regelart))
        if (ids.count(f.ruleId))
            lines.push_back(nubo::forms::test::lineOf(f));
    return lines;
}

}  // namespace nubo_grundsteuerby_2::test
