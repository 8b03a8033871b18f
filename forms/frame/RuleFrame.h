#pragma once

// The frame that every generated rule shares: rule context, bounds, dense or presence-based space,
// restriction to the outer indices, references built once per call, one protected walk over the states and
// the evaluation-error finding at the first state. A rule is its data (RuleDef, Space) plus its condition.

#include "rules/runtime/FieldReference.h"
#include "rules/runtime/IterationSpace.h"
#include "rules/runtime/IterationState.h"
#include "rules/runtime/MainValidatorController.h"
#include "rules/runtime/RepetitionNotUniqueErrorCache.h"
#include "rules/values/JUXDate.h"
#include "rules/values/JUXRationalNumber.h"
#include "rules/values/JUXString.h"
#include "rules/values/ValueComparison.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nubo::forms {

using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;
using quarinrules_54_0::IterationState;
using quarinrules_54_0::MainValidatorController;
using quarinrules_54_0::ValidationResultType;

// The outer occurrence a rule runs for: entry i fixes level i+1 of the rule's space, 0 leaves it open.
using OuterIndices = std::vector<int32_t>;

// Form-neutral base of every form's rule object, so that a rule shared by several forms links into every
// plug-in unchanged. No rule reads it.
class RuleObject {
public:
    virtual ~RuleObject() = default;
};

// The signature of every generated rule.
using RuleFunction = void (*)(const RuleObject&, MainValidatorController&, const OuterIndices&);

// The severity of a rule's findings, coded as the controller's rule context takes it.
enum class Severity : int { Error = 0, Hint = 1 };
inline constexpr Severity kError = Severity::Error;
inline constexpr Severity kHint = Severity::Hint;

// The comparison operators of the conditions, coded as the runtime's Vergleichsoperator.
enum class Comparison : quarinrules_54_0::Vergleichsoperator {
    Greater = 0,
    NotEqual = 1,
    Less = 2,
    Equal = 3,
    GreaterOrEqual = 4,
    LessOrEqual = 5,
};

constexpr quarinrules_54_0::Vergleichsoperator code(Comparison op) {
    return static_cast<quarinrules_54_0::Vergleichsoperator>(op);
}

// The constants of one rule. Occurrence rules report the formal error formalKey/formalNumber instead of a
// finding with the message; their id is the one their evaluation errors carry.
struct RuleDef {
    const char* id;
    const char* path;
    Severity severity;
    const char* anchor;
    const char* message;
    const char* formalKey = nullptr;
    int formalNumber = 0;
};

// An iterated level: its position in the state (1 is the top-level group) and the group's largest number of
// occurrences; fromData bounds it further by the largest occurrence stored at that level.
struct Iterated {
    int position;
    int maximum;
    bool fromData = true;
};

// The states a rule visits: the lower bounds (also the upper bounds of the levels not iterated), the iterated
// levels, whether only occurrences present in the data are visited, and whether the outer indices restrict
// it.
struct Space {
    std::vector<int> lower;
    std::vector<Iterated> iterated;
    bool presence = false;
    bool restrict = false;

    // A dense space of exactly one state.
    static Space single(std::vector<int> state) { return Space{std::move(state), {}, false, false}; }
    // The occurrences present in the data, restricted to the outer indices.
    static Space present(std::vector<int> lower, std::vector<Iterated> levels) {
        return Space{std::move(lower), std::move(levels), true, true};
    }
    // Every combination within the bounds, restricted to the outer indices.
    static Space dense(std::vector<int> lower, std::vector<Iterated> levels) {
        return Space{std::move(lower), std::move(levels), false, true};
    }
};

// A section of a form as its rules see it: its container, the tails of the references to the container and to
// a field in it, and the states its rules walk. Each form describes its sections once
// (<form>/<part>/Sections.h).
struct Section {
    const char* container;      // "/GW1/Eigentuemer"
    const char* containerTail;  // "@-2@1@e"
    const char* fieldTail;      // "@-2@1@e@1"
    Space space;

    // The reference text of the container, and of one of its fields.
    std::string group() const { return std::string(container) + containerTail; }
    std::string field(const std::string& id) const { return id + fieldTail; }
};

// A reference from its text: the name (a field id, or a container path beginning with "/"), then for every
// level
// "@" and a number (a fixed occurrence), "e" (the iterated occurrence) or "a..b" (a range); the first level
// is the running number. An optional filter limits the occurrences of the reference's ranges.
FieldReference ref(const std::string& text, const quarinrules_54_0::FilterPredicate* filter = nullptr);

// References to fields of a section, by their ids.
quarinrules_54_0::FieldReferences fieldRefs(const Section& section, std::initializer_list<const char*> ids);

