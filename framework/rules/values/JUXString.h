#pragma once

#include <string>

#include "rules/values/JUXValue.h"

namespace quarinrules_54_0 {

// Text value of a rule.
class JUXString : public JUXValue {
public:
    JUXString(std::string text, bool indeterminate, bool invalid)
        : text_(std::move(text)), indeterminate_(indeterminate), invalid_(invalid) {}

    bool isInvalid() const override { return invalid_; }
    bool isIndeterminate() const override { return indeterminate_; }
    bool hasValue() const override { return !text_.empty(); }

    const std::string& getText() const { return text_; }
    bool operator<(const JUXString& other) const { return text_ < other.text_; }
    bool operator==(const JUXString& other) const { return text_ == other.text_; }

    JUXString concat(const JUXString& other) const;
    JUXString concatText(const std::string& s) const;

private:
    std::string text_;
    bool indeterminate_;
    bool invalid_;
};

// Value of an empty field.
extern const JUXString EMPTY_FIELD_STRING;
// Value of an instance that is not applicable.
extern const JUXString INVALID_STRING;

}  // namespace quarinrules_54_0
