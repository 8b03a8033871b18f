/*
 * Narrows a rule's walk to the states where a field holds one of the rule's texts. It works in two
 * stages, both kept through the controller's runShared: a grouping of state positions by text,
 * which rules with the same space and field key share, and then one merged position list per set
 * of texts.
 */
#include "frame/StateSelection.h"

#include <algorithm>
#include <map>

namespace nubo::forms {

namespace {

using Positions = std::vector<std::size_t>;
using Groups = std::map<std::string, Positions>;

// The run's key of a walked space and a field.
std::string keyOf(const quarinrules_54_0::IterationSpace& space, const FieldReference& field) {
    // Lower bounds {1}, upper bounds {3}, presence level 0 and one layer 1..1 of a field X give
    // "statesWithText:X:1,:3,0@1..1".
    std::string key = "statesWithText:" + field.getName();
    for (const std::vector<int>* bounds : {&space.getLower(), &space.getUpper()}) {
        key += ':';
        for (int value : *bounds)
            key.append(std::to_string(value)).push_back(',');
    }
    key += std::to_string(space.getPresenceLevel());
    for (const quarinrules_54_0::LayerSpec& layer : field.getLayerSpecs())
        key.append("@")
            .append(std::to_string(layer.getStart()))
            .append("..")
            .append(std::to_string(layer.getEnd()));
    return key;
}

}  // namespace

StateSelection statesWithText(const FieldReference& field, std::vector<std::string> texts) {
    // Sorted and without duplicates, so that B, A, A and A, B build the same key below and no
    // group is appended twice.
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    return [&field, texts = std::move(texts)](
               const MainValidatorController& controller, const quarinrules_54_0::IterationSpace& space,
               const quarinrules_54_0::WalkedStates& states) -> const Positions& {
        const std::string key = keyOf(space, field);
        const Groups& groups = controller.runShared<Groups>(key, [&]() {
            Groups byText;
            IterationState state;
            std::vector<int> indices;
            static const std::string noKey;
            for (std::size_t at = 0; at < states.size(); ++at) {
                states.indicesAt(at, indices);
                state.assign(indices, noKey);
                const quarinrules_54_0::JUXString value = controller.getString(state, field);
                // A state with an invalid or indeterminate value joins no group, so no selection
                // contains it.
                if (!value.isInvalid() && !value.isIndeterminate())
                    byText[value.getText()].push_back(at);
            }
            return byText;
        });
        std::string selected = key + "|";
        for (const std::string& text : texts)
            selected.append(text).push_back('|');
        return controller.runShared<Positions>(selected, [&]() {
            Positions positions;
            for (const std::string& text : texts) {
                auto found = groups.find(text);
                if (found != groups.end())
                    positions.insert(positions.end(), found->second.begin(), found->second.end());
            }
            // Groups were appended text by text, so {0, 4} and {2} arrive as 0, 4, 2; sorting
            // restores walk order.
            std::sort(positions.begin(), positions.end());
            return positions;
        });
    };
}

}  // namespace nubo::forms
