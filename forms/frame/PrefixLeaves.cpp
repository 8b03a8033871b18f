#include "frame/PrefixLeaves.h"

namespace nubo::forms {

namespace {

// Prefixes are decimal digits, one code point each.
int charactersOf(const std::string& prefix) { return static_cast<int>(prefix.size()); }

} // namespace

NumValue leadingNumber(const Eval& x, const FieldReference& field, int characters) {
    return NumValue(&x, [&x, &field, characters]() {
        return x.controller().substringAsNumber(x.controller().resolveIdentifier(x.state(), field), 0, characters);
    });
}

Cond leadingNumberIs(const Eval& x, const FieldReference& field, const std::string& prefix) {
    return leadingNumber(x, field, charactersOf(prefix)) == x.number(prefix);
}

Cond leadingNumberIsNoneOf(const Eval& x, const FieldReference& field, const std::vector<std::string>& prefixes) {
    if (prefixes.empty())
        return x.holds([](const Eval&) { return quarinrules_54_0::True; });
    Cond cond = leadingNumber(x, field, charactersOf(prefixes.front())) != x.number(prefixes.front());
    for (std::size_t i = 1; i < prefixes.size(); ++i)
        cond = std::move(cond) && leadingNumber(x, field, charactersOf(prefixes[i])) != x.number(prefixes[i]);
    return cond;
}

} // namespace nubo::forms
