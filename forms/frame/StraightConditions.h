#pragma once

// Straight-line conditions: leaves and connectives whose types the compiler sees, so that a rule's condition
// is one object built once per call and evaluated at each state by direct, inlined calls instead of a tree of
// std::function. They answer exactly as the Eval operations of the same name (same calls to the controller,
// same order, same short circuit). References are kept by address and must outlive the rule call (rule
// statics or locals). A leaf of the type-erased kind (Cond, NumValue) can be embedded where no straight one
// exists.

#include "frame/RuleFrame.h"
#include "frame/SingleInstances.h"

#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace nubo::forms {

// A three-valued condition of the straight kind.
template <typename T>
concept StraightCondition = requires {
    requires std::remove_cvref_t<T>::kStraightCondition;
};

// A number of the straight kind.
template <typename T>
concept StraightNumber = requires {
    requires std::remove_cvref_t<T>::kStraightNumber;
};

namespace straight {

using quarinrules_54_0::JUXRationalNumber;
using Result = ValidationResultType;

template <typename A, typename B>
struct And {
    static constexpr bool kStraightCondition = true;
    A a;
    B b;
    Result operator()() const {
        const Result left = a();
        if (left == quarinrules_54_0::False)
            return quarinrules_54_0::False;
        const Result right = b();
        if (right == quarinrules_54_0::False)
            return quarinrules_54_0::False;
        return left == quarinrules_54_0::True && right == quarinrules_54_0::True ? quarinrules_54_0::True
                                                                                 : quarinrules_54_0::Unknown;
    }
};

template <typename A, typename B>
struct Or {
    static constexpr bool kStraightCondition = true;
    A a;
    B b;
    Result operator()() const {
        const Result left = a();
        if (left != quarinrules_54_0::False)
            return left;
        return b();
    }
};

template <typename A>
struct Not {
    static constexpr bool kStraightCondition = true;
    A a;
    Result operator()() const {
        const Result r = a();
        return r == quarinrules_54_0::True    ? quarinrules_54_0::False
               : r == quarinrules_54_0::False ? quarinrules_54_0::True
                                              : quarinrules_54_0::Unknown;
    }
};

// A type-erased condition inside a straight one.
struct Erased {
    static constexpr bool kStraightCondition = true;
    Cond cond;
    Result operator()() const { return cond(); }
};

// A type-erased number inside a straight one.
struct ErasedNumber {
    static constexpr bool kStraightNumber = true;
    NumValue value;
    JUXRationalNumber operator()() const { return value(); }
};

}  // namespace straight

template <StraightCondition A, StraightCondition B>
straight::And<std::remove_cvref_t<A>, std::remove_cvref_t<B>> operator&&(A&& a, B&& b) {
    return {std::forward<A>(a), std::forward<B>(b)};
}
template <StraightCondition A>
straight::And<std::remove_cvref_t<A>, straight::Erased> operator&&(A&& a, Cond b) {
    return {std::forward<A>(a), straight::Erased{std::move(b)}};
}
template <StraightCondition B>
straight::And<straight::Erased, std::remove_cvref_t<B>> operator&&(Cond a, B&& b) {
    return {straight::Erased{std::move(a)}, std::forward<B>(b)};
}
template <StraightCondition A, StraightCondition B>
straight::Or<std::remove_cvref_t<A>, std::remove_cvref_t<B>> operator||(A&& a, B&& b) {
    return {std::forward<A>(a), std::forward<B>(b)};
}
template <StraightCondition A>
straight::Not<std::remove_cvref_t<A>> operator!(A&& a) {
    return {std::forward<A>(a)};
}

// An existence test over references, answered as Eval's isFilled, isEmpty, isContainerFilled, ...: once per
// call for references naming the same instances at every state, from each single instance's emptiness (kept
// per walked state for the run) where every reference names one instance, else by the controller.
class Existence {
public:
    static constexpr bool kStraightCondition = true;
    Existence(const Eval& x, const FieldReferences& refs, detail::Predicate pred);
    ValidationResultType operator()() const {
        switch (mode_) {
            case Mode::Single:
                return (*single_)();
            case Mode::Once:
                if (!*once_)
                    *once_ = (x_->controller().*pred_)(x_->state(), *refs_);
                return **once_;
            case Mode::General:
                break;
        }
        return (x_->controller().*pred_)(x_->state(), *refs_);
    }

private:
    enum class Mode { Once, Single, General };
    const Eval* x_;
    const FieldReferences* refs_;
    detail::Predicate pred_;
    Mode mode_;
    std::optional<detail::SingleInstances> single_;
    std::shared_ptr<std::optional<ValidationResultType>> once_;
};

