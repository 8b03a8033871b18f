#pragma once

#include "plugin/pipeline/ApplikationsbedingungRegistry.h"
#include "plugin/pipeline/ProcessingSteps.h"

#include <memory>
#include <string>

namespace quarinrules_54_0 {
class IJXValidator;
class IMetaDatenartVZApp;
}  // namespace quarinrules_54_0

namespace nubo::jux2 {

class CheckFreigabedatumPruefen;

// The block step that runs the form's validator on one data block: run options, the empty-context check, the
// application conditions, and the result code of the findings (610001002 errors, 610001003 hints only, 0
// none, or a hard code). No exception leaves the step.
class JuxValidator : public INutzdatenProcessingStep {
public:
    explicit JuxValidator(const quarinrules_54_0::IJXValidator* validator);
    JuxValidator(const quarinrules_54_0::IJXValidator* validator, bool emptyContextCheck);
    ~JuxValidator() override;

    // Takes the condition over; conditions are added right after construction.
    void addApplikationsbedingung(const std::string& name,
                                  std::unique_ptr<quarinrules_54_0::IApplikationsBed> condition);

    int32_t process(nubo::plugin2::iface::TransferOptions* options, JUXDaten& block,
                    ProcessingContext& context, nubo::plugin2::iface::ResultList* results) override;

    bool isEmptyContextCheck() const { return emptyContextCheck_; }
    const ApplikationsbedingungRegistry& getConditions() const { return conditions_; }

private:
    int32_t checkBlock(nubo::plugin2::iface::TransferOptions* options, JUXDaten& block,
                       ProcessingContext& context, nubo::plugin2::iface::ResultList* results);

    ApplikationsbedingungRegistry conditions_;
    const quarinrules_54_0::IJXValidator* validator_;
    bool emptyContextCheck_;
    CheckFreigabedatumPruefen* freigabe_ = nullptr;
};

// False when the form's "JXMLSchemaSpecificationVersion" begins with "1." or is missing; true otherwise.
bool isEmptyContextCheckEnabled(const quarinrules_54_0::IMetaDatenartVZApp* meta);

// Key of the host setting with the test date (yyyymmddhh[mm[ss]]), which replaces the current time in test
// cases.
const std::string& testDatumSetting();

}  // namespace nubo::jux2
