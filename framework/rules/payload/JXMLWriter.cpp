/*
 * Writes field values as jXML text by first building a tree of groups and fields from the
 * identifiers' paths and indices. JXMLWriter checks the arguments and creates a JXMLWriterInternal
 * for each call, which asks the meta data which fields exist and in what order they belong. The
 * steps depend on their order: Entity nodes are collected, then sorted and checked for gaps level
 * by level, and only then printed. The tree holds pointers to the identifiers instead of values,
 * and each value is fetched from the data while printing. Attachments under "Anhaenge" become an
 * element of their own after the main one.
 */
#include "rules/payload/JXMLWriter.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "rules/payload/IMetaContainer.h"
#include "rules/payload/IMivoDaten.h"
#include "rules/runtime/IDaten.h"
#include "rules/runtime/IMetaEntity.h"
#include "rules/runtime/IMetaFeld.h"
#include "rules/runtime/IndexVector.h"
#include "rules/runtime/RtInternalIdentifier.h"
#include "rules/runtime/RuntimeConstants.h"

namespace quarinrules_54_0 {

namespace {

// Filled during static initialization, so xmlEscape must not be called from static initializers of
// other translation units.
const std::map<char, std::string> kXmlEntities = buildXmlEntityTable();

const std::string kAnhaenge = "Anhaenge";
const std::string kMivoAnnotation = "MIVO_DV";

// The pointer form of any_cast does not throw, so a missing entry and one of another type, such as
// a const char*, both read as empty text.
std::string textOrEmpty(const boost::any& value) {
    if (const auto* text = boost::any_cast<std::string>(&value)) {
        return *text;
    }
    return std::string();
}

// As with textOrEmpty, only an exact bool counts; an absent entry means false.
bool flagOrFalse(const boost::any& value) {
    if (const auto* flag = boost::any_cast<bool>(&value)) {
        return *flag;
    }
    return false;
}

std::string lastSegment(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// " name=\"value\"" with the value escaped.
std::string attribute(const std::string& name, const std::string& value) {
    return " " + name + "=\"" + xmlEscape(value) + "\"";
}

// Accepts a list of containers or of fields; anything else gives an empty list. Null entries stay
// in as empty strings so that later entries keep their position, which EntityComparator sorts by.
std::vector<std::string> pfadNamen(const boost::any& list) {
    std::vector<std::string> paths;
    if (const auto* containers = boost::any_cast<std::vector<const IMetaContainer*>>(&list)) {
        for (const IMetaContainer* c : *containers) {
            paths.push_back(c == nullptr ? std::string() : textOrEmpty(c->getWert(KEY_PfadName)));
        }
    } else if (const auto* fields = boost::any_cast<std::vector<const IMetaFeld*>>(&list)) {
        for (const IMetaFeld* f : *fields) {
            paths.push_back(f == nullptr ? std::string() : textOrEmpty(f->getWert(KEY_PfadName)));
        }
    }
    return paths;
}

// One node of the output tree.
class Entity {
public:
    // A null identifier makes the node a group, any other makes it a field. The identifier is not
    // copied and must stay alive until the tree has been printed.
    Entity(std::string fullName, std::string name, std::vector<int32_t> indices,
           const IIdentifier* identifier)
        : fullName_(std::move(fullName)),
          identifier_(identifier),
          indices_(std::move(indices)),
          name_(std::move(name)) {}
    virtual ~Entity() = default;

    const std::string& getFullName() const { return fullName_; }
    bool isField() const { return identifier_ != nullptr; }
    // The occurrence number within the parent is the last index; a node without indices reports 0,
    // which checkGaps tolerates for a single occurrence.
    int32_t getIndex() const { return indices_.empty() ? 0 : indices_.back(); }
    const std::vector<int32_t>& getIndices() const { return indices_; }
    std::vector<std::unique_ptr<Entity>>& getChildren() { return children_; }

    // Files a field below this node, creating missing groups on the way and recursing one path
    // level at a time. The field's path must begin with this node's full path, otherwise it
    // throws.
    void addChild(const IIdentifier& identifier) {
        const std::string& childPath = identifier.getPfadName();
        if (childPath.compare(0, fullName_.size(), fullName_) != 0) {
            throw std::invalid_argument("Wrong call to addChild. Fullname: '" + fullName_ + "', Child: '" +
                                        childPath + "'.");
        }
        // The search starts at 1 to skip the slash that separates the child from this node. For
        // "/GW1" and "/GW1/Lage/E7401121" the rest is "/Lage/E7401121", the next slash is at 5 and
        // the group becomes "/GW1/Lage".
        std::string rest = childPath.substr(fullName_.size());
        std::size_t slash = rest.empty() ? std::string::npos : rest.find('/', 1);
        // No further slash means the field sits directly here. It gets a node without a lookup, so
        // the same identifier given twice with index 1 yields two nodes, which checkGaps then
        // refuses (highest index 1, count 2).
        if (slash == std::string::npos) {
            RtInternalIdentifier key(childPath, identifier.getIndizes(), identifier.getLfdNr());
            auto node = std::make_unique<Entity>(childPath, lastSegment(childPath), identifier.getIndizes(),
                                                 &identifier);
            childIndex_.emplace(std::move(key), node.get());
            children_.push_back(std::move(node));
            return;
        }
        std::string groupPath = fullName_ + rest.substr(0, slash);
        std::vector<int32_t> groupIndices;
        // A group has one index more than its parent. Below "/GW1" with index 1, a field with
        // indices 1, 2, 1 goes to the "/GW1/Lage" occurrence 1, 2.
        sliceIndices(identifier.getIndizes(), 0, indices_.size() + 1, groupIndices);
        // The fixed -2 keeps the field's own running number out of the group key, so all fields of
        // one occurrence find the same group.
        RtInternalIdentifier key(groupPath, groupIndices, -2);
        auto found = childIndex_.find(key);
        Entity* group = nullptr;
        if (found != childIndex_.end()) {
            group = found->second;
        } else {
            auto node = std::make_unique<Entity>(groupPath, lastSegment(groupPath), groupIndices, nullptr);
            group = node.get();
            childIndex_.emplace(std::move(key), group);
            children_.push_back(std::move(node));
        }
        group->addChild(identifier);
    }

    // Prints depth first in the current order of the children, so sorting must be finished before.
    // A field with an empty value still gets its start and end tag.
    void visit(std::ostream& out, const IDaten& daten, const IMivoDaten* mivo, const XMLWriterModus& modus,
               bool referenzIds) const {
        out << '<' << name_;
        if (isField() && referenzIds && mivo != nullptr) {
            std::string referenzId = mivo->getReferenzId(*identifier_);
            if (!referenzId.empty()) {
                out << attribute("referenzId", referenzId);
            }
        }
        out << '>';
        if (isField()) {
            std::string value = daten.getWert(*identifier_);
            // Without escapeValues the value goes out unchanged and must already be valid XML
            // content.
            out << (modus.escapeValues ? xmlEscape(value) : value);
        } else {
            for (const auto& child : children_) {
                child->visit(out, daten, mivo, modus, referenzIds);
            }
        }
        out << "</" << name_ << '>';
    }

private:
    std::string fullName_;
    // Points at nodes owned by children_. Sorting children_ moves the owning pointers but not the
    // nodes, so these entries stay valid.
    std::map<RtInternalIdentifier, Entity*> childIndex_;
    std::vector<std::unique_ptr<Entity>> children_;
    const IIdentifier* identifier_;
    std::vector<int32_t> indices_;
    std::string name_;
};

// Orders siblings: fields before groups, then by the position in the parent's lists, then by indices.
class EntityComparator {
public:
    // The lists are borrowed and must outlive the sort. A null list gives every path the same
    // position, leaving the indices to decide.
    EntityComparator(const std::vector<std::string>* containerPaths,
                     const std::vector<std::string>* fieldPaths)
        : containerPaths_(containerPaths), fieldPaths_(fieldPaths) {}
    virtual ~EntityComparator() = default;

    bool operator()(const std::unique_ptr<Entity>& a, const std::unique_ptr<Entity>& b) const {
        if (a->isField() != b->isField()) {
            return a->isField();
        }
        const std::vector<std::string>* list = a->isField() ? fieldPaths_ : containerPaths_;
        int pa = position(list, a->getFullName());
        int pb = position(list, b->getFullName());
        if (pa != pb) {
            return pa < pb;
        }
        // Occurrences of the same path are compared index by index as numbers, so 2 comes before
        // 10.
        const auto& ia = a->getIndices();
        const auto& ib = b->getIndices();
        std::size_t n = std::min(ia.size(), ib.size());
        for (std::size_t i = 0; i < n; ++i) {
            if (ia[i] != ib[i]) {
                return ia[i] < ib[i];
            }
        }
        // Tie-break of nodes equal in all keys above, so that the order stays a strict weak order.
        if (ia.size() != ib.size()) {
            return ia.size() < ib.size();
        }
        return a->getFullName() < b->getFullName();
    }

private:
    // A path that is not in the list gets -1 and therefore sorts ahead of all listed ones.
    static int position(const std::vector<std::string>* list, const std::string& path) {
        if (list == nullptr) {
            return -1;
        }
        auto it = std::find(list->begin(), list->end(), path);
        return it == list->end() ? -1 : static_cast<int>(it - list->begin());
    }

    const std::vector<std::string>* containerPaths_;
    const std::vector<std::string>* fieldPaths_;
};

// What one write needs.
class JXMLWriterInternal {
public:
    // Reads the settings that hold for the whole write once. meta must not be null, which the
    // JXMLWriter constructor has already ensured. For the annotation only its presence counts, not
    // its content.
    explicit JXMLWriterInternal(const IMetaDatenartVZApp* meta)
        : meta_(meta),
          rootGroupLevelAsRoot_(flagOrFalse(meta->getWert(KEY_jXMLRootGroupLevelAsRoot))),
          rootElementName_(textOrEmpty(meta->getWert(KEY_jXMLRootElementName))),
          anhaengeVersion_(textOrEmpty(meta->getWert(KEY_AnhaengeVersion))),
          mivoAnnotation_(!meta->getWertParams(KEY_Annotation, {boost::any(kMivoAnnotation)}).empty()),
          appVersion_(textOrEmpty(meta->getWert(KEY_AppVersion))) {}

    // Builds the tree, orders it and prints it. The iterator stays in scope until the end because
    // the nodes refer to identifiers obtained through it.
    std::string write(const IDaten& daten, const IMivoDaten* mivo, const XMLWriterModus& modus) {
        std::unique_ptr<IDatenIterator> it(daten.iterator());
        for (; it != nullptr && it->isValid(); it->next()) {
            const IIdentifier& identifier = it->getIdentifier();
            const std::string& path = identifier.getPfadName();
            // Entries that name a container carry no value to print. Groups arise solely from the
            // paths of their fields, so a container without any written field does not show up in
            // the output.
            if (isContainer(path)) {
                continue;
            }
            const IMetaFeld* field = findField(path);
            if (field == nullptr) {
                throw std::invalid_argument("The field identifier '" + path +
                                            "' is not modelled in the meta data.");
            }
            // Transient fields must be modelled, but they are left out of the text and of the gap
            // check.
            if (flagOrFalse(field->getWert(KEY_TransientField))) {
                continue;
            }
            topNode(identifier).addChild(identifier);
        }

        // The map is ordered by key, while the output needs the order of the model, so ownership
        // moves to a vector that can be sorted.
        std::vector<std::unique_ptr<Entity>> tops;
        tops.reserve(topNodes_.size());
        for (auto& entry : topNodes_) {
            tops.push_back(std::move(entry.second));
        }
        topNodes_.clear();
        std::vector<std::string> topContainerPaths = pfadNamen(meta_->getWert(KEY_ContainerListe));
        // Top nodes are always groups, hence no field list. This sort is needed here because
        // checkGaps orders only the levels below the siblings it is given.
        std::sort(tops.begin(), tops.end(), EntityComparator(&topContainerPaths, nullptr));
        checkGaps(tops);
        return print(tops, daten, mivo, modus);
    }

private:
    // The answer must hold exactly a const IMetaContainer*; an empty answer, another type or a
    // null pointer all mean that the path is no container.
    bool isContainer(const std::string& path) const {
        boost::any answer = meta_->getWertParams(KEY_MetaContainer, {boost::any(path)});
        const auto* container = boost::any_cast<const IMetaContainer*>(&answer);
        return container != nullptr && *container != nullptr;
    }

    const IMetaFeld* findField(const std::string& path) const {
        boost::any answer = meta_->getWertParams(KEY_MetaFeld, {boost::any(path)});
        const auto* field = boost::any_cast<const IMetaFeld*>(&answer);
        return field == nullptr ? nullptr : *field;
    }

    // Finds or creates the group for the first path level and first index. For
    // "/GW1/Lage/E7401121" the level is "/GW1".
    Entity& topNode(const IIdentifier& identifier) {
        const std::string& path = identifier.getPfadName();
        std::size_t slash = path.empty() ? std::string::npos : path.find('/', 1);
        std::string level = slash == std::string::npos ? path : path.substr(0, slash);
        std::vector<int32_t> indices;
        sliceIndices(identifier.getIndizes(), 0, 1, indices);
        RtInternalIdentifier key(level, indices, -2);
        auto found = topNodes_.find(key);
        if (found != topNodes_.end()) {
            return *found->second;
        }
        std::string segment = level.empty() ? level : level.substr(1);
        // Only the printed element name is replaced by the root element name. The full name keeps
        // the model path, since addChild and the meta data lookups depend on it.
        std::string name = rootGroupLevelAsRoot_ && segment != kAnhaenge ? rootElementName_ : segment;
        auto node = std::make_unique<Entity>(level, name, indices, nullptr);
        // Taken before the pointer moves into the map; the node itself does not move, so the
        // reference stays good.
        Entity& ref = *node;
        topNodes_.emplace(std::move(key), std::move(node));
        return ref;
    }

    // Looks up the order of the child groups, loading it on first use. References into a std::map
    // survive later insertions, so the caller may hold one while other paths are loaded.
    const std::vector<std::string>& containerPaths(const std::string& path) {
        auto found = containerPaths_.find(path);
        if (found == containerPaths_.end()) {
            fillCaches(path);
            found = containerPaths_.find(path);
        }
        return found->second;
    }

    const std::vector<std::string>& fieldPaths(const std::string& path) {
        auto found = fieldPaths_.find(path);
        if (found == fieldPaths_.end()) {
            fillCaches(path);
            found = fieldPaths_.find(path);
        }
        return found->second;
    }

    // Fills both caches together, so one meta data lookup serves containerPaths and fieldPaths. An
    // unknown path is stored with empty lists, which keeps the two finds after it from failing.
    void fillCaches(const std::string& path) {
        boost::any answer = meta_->getWertParams(KEY_MetaContainer, {boost::any(path)});
        const auto* container = boost::any_cast<const IMetaContainer*>(&answer);
        std::vector<std::string> containers;
        std::vector<std::string> fields;
        if (container != nullptr && *container != nullptr) {
            containers = pfadNamen((*container)->getWert(KEY_ContainerListe));
            fields = pfadNamen((*container)->getWert(KEY_FelderListe));
        }
        containerPaths_[path] = std::move(containers);
        fieldPaths_[path] = std::move(fields);
    }

    // Sorts every level below the given siblings and refuses occurrences that are not 1 to n.
    void checkGaps(std::vector<std::unique_ptr<Entity>>& siblings) {
        // Collects the occurrence numbers per path among these siblings only, so counting starts
        // anew in each parent occurrence.
        std::map<std::string, std::vector<int32_t>> noted;
        for (auto& node : siblings) {
            noted[node->getFullName()].push_back(node->getIndex());
            if (!node->isField()) {
                auto& children = node->getChildren();
                const std::vector<std::string>& groups = containerPaths(node->getFullName());
                const std::vector<std::string>& fields = fieldPaths(node->getFullName());
                std::sort(children.begin(), children.end(), EntityComparator(&groups, &fields));
                checkGaps(children);
            }
        }
        for (const auto& entry : noted) {
            // The highest index must equal the number of occurrences: 1 and 2 pass (2 and 2), 1
            // and 3 are refused (3 against 2). The lower bound of 1 lets a single node with index
            // 0 pass.
            int32_t m = std::max<int32_t>(1, *std::max_element(entry.second.begin(), entry.second.end()));
            if (static_cast<std::size_t>(m) != entry.second.size()) {
                throw std::invalid_argument("The given data contains gaps (see " + entry.first + ").");
            }
        }
    }

    // Expects sorted nodes. Main content and attachments are collected in separate streams,
    // because each needs its own attributes in its outermost start tag.
    std::string print(const std::vector<std::unique_ptr<Entity>>& tops, const IDaten& daten,
                      const IMivoDaten* mivo, const XMLWriterModus& modus) const {
        std::string schemaVersion = textOrEmpty(meta_->getWert(KEY_jXMLSchemaSpecificationVersion));
        // A missing schema version counts like "1.8": the top level "Anhaenge" group is printed as
        // it is. With any other version, the element of the same name one level below takes its
        // place.
        bool innerAnhaenge = !schemaVersion.empty() && schemaVersion != "1.8";
        std::ostringstream main;
        std::ostringstream anhaenge;
        for (const auto& node : tops) {
            if (lastSegment(node->getFullName()) != kAnhaenge) {
                node->visit(main, daten, mivo, modus, mivoAnnotation_);
                continue;
            }
            if (!innerAnhaenge) {
                node->visit(anhaenge, daten, mivo, modus, mivoAnnotation_);
                continue;
            }
            // The outer group is not printed itself; the loop stops at its first child named
            // "Anhaenge".
            for (const auto& child : node->getChildren()) {
                if (lastSegment(child->getFullName()) == kAnhaenge) {
                    child->visit(anhaenge, daten, mivo, modus, mivoAnnotation_);
                    break;
                }
            }
        }

        std::string mivoText;
        if (mivoAnnotation_ && mivo != nullptr) {
            std::string mivoId = mivo->getMivoId();
            std::string verifikationsId = mivo->getVerifikationsId();
            if (!mivoId.empty()) {
                mivoText += attribute("mivoId", mivoId);
            }
            if (!verifikationsId.empty()) {
                mivoText += attribute("verifikationsId", verifikationsId);
            }
        }
        std::string dvlNamespace = textOrEmpty(meta_->getWert(KEY_DVLNamespace));
        std::string namespaceText = dvlNamespace.empty() ? std::string() : attribute("xmlns", dvlNamespace);
        std::string versionText = attribute("version", appVersion_);

        std::string mainText = main.str();
        // Here the first group already is the root element, so the attributes go in front of the
        // first '>', which closes its start tag: "<GW1>..." becomes "<GW1 version=...>...".
        // Without main content, or when the groups need an enclosing root, the element is written
        // around the text instead.
        if (rootGroupLevelAsRoot_ && !mainText.empty()) {
            std::size_t close = mainText.find('>');
            mainText.insert(close, namespaceText + versionText + mivoText);
        } else {
            mainText = "<" + rootElementName_ + namespaceText + versionText + mivoText + ">" + mainText +
                       "</" + rootElementName_ + ">";
        }

        std::string anhaengeText = anhaenge.str();
        if (!anhaengeText.empty()) {
            std::string anhaengeNamespace =
                innerAnhaenge ? attribute("xmlns", textOrEmpty(meta_->getWert(KEY_AnhaengeNamespace)))
                              : namespaceText;
            // The first '>' is sure to end the start tag, since xmlEscape turns any '>' within an
            // attribute value into an entity.
            anhaengeText.insert(anhaengeText.find('>'),
                                anhaengeNamespace + attribute("version", anhaengeVersion_));
        }
        // With attachments the result is two elements side by side, which needs an enclosing
        // element to be parsed as one document, as JXMLReader adds with wrapInNutzdaten.
        return mainText + anhaengeText;
    }

    const IMetaDatenartVZApp* meta_;
    bool rootGroupLevelAsRoot_;
    std::string rootElementName_;
    std::string anhaengeVersion_;
    // Both caches are keyed by the path without indices, so all occurrences of a group share one
    // entry.
    std::map<std::string, std::vector<std::string>> containerPaths_;
    std::map<std::string, std::vector<std::string>> fieldPaths_;
    bool mivoAnnotation_;
    std::string appVersion_;
    // Filled by topNode while the fields are collected; write empties it before sorting.
    std::map<RtInternalIdentifier, std::unique_ptr<Entity>> topNodes_;
};

}  // namespace

// Covers the five characters with predefined XML entities, so the escaped text fits element
// content as well as quoted attribute values.
std::map<char, std::string> buildXmlEntityTable() {
    return {{'&', "&amp;"}, {'"', "&quot;"}, {'\'', "&apos;"}, {'<', "&lt;"}, {'>', "&gt;"}};
}

// Works byte by byte; the bytes of multi-byte UTF-8 characters match no entry and pass through.
// Text must be escaped only once, as "&lt;" would turn into "&amp;lt;".
std::string xmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto found = kXmlEntities.find(c);
        if (found == kXmlEntities.end()) {
            out += c;
        } else {
            out += found->second;
        }
    }
    return out;
}

