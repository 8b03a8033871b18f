#include "plugin/pipeline/ApplikationsbedingungRegistry.h"

#include "plugin/pipeline/JuxApplikationsbedingung.h"

namespace nubo::jux2 {

void ApplikationsbedingungRegistry::add(const std::string& name,
                                        std::unique_ptr<quarinrules_54_0::IApplikationsBed> condition) {
    // Room first, so that a failure leaves the condition with the caller's pointer, which deletes it.
    owned_.reserve(owned_.size() + 1);
    byName_[name] = condition.get();
    owned_.push_back(std::move(condition));
}

void ApplikationsbedingungRegistry::initAll(nubo::plugin2::iface::TransferOptions* options, JUXDaten* daten,
                                            ProcessingContext* context, JuxErgebnisAdapter* ergebnis) {
    for (const auto& condition : owned_)
        if (auto* jux = dynamic_cast<JuxApplikationsbedingung*>(condition.get()))
            jux->init(options, daten, context, ergebnis);
}

}  // namespace nubo::jux2
