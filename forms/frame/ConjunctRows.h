#pragma once

// Rules whose condition is a short conjunction of presence and value-set tests over the fields of one
// section, written as rows of data: a row is the rule's constants and its conjuncts in order; each conjunct
// names its test and the fields it takes (by name, in the row's section); a container test without fields
// tests the section's container itself. The row's rule evaluates the section's states.

#include "frame/RuleFrame.h"

#include <string>
#include <vector>

namespace nubo::forms {

struct Conjunct {
    enum class Test {
        Filled,
        Empty,
        AnyFilled,
        AnyEmpty,
        PartiallyFilled,
        ContainerFilled,
        ContainerEmpty,
        OneOf,
        NoneOf
    };
    Test test;
    std::vector<std::string> fields;
    std::vector<std::string> literals;
};

inline Conjunct filled(std::vector<std::string> fields) {
    return {Conjunct::Test::Filled, std::move(fields), {}};
}
inline Conjunct empty(std::vector<std::string> fields) {
    return {Conjunct::Test::Empty, std::move(fields), {}};
}
inline Conjunct anyFilled(std::vector<std::string> fields) {
    return {Conjunct::Test::AnyFilled, std::move(fields), {}};
}
inline Conjunct anyEmpty(std::vector<std::string> fields) {
    return {Conjunct::Test::AnyEmpty, std::move(fields), {}};
}
inline Conjunct partiallyFilled(std::vector<std::string> fields) {
    return {Conjunct::Test::PartiallyFilled, std::move(fields), {}};
}
inline Conjunct containerFilled() { return {Conjunct::Test::ContainerFilled, {}, {}}; }
inline Conjunct containerEmpty() { return {Conjunct::Test::ContainerEmpty, {}, {}}; }
inline Conjunct oneOf(std::string field, std::vector<std::string> literals) {
    return {Conjunct::Test::OneOf, {std::move(field)}, std::move(literals)};
}
inline Conjunct noneOf(std::string field, std::vector<std::string> literals) {
    return {Conjunct::Test::NoneOf, {std::move(field)}, std::move(literals)};
}

// The conjuncts in their order over the section's fields; the condition keeps the references it builds.
Cond conjunction(const Eval& x, const Section& section, const std::vector<Conjunct>& conjuncts);

struct ConjunctRule {
    RuleDef def;
    std::vector<Conjunct> conjuncts;
};

// Runs the row's rule over the section's states.
void runConjunctRule(MainValidatorController& controller, const OuterIndices& outer, const Section& section,
                     const ConjunctRule& rule);

}  // namespace nubo::forms
