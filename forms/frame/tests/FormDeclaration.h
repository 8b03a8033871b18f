#pragma once

// A payload checked by a form's validator for the form's tests: the formal check, the occurrence lists and
// the lists of the rule kind, with the stand-in host's reference data for the tax numbers and, for the forms
// whose declaration pipeline registers them, the parcel-area application conditions; every run at the
// reference time 15 March 2024, 23:59 German local time.

#include "plugin/datablocks/JUXDaten.h"
#include "plugin/datablocks/JUXIdentifier.h"
#include "plugin/pipeline/AreaSumConditions.h"
#include "plugin/pipeline/DefdatenSteuernummerImpl.h"
#include "rules/runtime/ValidationOptions.h"
#include "standin/ReferenceData.h"
#include "testsupport/RuleApiTestSupport.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <map>
#include <string>
#include <vector>

namespace nubo::forms::test {

inline boost::posix_time::ptime formReferenceTime() {
    return boost::posix_time::ptime(boost::gregorian::date(2024, 3, 15),
                                    boost::posix_time::hours(23) + boost::posix_time::minutes(59));
}

template <typename Validator, quarinrules_54_0::IMetaDatenartVZApp* (*meta)(), bool areaConditions = true>
class FormDeclaration {
public:
    // Payload path and indices from level 1 on, as ("/GW1/Lage/E7401124", {1, 1, 1}).
    FormDeclaration& add(const std::string& path, std::vector<int> indices, const std::string& value) {
        daten.addWert(nubo::jux2::JUXIdentifier(path, std::move(indices), -2), value);
        return *this;
    }

    const std::vector<quarinrules_54_0::ruleapi::Finding>& check(int regelart) {
        namespace qr = quarinrules_54_0;
        static const Validator validator;
        static nubo::jux2::CheckSummeFlurstuecksflaechen small(meta(), 0), large(meta(), 1), built(meta(), 2);
        std::map<std::string, qr::IApplikationsBed*> conditions;
        if (areaConditions)
            conditions = {{"Summe_Flurstuecksflaechen_wE_kleiner_gleich_10000", &small},
                          {"Summe_Flurstuecksflaechen_wE_groesser_10000", &large},
                          {"Bebaut_Befestigt_groesser_Summe_Flurstuecksflaechen_wE", &built}};
        conditions.insert(otherConditions.begin(), otherConditions.end());
        static nubo::standin::ReferenceData referenceData =
            nubo::standin::ReferenceData::fromFile(nubo::standin::ReferenceData::defaultFixturePath());
        static nubo::jux2::DefdatenSteuernummerImpl defdaten(&referenceData);
        ergebnis.findings.clear();
        qr::ValidationOptions options;
        options.defdaten = &defdaten;
        options.regelart = regelart;
        options.checkMode = 2;
        options.now = formReferenceTime();
        validator.checkAll(daten, conditions, ergebnis, options, *logger);
        return ergebnis.findings;
    }

    nubo::jux2::JUXDaten daten{""};
    // Further application conditions the form's pipeline registers, by name.
    std::map<std::string, quarinrules_54_0::IApplikationsBed*> otherConditions;
    quarinrules_54_0::ruleapi::RecordingErgebnis ergebnis;
    quarinrules_54_0::ruleapi::RecordingLogger ownLogger;
    quarinrules_54_0::ILogger* logger = &ownLogger;
};

}  // namespace nubo::forms::test
