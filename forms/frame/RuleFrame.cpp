/*
 * Runs a rule given as data plus a condition builder over its iteration space. runRule constructs
 * a RuleRun, which sets the rule context, makes the space and restricts it to the outer indices;
 * then the builder is called once and the resulting condition is walked. The leaves made by Eval
 * are closures that ask the controller at the Eval's current state, so one condition serves all
 * states of the walk. Many leaves over references that do not depend on the state keep their first
 * answer. References passed as lvalues are held by address and must outlive the condition.
 */
#include "frame/RuleFrame.h"

#include "frame/SingleInstances.h"

#include "rules/runtime/RtDataStore.h"
#include "rules/runtime/RtInternalIdentifier.h"

#include <algorithm>
#include <boost/lexical_cast.hpp>
#include <optional>
#include <stdexcept>

namespace nubo::forms {

using quarinrules_54_0::IterationCursor;
using quarinrules_54_0::IterationSpace;
using quarinrules_54_0::JUXRationalNumber;
using quarinrules_54_0::JUXString;
using quarinrules_54_0::RuntimeController;
using Result = ValidationResultType;

namespace {

constexpr Result kTrue = quarinrules_54_0::True;
constexpr Result kUnknown = quarinrules_54_0::Unknown;
constexpr Result kFalse = quarinrules_54_0::False;

// text is the whole reference and serves only the message. lexical_cast accepts no partial number,
// so "3x" and an empty part are both rejected.
int parseIndex(const std::string& part, const std::string& text) {
    try {
        return boost::lexical_cast<int>(part);
    } catch (const boost::bad_lexical_cast&) {
        throw std::invalid_argument("Ungueltige Referenz '" + text + "'");
    }
}

std::set<JUXString> literalSet(const std::vector<std::string>& literals) {
    std::set<JUXString> values;
    for (const auto& literal : literals)
        values.insert(JUXString(literal, false, false));
    return values;
}

quarinrules_54_0::RtInternalIdentifier anchorAt(const std::string& field, const IterationState& state) {
    const std::vector<int>& all = state.indices();
    // The state's first index is the running number and the rest are level indices: {1, 4, 2}
    // gives running number 1 and indices 4 and 2. A state of one index or none gives an empty
    // list, and without any index the running number becomes -2.
    std::vector<int> indices(all.size() > 1 ? all.begin() + 1 : all.end(), all.end());
    return quarinrules_54_0::RtInternalIdentifier(field, std::move(indices), all.empty() ? -2 : all.front());
}

}  // namespace

namespace detail {

// A reference that names the same instances at every state: no iterated, semantic or key level, no outer
// state, no semantic index from a key field and no filter (filters read the state).
bool isStateIndependent(const FieldReference& reference) {
    if (reference.useOuterState() || reference.getFilter() != nullptr ||
        (reference.getSemanticIndex() != nullptr && reference.getSemanticIndex()->getKind() == 1)) {
        return false;
    }
    auto fixed = [](const quarinrules_54_0::LayerSpec& layer) {
        // Both ends are tested, since one state-dependent end is enough to make the range depend
        // on the state. A range such as 1..5 counts as fixed: it spans several instances, but the
        // same ones at every state.
        for (int value : {layer.getStart(), layer.getEnd()}) {
            if (value == quarinrules_54_0::INDEX_ITERATED || value == quarinrules_54_0::INDEX_SEMANTIC ||
                value == quarinrules_54_0::INDEX_KEYS) {
                return false;
            }
        }
        return true;
    };
    if (!fixed(reference.getLfdSpec())) {
        return false;
    }
    for (const quarinrules_54_0::LayerSpec& layer : reference.getLayerSpecs()) {
        if (!fixed(layer)) {
            return false;
        }
    }
    return true;
}

// An empty list counts as state-independent, so a predicate over it is evaluated once as well.
bool areStateIndependent(const FieldReferences& references) {
    for (const FieldReference& reference : references) {
        if (!isStateIndependent(reference)) {
            return false;
        }
    }
    return true;
}

// A predicate outside this list gives None, which sends over and owning to the general runtime
// call. A new predicate needs an entry here before it can use the single-instance path.
Existence existenceOf(Predicate pred) {
    if (pred == &RuntimeController::isFilled || pred == &RuntimeController::isContainerFilled)
        return Existence::Filled;
    if (pred == &RuntimeController::isEmpty || pred == &RuntimeController::isContainerEmpty)
        return Existence::Empty;
    if (pred == &RuntimeController::isAnyFilled)
        return Existence::AnyFilled;
    if (pred == &RuntimeController::isAnyEmpty)
        return Existence::AnyEmpty;
    if (pred == &RuntimeController::isPartiallyFilled)
        return Existence::PartiallyFilled;
    return Existence::None;
}

// References that each name one instance at the current state, resolved without a walk.
bool areSingleInstances(const FieldReferences& references) {
    // An empty list would pass this test, but over and owning have by then already handled it as
    // state-independent.
    for (const FieldReference& reference : references) {
        if (reference.isIterated() || !reference.isPlainInstance() || reference.useOuterState())
            return false;
    }
    return true;
}

}  // namespace detail

using namespace detail;

quarinrules_54_0::FieldReferences fieldRefs(const Section& section, std::initializer_list<const char*> ids) {
    quarinrules_54_0::FieldReferences out;
    out.reserve(ids.size());
    for (const char* id : ids)
        out.push_back(nubo::forms::ref(section.field(id)));
    return out;
}

// Parses a name, a first index and any number of level parts, separated by '@'. "/A/B@1@e@1..5"
// gives the name /A/B, first index 1, an iterated level passed on as -1, and a range from 1 to 5.
// The name and the first index are required, and the first index must be a number: "e" or a range
// there throws invalid_argument.
FieldReference ref(const std::string& text, const quarinrules_54_0::FilterPredicate* filter) {
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        // A trailing '@' yields an empty last part, which parseIndex rejects further down.
        std::size_t at = text.find('@', from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            break;
        from = at + 1;
    }
    if (parts.size() < 2 || parts[0].empty())
        throw std::invalid_argument("Ungueltige Referenz '" + text + "'");
    quarinrules_54_0::FieldReferenceBuilder builder;
    // parts[0] is known to be non-empty here, so its first character can be read.
    builder.name(parts[0]).kind(parts[0][0] == '/' ? 0 : 1).firstIndex(parseIndex(parts[1], text));
    for (std::size_t i = 2; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        std::size_t dots = part.find("..");
        // Only a whole part may be "e"; in "1..e" the end goes through parseIndex and is rejected.
        if (part == "e")
            builder.index(-1);
        else if (dots != std::string::npos)
            builder.indexRange(parseIndex(part.substr(0, dots), text),
                               parseIndex(part.substr(dots + 2), text));
        else
            builder.index(parseIndex(part, text));
    }
    if (filter)
        builder.filter(filter);
    return builder.build();
}

// The smaller of the stored occurrence count and the maximum: with maximum 5, a stored 7 gives 5
// and a stored 3 gives 3. The controller counts positions one lower than the space does, so
// position 2 asks it for 1.
int cappedMaxOccurrence(const MainValidatorController& controller, int position, int maximum) {
    int stored = controller.getMaxOccurrence(position - 1);
    return stored > maximum - 1 ? maximum : stored;
}

// Three-valued and. The right side is skipped only after a False; after Unknown it is still
// evaluated, because a False there decides the result. Unknown && False is False, Unknown && True
// is Unknown.
Cond operator&&(Cond a, Cond b) {
    return Cond([a = std::move(a), b = std::move(b)]() {
        Result left = a();
        if (left == kFalse)
            return kFalse;
        Result right = b();
        if (right == kFalse)
            return kFalse;
        return left == kTrue && right == kTrue ? kTrue : kUnknown;
    });
}

// The right side is evaluated only after a False on the left. Operand order therefore matters:
// Unknown || True gives Unknown without reading the right side, while True || Unknown gives True.
Cond operator||(Cond a, Cond b) {
    return Cond([a = std::move(a), b = std::move(b)]() {
        Result left = a();
        if (left != kFalse)
            return left;
        return b();
    });
}

// Unknown stays Unknown under negation, so !a is True only where a is definitely False.
Cond operator!(Cond a) {
    return Cond([a = std::move(a)]() {
        Result r = a();
        return r == kTrue ? kFalse : r == kFalse ? kTrue : kUnknown;
    });
}

// The literal is copied into the closure, so callers may pass a temporary; the value itself is
// read only when the condition is evaluated.
Cond StrValue::operator==(const std::string& literal) const {
    return Cond([eval = eval_, read = read_, literal]() {
        return eval->controller().compareString(code(Comparison::Equal), read(), literal);
    });
}

Cond StrValue::operator!=(const std::string& literal) const {
    return Cond([eval = eval_, read = read_, literal]() {
        return eval->controller().compareString(code(Comparison::NotEqual), read(), literal);
    });
}

Cond StrValue::operator==(const StrValue& other) const {
    return Cond([eval = eval_, left = read_, right = other.read_]() {
        return eval->controller().compareStrings(code(Comparison::Equal), left(), right());
    });
}

Cond StrValue::operator!=(const StrValue& other) const {
    return Cond([eval = eval_, left = read_, right = other.read_]() {
        return eval->controller().compareStrings(code(Comparison::NotEqual), left(), right());
    });
}

Cond NumValue::compare(Comparison op, const NumValue& other) const {
    return Cond([eval = eval_, left = read_, right = other.read_, op]() {
        // The locals make the left operand be read first. As direct call arguments the order would
        // be up to the compiler, and rightFirst exists for rules that need the opposite one.
        JUXRationalNumber a = left();
        JUXRationalNumber b = right();
        return eval->controller().compareNumbers(code(op), a, b);
    });
}

// The data do not change during a call: a predicate over state-independent references is evaluated once.
Cond Eval::over(const FieldReferences* refs,
                Result (RuntimeController::*pred)(const IterationState&, const FieldReferences&)
                    const) const {
    if (areStateIndependent(*refs)) {
        // The cache sits behind a shared_ptr so that copies of the closure share one answer and a
        // lambda that is not mutable can still fill it. It stays empty until the first evaluation,
        // so a leaf skipped by && or || costs no runtime call.
        auto once = std::make_shared<std::optional<Result>>();
        return Cond([this, refs, pred, once]() {
            if (!*once)
                *once = (controller_.*pred)(*state_, *refs);
            return **once;
        });
    }
    // The path is chosen once, while the condition is built. The shortcut needs a predicate known
    // to existenceOf and references that name one instance each; otherwise the runtime's predicate
    // is called at each evaluation.
    const Existence existence = existenceOf(pred);
    if (existence != Existence::None && areSingleInstances(*refs))
        return Cond(SingleInstances(this, refs, existence));
    return Cond([this, refs, pred]() { return (controller_.*pred)(*state_, *refs); });
}

// Counterpart of over for temporary lists. The list moves into a shared_ptr captured by the
// closures, so the references live as long as the condition and its copies. The choice of path
// must stay in step with over.
Cond Eval::owning(FieldReferences&& refs,
                  Result (RuntimeController::*pred)(const IterationState&, const FieldReferences&)
                      const) const {
    auto owned = std::make_shared<const FieldReferences>(std::move(refs));
    if (areStateIndependent(*owned)) {
        auto once = std::make_shared<std::optional<Result>>();
        return Cond([this, owned, pred, once]() {
            if (!*once)
                *once = (controller_.*pred)(*state_, *owned);
            return **once;
        });
    }
    const Existence existence = existenceOf(pred);
    // SingleInstances is given only a plain pointer to the list. The capture of owned looks idle
    // in the body but keeps that list alive.
    if (existence != Existence::None && areSingleInstances(*owned))
        return Cond([single = SingleInstances(this, owned.get(), existence), owned]() { return single(); });
    return Cond([this, owned, pred]() { return (controller_.*pred)(*state_, *owned); });
}

// Number counterpart of over: fn is the runtime function to call, and its result is kept after the
// first read when no reference depends on the state. refs is captured by address in both branches.
NumValue Eval::numberOver(const FieldReferences& refs,
                          JUXRationalNumber (RuntimeController::*fn)(const IterationState&,
                                                                     const FieldReferences&) const) const {
    if (areStateIndependent(refs)) {
        auto once = std::make_shared<std::optional<JUXRationalNumber>>();
        return NumValue(this, [this, &refs, fn, once]() {
            if (!*once)
                *once = (controller_.*fn)(*state_, refs);
            return **once;
        });
    }
    return NumValue(this, [this, &refs, fn]() { return (controller_.*fn)(*state_, refs); });
}

NumValue Eval::countFilled(const FieldReferences& refs) const {
    return numberOver(refs, &RuntimeController::countFilled);
}

NumValue Eval::countFilledContainers(const FieldReferences& refs) const {
    return numberOver(refs, &RuntimeController::countFilledContainers);
}

NumValue Eval::occurrenceNumber(const FieldReference& ref) const {
    return NumValue(this, [this, &ref]() { return controller_.occurrenceNumber(*state_, ref); });
}

namespace {

// A value read at the state, read once per call when the reference names the same instance at every state.
template <typename Value, typename Read>
std::function<Value()> readOnceIfFixed(const FieldReference& reference, Read read) {
    // A state-dependent reference gets the plain reader back, with no cache around it.
    if (!isStateIndependent(reference))
        return read;
    auto once = std::make_shared<std::optional<Value>>();
    return [read = std::move(read), once]() {
        // If read throws, nothing has been stored, so the next evaluation tries again.
        if (!*once)
            *once = read();
        return **once;
    };
}

}  // namespace

StrValue Eval::substring(const FieldReference& ref, int from, int to) const {
    return StrValue(this, readOnceIfFixed<JUXString>(ref, [this, &ref, from, to]() {
                        // The identifier is resolved inside the closure, because an iterated
                        // reference names another instance at each state.
                        return controller_.substring(controller_.resolveIdentifier(*state_, ref), from, to);
                    }));
}

NumValue Eval::substringAsNumber(const FieldReference& ref, int from, int to) const {
    return NumValue(this, readOnceIfFixed<JUXRationalNumber>(ref, [this, &ref, from, to]() {
                        return controller_.substringAsNumber(controller_.resolveIdentifier(*state_, ref),
                                                             from, to);
                    }));
}

// Goes straight to the runtime at each evaluation, with neither the cache for fixed references nor
// the single-instance shortcut that over provides.
Cond Eval::isAnyContainerFilled(const FieldReferences& refs) const {
    return Cond([this, &refs]() { return controller_.isAnyContainerFilled(*state_, refs); });
}

NumValue Eval::quotient(const NumValue& a, const NumValue& b) const {
    return NumValue(this, [a, b]() { return a() / b(); });
}

// The predicates from here to isPartiallyFilled come in pairs: an lvalue list is kept by address
// and must outlive the condition, while a temporary is moved into the condition through owning.
Cond Eval::isFilled(const FieldReferences& refs) const { return over(&refs, &RuntimeController::isFilled); }
Cond Eval::isFilled(FieldReferences&& refs) const {
    return owning(std::move(refs), &RuntimeController::isFilled);
}
Cond Eval::isEmpty(const FieldReferences& refs) const { return over(&refs, &RuntimeController::isEmpty); }
Cond Eval::isEmpty(FieldReferences&& refs) const {
    return owning(std::move(refs), &RuntimeController::isEmpty);
}
Cond Eval::isContainerFilled(const FieldReferences& refs) const {
    return over(&refs, &RuntimeController::isContainerFilled);
}
Cond Eval::isContainerFilled(FieldReferences&& refs) const {
    return owning(std::move(refs), &RuntimeController::isContainerFilled);
}
Cond Eval::isContainerEmpty(const FieldReferences& refs) const {
    return over(&refs, &RuntimeController::isContainerEmpty);
}
Cond Eval::isContainerEmpty(FieldReferences&& refs) const {
    return owning(std::move(refs), &RuntimeController::isContainerEmpty);
}
Cond Eval::isAnyFilled(const FieldReferences& refs) const {
    return over(&refs, &RuntimeController::isAnyFilled);
}
Cond Eval::isAnyFilled(FieldReferences&& refs) const {
    return owning(std::move(refs), &RuntimeController::isAnyFilled);
}
Cond Eval::isAnyEmpty(const FieldReferences& refs) const {
    return over(&refs, &RuntimeController::isAnyEmpty);
}
Cond Eval::isAnyEmpty(FieldReferences&& refs) const {
    return owning(std::move(refs), &RuntimeController::isAnyEmpty);
}
Cond Eval::isPartiallyFilled(const FieldReferences& refs) const {
    return over(&refs, &RuntimeController::isPartiallyFilled);
}
Cond Eval::isPartiallyFilled(FieldReferences&& refs) const {
    return owning(std::move(refs), &RuntimeController::isPartiallyFilled);
}

// The group name and the two numbers are copied into the closure, but container is kept by address
// and has to outlive the condition.
Cond Eval::containerExistsAt(const std::string& group, int occurrence, int lfd,
                             const FieldReference& container) const {
    return Cond([this, group, occurrence, lfd, &container]() {
        return controller_.containerExistsAt(group, occurrence, lfd, *state_, container);
    });
}

Cond Eval::isContainerMissing(const std::string& group, int occurrence, int lfd,
                              const FieldReference& container) const {
    return Cond([this, group, occurrence, lfd, &container]() {
        return controller_.isContainerMissing(group, occurrence, lfd, *state_, container);
    });
}

Cond Eval::isInValueList(const FieldReference& field, std::set<JUXString> values) const {
    return Cond([this, &field, values = std::move(values)]() {
        return controller_.isInValueList(*state_, field, values);
    });
}

Cond Eval::isNotInValueList(const FieldReference& field, std::set<JUXString> values) const {
    return Cond([this, &field, values = std::move(values)]() {
        return controller_.isNotInValueList(*state_, field, values);
    });
}

// The literals are converted to a set once, while the condition is built, and not at each state.
// Their order and duplicates make no difference.
Cond Eval::isOneOf(const FieldReference& field, std::vector<std::string> literals) const {
    return isInValueList(field, literalSet(literals));
}

Cond Eval::isNoneOf(const FieldReference& field, std::vector<std::string> literals) const {
    return isNotInValueList(field, literalSet(literals));
}

Cond Eval::isRepetitionNotUnique(const FieldReferences& refs, std::vector<int> levels,
                                 std::size_t groupStart) const {
    auto cache = std::make_shared<quarinrules_54_0::RepetitionNotUniqueErrorCache>();
    return Cond([this, &refs, levels = std::move(levels), groupStart, cache]() {
        // The cache carries information from state to state within one group of repetitions. It is
        // cleared when the state equals the space's lower bounds from groupStart on, the start of
        // a new group: with lower bounds {1, 1, 1} and groupStart 2, {1, 2, 1} clears it and {1,
        // 2, 2} does not. Without the reset, entries of one group would reach into the next.
        if (space_ && quarinrules_54_0::equalsFrom(state_->indices(), space_->getLower(), groupStart))
            cache->clear();
        // Without a space the cache is not cleared either, and -1 stands in for the presence
        // level.
        int presenceLevel = space_ ? space_->getPresenceLevel() : -1;
        return controller_.isRepetitionNotUnique(*state_, refs, levels, *cache, presenceLevel);
    });
}

// The named condition is evaluated at the rule's anchor field, placed at the current state.
// anchor_ is read only on evaluation, so it must be set by then, as the RuleRun constructor does.
Cond Eval::evaluateApplikationsbedingung(const std::string& name) const {
    return Cond([this, name]() {
        return controller_.evaluateApplikationsbedingung(name, anchorAt(anchor_, *state_));
    });
}

// fn receives this Eval, so it can read the current state itself; its answer is used unchanged and
// is not cached.
Cond Eval::holds(std::function<Result(const Eval&)> fn) const {
    return Cond([this, fn = std::move(fn)]() { return fn(*this); });
}

StrValue Eval::str(const FieldReference& field) const {
    if (isStateIndependent(field)) {
        auto once = std::make_shared<std::optional<JUXString>>();
        return StrValue(this, [this, &field, once]() {
            if (!*once)
                *once = controller_.getString(*state_, field);
            return **once;
        });
    }
    return StrValue(this, [this, &field]() { return controller_.getString(*state_, field); });
}

NumValue Eval::num(const FieldReference& field) const {
    if (isStateIndependent(field)) {
        auto once = std::make_shared<std::optional<JUXRationalNumber>>();
        return NumValue(this, [this, &field, once]() {
            if (!*once)
                *once = controller_.getNumber(*state_, field);
            return **once;
        });
    }
    // The field's format is the same at every state.
    auto format = std::make_shared<std::optional<const quarinrules_54_0::IFormatDefinition*>>();
    // The format is looked up at the first evaluation, not while building. The optional records
    // that the lookup has run, so even a null pointer would count as known.
    return NumValue(this, [this, &field, format]() {
        if (!*format)
            *format = controller_.formatOf(field);
        return controller_.getNumber(*state_, field, **format);
    });
}

// The literal is parsed once, while the condition is built; evaluations only copy the finished
// number.
NumValue Eval::number(const std::string& literal) const {
    JUXRationalNumber value(literal);
    return NumValue(this, [value]() { return value; });
}

Cond DateValue::compare(Comparison op, const DateValue& other) const {
    return Cond([eval = eval_, left = read_, right = other.read_, op]() {
        const quarinrules_54_0::JUXDate a = left();
        const quarinrules_54_0::JUXDate b = right();
        return eval->controller().compareDates(code(op), a, b);
    });
}

DateValue Eval::date(const FieldReference& field) const {
    return DateValue(this, readOnceIfFixed<quarinrules_54_0::JUXDate>(
                               field, [this, &field]() { return controller_.getDate(*state_, field); }));
}

// Asks the controller again at each evaluation and keeps no value of its own.
DateValue Eval::currentDate() const {
    return DateValue(this, [this]() { return controller_.currentDate(); });
}

IterationSpace makeSpace(MainValidatorController& controller, const Space& space) {
    // A level not listed as iterated keeps its upper bound equal to its lower one and so has a
    // single value. With lower bounds {1, 1, 1} and position 2 iterated from the data with maximum
    // 9, a stored count of 4 gives the upper bounds {1, 1, 4}.
    std::vector<int> upper = space.lower;
    for (const Iterated& level : space.iterated) {
        const auto at = static_cast<std::size_t>(level.position);
        // Checked before the write, since a position beyond the lower bounds would write outside
        // the vector.
        if (at >= upper.size())
            throw std::invalid_argument("Iterierte Ebene ausserhalb des Raums");
        upper[at] =
            level.fromData ? cappedMaxOccurrence(controller, level.position, level.maximum) : level.maximum;
    }
    if (space.presence)
        return IterationSpace(space.lower, std::move(upper), controller.getDataStore().getInstanceIndex(),
                              -1);
    return IterationSpace(space.lower, std::move(upper));
}

namespace detail {

// The order of initialisation matters. The comma expression sets the rule context before makeSpace
// asks the controller for occurrence counts, and restrictTo works on iteration_, so the class must
// declare iteration_ ahead of applies_. The context is therefore set even when the rule turns out
// not to apply. Without space.restrict the outer indices are ignored and the rule applies.
RuleRun::RuleRun(MainValidatorController& controller, const OuterIndices& outer, const RuleDef& def,
                 const Space& space)
    : controller_(controller),
      def_(def),
      space_(space),
      iteration_((controller.setRuleContext(def.path, static_cast<int>(def.severity), false),
                  makeSpace(controller, space))),
      applies_(!space.restrict || iteration_.restrictTo(outer)),
      eval_(controller) {
    if (!applies_)
        return;
    // Both must be set before a condition is evaluated: isRepetitionNotUnique reads the space and
    // evaluateApplikationsbedingung the anchor.
    eval_.setSpace(iteration_);
    eval_.setAnchor(def.anchor);
}

// A static string, so that the returned reference stays valid after the call.
const std::string& RuleRun::noKey() {
    static const std::string none;
    return none;
}

const quarinrules_54_0::WalkedStates* RuleRun::presenceStates() {
    // Null means that there is no shared list of states, either because the space is not a
    // presence space or because it has a semantic level.
    if (!space_.presence || iteration_.getSemanticLevel() >= 0)
        return nullptr;
    // The rules of a section share their presence spaces: walk each once per run.
    const quarinrules_54_0::WalkedStates& all = controller_.combinationsOf(iteration_);
    eval_.setWalk(&all);
    return &all;
}

void RuleRun::report(const IterationState& state) {
    // A non-zero formalNumber selects the formal error, which is reported with its key and number;
    // the rule's id and message are not used then.
    if (def_.formalNumber != 0) {
        controller_.reportFormalError(def_.anchor, state, def_.formalKey, def_.formalNumber);
        return;
    }
    // Anchor, id and message are converted at the first finding and reused for later ones, so a
    // rule that reports nothing does not pay for them.
    if (!anchor_)
        anchor_.emplace(def_.anchor);
    if (!id_)
        id_.emplace(def_.id);
    if (!message_)
        message_.emplace(def_.message);
    controller_.reportFinding(*anchor_, state, *id_, *message_);
}

// The error is reported at the first state of the space, whichever state raised it.
void RuleRun::failed(const std::runtime_error& error) {
    controller_.reportEvaluationError(def_.anchor, iteration_.firstState(), def_.id, error);
}

}  // namespace detail

// A rule that does not apply to the outer indices returns before its builder is called, so a
// builder may not be relied on for side effects.
void runRule(MainValidatorController& controller, const OuterIndices& outer, const RuleDef& def,
             const Space& space, const ConditionBuilder& build, const StateSelection& select) {
    detail::RuleRun run(controller, outer, def, space);
    if (!run.applies())
        return;
    // The builder runs once per call, after the Eval has its space and anchor. The leaves hold
    // that Eval's address, so the condition must not outlive run; declared after it, the condition
    // is destroyed first.
    const Cond condition = build(run.eval());
    run.walk(condition, select);
}

}  // namespace nubo::forms
