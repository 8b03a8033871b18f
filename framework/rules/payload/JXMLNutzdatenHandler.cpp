/*
 * Turns the SAX events of an XML payload into data set entries. startElement descends a tree of
 * path nodes shared by repeated elements and counts the occurrences; endElement writes the text of
 * an element without children under its path and counts, then steps back up. The root element also
 * fills the control information, and alias and reference id attributes go to data sets of their
 * own. Attribute and version problems are collected while parsing continues, whereas a DOCTYPE, an
 * external entity or too deep nesting ends the parse with an exception.
 */
#include "rules/payload/JXMLNutzdatenHandler.h"

#include "rules/payload/IMivoDaten.h"
#include "rules/payload/ISteuerungsInformation.h"
#include "rules/runtime/IDaten.h"
#include "rules/runtime/ILogger.h"
#include "rules/runtime/RuntimeConstants.h"
#include "util/XmlInputGuards.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

namespace quarinrules_54_0 {

namespace {
// Xerces passes names as UTF-16, so these constants allow comparison without transcoding each
// name.
const XMLCh NUTZDATEN[] = {'N', 'u', 't', 'z', 'd', 'a', 't', 'e', 'n', 0};
const XMLCh VERSION[] = {'v', 'e', 'r', 's', 'i', 'o', 'n', 0};
const XMLCh ART[] = {'a', 'r', 't', 0};
const XMLCh MIVO_ID[] = {'m', 'i', 'v', 'o', 'I', 'd', 0};
const XMLCh VERIFIKATIONS_ID[] = {'v', 'e', 'r', 'i', 'f', 'i', 'k', 'a',
                                  't', 'i', 'o', 'n', 's', 'I', 'd', 0};
const XMLCh ALIAS[] = {'a', 'l', 'i', 'a', 's', 0};
const XMLCh REFERENZ_ID[] = {'r', 'e', 'f', 'e', 'r', 'e', 'n', 'z', 'I', 'd', 0};
const std::string ANHAENGE("Anhaenge");
const XMLCh ANHAENGE_NAME[] = {'A', 'n', 'h', 'a', 'e', 'n', 'g', 'e', 0};

// The identifier of the element being ended, over the handler's own path and counts.
class PathView final : public IIdentifier {
public:
    // Path and indices are held by reference, so a view is valid only while both live and stay
    // unchanged.
    PathView(const std::string& path, const std::vector<int>& indices) : path_(path), indices_(indices) {}
    const std::string& getPfadName() const override { return path_; }
    const std::vector<int>& getIndizes() const override { return indices_; }
    // formatIndexPfad reads -2 as "no number" and prints empty brackets for it.
    int getLfdNr() const override { return -2; }
    IIdentifier* clone() const override { return new JXMLIdentifierImpl(path_, indices_); }

private:
    const std::string& path_;
    const std::vector<int>& indices_;
};

bool isNutzdaten(const XMLCh* localname) {
    // The first character sorts out other names cheaply; an empty name fails here too, as its
    // first character is the terminator.
    return localname[0] == NUTZDATEN[0] && xercesc::XMLString::equals(localname, NUTZDATEN);
}

// Whether the NUL-terminated name is the key.
bool sameName(const std::u16string& key, const XMLCh* name) {
    // A shorter name stops the loop at its terminator, before anything beyond it is read: for key
    // "Lage" and name "Lag", index 3 compares 0 with e. The final check rejects longer names.
    const std::size_t n = key.size();
    for (std::size_t i = 0; i < n; ++i)
        if (static_cast<char16_t>(name[i]) != key[i])
            return false;
    return name[n] == 0;
}

// An attribute without namespace, by its local name.
int findAttribute(const xercesc::Attributes& attrs, const XMLCh* name) {
    // The index is -1 if the attribute is absent, and 0 is a valid hit, so callers test for >= 0.
    return attrs.getIndex(xercesc::XMLUni::fgZeroLenString, name);
}
}  // namespace

// Whether debug output is wanted is asked once here; a later change of the log level has no effect
// on this handler.
JXMLNutzdatenHandler::JXMLNutzdatenHandler(XMLReaderTarget& target, ILogger* logger,
                                           std::vector<Einlesefehler>* errors,
                                           const JXMLReaderOptions& config)
    : steuerungsInformation_(target.steuerungsInformation),
      daten_(target.daten),
      aliasDaten_(target.aliasDaten),
      mivoDaten_(target.mivoDaten),
      logger_(logger),
      debug_(logger != nullptr && logger->isDebugEnabled()),
      errors_(errors),
      config_(config) {
    // A version already present in the control information applies until an Anhaenge element
    // supplies another.
    anhaengeVersion_ = steuerungsInformation_->getAnhaengeVersion();
}

// The key is the local name unless the element is renamed.
JXMLNutzdatenHandler::PathNode* JXMLNutzdatenHandler::enter(const XMLCh* localname,
                                                            std::u16string_view renamedKey,
                                                            const std::string* name) {
    // previous_ holds one entry more than stack_: the last ended child for each open level,
    // including the level above the first element.
    PathNode* parent = stack_.empty() ? &root_ : stack_.back();
    // The hint guesses that elements follow each other as they did before. It is a reference, so
    // the assignments below store the new guess in the tree: once Ort has followed Str, the next
    // Ort after Str is found without a map lookup.
    PathNode*& hint = previous_.back() != nullptr ? previous_.back()->nextHint : parent->firstHint;
    if (renamedKey.empty() && hint != nullptr && sameName(hint->key, localname)) {
        return hint;
    }
    const std::u16string_view key =
        renamedKey.empty() ? std::u16string_view(reinterpret_cast<const char16_t*>(localname)) : renamedKey;
    if (hint != nullptr && hint->key == key) {
        return hint;
    }
    auto found = parent->children.find(key);
    if (found != parent->children.end()) {
        hint = found->second.get();
        return hint;
    }
    auto child = std::make_unique<PathNode>();
    // The key must be copied, because the view points into the parser's buffer or the caller's
    // string.
    child->key = key;
    child->name = name != nullptr ? *name : transcoder_.toUtf8(localname);
    child->path.reserve(parent->path.size() + 1 + child->name.size());
    child->path.append(parent->path).append("/").append(child->name);
    child->anhaenge = child->name == ANHAENGE;
    // The raw pointer is taken before child is moved. The map key is a view of the string inside
    // the node, which stays in place on the heap when the unique_ptr moves.
    PathNode* node = child.get();
    parent->children.emplace(std::u16string_view(node->key), std::move(child));
    hint = node;
    return node;
}

void JXMLNutzdatenHandler::addError(const std::string& code, const std::string& message) {
    errors_->emplace_back(code, message);
}

void JXMLNutzdatenHandler::startRoot(const xercesc::Attributes& attrs, std::string& name) {
    const int version = findAttribute(attrs, VERSION);
    const int art = findAttribute(attrs, ART);
    std::string versionText;
    if (version >= 0) {
        versionText = transcoder_.toUtf8(attrs.getValue(version));
        steuerungsInformation_->setVersion(versionText);
    }
    std::string artText;
    // The art comes from the attribute first, then from the configured datenart if the root is
    // configured specially, and otherwise from the element name.
    if (art >= 0) {
        artText = transcoder_.toUtf8(attrs.getValue(art));
    } else if ((config_.rootGroupLevelAsRoot || !config_.rootElementName.empty()) &&
               !config_.datenart.empty()) {
        artText = config_.datenart;
    } else {
        artText = name;
    }
    if (versionText.empty()) {
        addError(VERSION_KEY_NOT_SET, VERSION_MESSAGE_NOT_SET);
    }
    steuerungsInformation_->setArt(artText);

    const int mivoId = findAttribute(attrs, MIVO_ID);
    const int verifikationsId = findAttribute(attrs, VERIFIKATIONS_ID);
    // Counts the attributes that are accepted, and the loop adds those of the XML Schema instance
    // namespace. With version, art and one such attribute, 3 are known, so a fourth one is
    // reported as invalid.
    XMLSize_t known =
        (version >= 0 ? 1 : 0) + (art >= 0 ? 1 : 0) + (mivoId >= 0 ? 1 : 0) + (verifikationsId >= 0 ? 1 : 0);
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        if (xercesc::XMLString::equals(attrs.getURI(i), xercesc::SchemaSymbols::fgURI_XSI)) {
            ++known;
        }
    }
    if (config_.readMivoDaten && mivoDaten_ != nullptr) {
        if (mivoId >= 0) {
            std::string text = transcoder_.toUtf8(attrs.getValue(mivoId));
            // An empty id is ignored, so it cannot overwrite one already set.
            if (!text.empty()) {
                mivoDaten_->setMivoId(text);
            }
        }
        if (verifikationsId >= 0) {
            std::string text = transcoder_.toUtf8(attrs.getValue(verifikationsId));
            if (!text.empty()) {
                mivoDaten_->setVerifikationsId(text);
            }
        }
    }
    // From here on, startElement treats elements as ordinary ones.
    firstElement_ = false;
    if (attrs.getLength() > known) {
        addError(VERSION_KEY_INVALID_ATTRIBUTES, VERSION_MESSAGE_INVALID_ATTRIBUTES);
    }
    // Changing name also tells startElement to file the root under the configured group name; an
    // Anhaenge root keeps its own.
    if (config_.rootGroupLevelAsRoot && name != ANHAENGE && !config_.rootGroupName.empty()) {
        name = config_.rootGroupName;
    }
}

