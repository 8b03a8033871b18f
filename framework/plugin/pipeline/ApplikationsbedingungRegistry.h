#pragma once

#include "rules/runtime/IApplikationsBed.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nubo::plugin2::iface {
class TransferOptions;
}

namespace nubo::jux2 {

class JUXDaten;
class ProcessingContext;
class JuxErgebnisAdapter;

// The application conditions of one validator step: found by name, owned in the order of addition.
class ApplikationsbedingungRegistry {
public:
    using Map = std::map<std::string, quarinrules_54_0::IApplikationsBed*>;

    ApplikationsbedingungRegistry() = default;
    ApplikationsbedingungRegistry(const ApplikationsbedingungRegistry&) = delete;
    ApplikationsbedingungRegistry& operator=(const ApplikationsbedingungRegistry&) = delete;

    // Takes the condition over; a name added again points at the later condition, and both stay owned.
    void add(const std::string& name, std::unique_ptr<quarinrules_54_0::IApplikationsBed> condition);

    // Hands the call's objects to every owned condition that derives from JuxApplikationsbedingung.
    void initAll(nubo::plugin2::iface::TransferOptions* options, JUXDaten* daten, ProcessingContext* context,
                 JuxErgebnisAdapter* ergebnis);

    // What the validator's check receives as its application conditions.
    const Map& getMap() const { return byName_; }
    std::size_t ownedCount() const { return owned_.size(); }

private:
    Map byName_;
    std::vector<std::unique_ptr<quarinrules_54_0::IApplikationsBed>> owned_;
};

}  // namespace nubo::jux2
