#pragma once

// The existence tests that answer from each reference's emptiness when every reference names one instance
// at the state; shared by the type-erased and the straight-line conditions.

#include "frame/RuleFrame.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace nubo::forms::detail {

using Predicate = ValidationResultType (quarinrules_54_0::RuntimeController::*)(const IterationState&,
                                                                                const FieldReferences&) const;

// The existence predicates that a reference naming one instance answers from its emptiness alone.
enum class Existence { None, Filled, Empty, AnyFilled, AnyEmpty, PartiallyFilled };

// A reference that names the same instances at every state.
bool isStateIndependent(const FieldReference& reference);
bool areStateIndependent(const FieldReferences& references);
// The existence kind of a controller predicate; None for every other predicate.
Existence existenceOf(Predicate pred);
// References that each name one instance at the current state, resolved without a walk.
bool areSingleInstances(const FieldReferences& references);

// An existence predicate over single instances, answered as the controller answers it from each reference's
// emptiness in turn (0 holds a value, 1 empty, 2 not applicable). Over the walked states of a presence space
// the emptiness that the data alone decide is kept per state for the run, for every rule walking them.
class SingleInstances {
public:
    SingleInstances(const Eval* eval, const FieldReferences* refs, Existence kind)
        : eval_(eval), refs_(refs), kind_(kind), memo_(std::make_shared<Memo>()) {}

    ValidationResultType operator()() const {
        switch (kind_) {
            case Existence::Filled:
                for (std::size_t k = 0; k < refs_->size(); ++k)
                    if (code(k, false) != 0)
                        return quarinrules_54_0::False;
                return quarinrules_54_0::True;
            case Existence::Empty:
                for (std::size_t k = 0; k < refs_->size(); ++k)
                    if (code(k, true) != 1)
                        return quarinrules_54_0::False;
                return quarinrules_54_0::Unknown;
            case Existence::AnyFilled:
                return anyFilled();
            case Existence::AnyEmpty:
                return anyEmpty();
            case Existence::PartiallyFilled:
                return anyFilled() == quarinrules_54_0::False || anyEmpty() == quarinrules_54_0::False
                           ? quarinrules_54_0::False
                           : quarinrules_54_0::Unknown;
            case Existence::None:
                break;
        }
        throw std::logic_error("Kein Existenzpraedikat");
    }

private:
    // How a reference's instance is read off a walked state: its fixed indices, and the state positions of
    // its "e" levels and lfd.
    struct Plan {
        bool usable = false;
        std::size_t statePositions = 0;
        quarinrules_54_0::PlainInstance fixed;
        std::vector<std::pair<std::size_t, std::size_t>> fromState;  // (level, state position)
        bool lfdFromState = false;
    };

    // The walk's memos and plans, made at the first evaluation of a walk.
    struct Memo {
        const quarinrules_54_0::WalkedStates* states = nullptr;
        std::vector<std::vector<signed char>*> codes;
        std::vector<Plan> plans;
        quarinrules_54_0::PlainInstance at;

        void start(const MainValidatorController& controller, const quarinrules_54_0::WalkedStates& walked,
                   const FieldReferences& refs) {
            states = &walked;
            codes.clear();
            plans.assign(refs.size(), Plan());
            for (std::size_t k = 0; k < refs.size(); ++k) {
                const FieldReference& reference = refs[k];
                codes.push_back(&controller.emptinessMemo(walked, reference));
                const auto& layers = reference.getLayerSpecs();
                if (layers.size() > quarinrules_54_0::PlainInstance::MAX_LEVELS ||
                    reference.getLfdSpec().getStart() == quarinrules_54_0::INDEX_KEYS)
                    continue;
                Plan& plan = plans[k];
                plan.usable = true;
                plan.statePositions = reference.statePositions();
                plan.fixed.fieldId = reference.fieldId();
                plan.fixed.count = layers.size();
                for (std::size_t i = 0; i < layers.size(); ++i) {
                    plan.fixed.indices[i] = layers[i].getStart();
                    if (layers[i].getStart() == quarinrules_54_0::INDEX_ITERATED)
                        plan.fromState.emplace_back(i, i + 1);
                }
                plan.fixed.lfd = reference.getLfdSpec().getStart();
                plan.lfdFromState = plan.fixed.lfd == quarinrules_54_0::INDEX_ITERATED;
            }
        }

        // The instance of reference k at the state into at, as resolvePlainInstance finds it; false where
        // that needs the general path (a short state, the state's semantic level).
        bool resolve(std::size_t k, const std::vector<int>& state) {
            const Plan& plan = plans[k];
            if (!plan.usable || state.size() < plan.statePositions)
                return false;
            at.fieldId = plan.fixed.fieldId;
            at.count = plan.fixed.count;
            std::copy(plan.fixed.indices, plan.fixed.indices + plan.fixed.count, at.indices);
            for (const auto& [level, position] : plan.fromState) {
                if (state[position] == quarinrules_54_0::INDEX_SEMANTIC)
                    return false;
                at.indices[level] = state[position];
            }
            at.lfd = plan.lfdFromState ? state[0] : plan.fixed.lfd;
            return true;
        }
    };

    ValidationResultType anyFilled() const {
        for (std::size_t k = 0; k < refs_->size(); ++k)
            if (code(k, false) == 0)
                return quarinrules_54_0::True;
        return quarinrules_54_0::False;
    }
    ValidationResultType anyEmpty() const {
        for (std::size_t k = 0; k < refs_->size(); ++k)
            if (code(k, true) == 1)
                return quarinrules_54_0::Unknown;
        return quarinrules_54_0::False;
    }

    int code(std::size_t k, bool strict) const {
        const MainValidatorController& controller = eval_->controller();
        const FieldReference& reference = (*refs_)[k];
        // An occurrence rule may refuse instances while the rules run: from then on every answer takes the
        // general path, and the kept answers (all given while no instance was refused) are not used.
        const quarinrules_54_0::WalkedStates* states = eval_->walked();
        if (states != nullptr && !controller.anyInstanceRefused()) {
            Memo& memo = *memo_;
            if (memo.states != states)
                memo.start(controller, *states, *refs_);
            signed char& known = (*memo.codes[k])[eval_->position()];
            if (known >= 0)
                return known;
            int found = 0;
            if (memo.resolve(k, eval_->state().indices())) {
                found = controller.emptinessOfPlain(reference, memo.at);
            } else if (!controller.plainEmptiness(eval_->state(), reference, found)) {
                return controller.emptinessAt(eval_->state(), reference, strict);
            }
            known = static_cast<signed char>(found);
            return found;
        }
        return controller.emptinessAt(eval_->state(), reference, strict);
    }

    const Eval* eval_;
    const FieldReferences* refs_;
    Existence kind_;
    std::shared_ptr<Memo> memo_;
};

}  // namespace nubo::forms::detail
