#pragma once

namespace quarinrules_54_0 {

// Common base of the typed values that rules compute with.
class JUXValue {
public:
    virtual ~JUXValue() = default;
    // The value cannot be used (its instance is not applicable, or an operand was invalid).
    virtual bool isInvalid() const = 0;
    // The value is not exactly known.
    virtual bool isIndeterminate() const = 0;
    virtual bool hasValue() const = 0;

protected:
    JUXValue() = default;
    JUXValue(const JUXValue&) = default;
    JUXValue& operator=(const JUXValue&) = default;
};

}  // namespace quarinrules_54_0