// The upper bound of an iterated level: the group's maximum when the data reach it, else the data's largest
// occurrence at that level.
int cappedMaxOccurrence(const MainValidatorController& controller, int position, int maximum);

class Eval;

// A three-valued condition, evaluated left to right with short circuit: "a && b" evaluates b only when a is
// not False; "a || b" evaluates b only when a is False.
class Cond {
public:
    using Fn = std::function<ValidationResultType()>;
    explicit Cond(Fn fn) : fn_(std::move(fn)) {}
    ValidationResultType operator()() const { return fn_(); }

private:
    Fn fn_;
};

Cond operator&&(Cond a, Cond b);
Cond operator||(Cond a, Cond b);
Cond operator!(Cond a);

// A text value read at the current state, compared with a literal or with another text value.
class StrValue {
public:
    StrValue(const Eval* eval, std::function<quarinrules_54_0::JUXString()> read)
        : eval_(eval), read_(std::move(read)) {}
    Cond operator==(const std::string& literal) const;
    Cond operator!=(const std::string& literal) const;
    Cond operator==(const StrValue& other) const;
    Cond operator!=(const StrValue& other) const;

private:
    const Eval* eval_;
    std::function<quarinrules_54_0::JUXString()> read_;
};

// A number value read at the current state.
class NumValue {
public:
    NumValue(const Eval* eval, std::function<quarinrules_54_0::JUXRationalNumber()> read)
        : eval_(eval), read_(std::move(read)) {}
    quarinrules_54_0::JUXRationalNumber operator()() const { return read_(); }
    const Eval* eval() const { return eval_; }
    Cond compare(Comparison op, const NumValue& other) const;
    Cond operator>(const NumValue& o) const { return compare(Comparison::Greater, o); }
    Cond operator!=(const NumValue& o) const { return compare(Comparison::NotEqual, o); }
    Cond operator<(const NumValue& o) const { return compare(Comparison::Less, o); }
    Cond operator==(const NumValue& o) const { return compare(Comparison::Equal, o); }
    Cond operator>=(const NumValue& o) const { return compare(Comparison::GreaterOrEqual, o); }
    Cond operator<=(const NumValue& o) const { return compare(Comparison::LessOrEqual, o); }

private:
    const Eval* eval_;
    std::function<quarinrules_54_0::JUXRationalNumber()> read_;
};

// A date value read at the current state, compared by the runtime's date comparison.
class DateValue {
public:
    DateValue(const Eval* eval, std::function<quarinrules_54_0::JUXDate()> read)
        : eval_(eval), read_(std::move(read)) {}
    quarinrules_54_0::JUXDate operator()() const { return read_(); }
    Cond compare(Comparison op, const DateValue& other) const;
    Cond operator>(const DateValue& o) const { return compare(Comparison::Greater, o); }
    Cond operator!=(const DateValue& o) const { return compare(Comparison::NotEqual, o); }
    Cond operator<(const DateValue& o) const { return compare(Comparison::Less, o); }
    Cond operator==(const DateValue& o) const { return compare(Comparison::Equal, o); }
    Cond operator>=(const DateValue& o) const { return compare(Comparison::GreaterOrEqual, o); }
    Cond operator<=(const DateValue& o) const { return compare(Comparison::LessOrEqual, o); }

private:
    const Eval* eval_;
    std::function<quarinrules_54_0::JUXDate()> read_;
};

// What a rule's condition is built from. The condition is built once per call, before the walk; its leaves
// read the state the frame stands on. References passed as lvalues must outlive the call (rule statics or
// locals); temporaries are taken over.
class Eval {
public:
    explicit Eval(MainValidatorController& controller) : controller_(controller) {}

    MainValidatorController& controller() const { return controller_; }
    const IterationState& state() const { return *state_; }
    void setState(const IterationState& state) { state_ = &state; }
    void setSpace(const quarinrules_54_0::IterationSpace& space) { space_ = &space; }
    // The walked states of a presence space kept for the run, and the position of the current state in them;
    // unset (nullptr) for any other walk.
    void setWalk(const quarinrules_54_0::WalkedStates* states) { walked_ = states; }
    void setPosition(std::size_t position) { position_ = position; }
    const quarinrules_54_0::WalkedStates* walked() const { return walked_; }
    std::size_t position() const { return position_; }
    // The rule's anchor field; application conditions are asked for it at the current state.
    void setAnchor(const char* anchor) { anchor_ = anchor ? anchor : ""; }