void JXMLNutzdatenHandler::startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                                        const xercesc::Attributes& attrs) {
    // The wrapper element counts towards the depth too, so endElement decrements before its own
    // early return.
    if (++depth_ > nubo::util::xml::kMaxElementDepth) {
        refuse(nubo::util::xml::kElementDepthMessage);
    }
    // Text that precedes a child element is dropped here, so it is never stored.
    text_.clear();
    // The wrapper adds no path level; endElement has to skip it in the same way to keep the stacks
    // balanced.
    if (isNutzdaten(localname)) {
        return;
    }
    // Assumed until a child ends: endElement clears the flag, so a parent is no longer a leaf when
    // its own end arrives.
    leaf_ = true;
    const bool anhaenge =
        localname[0] == ANHAENGE_NAME[0] && xercesc::XMLString::equals(localname, ANHAENGE_NAME);
    std::u16string renamedKey;
    std::string rootName;
    const std::string* name = nullptr;
    if (firstElement_) {
        rootName = transcoder_.toUtf8(localname);
        const std::string original = rootName;
        startRoot(attrs, rootName);
        // The root then gets no node and its children form the first path level; the empty stack
        // in endElement accounts for this.
        if (!config_.rootGroupLevelAsRoot) {
            return;
        }
        if (rootName != original) {
            renamedKey.assign(rootName.begin(), rootName.end());
        }
        name = &rootName;
    } else if (!anhaenge && attrs.getLength() == 0) {
        // Values left from the enclosing element must go, or they would be stored with this child.
        if (alias_)
            alias_.reset();
        if (referenzId_)
            referenzId_.reset();
    } else if (!anhaenge) {
        alias_.reset();
        referenzId_.reset();
        const int alias = findAttribute(attrs, ALIAS);
        const int referenzId = findAttribute(attrs, REFERENZ_ID);
        if (alias >= 0) {
            alias_ = transcoder_.toUtf8(attrs.getValue(alias));
        }
        if (referenzId >= 0) {
            referenzId_ = transcoder_.toUtf8(attrs.getValue(referenzId));
        }
        const XMLSize_t known = (alias >= 0 ? 1 : 0) + (referenzId >= 0 ? 1 : 0);
        if (attrs.getLength() > known) {
            addError(VERSION_KEY_INVALID_ATTRIBUTES, VERSION_MESSAGE_INVALID_ATTRIBUTES);
        }
    }
    if (anhaenge && (name == nullptr || *name == ANHAENGE)) {
        const int version = findAttribute(attrs, VERSION);
        std::string versionText = version >= 0 ? transcoder_.toUtf8(attrs.getValue(version)) : std::string();
        // The version is taken over only if it is not empty and is the sole attribute; otherwise
        // an error is recorded and the former version stays in force.
        if (versionText.empty()) {
            addError(VERSION_KEY_ANHAENGE_NOT_SET, VERSION_MESSAGE_ANHAENGE_NOT_SET);
        } else if (attrs.getLength() > 1) {
            addError(VERSION_KEY_INVALID_ATTRIBUTES, VERSION_MESSAGE_INVALID_ATTRIBUTES);
        } else {
            steuerungsInformation_->setAnhaengeVersion(versionText);
            anhaengeVersion_ = steuerungsInformation_->getAnhaengeVersion();
        }
    }
    PathNode* node = enter(localname, renamedKey, name);
    stack_.push_back(node);
    // No child of this element has ended yet, so the first lookup below it uses the node's
    // firstHint.
    previous_.push_back(nullptr);
    // The count is raised before it is pushed, so indices start at 1; a second Lage in the same
    // parent gets 2.
    ++node->count;
    stackCounts_.push_back(node->count);
}

void JXMLNutzdatenHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
    // SAX may deliver one text in several pieces, hence the appending.
    transcoder_.appendUtf8(text_, chars, length);
}

void JXMLNutzdatenHandler::endElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const) {
    --depth_;
    if (isNutzdaten(localname)) {
        return;
    }
    if (leaf_ && !stack_.empty()) {
        std::string path;
        std::vector<int> indices;
        const std::string& nodePath = stack_.back()->path;
        // Content below a top-level Anhaenge is stored one level deeper if the attachments version
        // is set and differs from PAYLOAD_ONE.
        const bool anhaenge =
            stack_.front()->anhaenge && !anhaengeVersion_.empty() && anhaengeVersion_ != PAYLOAD_ONE;
        if (anhaenge) {
            path.reserve(nodePath.size() + 9);
            // The extra level needs an index as well: "/Anhaenge/Anhang" with 1, 2 becomes
            // "/Anhaenge/Anhaenge/Anhang" with 1, 1, 2.
            path.append("/").append(ANHAENGE).append(nodePath);
            indices.reserve(stackCounts_.size() + 1);
            indices.push_back(stackCounts_.front());
            indices.push_back(1);
            indices.insert(indices.end(), stackCounts_.begin() + 1, stackCounts_.end());
        }
        const PathView identifier(anhaenge ? path : nodePath, anhaenge ? indices : stackCounts_);
        if (debug_) {
            const std::string& path = identifier.getPfadName();
            const std::vector<int>& indices = identifier.getIndizes();
            std::string line = "Fuege Element '" + path + "' mit Indices ";
            for (std::size_t i = 0; i < indices.size(); ++i) {
                line += i == 0 ? '[' : ',';
                line += std::to_string(indices[i]);
            }
            line += "] und Wert hinzu.";
            logger_->debug(line);
        }
        // The text is moved out, and the clear() below puts text_ back into a known state.
        daten_->addWert(identifier, std::move(text_));
        if (aliasDaten_ != nullptr && alias_ && !alias_->empty()) {
            aliasDaten_->addWert(identifier, *alias_);
        }
        if (config_.readMivoDaten && mivoDaten_ != nullptr && referenzId_ && !referenzId_->empty()) {
            mivoDaten_->setReferenzId(identifier, *referenzId_);
        }
    }
    // Tells the enclosing element that it had a child, so its end event writes no value.
    leaf_ = false;
    text_.clear();
    if (alias_)
        alias_.reset();
    if (referenzId_)
        referenzId_.reset();
    if (!stack_.empty()) {
        PathNode* ended = stack_.back();
        stack_.pop_back();
        previous_.pop_back();
        // After the pops, the last entry belongs to the parent level; it records which child
        // ended, as the starting point for the next guess in enter.
        previous_.back() = ended;
        stackCounts_.pop_back();
        // The flag puts a node into its parent's list once, however often the element occurs.
        // Nodes of the first level are not listed, so their counts run through the whole document.
        if (!stack_.empty() && !ended->seenInParent) {
            ended->seenInParent = true;
            stack_.back()->seenChildren.push_back(ended);
        }
        // The children of the next occurrence are counted from 1 again.
        for (PathNode* child : ended->seenChildren) {
            // Direct children are enough, since deeper nodes were reset when their own parent
            // ended.
            child->count = 0;
        }
    }
}