// Keeps the pointer without taking ownership, so the meta data must outlive the writer. A missing
// flag reads as false and is refused like a null pointer.
JXMLWriter::JXMLWriter(const IMetaDatenartVZApp* meta) : meta_(meta) {
    if (meta == nullptr || !flagOrFalse(meta->getWert(KEY_Z94DV))) {
        throw std::invalid_argument("The given IMetaDatenartVZApp must not correspond to an H model.");
    }
}

std::string JXMLWriter::write(const IDaten& daten, const std::map<std::string, std::string>* zusatzDaten,
                              const IMivoDaten* mivoDaten, const XMLWriterModus& parameter,
                              ILogger* logger) const {
    (void)logger;
    // Additional data and a prefix have no place in this format, so they are refused instead of
    // being dropped silently; a null map and an empty one are equally fine.
    if (zusatzDaten != nullptr && !zusatzDaten->empty()) {
        throw std::invalid_argument("The parameter 'zusatzDaten' must be empty or null.");
    }
    if (!parameter.vorsatz.empty()) {
        throw std::invalid_argument(
            "The parameter 'vorsatz' inside the parameter 'parameter' must be empty.");
    }
    // The tree and the caches live in this local object, so one call leaves nothing behind for the
    // next.
    JXMLWriterInternal internal(meta_);
    return internal.write(daten, mivoDaten, parameter);
}

}  // namespace quarinrules_54_0
