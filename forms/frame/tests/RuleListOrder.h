#pragma once

// Reads the full order of a form's rule lists (RuleLists.txt) and checks the built lists against it.
// An entry is a rule function's name, "todo " before a rule still to come, a namespace before a shared rule.

#include "frame/RuleLists.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace nubo::forms::test {

// One entry of a list: the rule function's plain name and whether it is built (no "todo ").
struct ListedRule {
    std::string name;
    bool built;
};

// List name -> every entry in call order.
inline std::map<std::string, std::vector<ListedRule>> readListedRules(const std::string& path) {
    std::map<std::string, std::vector<ListedRule>> lists;
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    std::string line;
    std::string current;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            current = line.substr(1, line.size() - 2);
            lists[current];
            continue;
        }
        EXPECT_FALSE(current.empty()) << line;
        const bool todo = line.rfind("todo ", 0) == 0;
        std::string name = todo ? line.substr(5) : line;
        const std::size_t qualifier = name.rfind("::");
        if (qualifier != std::string::npos)
            name = name.substr(qualifier + 2);
        lists[current].push_back({name, !todo});
    }
    return lists;
}

// List name -> rule function names in call order, built or still to come.
inline std::map<std::string, std::vector<std::string>> readRuleLists(const std::string& path) {
    std::map<std::string, std::vector<std::string>> names;
    for (const auto& [list, rules] : readListedRules(path)) {
        auto& out = names[list];
        for (const ListedRule& rule : rules)
            out.push_back(rule.name);
    }
    return names;
}

// The built list is exactly the list's entries without "todo ", in their order, each with its function.
inline void expectBuiltEntries(const std::string& name, RuleList built, const std::vector<ListedRule>& full) {
    std::vector<std::string> expected;
    for (const ListedRule& rule : full)
        if (rule.built)
            expected.push_back(rule.name);
    std::vector<std::string> names;
    for (const RuleListEntry& entry : built) {
        names.push_back(entry.name);
        EXPECT_NE(entry.function, nullptr) << entry.name;
    }
    EXPECT_EQ(names, expected) << name;
}

// Every rule of the built list stands in the full list, and in the same order.
inline void expectInOrder(const std::string& name, RuleList built, const std::vector<std::string>& full) {
    std::size_t at = 0;
    for (const RuleListEntry& entry : built) {
        const std::string rule = entry.name;
        EXPECT_NE(entry.function, nullptr) << rule;
        while (at < full.size() && full[at] != rule)
            ++at;
        EXPECT_LT(at, full.size()) << rule << " is not in list " << name << " or out of order";
        if (at < full.size())
            ++at;
    }
}

inline std::size_t distinctRules(const std::map<std::string, std::vector<std::string>>& lists) {
    std::set<std::string> all;
    for (const auto& [name, rules] : lists)
        all.insert(rules.begin(), rules.end());
    return all.size();
}

}  // namespace nubo::forms::test
