/*
 * Each function turns reference texts into local field references and passes runRule a builder for
 * a condition over them; runRule builds and walks that condition before it returns, so the
 * by-reference captures stay valid.
 */
#include "frame/NoticeKindOfChange.h"

namespace nubo::forms {

void runNoKindOfChange(MainValidatorController& c, const OuterIndices& outer, const Section& kindOfChange,
                       const RuleDef& def, const std::vector<std::string>& groups) {
    FieldReferences refs;
    refs.reserve(groups.size());
    for (const std::string& group : groups)
        refs.push_back(nubo::forms::ref(group));
    // refs is passed as an lvalue, so the condition keeps its address and not a copy.
    runRule(c, outer, def, kindOfChange.space, [&](Eval& x) { return x.isContainerEmpty(refs); });
}

void runRealPropertyWithAgriculture(MainValidatorController& c, const OuterIndices& outer,
                                    const Section& kindOfChange, const RuleDef& def,
                                    const std::string& agricultureGroup) {
    const FieldReferences realProperty{nubo::forms::ref(kindOfChange.field("Grundvermoegen"))};
    const FieldReferences agriculture{nubo::forms::ref(agricultureGroup)};
    runRule(c, outer, def, kindOfChange.space,
            [&](Eval& x) { return x.isFilled(realProperty) && x.isContainerFilled(agriculture); });
}

}  // namespace nubo::forms
