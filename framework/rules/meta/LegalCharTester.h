#pragma once

#include "rules/meta/GeneratedMetaTables.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quarinrules_54_0 {

// Tree of allowed multi-code-point sequences.
class LegalCharTrieNode {
public:
    std::map<int32_t, LegalCharTrieNode> children;
    bool terminal = false;

    const LegalCharTrieNode* findChild(int32_t codePoint) const;
    void insertSequence(const std::vector<int32_t>& sequence);
};

// Code point inside one of the inclusive ranges [begin, end).
bool isInLegalRanges(const ZeichenBereich* begin, const ZeichenBereich* end, int32_t codePoint);

// Decides whether every character of a value belongs to the form's character set.
class LegalCharTester {
public:
    LegalCharTester(const ZeichenBereich* begin, const ZeichenBereich* end,
                    const LegalCharTrieNode& sequences, bool deactivated);
    virtual ~LegalCharTester() = default;

    bool isLegal(const std::string& text) const;
    bool hasNoRules() const;

private:
    const ZeichenBereich* begin_;
    const ZeichenBereich* end_;
    const LegalCharTrieNode* sequences_;
    bool deactivated_;
    // Per ASCII character: 1 legal on its own, 0 illegal, 2 starts a sequence (decided the long way).
    std::array<uint8_t, 128> ascii_{};
};

}  // namespace quarinrules_54_0
