#pragma once

// Reads the full order of a form's rule lists (RuleLists.txt) and checks the built lists against it.
// An entry is a rule function's name, "todo " before a rule still to come, a namespace before a shared rule.

#include "frame/RuleLists.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace nubo::forms::test {

// One entry of a list: the rule function's plain name, whether it is built (no "todo ") and the namespace it
// is qualified with (empty for the form's own rules).
struct ListedRule {
    std::string name;
    bool built;
    std::string qualifier = {};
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
        std::string qualifier;
        const std::size_t end = name.rfind("::");
        if (end != std::string::npos) {
            qualifier = name.substr(0, end);
            name = name.substr(end + 2);
        }
        lists[current].push_back({name, !todo, qualifier});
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

// The words of a text, in order.
inline std::vector<std::string> rowsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> rows;
    for (std::string row; in >> row;)
        rows.push_back(row);
    return rows;
}

// What a form's lists hold: all their rows, the distinct rules among them, the distinct rules of each owner,
// and the entries of each list; a count left at 0 (or empty) is not checked.
struct ListedRows {
    std::size_t rows = 0;
    std::size_t distinct = 0;
    std::map<char, std::size_t> perOwner = {};
    std::map<std::string, std::size_t> listSizes = {};
};

// The lists of the file are exactly the rows: each list (name -> "owner:rule ..." without the "mvk_") in call
// order, a rule of an owner letter in `qualifiers` with that namespace, any other owner the form's own rule.
inline void expectListedRows(const std::string& listFile, const std::map<std::string, std::string>& rows,
                             const std::map<char, std::string>& qualifiers, const ListedRows& expected) {
    const auto lists = readListedRules(listFile);
    ASSERT_EQ(lists.size(), rows.size());
    std::map<char, std::set<std::string>> owners;
    std::set<std::string> all;
    std::size_t count = 0;
    for (const auto& [name, text] : rows) {
        ASSERT_TRUE(lists.count(name)) << name;
        const std::vector<ListedRule>& listed = lists.at(name);
        const std::vector<std::string> expectedRows = rowsOf(text);
        ASSERT_EQ(listed.size(), expectedRows.size()) << name;
        for (std::size_t i = 0; i < expectedRows.size(); ++i) {
            const char owner = expectedRows[i][0];
            const std::string rule = "mvk_" + expectedRows[i].substr(2);
            const auto qualifier = qualifiers.find(owner);
            EXPECT_EQ(listed[i].name, rule) << name << " " << i + 1;
            EXPECT_EQ(listed[i].qualifier, qualifier == qualifiers.end() ? "" : qualifier->second) << rule;
            owners[owner].insert(rule);
            all.insert(rule);
            ++count;
        }
    }
    if (expected.rows) {
        EXPECT_EQ(count, expected.rows);
    }
    if (expected.distinct) {
        EXPECT_EQ(all.size(), expected.distinct);
    }
    if (!expected.perOwner.empty()) {
        std::map<char, std::size_t> perOwner;
        for (const auto& [owner, rules] : owners)
            perOwner[owner] = rules.size();
        EXPECT_EQ(perOwner, expected.perOwner);
    }
    for (const auto& [name, size] : expected.listSizes) {
        ASSERT_TRUE(lists.count(name)) << name;
        EXPECT_EQ(lists.at(name).size(), size) << name;
    }
}

// Each built list follows the full order of its list in the file and holds exactly its built entries; the
// form has a built list for every list of the file.
inline void expectBuiltListsFollowTheFullOrder(const std::string& listFile,
                                               std::span<const NamedRuleList> namedLists) {
    const auto lists = readRuleLists(listFile);
    const auto listed = readListedRules(listFile);
    for (const NamedRuleList& named : namedLists) {
        ASSERT_TRUE(lists.count(named.name)) << named.name;
        expectInOrder(named.name, *named.list, lists.at(named.name));
        expectBuiltEntries(named.name, *named.list, listed.at(named.name));
    }
    EXPECT_EQ(namedLists.size(), lists.size());
}

// Every list of the form is complete: each rule the file lists is built.
inline void expectEveryListComplete(const std::string& listFile, std::span<const NamedRuleList> namedLists) {
    const auto lists = readRuleLists(listFile);
    for (const NamedRuleList& named : namedLists) {
        ASSERT_TRUE(lists.count(named.name)) << named.name;
        EXPECT_EQ(named.list->size(), lists.at(named.name).size()) << named.name;
    }
}

// Whether each rule of a form's lists is built; with a qualifier only the rules of that namespace.
inline std::map<std::string, bool> builtRules(const std::string& listFile,
                                              const std::string& qualifier = "") {
    std::map<std::string, bool> built;
    for (const auto& [name, rules] : readListedRules(listFile))
        for (const ListedRule& rule : rules)
            if (rule.qualifier == qualifier)
                built[rule.name] = rule.built;
    return built;
}

