/*
 * Builds a new map from five markup characters to their entity texts.
 */
#include "rules/payload/XmlEntityTable.h"

namespace quarinrules_54_0 {

std::map<char, std::string> makeXmlEntityTable() {
    return {{'&', "&amp;"}, {'"', "&quot;"}, {'\'', "&apos;"}, {'<', "&lt;"}, {'>', "&gt;"}};
}

}  // namespace quarinrules_54_0
