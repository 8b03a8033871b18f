/*
 * Turns rows of conjunct data into conditions in two ways. conjunction() chains one Cond per
 * conjunct with "&&" for use inside a larger rule, while runConjunctRule() hands a RowCondition to
 * runStraight, which evaluates the same tests in a flat loop. Both resolve field names through
 * fieldsOf and build value-set tests through valueSet, so a new kind of test has to be added to
 * both switches.
 */
#include "frame/ConjunctRows.h"

#include "frame/StraightConditions.h"

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>

namespace nubo::forms {

namespace {

// Resolves the names in the order given. Without names the list holds one reference, the section's
// own group, which is how containerFilled() and containerEmpty() reach the container.
FieldReferences fieldsOf(const Section& section, const Conjunct& conjunct) {
    FieldReferences refs;
    if (conjunct.fields.empty())
        refs.push_back(nubo::forms::ref(section.group()));
    for (const std::string& field : conjunct.fields)
        refs.push_back(nubo::forms::ref(section.field(field)));
    return refs;
}

// Only the first field is used, and at(0) throws std::out_of_range when the conjunct names none.
// The reference lives on the heap and is captured next to the test that was built on it, so its
// address stays valid for as long as the returned condition or a copy of it exists.
Cond valueSet(const Eval& x, const Section& section, const Conjunct& conjunct) {
    auto field =
        std::make_shared<const FieldReference>(nubo::forms::ref(section.field(conjunct.fields.at(0))));
    // Everything other than OneOf becomes isNoneOf, so callers must pass no other kind of test
    // here.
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
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    throw std::logic_error("Unbekannter Test einer Konjunktion");
}

}  // namespace

Cond conjunction(const Eval& x, const Section& section, const std::vector<Conjunct>& conjuncts) {
    // An empty row holds everywhere, the neutral result of "and"; it also keeps front() below from
    // reading an empty vector.
    if (conjuncts.empty())
        return x.holds([](const Eval&) { return quarinrules_54_0::True; });
    Cond cond = leaf(x, section, conjuncts.front());
    // Chains from the left, so the conjuncts keep their order. Each leaf is built here, even one
    // that evaluation may later skip.
    for (std::size_t i = 1; i < conjuncts.size(); ++i)
        cond = std::move(cond) && leaf(x, section, conjuncts[i]);
    return cond;
}

namespace {

// The conjuncts of a row as one straight-line condition: the presence tests answered directly, the value-set
// tests through their own condition, in the row's order with the short circuit of "&&".
class RowCondition {
public:
    static constexpr bool kStraightCondition = true;

    // Resolves the fields once, so that evaluating a state only runs the prepared tests. A deque
    // holds the lists because emplace_back leaves earlier elements where they are, whereas a
    // growing vector would move them away from the tests made on them. The shared_ptr lets copies
    // of the condition use the same lists.
    RowCondition(const Eval& x, const Section& section, const std::vector<Conjunct>& conjuncts)
        : refs_(std::make_shared<std::deque<FieldReferences>>()) {
        using Test = Conjunct::Test;
        for (const Conjunct& conjunct : conjuncts) {
            Part part;
            auto test = [&](Existence (*make)(const Eval&, const FieldReferences&)) {
                part.existence.emplace(make(x, refs_->emplace_back(fieldsOf(section, conjunct))));
            };
            switch (conjunct.test) {
                case Test::Filled:
                    test(&filled);
                    break;
                case Test::Empty:
                    test(&empty);
                    break;
                case Test::AnyFilled:
                    test(&anyFilled);
                    break;
                case Test::AnyEmpty:
                    test(&anyEmpty);
                    break;
                case Test::PartiallyFilled:
                    test(&partiallyFilled);
                    break;
                case Test::ContainerFilled:
                    test(&containerFilled);
                    break;
                case Test::ContainerEmpty:
                    test(&containerEmpty);
                    break;
                case Test::OneOf:
                case Test::NoneOf:
                    part.other.emplace(valueSet(x, section, conjunct));
                    break;
            }
            parts_.push_back(std::move(part));
        }
    }

    // Three-valued "and": False ends the loop at once, and any other result that is not True is
    // remembered as Unknown. True, Unknown, False gives False; True, Unknown, True gives Unknown;
    // no parts give True.
    ValidationResultType operator()() const {
        ValidationResultType all = quarinrules_54_0::True;
        for (const Part& part : parts_) {
            const ValidationResultType r = part.existence ? (*part.existence)() : (*part.other)();
            if (r == quarinrules_54_0::False)
                return quarinrules_54_0::False;
            if (r != quarinrules_54_0::True)
                all = quarinrules_54_0::Unknown;
        }
        return all;
    }

private:
    // One of the two must be set: operator() dereferences other without a check whenever existence
    // is empty.
    struct Part {
        std::optional<Existence> existence;
        std::optional<Cond> other;
    };
    // The references of the tests, at fixed addresses for the call.
    std::shared_ptr<std::deque<FieldReferences>> refs_;
    std::vector<Part> parts_;
};

}  // namespace

void runConjunctRule(MainValidatorController& controller, const OuterIndices& outer, const Section& section,
                     const ConjunctRule& rule) {
    runStraight(controller, outer, rule.def, section.space,
                [&](Eval& x) { return RowCondition(x, section, rule.conjuncts); });
}

}  // namespace nubo::forms