    Cond isFilled(const FieldReferences& refs) const;
    Cond isFilled(FieldReferences&& refs) const;
    Cond isEmpty(const FieldReferences& refs) const;
    Cond isEmpty(FieldReferences&& refs) const;
    Cond isContainerFilled(const FieldReferences& refs) const;
    Cond isContainerFilled(FieldReferences&& refs) const;
    Cond isContainerEmpty(const FieldReferences& refs) const;
    Cond isContainerEmpty(FieldReferences&& refs) const;
    Cond isAnyFilled(const FieldReferences& refs) const;
    Cond isAnyFilled(FieldReferences&& refs) const;
    Cond isAnyEmpty(const FieldReferences& refs) const;
    Cond isAnyEmpty(FieldReferences&& refs) const;
    Cond isPartiallyFilled(const FieldReferences& refs) const;
    Cond isPartiallyFilled(FieldReferences&& refs) const;
    Cond containerExistsAt(const std::string& group, int occurrence, int lfd,
                           const FieldReference& container) const;
    Cond isContainerMissing(const std::string& group, int occurrence, int lfd,
                            const FieldReference& container) const;
    Cond isInValueList(const FieldReference& field, std::set<quarinrules_54_0::JUXString> values) const;
    Cond isNotInValueList(const FieldReference& field, std::set<quarinrules_54_0::JUXString> values) const;
    Cond isOneOf(const FieldReference& field, std::vector<std::string> literals) const;
    Cond isNoneOf(const FieldReference& field, std::vector<std::string> literals) const;
    // The uniqueness test of the occurrence rules over the levels; the cache lives for the call and is
    // cleared whenever the state equals the space's lower bounds from groupStart on.
    Cond isRepetitionNotUnique(const FieldReferences& refs, std::vector<int> levels,
                               std::size_t groupStart) const;
    Cond evaluateApplikationsbedingung(const std::string& name) const;
    // Single references are kept by address: temporaries would not outlive the call.
    Cond containerExistsAt(const std::string&, int, int, FieldReference&&) const = delete;
    Cond isContainerMissing(const std::string&, int, int, FieldReference&&) const = delete;
    Cond isInValueList(FieldReference&&, std::set<quarinrules_54_0::JUXString>) const = delete;
    Cond isNotInValueList(FieldReference&&, std::set<quarinrules_54_0::JUXString>) const = delete;
    Cond isOneOf(FieldReference&&, std::vector<std::string>) const = delete;
    Cond isNoneOf(FieldReference&&, std::vector<std::string>) const = delete;
    Cond isRepetitionNotUnique(FieldReferences&&, std::vector<int>, std::size_t) const = delete;
    Cond holds(std::function<ValidationResultType(const Eval&)> fn) const;
    // A number the controller computes over the references at the state; computed once per call when the
    // references name the same instances at every state.
    NumValue numberOver(const FieldReferences& refs,
                        quarinrules_54_0::JUXRationalNumber (quarinrules_54_0::RuntimeController::*fn)(
                            const IterationState&, const FieldReferences&) const) const;
    // The filled fields, and the filled containers, among the references (numberOver).
    NumValue countFilled(const FieldReferences& refs) const;
    NumValue countFilledContainers(const FieldReferences& refs) const;
    // The occurrence number of the instance the reference resolves to at the state.
    NumValue occurrenceNumber(const FieldReference& ref) const;
    // Code points [from, to) of the instance the reference resolves to at the state, as text or as number.
    StrValue substring(const FieldReference& ref, int from, int to) const;
    NumValue substringAsNumber(const FieldReference& ref, int from, int to) const;
    // Whether any container the references name holds something.
    Cond isAnyContainerFilled(const FieldReferences& refs) const;
    // a / b, exact; NaN for a zero divisor.
    NumValue quotient(const NumValue& a, const NumValue& b) const;
    NumValue countFilled(FieldReferences&&) const = delete;
    NumValue countFilledContainers(FieldReferences&&) const = delete;
    NumValue occurrenceNumber(FieldReference&&) const = delete;
    StrValue substring(FieldReference&&, int, int) const = delete;
    NumValue substringAsNumber(FieldReference&&, int, int) const = delete;
    Cond isAnyContainerFilled(FieldReferences&&) const = delete;

    StrValue str(const FieldReference& field) const;
    NumValue num(const FieldReference& field) const;
    NumValue number(const std::string& literal) const;
    StrValue str(FieldReference&&) const = delete;
    NumValue num(FieldReference&&) const = delete;
    // The field's value read with its date format, and the run's current day (German local time) at midnight.
    DateValue date(const FieldReference& field) const;
    DateValue currentDate() const;
    DateValue date(FieldReference&&) const = delete;

private:
    Cond over(const FieldReferences* refs,
              ValidationResultType (quarinrules_54_0::RuntimeController::*pred)(const IterationState&,
                                                                                const FieldReferences&)
                  const) const;
    Cond owning(FieldReferences&& refs,
                ValidationResultType (quarinrules_54_0::RuntimeController::*pred)(const IterationState&,
                                                                                  const FieldReferences&)
                    const) const;