Existence filled(const Eval& x, const FieldReferences& refs);
Existence empty(const Eval& x, const FieldReferences& refs);
Existence containerFilled(const Eval& x, const FieldReferences& refs);
Existence containerEmpty(const Eval& x, const FieldReferences& refs);
Existence anyFilled(const Eval& x, const FieldReferences& refs);
Existence anyEmpty(const Eval& x, const FieldReferences& refs);
Existence partiallyFilled(const Eval& x, const FieldReferences& refs);
Existence filled(const Eval&, FieldReferences&&) = delete;
Existence empty(const Eval&, FieldReferences&&) = delete;
Existence containerFilled(const Eval&, FieldReferences&&) = delete;
Existence containerEmpty(const Eval&, FieldReferences&&) = delete;
Existence anyFilled(const Eval&, FieldReferences&&) = delete;
Existence anyEmpty(const Eval&, FieldReferences&&) = delete;
Existence partiallyFilled(const Eval&, FieldReferences&&) = delete;

namespace straight {

// The field's number at the state, as Eval::num reads it.
class FieldNumber {
public:
    static constexpr bool kStraightNumber = true;
    FieldNumber(const Eval& x, const FieldReference& field);
    JUXRationalNumber operator()() const {
        if (once_) {
            if (!*once_)
                *once_ = x_->controller().getNumber(x_->state(), *field_);
            return **once_;
        }
        if (!format_)
            format_ = x_->controller().formatOf(*field_);
        return x_->controller().getNumber(x_->state(), *field_, *format_);
    }

private:
    const Eval* x_;
    const FieldReference* field_;
    std::shared_ptr<std::optional<JUXRationalNumber>> once_;
    mutable std::optional<const quarinrules_54_0::IFormatDefinition*> format_;
};

// A literal number.
struct Literal {
    static constexpr bool kStraightNumber = true;
    JUXRationalNumber value;
    JUXRationalNumber operator()() const { return value; }
};

// The sum over the references at the state, as summe reads it.
struct Sum {
    static constexpr bool kStraightNumber = true;
    const Eval* x;
    const FieldReferences* refs;
    JUXRationalNumber operator()() const { return x->controller().summe(x->state(), *refs); }
};

// The sum over the references, read once per state: the copies of one share what the first read at a state
// found, for a condition that needs the same sum twice (the data do not change during a call).
class SharedSum {
public:
    static constexpr bool kStraightNumber = true;
    SharedSum(const Eval& x, const FieldReferences& refs)
        : x_(&x), refs_(&refs), kept_(std::make_shared<Kept>()) {}
    JUXRationalNumber operator()() const {
        const IterationState& state = x_->state();
        Kept& kept = *kept_;
        if (!kept.value || kept.at != state.indices() || kept.key != state.semanticKey()) {
            kept.value.reset();
            kept.value = x_->controller().summe(state, *refs_);
            kept.at = state.indices();
            kept.key = state.semanticKey();
        }
        return *kept.value;
    }

private:
    struct Kept {
        std::vector<int> at;
        std::string key;
        std::optional<JUXRationalNumber> value;
    };
    const Eval* x_;
    const FieldReferences* refs_;
    std::shared_ptr<Kept> kept_;
};

// a * b, a / b (NaN for a zero divisor), a read first.
template <typename A, typename B>
struct Product {
    static constexpr bool kStraightNumber = true;
    A a;
    B b;
    JUXRationalNumber operator()() const {
        const JUXRationalNumber left = a();
        return left * b();
    }
};

template <typename A, typename B>
struct Quotient {
    static constexpr bool kStraightNumber = true;
    A a;
    B b;
    JUXRationalNumber operator()() const { return a() / b(); }
};

// The number rounded to the decimals toward minus infinity (Down) or plus infinity (Up).
template <typename A, bool Up>
struct Rounded {
    static constexpr bool kStraightNumber = true;
    const Eval* x;
    A a;
    int decimals;
    JUXRationalNumber operator()() const {
        return Up ? x->controller().roundUp(a(), decimals) : x->controller().roundDown(a(), decimals);
    }
};

// "a op b", reading a first (LeftFirst) or b first.
template <typename A, typename B, bool LeftFirst>
struct Compare {
    static constexpr bool kStraightCondition = true;
    const Eval* x;
    Comparison op;
    A a;
    B b;
    Result operator()() const {
        if constexpr (LeftFirst) {
            const JUXRationalNumber left = a();
            const JUXRationalNumber right = b();
            return x->controller().compareNumbers(code(op), left, right);
        } else {
            const JUXRationalNumber right = b();
            const JUXRationalNumber left = a();
            return x->controller().compareNumbers(code(op), left, right);
        }
    }
};

}  // namespace straight

