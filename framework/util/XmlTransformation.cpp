/*
 * Runs a single parse with one registered replacement, during which XmlResultSet fills the output
 * string, and turns an error reported by the result set into an exception.
 */
#include "util/XmlTransformation.h"

#include <stdexcept>

#include "util/TransformationList.h"
#include "util/XPathQuery.h"
#include "util/XmlResultSet.h"

namespace nubo::util::xml {

std::string transformXml(const char* xml, std::size_t length, const std::string& xpath,
                         const std::string& replacement) {
    TransformationList transformations;
    transformations.addTransformation(xpath, replacement);
    std::string output;
    const XmlResultSet set(xml, length, XPathQuery::makeRoot(), "", nullptr, "", &transformations, &output);
    // Checked before the output is returned, so on an error whatever was written so far is dropped
    // with the local string.
    if (set.hasError()) {
        throw std::runtime_error("Fehler beim Transformieren der XML-Daten (XPath: " + xpath +
                                 "): " + set.getErrorMessage());
    }
    return output;
}

std::string transformXml(const std::string& xml, const std::string& xpath, const std::string& replacement) {
    return transformXml(xml.data(), xml.size(), xpath, replacement);
}

}  // namespace nubo::util::xml