    MainValidatorController& controller_;
    const IterationState* state_ = nullptr;
    const quarinrules_54_0::IterationSpace* space_ = nullptr;
    const quarinrules_54_0::WalkedStates* walked_ = nullptr;
    std::size_t position_ = 0;
    std::string anchor_;
};

// Builds the condition of a rule once per call.
using ConditionBuilder = std::function<Cond(Eval&)>;

// Picks from the states of a presence space without semantic level (in walk order) the positions of those
// at which the rule's condition can hold; the others are False without any exception, so the rule skips them.
using StateSelection = std::function<const std::vector<std::size_t>&(
    const MainValidatorController& controller, const quarinrules_54_0::IterationSpace& space,
    const quarinrules_54_0::WalkedStates& states)>;

namespace detail {

// One rule's run: its context set, its space built and restricted to the outer indices, the Eval its
// condition is built from, and the walk that reports at every state whose condition is not False.
class RuleRun {
public:
    RuleRun(MainValidatorController& controller, const OuterIndices& outer, const RuleDef& def,
            const Space& space);
    RuleRun(const RuleRun&) = delete;
    RuleRun& operator=(const RuleRun&) = delete;

    // False when the outer indices lie outside the rule's space: the rule reports nothing.
    bool applies() const { return applies_; }
    Eval& eval() { return eval_; }

    // Evaluates the condition at every state (with a selection, only at the states it picks); a
    // std::runtime_error ends the walk with one evaluation-error finding at the space's first state.
    template <typename Condition>
    void walk(const Condition& condition, const StateSelection& select) {
        IterationState state;
        std::vector<int> indices;
        auto visit = [&]() {
            eval_.setState(state);
            if (condition() != quarinrules_54_0::False)
                report(state);
        };
        try {
            if (const quarinrules_54_0::WalkedStates* all = presenceStates()) {
                if (select) {
                    for (std::size_t at : select(controller_, iteration_, *all)) {
                        all->indicesAt(at, indices);
                        state.assign(indices, noKey());
                        eval_.setPosition(at);
                        visit();
                    }
                } else {
                    for (std::size_t at = 0; at < all->size(); ++at) {
                        all->indicesAt(at, indices);
                        state.assign(indices, noKey());
                        eval_.setPosition(at);
                        visit();
                    }
                }
            } else {
                if (select)
                    throw std::logic_error("Auswahl der Zustaende nur fuer Raeume ohne semantische Ebene");
                quarinrules_54_0::IterationCursor cursor = iteration_.begin();
                while (cursor.hasNext()) {
                    cursor.next(state);
                    visit();
                }
            }
        } catch (const std::runtime_error& error) {
            failed(error);
        }
    }

private:
    static const std::string& noKey();
    // The walked states of a presence space without semantic level, shared by the rules of the run (the
    // Eval is told of them); nullptr for a walk by the space's cursor.
    const quarinrules_54_0::WalkedStates* presenceStates();
    // The finding (or the formal error of an occurrence rule) at the state; the texts are made once per call.
    void report(const IterationState& state);
    void failed(const std::runtime_error& error);

    MainValidatorController& controller_;
    const RuleDef& def_;
    const Space& space_;
    quarinrules_54_0::IterationSpace iteration_;
    bool applies_;
    Eval eval_;
    std::optional<std::string> anchor_;
    std::optional<std::string> id_;
    std::optional<std::string> message_;
};

}  // namespace detail

// Runs one rule: sets its context, builds its space (returning at once when the outer indices lie outside
// it), builds the condition, and reports for every state whose condition is not False. A std::runtime_error
// during the walk becomes one evaluation-error finding at the space's first state and ends the walk. With a
// selection, only the states it picks are evaluated.
void runRule(MainValidatorController& controller, const OuterIndices& outer, const RuleDef& def,
             const Space& space, const ConditionBuilder& build, const StateSelection& select = nullptr);

// The iteration space of a rule for the run's data.
quarinrules_54_0::IterationSpace makeSpace(MainValidatorController& controller, const Space& space);

// The member of a rule family's table with the rule id; a missing id is a fault of the table.
template <typename Row, std::size_t N>
const Row& familyMember(const Row (&rows)[N], std::string_view id) {
    for (const Row& row : rows)
        if (id == row.def.id)
            return row;
    throw std::logic_error("Regel " + std::string(id) + " fehlt in ihrer Tabelle");
}

}  // namespace nubo::forms
