#pragma once

// Values of a declaration through the formal check, and the formal errors they get, as the forms' format
// tests give them: a text's "$F$" stands for the field's index path between "$" ("$/GW1[1]/Lage[1]/...$").
// The declaration is the form's FormDeclaration.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace nubo::forms::test {

// One index per level of a payload path, each the first occurrence.
inline std::vector<int> firstOccurrences(const std::string& path) {
    return std::vector<int>(static_cast<std::size_t>(std::count(path.begin(), path.end(), '/')), 1);
}

// "$/GW1[1]/Lage[1]/E7401124[1]$" for the path at the indices.
inline std::string indexPath(const std::string& path, const std::vector<int>& indices) {
    std::string out;
    std::size_t from = 1, level = 0;
    while (from < path.size()) {
        std::size_t to = path.find('/', from);
        if (to == std::string::npos)
            to = path.size();
        out += "/" + path.substr(from, to - from) + "[" + std::to_string(indices.at(level++)) + "]";
        from = to + 1;
    }
    return "$" + out + "$";
}

// A text with its "$F$" replaced by the field's index path.
inline std::string withIndexPath(std::string text, const std::string& path, const std::vector<int>& indices) {
    const std::size_t at = text.find("$F$");
    if (at != std::string::npos)
        text.replace(at, 3, indexPath(path, indices));
    return text;
}

using FormalValues = std::vector<std::pair<std::string, std::string>>;  // payload path, value

// Values at the first occurrence of every level and the formal errors they get, in any order
// ("field: key: text").
struct FormalCase {
    FormalValues values;
    std::vector<std::string> errors;
};

template <class Declaration>
void expectFormalErrors(const std::vector<FormalCase>& cases) {
    for (const FormalCase& c : cases) {
        Declaration d;
        for (const auto& [path, value] : c.values)
            d.add(path, firstOccurrences(path), value);
        std::vector<std::string> errors;
        for (const auto& f : d.check(0))
            if (f.rulePath == "formalePruefung" && f.ruleId != "mandatoryField")
                errors.push_back(f.path + ": " + f.ruleId + ": " + f.text);
        std::vector<std::string> expected;
        for (const std::string& text : c.errors) {
            const std::string path = text.substr(0, text.find(':'));
            expected.push_back(withIndexPath(text, path, firstOccurrences(path)));
        }
        std::sort(errors.begin(), errors.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(errors, expected) << c.values.front().first << " " << c.values.front().second;
    }
}

// One value of one field at its indices and the one formal error it gets ("key: text"), none for a valid
// value.
struct FormalValueCase {
    std::string path;
    std::vector<int> indices;
    std::string value;
    std::string error;
};

// The values' own formal errors, each at the value's field; the findings of the keys in `others` (those the
// occurrence rules report for a lone value) are left out.
template <class Declaration>
void expectFormalError(const std::vector<FormalValueCase>& cases, const std::set<std::string>& others) {
    for (const FormalValueCase& c : cases) {
        Declaration d;
        d.add(c.path, c.indices, c.value);
        std::vector<std::string> errors;
        for (const auto& f : d.check(0))
            if (f.rulePath == "formalePruefung" && f.ruleId != "mandatoryField" && !others.count(f.ruleId)) {
                EXPECT_EQ(f.path, c.path);
                errors.push_back(f.ruleId + ": " + f.text);
            }
        std::vector<std::string> expected;
        if (!c.error.empty())
            expected.push_back(withIndexPath(c.error, c.path, c.indices));
        EXPECT_EQ(errors, expected) << c.path << " " << c.value;
    }
}

}  // namespace nubo::forms::test