void JXMLNutzdatenHandler::warning(const xercesc::SAXParseException& exc) {
    if (logger_->isWarnEnabled()) {
        logger_->warn(transcoder_.toUtf8(exc.getMessage()));
    }
}

void JXMLNutzdatenHandler::error(const xercesc::SAXParseException& exc) {
    if (logger_->isErrorEnabled()) {
        logger_->error(transcoder_.toUtf8(exc.getMessage()));
    }
}

void JXMLNutzdatenHandler::fatalError(const xercesc::SAXParseException& exc) {
    // Logs like an ordinary error, but then throws to end the parse, which error() does not do.
    error(exc);
    throw xercesc::SAXParseException(exc);
}

void JXMLNutzdatenHandler::refuse(const std::string& message) const {
    // Each char is widened on its own, which is right for ASCII messages only.
    std::u16string text(message.begin(), message.end());
    std::vector<XMLCh> chars(text.begin(), text.end());
    // Xerces expects a terminated string and copies it into the exception, so the local buffer may
    // go out of scope.
    chars.push_back(0);
    throw xercesc::SAXParseException(chars.data(), nullptr, nullptr, 0, 0);
}

void JXMLNutzdatenHandler::startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) {
    refuse("Eine DOCTYPE-Deklaration ist nicht zulaessig");
}

xercesc::InputSource* JXMLNutzdatenHandler::resolveEntity(const XMLCh* const, const XMLCh* const) {
    // refuse always throws, so no input source has to be returned.
    refuse("Externe Entitaeten werden nicht geladen");
}

}  // namespace quarinrules_54_0
