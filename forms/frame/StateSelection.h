#pragma once

// State selections for rules of one family that each look only at the states where a field holds one of a few
// texts (the usage-type rules of a usage row, for instance): the states of a space are grouped by that
// field's text once per run, and each rule walks only its own groups.

#include <string>
#include <vector>

#include "frame/RuleFrame.h"

namespace nubo::forms {

// The states at which the field's value is determinate, valid and one of the texts, in walk order. A rule
// may use it when its condition is False without exception wherever the field holds another text. The
// field is kept by address and must outlive the rule call.
StateSelection statesWithText(const FieldReference& field, std::vector<std::string> texts);
StateSelection statesWithText(FieldReference&&, std::vector<std::string>) = delete;

}  // namespace nubo::forms