// A linked rule is built in the form's lists exactly when the form that owns it (its namespace -> that form's
// list file) has built it among its own rules, and with allBuilt every linked rule is built; `linked` counts
// the linked rows of each namespace.
inline void expectLinkedRulesBuiltWithTheirForms(const std::string& listFile,
                                                 const std::map<std::string, std::string>& ownerFiles,
                                                 const std::map<std::string, std::size_t>& linked,
                                                 bool allBuilt = false) {
    std::map<std::string, std::map<std::string, bool>> owners;
    for (const auto& [qualifier, file] : ownerFiles) {
        owners[qualifier] = builtRules(file);
        ASSERT_FALSE(owners[qualifier].empty()) << file;
    }
    std::map<std::string, std::size_t> counted;
    for (const auto& [name, rules] : readListedRules(listFile))
        for (const ListedRule& rule : rules) {
            if (rule.qualifier.empty())
                continue;
            ++counted[rule.qualifier];
            ASSERT_TRUE(owners.count(rule.qualifier)) << rule.qualifier;
            const auto& owner = owners.at(rule.qualifier);
            ASSERT_TRUE(owner.count(rule.name)) << rule.name << " is no rule of " << rule.qualifier;
            EXPECT_EQ(rule.built, owner.at(rule.name)) << rule.qualifier << "::" << rule.name;
            if (allBuilt) {
                EXPECT_TRUE(rule.built) << rule.qualifier << "::" << rule.name;
            }
        }
    EXPECT_EQ(counted, linked);
}

// The rules a check ran, in order, from the timing lines of its tracing logger ("trace:mvk_...:..."): the
// name, and "(0)" for the outer indices {0}.
template <typename Logger>
std::vector<std::string> rulesRun(const Logger& logger) {
    std::vector<std::string> names;
    for (const std::string& line : logger.lines)
        if (line.rfind("trace:mvk_", 0) == 0)
            names.push_back(line.substr(6, line.find(':', 6) - 6));
    return names;
}

// The linked rules of a form's lists ("namespace::rule") and the names of those built.
struct LinkedRules {
    std::set<std::string> linked;
    std::set<std::string> built;
};

inline LinkedRules linkedRules(const std::string& listFile) {
    LinkedRules out;
    for (const auto& [name, rules] : readListedRules(listFile))
        for (const ListedRule& rule : rules)
            if (!rule.qualifier.empty()) {
                out.linked.insert(rule.qualifier + "::" + rule.name);
                if (rule.built)
                    out.built.insert(rule.name);
            }
    return out;
}

// The names of the rules a check ran, each once, from the timing lines of its tracing logger.
template <typename Logger>
std::set<std::string> rulesRanOnce(const Logger& logger) {
    std::set<std::string> ran;
    for (const std::string& line : logger.lines)
        if (line.rfind("trace:mvk_", 0) == 0)
            ran.insert(line.substr(6, line.find_first_of("(:", 6) - 6));
    return ran;
}

inline RuleList listNamed(std::span<const NamedRuleList> namedLists, const std::string& name) {
    for (const NamedRuleList& named : namedLists)
        if (name == named.name)
            return *named.list;
    throw std::logic_error("no list " + name);
}

// The lists' built rules in the order given; the rules of the form-level and the occurrence lists carry "(0)"
// (they run with the outer indices {0}).
inline std::vector<std::string> expectedRules(std::span<const NamedRuleList> namedLists,
                                              const std::vector<std::string>& lists) {
    std::vector<std::string> names;
    for (const std::string& name : lists) {
        const bool formLevel = name.rfind("Formebene.", 0) == 0 || name.rfind("Vorkommen", 0) == 0;
        for (const RuleListEntry& entry : listNamed(namedLists, name))
            names.push_back(std::string(entry.name) + (formLevel ? "(0)" : ""));
    }
    return names;
}

// A check of each unsupported rule kind (check(regelart, logger)) is refused with "Regelart <n> wird nicht
// unterstuetzt." after the rules given (the occurrence lists) ran.
template <typename Logger, typename Check>
void expectRuleKindsRefused(const std::vector<int>& kinds, const std::vector<std::string>& ranFirst,
                            Check check) {
    for (const int regelart : kinds) {
        Logger logger;
        try {
            check(regelart, logger);
            ADD_FAILURE() << regelart;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.");
        }
        EXPECT_EQ(rulesRun(logger), ranFirst) << regelart;
    }
}

}  // namespace nubo::forms::test
