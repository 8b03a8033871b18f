#pragma once

// Reads the full order of a form's rule lists (RuleLists.txt) and checks the built lists against it.

#include "frame/RuleLists.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace nubo::forms::test {

// List name -> rule function names in call order.
inline std::map<std::string, std::vector<std::string>> readRuleLists(const std::string& path) {
    std::map<std::string, std::vector<std::string>> lists;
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
        lists[current].push_back(line);
    }
    return lists;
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
