/*
 * Supplies the names of print variables as shared strings, each built on its first use, and a
 * function that splits text into trimmed parts.
 */
#include "print2/PrintNames.h"

namespace nubo::print2 {

const std::string& getPrintOutput_VAR_FIELD_VALUE() {
    static const std::string name("nuboprint.ausgabe.wert");
    return name;
}

const std::string& getPrintOutput_VAR_FIELD_SB() {
    static const std::string name("nuboprint.ausgabe.sachbereich");
    return name;
}

const std::string& getPrintOutput_VAR_FIELD_SBKEY() {
    static const std::string name("nuboprint.ausgabe.sachbereichsschluessel");
    return name;
}

const std::string& getPrintOutput_VAR_FIELD_KZ() {
    static const std::string name("nuboprint.ausgabe.kennzahl");
    return name;
}

const std::string& getPrintOutput_VAR_FIELD_KZVALUE() {
    static const std::string name("nuboprint.ausgabe.kennzahlwert");
    return name;
}

const std::string& getPrintOutput_VAR_FIELD_MIVOMARKIERUNG() {
    static const std::string name("nuboprint.ausgabe.mivomarkierung");
    return name;
}

const std::string& getNUBOPRINT2_CONTEXT_PRINT_MODE() {
    static const std::string name("nuboprint.kontext.druckmodus");
    return name;
}

const std::string& getContext_KEY_LETZTER_SB() {
    static const std::string name("nuboprint.kontext.letzterSachbereich");
    return name;
}

// Appends to parts without clearing it first. Blanks around a part are cut off and blank parts are
// dropped: "a; ;b c" split at ";" adds "a" and "b c".
void PrintUtil_splitStringX(const std::string& text, const std::string& separator,
                            std::vector<std::string>& parts) {
    static const char* const blanks = " \t\r\n";
    auto add = [&](std::size_t from, std::size_t to) {
        const std::size_t first = text.find_first_not_of(blanks, from);
        // The search runs on beyond the part, so a hit at or after its end means the part is
        // blank. Returning then also keeps to - 1 from wrapping around when to is 0.
        if (first == std::string::npos || first >= to)
            return;
        const std::size_t last = text.find_last_not_of(blanks, to - 1);
        parts.push_back(text.substr(first, last - first + 1));
    };
    // An empty separator would match without moving forward and the loop would not end, so the
    // whole text becomes one part.
    if (separator.empty()) {
        add(0, text.size());
        return;
    }
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
        add(from, at);
    add(from, text.size());
}

}  // namespace nubo::print2
