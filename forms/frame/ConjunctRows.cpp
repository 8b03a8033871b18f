#include "frame/ConjunctRows.h"

#include <memory>
#include <stdexcept>

namespace nubo::forms {

namespace {

FieldReferences fieldsOf(const Section& section, const Conjunct& conjunct) {
    FieldReferences refs;
    if (conjunct.fields.empty())
        refs.push_back(nubo::forms::ref(section.group()));
    for (const std::string& field : conjunct.fields)
        refs.push_back(nubo::forms::ref(section.field(field)));
    return refs;
}

Cond valueSet(const Eval& x, const Section& section, const Conjunct& conjunct) {
    auto field =
        std::make_shared<const FieldReference>(nubo::forms::ref(section.field(conjunct.fields.at(0))));
    Cond test = conjunct.test == Conjunct::Test::OneOf ? x.isOneOf(*field, conjunct.literals)
                                                       : x.isNoneOf(*field, conjunct.literals);
    return Cond([field, test = std::move(test)]() { return test(); });
}

Cond leaf(const Eval& x, const Section& section, const Conjunct& conjunct) {
    using Test = Conjunct::Test;
    switch (conjunct.test) {
        case Test::Filled:
            return x.isFilled(fieldsOf(section, conjunct));
        case Test::Empty:
            return x.isEmpty(fieldsOf(section, conjunct));
        case Test::AnyFilled:
            return x.isAnyFilled(fieldsOf(section, conjunct));
        case Test::AnyEmpty:
            return x.isAnyEmpty(fieldsOf(section, conjunct));
        case Test::PartiallyFilled:
            return x.isPartiallyFilled(fieldsOf(section, conjunct));
        case Test::ContainerFilled:
            return x.isContainerFilled(fieldsOf(section, conjunct));
        case Test::ContainerEmpty:
            return x.isContainerEmpty(fieldsOf(section, conjunct));
        case Test::OneOf:
        case Test::NoneOf:
            return valueSet(x, section, conjunct);
    }
    throw std::logic_error("Unbekannter Test einer Konjunktion");
}

}  // namespace

Cond conjunction(const Eval& x, const Section& section, const std::vector<Conjunct>& conjuncts) {
    if (conjuncts.empty())
        return x.holds([](const Eval&) { return quarinrules_54_0::True; });
    Cond cond = leaf(x, section, conjuncts.front());
    for (std::size_t i = 1; i < conjuncts.size(); ++i)
        cond = std::move(cond) && leaf(x, section, conjuncts[i]);
    return cond;
}

void runConjunctRule(MainValidatorController& controller, const OuterIndices& outer, const Section& section,
                     const ConjunctRule& rule) {
    runRule(controller, outer, rule.def, section.space,
            [&](Eval& x) { return conjunction(x, section, rule.conjuncts); });
}

}  // namespace nubo::forms
