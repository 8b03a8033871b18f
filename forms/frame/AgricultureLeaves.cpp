/*
 * Each leaf wraps one controller call in a closure, so building a condition reads nothing; the
 * controller is asked only on evaluation, at whatever state x holds then, and one leaf serves a
 * whole run.
 */
#include "frame/AgricultureLeaves.h"

namespace nubo::forms {

NumValue minWert(const Eval& x, const FieldReferences& refs) {
    return NumValue(&x, [&x, &refs]() { return x.controller().minWert(x.state(), refs); });
}

NumValue maxWert(const Eval& x, const FieldReferences& refs) {
    return NumValue(&x, [&x, &refs]() { return x.controller().maxWert(x.state(), refs); });
}

Cond isNotInTable3(const Eval& x, const FieldReferences& tested, const FieldReference& key1,
                   const FieldReference& key2, const FieldReference& key3) {
    return Cond([&x, &tested, &key1, &key2, &key3]() {
        return x.controller().isNotInTable3(x.state(), tested, key1, key2, key3);
    });
}

}  // namespace nubo::forms
