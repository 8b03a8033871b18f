#pragma once

// The property publisher copies the properties the renderer attaches to each field into local variables
// (under the mapping table's names in mapping mode); the block-variable attendant fills value and index
// variables into a block's heading at the block's first field.

#include "print2/DataField.h"
#include "print2/FormatState.h"
#include "print2/IteratorAttendant.h"
#include "util/Regex.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nubo::print2 {

class PropertyPublisherAttendant : public IteratorAttendant {
public:
    enum : int32_t { DURCHREICHEN = 1, MAPPING = 2 };

    void onStart(FormatState* state, FormatContext* context) override;
    void onFieldBegin(FormatState* state, FormatContext* context, BaseIntrusivePtr<DataField> field) override;
    // The name to publish a property under; false when there is none.
    virtual bool mapPropertyName(const std::string& property, std::string& published) const;

    int32_t exportMode() const { return mode_; }
    void setExportMode(int32_t mode) { mode_ = mode; }

private:
    int32_t mode_ = DURCHREICHEN;
};

class BlockVariableAttendant : public IteratorAttendant {
public:
    BlockVariableAttendant();
    void onFieldBegin(FormatState* state, FormatContext* context, BaseIntrusivePtr<DataField> field) override;
    void onContextCreated(FormatState* state, BaseIntrusivePtr<FormatContext> context) override;

private:
    // The heading with its value and index variables replaced, searched left to right; the search resumes
    // after each inserted text, so a value holding a variable pattern is never replaced again.
    void resolve(FormatState* state, BaseIntrusivePtr<FormatStateVariables>& local, FormatContext& context,
                 nubo::plugin2::iface::IPrintDaten& daten) const;

    std::vector<BaseIntrusivePtr<FormatContext>> pending_;
    nubo::util::Regex detection_;
    nubo::util::Regex valueVariable_;
    nubo::util::Regex indexVariable_;
};

}  // namespace nubo::print2
