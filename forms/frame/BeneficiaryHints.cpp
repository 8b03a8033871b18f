/*
 * Folds an exemption table into one condition: a test per row, joined by "or" and guarded by two
 * presence tests.
 */
#include "frame/BeneficiaryHints.h"

#include <stdexcept>

namespace nubo::forms {

Cond ownershipNotAdmitted(const Eval& x, const FieldReferences& exemption, const FieldReferences& ownership,
                          const std::vector<AdmittedOwnership>& table) {
    if (exemption.size() != 1 || ownership.size() != 1 || table.empty())
        throw std::invalid_argument(
            "ownershipNotAdmitted: ein Befreiungsfeld, ein Eigentumsfeld, eine Tabelle");
    // For rows ("1", {A}) and ("2", {B}), exemption 2 with ownership A fails row one on the number
    // and holds in row two.
    Cond rows = x.str(exemption.front()) == table.front().exemption &&
                x.isNoneOf(ownership.front(), table.front().kinds);
    for (std::size_t i = 1; i < table.size(); ++i)
        rows = rows || (x.str(exemption.front()) == table[i].exemption &&
                        x.isNoneOf(ownership.front(), table[i].kinds));
    return x.isFilled(exemption) && x.isFilled(ownership) && rows;
}

}  // namespace nubo::forms
