#pragma once

// The shell of every generated validator: one-time initialisation, the check entry and the meta model, the
// same code for every form. A form's validator class derives from it and names its parts.

#include "rules/formats/IJXValidator.h"
#include "rules/runtime/IValidatorIntern.h"

#include <boost/any.hpp>
#include <boost/thread/once.hpp>

#include <memory>
#include <string>

#define NUBO_FORM_EXPORT __attribute__((visibility("default")))

namespace quarinrules_54_0 {
struct DatenartKopf;
class IMetaDataValidierung;
class IMetaDatenartVZApp;
}  // namespace quarinrules_54_0

namespace nubo::forms {

// A validator's fixed properties, read from its form's header: "Datenart", "AppVersion", "Version",
// "Anwendung", "BranchUrsprung" (texts), "Dezimaltrenner" (char), "VZbasiert", "Z94DV" (bool) and "VZ" (no
// value). Any other key throws std::runtime_error "Der Schlüssel wird nicht unterstützt!".
boost::any formProperty(const quarinrules_54_0::DatenartKopf& header, const std::string& key);

class GeneratedValidator : public quarinrules_54_0::IJXValidator {
public:
    GeneratedValidator() = default;
    GeneratedValidator(const GeneratedValidator&) = delete;
    GeneratedValidator& operator=(const GeneratedValidator&) = delete;
    // Deletes the rule object and the name adapter, when there are; the meta model belongs to its singleton.
    ~GeneratedValidator() override;

    // Initialises once, then runs the formal check and the rules of the options' rule kind. Every exception
    // is logged (when error logging is on) and rethrown unchanged.
    void checkAll(quarinrules_54_0::IDaten& daten,
                  const std::map<std::string, quarinrules_54_0::IApplikationsBed*>& conditions,
                  quarinrules_54_0::IErgebnis& ergebnis, const quarinrules_54_0::ValidationOptions& options,
                  quarinrules_54_0::ILogger& logger) const override;
    // Initialises once; the name adapter when the form asks for one, else the meta model.
    const quarinrules_54_0::IMetaDatenartVZApp* getMetaDatenartVZApp() const override;

    // Whether the one-time initialisation has run.
    bool isInitialized() const { return rules_ != nullptr; }

protected:
    // What a form supplies: its meta-data singleton, its validation view, a new rule object over the meta
    // data, and the name used in log lines ("Validator_" and the form's namespace).
    struct Parts {
        const quarinrules_54_0::IMetaDatenartVZApp* meta;
        quarinrules_54_0::IMetaDataValidierung* validierung;
        std::unique_ptr<quarinrules_54_0::IValidatorIntern> rules;
    };
    virtual Parts createParts() const = 0;
    virtual const char* validatorName() const = 0;

private:
    void initOnce() const;

    mutable boost::once_flag onceFlag_ = BOOST_ONCE_INIT;
    mutable const quarinrules_54_0::IMetaDatenartVZApp* meta_ = nullptr;
    mutable quarinrules_54_0::IMetaDataValidierung* metaValidierung_ = nullptr;
    mutable quarinrules_54_0::IValidatorIntern* rules_ = nullptr;
    mutable quarinrules_54_0::IMetaDatenartVZApp* razadidMeta_ = nullptr;
};

}  // namespace nubo::forms
