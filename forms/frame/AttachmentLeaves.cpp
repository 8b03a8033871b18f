/*
 * The repetition test is deferred until evaluation and reads x's state then.
 */
#include "frame/AttachmentLeaves.h"

namespace nubo::forms {

Cond hasRepeatedValues(const Eval& x, const FieldReferences& refs) {
    return Cond([&x, &refs]() { return x.controller().hasRepeatedValues(x.state(), refs); });
}

}  // namespace nubo::forms
