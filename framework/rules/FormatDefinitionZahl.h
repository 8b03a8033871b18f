#pragma once

#include <cstdint>

#include "rules/IFormatDefinition.h"

namespace quarinrules_54_0 {

// Generated format record of a number field.
struct FormatDatenZahl {
    bool mitVorzeichen;
    bool nullErlaubt;
    bool fuehrendeNullenErlaubt;
    int32_t vorkommastellen;
    int32_t nachkommastellen;
    int32_t nachkommastellenBis;
    int32_t minLaenge;
    int32_t minLaengeParameter;
    int32_t maxLaenge;
    int32_t maxLaengeParameter;
    bool istGeldbetrag;
    const char* minWert;
    const char* maxWert;
};

// Format of number fields and money amounts. The checks and conversions are added by the formal checks.
class FormatDefinitionZahl : public IFormatDefinition {
public:
    explicit FormatDefinitionZahl(const FormatDatenZahl& record) : record_(record) {}

    FormatTyp getFormatTyp() const override { return 0; }

    // A minus sign is allowed in the field's text.
    bool isMitVorzeichen() const { return record_.mitVorzeichen; }

protected:
    FormatDatenZahl record_;
};

}  // namespace quarinrules_54_0
