/*
 * Maps a VAT country code to the validator for the number part that follows it. The map is filled
 * once, while the process-wide registry is constructed, and find then hands out pointers to
 * objects the registry keeps owning. A second German validator stands outside the map: it differs
 * from the DE entry only in accepting a leading 0, and find does not return it.
 */
#include "rules/verifiers/UstIdNrValidatorRegistry.h"

namespace quarinrules_54_0 {

UstIdNrValidatorMap createUstIdNrValidatorMap() {
    UstIdNrValidatorMap map;
    map["AT"] = std::make_unique<AustriaValidator>();
    map["BE"] = std::make_unique<BelgienValidator>();
    map["GB"] = std::make_unique<BritannienValidator>("GB");
    map["BG"] = std::make_unique<BulgarienValidator>();
    map["DK"] = std::make_unique<DaenemarkValidator>();
    map["DE"] = std::make_unique<DeutschlandValidator>(false);
    map["EE"] = std::make_unique<EstlandValidator>();
    map["FI"] = std::make_unique<FinnlandValidator>();
    map["FR"] = std::make_unique<FrankreichValidator>();
    // Greece is keyed by its VAT prefix EL, not by the ISO country code GR.
    map["EL"] = std::make_unique<GriechenlandValidator>();
    map["IE"] = std::make_unique<IrlandValidator>();
    map["IT"] = std::make_unique<ItalienValidator>();
    map["HR"] = std::make_unique<KroatienValidator>();
    map["LV"] = std::make_unique<LettlandValidator>();
    map["LT"] = std::make_unique<LitauenValidator>();
    map["LU"] = std::make_unique<LuxemburgValidator>();
    map["MT"] = std::make_unique<MaltaValidator>();
    map["NL"] = std::make_unique<NiederlandeValidator>();
    map["XI"] = std::make_unique<BritannienValidator>("XI");
    map["PL"] = std::make_unique<PolenValidator>();
    map["PT"] = std::make_unique<PortugalValidator>();
    map["RO"] = std::make_unique<RumaenienValidator>();
    map["SE"] = std::make_unique<SchwedenValidator>();
    map["SK"] = std::make_unique<SlowakeiValidator>();
    map["SI"] = std::make_unique<SlowenienValidator>();
    map["ES"] = std::make_unique<SpanienValidator>();
    map["CZ"] = std::make_unique<TschechienValidator>();
    map["HU"] = std::make_unique<UngarnValidator>();
    map["CY"] = std::make_unique<ZypernValidator>();
    return map;
}

UstIdNrValidatorRegistry::UstIdNrValidatorRegistry()
    : validators(createUstIdNrValidatorMap()), wIdNrValidator(std::make_unique<DeutschlandValidator>(true)) {}

// The explicit resets fix the order. Left to the members, destruction in reverse order of
// declaration would delete wIdNrValidator first.
UstIdNrValidatorRegistry::~UstIdNrValidatorRegistry() {
    for (auto& entry : validators) {
        entry.second.reset();
    }
    wIdNrValidator.reset();
}

const IUstIdNrValidator* UstIdNrValidatorRegistry::find(const std::string& code) const {
    auto it = validators.find(code);
    return it == validators.end() ? nullptr : it->second.get();
}

UstIdNrValidatorRegistry& getUstIdNrValidatorRegistry() {
    // Initialised once even when the first calls run concurrently, and destroyed at program exit,
    // so pointers obtained from find must not be used after that.
    static UstIdNrValidatorRegistry registry;
    return registry;
}

}  // namespace quarinrules_54_0