inline straight::FieldNumber number(const Eval& x, const FieldReference& field) { return {x, field}; }
straight::FieldNumber number(const Eval&, FieldReference&&) = delete;
inline straight::Literal literal(const std::string& text) {
    return {quarinrules_54_0::JUXRationalNumber(text)};
}
inline straight::Sum sum(const Eval& x, const FieldReferences& refs) { return {&x, &refs}; }
straight::Sum sum(const Eval&, FieldReferences&&) = delete;
inline straight::SharedSum sharedSum(const Eval& x, const FieldReferences& refs) { return {x, refs}; }
straight::SharedSum sharedSum(const Eval&, FieldReferences&&) = delete;

template <StraightNumber A, StraightNumber B>
straight::Product<std::remove_cvref_t<A>, std::remove_cvref_t<B>> times(A&& a, B&& b) {
    return {std::forward<A>(a), std::forward<B>(b)};
}
template <StraightNumber A, StraightNumber B>
straight::Quotient<std::remove_cvref_t<A>, std::remove_cvref_t<B>> dividedBy(A&& a, B&& b) {
    return {std::forward<A>(a), std::forward<B>(b)};
}
template <StraightNumber A>
straight::Rounded<std::remove_cvref_t<A>, false> roundedDown(const Eval& x, A&& a, int decimals) {
    return {&x, std::forward<A>(a), decimals};
}
template <StraightNumber A>
straight::Rounded<std::remove_cvref_t<A>, true> roundedUp(const Eval& x, A&& a, int decimals) {
    return {&x, std::forward<A>(a), decimals};
}
// "a op b" reading a first, and reading b first.
template <StraightNumber A, StraightNumber B>
straight::Compare<std::remove_cvref_t<A>, std::remove_cvref_t<B>, true> compare(const Eval& x, Comparison op,
                                                                                A&& a, B&& b) {
    return {&x, op, std::forward<A>(a), std::forward<B>(b)};
}
template <StraightNumber A, StraightNumber B>
straight::Compare<std::remove_cvref_t<A>, std::remove_cvref_t<B>, false> compareRightFirst(const Eval& x,
                                                                                           Comparison op,
                                                                                           A&& a, B&& b) {
    return {&x, op, std::forward<A>(a), std::forward<B>(b)};
}

// A type-erased leaf inside a straight condition.
inline straight::Erased erased(Cond cond) { return {std::move(cond)}; }
inline straight::ErasedNumber erased(NumValue value) { return {std::move(value)}; }

// Runs one rule as runRule does, with a straight-line condition: build(eval) returns the condition, built
// once per call and evaluated at every state without indirect calls.
template <typename Build>
void runStraight(MainValidatorController& controller, const OuterIndices& outer, const RuleDef& def,
                 const Space& space, Build&& build, const StateSelection& select = nullptr) {
    detail::RuleRun run(controller, outer, def, space);
    if (!run.applies())
        return;
    const auto condition = build(run.eval());
    static_assert(StraightCondition<decltype(condition)>, "the condition of runStraight is straight-line");
    run.walk([&condition]() { return condition(); }, select);
}

}  // namespace nubo::forms
