#pragma once

#include "rules/payload/JXMLReader.h"
#include "rules/payload/UniversalStringTranscoder.h"

#include <xercesc/sax2/DefaultHandler.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quarinrules_54_0 {

// SAX handler of the payload reader: turns element nesting into paths and occurrence indices.
class JXMLNutzdatenHandler : public xercesc::DefaultHandler {
public:
    JXMLNutzdatenHandler(XMLReaderTarget& target, ILogger* logger, std::vector<Einlesefehler>* errors,
                         const JXMLReaderOptions& config);

    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                      const xercesc::Attributes& attrs) override;
    void characters(const XMLCh* const chars, const XMLSize_t length) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override;
    void warning(const xercesc::SAXParseException& exc) override;
    void error(const xercesc::SAXParseException& exc) override;
    void fatalError(const xercesc::SAXParseException& exc) override;
    // Documents never bring a DTD or external entities.
    void startDTD(const XMLCh* const name, const XMLCh* const publicId, const XMLCh* const systemId) override;
    xercesc::InputSource* resolveEntity(const XMLCh* const publicId, const XMLCh* const systemId) override;

private:
    void startRoot(const xercesc::Attributes& attrs, std::string& name);
    void addError(const std::string& code, const std::string& message);
    [[noreturn]] void refuse(const std::string& message) const;

    // One node per element path: its occurrence count inside the current parent occurrence and the child
    // paths seen below it.
    struct PathNode {
        std::u16string key;
        std::string name;
        std::string path;  // the names from the top, each after a '/'
        int count = 0;
        bool seenInParent = false;
        bool anhaenge = false;  // named "Anhaenge"
        std::unordered_map<std::u16string_view, std::unique_ptr<PathNode>> children;
        std::vector<PathNode*> seenChildren;
        // The child that came first last time, and the sibling that followed this one: tried before the map.
        PathNode* firstHint = nullptr;
        PathNode* nextHint = nullptr;
    };

    PathNode* enter(const XMLCh* localname, std::u16string_view renamedKey, const std::string* name);

    bool firstElement_ = true;
    bool leaf_ = false;
    // Open elements, the transparent "Nutzdaten" ones included.
    std::size_t depth_ = 0;
    PathNode root_;
    std::vector<PathNode*> stack_;
    // Per open level the child that ended last in it (null before the first).
    std::vector<PathNode*> previous_{nullptr};
    std::vector<int> stackCounts_;
    std::string anhaengeVersion_;
    std::optional<std::string> alias_;
    std::optional<std::string> referenzId_;
    ISteuerungsInformation* steuerungsInformation_;
    IDaten* daten_;
    IDaten* aliasDaten_;
    IMivoDaten* mivoDaten_;
    std::string text_;
    ILogger* logger_;
    // Whether the logger writes debug lines, asked once: every value would ask.
    bool debug_;
    std::vector<Einlesefehler>* errors_;
    JXMLReaderOptions config_;
    UniversalStringTranscoder transcoder_;
};

}  // namespace quarinrules_54_0
