#include "frame/PresentWalks.h"

#include <stdexcept>
#include <vector>

#include "rules/BoundReference.h"
#include "rules/RtDataStore.h"
#include "rules/RtInternalIdentifier.h"

namespace nubo::forms {

using quarinrules_54_0::BoundReference;
using quarinrules_54_0::IterationCursor;
using quarinrules_54_0::IterationSpace;
using quarinrules_54_0::RtInternalIdentifier;

namespace {

bool holdsValue(const MainValidatorController& c, const std::vector<int>& lfdAndIndices,
                const std::string& name) {
    const RtInternalIdentifier id(name, std::vector<int>(lfdAndIndices.begin() + 1, lfdAndIndices.end()),
                                  lfdAndIndices.front());
    return c.emptinessOf(id, false) == 0;
}

}  // namespace

Cond isAnyFilledPresent(const Eval& x, const FieldReferences& refs) {
    for (const FieldReference& ref : refs)
        if (ref.getFilter() != nullptr)
            throw std::invalid_argument("isAnyFilledPresent: Referenz mit Filter");
    return Cond([&x, &refs]() {
        MainValidatorController& c = x.controller();
        for (const FieldReference& ref : refs) {
            if (!ref.isIterated()) {
                if (c.emptinessOf(c.resolveIdentifier(x.state(), ref), false) == 0)
                    return quarinrules_54_0::True;
                continue;
            }
            BoundReference bound(ref, x.state());
            c.limitToData(bound);
            const IterationSpace present(bound.getSpace().getLower(), bound.getSpace().getUpper(),
                                         c.getDataStore().getInstanceIndex(), -1);
            IterationCursor cursor = present.begin();
            IterationState at;
            while (cursor.hasNext()) {
                cursor.next(at);
                if (holdsValue(c, at.indices(), ref.getName())) return quarinrules_54_0::True;
            }
        }
        return quarinrules_54_0::False;
    });
}

}  // namespace nubo::forms
