#pragma once

// The stand-in engine's print templates: an XML tree of our own element names ("druckvorlage" at the root),
// with the elements that name plug-in classes ("fixierungsklasse", "komponente", "bedingung").

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace nubo::standin::engine {

// A template that cannot be used; the engine answers it with 610501002.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TemplateNode {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;  // in document order
    std::vector<TemplateNode> children;

    // Null when the element has no such attribute.
    const std::string* attribute(const std::string& key) const;
    std::string attributeOr(const std::string& key, const std::string& fallback) const;
};

// Parses the template text (UTF-8 or with its own encoding declaration). Refuses a document type declaration;
// nothing is ever loaded from outside the text. Throws TemplateError.
TemplateNode parsePrintTemplate(const std::string& text);

}  // namespace nubo::standin::engine
