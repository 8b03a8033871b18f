/*
 * Checks text against a character set made of single code-point ranges and a tree of allowed
 * multi-code-point sequences. The constructor works out a verdict for the 128 ASCII characters in
 * advance, so that isLegal() can pass over plain text without decoding UTF-8 or searching the
 * ranges. Other characters are tried in the tree first and then in the ranges. The tester keeps
 * pointers to the ranges and the tree, so both must be filled before it is built and must outlive
 * it.
 */
#include "rules/meta/LegalCharTester.h"

#include "rules/runtime/Utf8CodePoints.h"

#include <algorithm>

namespace quarinrules_54_0 {

const LegalCharTrieNode* LegalCharTrieNode::findChild(int32_t codePoint) const {
    auto it = children.find(codePoint);
    return it == children.end() ? nullptr : &it->second;
}

void LegalCharTrieNode::insertSequence(const std::vector<int32_t>& sequence) {
    LegalCharTrieNode* node = this;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        auto [it, inserted] = node->children.try_emplace(sequence[i]);
        if (inserted && i + 1 == sequence.size()) {
            it->second.terminal = true;
        }
        node = &it->second;
    }
    // An empty sequence leaves node at the root, which stands for no character and must not become
    // terminal.
    if (node != this) {
        node->terminal = true;
    }
}

bool isInLegalRanges(const ZeichenBereich* begin, const ZeichenBereich* end, int32_t c) {
    // Ranges ascend and do not overlap: the first range whose last point is not below c decides.
    const ZeichenBereich* it = std::lower_bound(
        begin, end, c, [](const ZeichenBereich& r, int32_t value) { return r.last < value; });
    // With ranges 32-126 and 160-255, c = 130 skips the first range (126 < 130), lands on the
    // second and fails because 160 > 130.
    return it != end && it->first <= c;
}

LegalCharTester::LegalCharTester(const ZeichenBereich* begin, const ZeichenBereich* end,
                                 const LegalCharTrieNode& sequences, bool deactivated)
    : begin_(begin), end_(end), sequences_(&sequences), deactivated_(deactivated) {
    const bool noRules = hasNoRules();
    for (int32_t c = 0; c < 128; ++c) {
        if (noRules) {
            ascii_[c] = 1;
        } else if (sequences_->findChild(c) != nullptr) {
            ascii_[c] = 2;
        } else {
            ascii_[c] = isInLegalRanges(begin_, end_, c) ? 1 : 0;
        }
    }
}

bool LegalCharTester::hasNoRules() const { return sequences_->children.empty() && begin_ == end_; }

bool LegalCharTester::isLegal(const std::string& text) const {
    if (hasNoRules()) {
        if (deactivated_) {
            return true;
        }
        for (std::size_t p = 0; p < text.size();) {
            if (static_cast<unsigned char>(text[p]) < 0x80) {
                ++p;
                continue;
            }
            std::optional<int32_t> c = nextCodePoint(text, p);
            // Without rules, every code point that decodes and lies below 0x10000 is legal, so
            // U+1F600 is refused.
            if (!c || *c >= 0x10000) {
                return false;
            }
        }
        return true;
    }
    std::size_t p = 0;
    while (p < text.size()) {
        const auto byte = static_cast<unsigned char>(text[p]);
        if (byte < 0x80 && ascii_[byte] != 2) {
            if (ascii_[byte] == 0) {
                return false;
            }
            ++p;
            continue;
        }
        const LegalCharTrieNode* node = sequences_;
        std::size_t q = p;
        while (!node->children.empty() && q < text.size()) {
            // Decode on a copy, so that q stays behind the last matched code point when the next
            // one has no child.
            std::size_t next = q;
            std::optional<int32_t> c = nextCodePoint(text, next);
            if (!c) {
                return false;
            }
            const LegalCharTrieNode* child = node->findChild(*c);
            if (child == nullptr) {
                break;
            }
            node = child;
            q = next;
        }
        if (node != sequences_ && node->terminal) {
            p = q;
            continue;
        }
        // No sequence was accepted, so the code point at p must be legal alone. p moves past this
        // one only, and the rest is tried afresh.
        std::optional<int32_t> c = nextCodePoint(text, p);
        if (!c || !isInLegalRanges(begin_, end_, *c)) {
            return false;
        }
    }
    return true;
}

}  // namespace quarinrules_54_0
