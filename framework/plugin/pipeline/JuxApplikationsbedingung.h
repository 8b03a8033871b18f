/*
 * Gives application conditions access to the objects of the call being processed. A single init
 * stores four plain pointers, and the getters hand back whatever the last init stored, or null
 * before the first one. Copying is disabled, so a condition is shared by pointer or reference.
 */
#pragma once

#include "rules/runtime/IApplikationsBed.h"

namespace nubo::plugin2::iface {
class TransferOptions;
}

namespace nubo::jux2 {

class JUXDaten;
class ProcessingContext;
class JuxErgebnisAdapter;

// Base of the plug-in's application conditions: the call's objects, set before every check.
class JuxApplikationsbedingung : public quarinrules_54_0::IApplikationsBed {
public:
    JuxApplikationsbedingung() = default;
    JuxApplikationsbedingung(const JuxApplikationsbedingung&) = delete;
    JuxApplikationsbedingung& operator=(const JuxApplikationsbedingung&) = delete;

    void init(nubo::plugin2::iface::TransferOptions* options, JUXDaten* daten, ProcessingContext* context,
              JuxErgebnisAdapter* ergebnis) {
        options_ = options;
        daten_ = daten;
        context_ = context;
        ergebnis_ = ergebnis;
    }

    nubo::plugin2::iface::TransferOptions* getOptions() const { return options_; }
    JUXDaten* getDaten() const { return daten_; }
    ProcessingContext* getContext() const { return context_; }
    JuxErgebnisAdapter* getErgebnis() const { return ergebnis_; }

private:
    // Not owned and not deleted here. The objects must outlive every check that uses them, and
    // init must run again before the next call.
    nubo::plugin2::iface::TransferOptions* options_ = nullptr;
    JUXDaten* daten_ = nullptr;
    ProcessingContext* context_ = nullptr;
    JuxErgebnisAdapter* ergebnis_ = nullptr;
};

}  // namespace nubo::jux2
