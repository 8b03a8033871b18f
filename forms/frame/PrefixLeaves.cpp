/*
 * Builds conditions from substring reads whose length comes from the prefix, so prefixes of
 * different lengths can share one list. The none-of forms fold the list from left to right into a
 * chain of && conjuncts.
 */
#include "frame/PrefixLeaves.h"

namespace nubo::forms {

namespace {

// The value's first characters, as many as the prefix has (decimal digits, one code point each), as a number.
NumValue leadingNumber(const Eval& x, const FieldReference& field, const std::string& prefix) {
    // The end is exclusive: "2457" reads the range 0 to 4, the first four characters.
    return x.substringAsNumber(field, 0, static_cast<int>(prefix.size()));
}

}  // namespace

Cond leadingNumberIs(const Eval& x, const FieldReference& field, const std::string& prefix) {
    return leadingNumber(x, field, prefix) == x.number(prefix);
}

Cond leadingNumberIsNoneOf(const Eval& x, const FieldReference& field,
                           const std::vector<std::string>& prefixes) {
    // An empty list has no first conjunct to start the chain from, and excludes nothing.
    if (prefixes.empty())
        return x.holds([](const Eval&) { return quarinrules_54_0::True; });
    Cond cond = leadingNumber(x, field, prefixes.front()) != x.number(prefixes.front());
    for (std::size_t i = 1; i < prefixes.size(); ++i)
        cond = std::move(cond) && leadingNumber(x, field, prefixes[i]) != x.number(prefixes[i]);
    return cond;
}

Cond beginsWithNoneOf(const Eval& x, const FieldReference& field, const std::vector<std::string>& prefixes) {
    if (prefixes.empty())
        return x.holds([](const Eval&) { return quarinrules_54_0::True; });
    // Called only while the condition is being built, so its by-reference captures do not outlive
    // this function.
    auto differs = [&](const std::string& prefix) {
        return x.substring(field, 0, static_cast<int>(prefix.size())) != prefix;
    };
    Cond cond = differs(prefixes.front());
    for (std::size_t i = 1; i < prefixes.size(); ++i)
        cond = std::move(cond) && differs(prefixes[i]);
    return cond;
}

Cond beginsWithAnotherOffice(const Eval& x, const FieldReference& number, const FieldReference& office) {
    return x.str(office) != x.substring(number, 0, 4);
}

}  // namespace nubo::forms
