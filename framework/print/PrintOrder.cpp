/*
 * Builds the renumbered view of a block's values in which the occurrences of groups with an index
 * field follow that field instead of their stored order. orderForPrint first collects these groups
 * from the meta model, then walks the values to find every occurrence and its index value, ranks
 * the occurrences per group, and finally writes each value under an identifier whose group indices
 * are replaced by the ranks. The steps must run in this order: a rank depends on all occurrences
 * of its group, and the last step looks each one up by its old indices. The block itself is only
 * read.
 */
#include "print/PrintOrder.h"

#include "nuboapi/IPrintIdentifier.h"
#include "plugin/datablocks/JUXDaten.h"
#include "plugin/shell/HostLoggerAccess.h"
#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/IMetaEntity.h"
#include "rules/runtime/IMetaFeld.h"
#include "util/ValueConversion.h"

#include <boost/any.hpp>
#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace nubo::jux2 {
namespace {

namespace qr = quarinrules_54_0;
using Indices = std::vector<int>;

// One group with an index field.
struct IndexFieldInfo {
    // Full path of the index field. Depths are counted in slashes: for a group "/A/B" with index
    // field "/A/B/N", containerDepth is 2 and indexFieldDepth is 3. The group's own number is
    // therefore the index at position containerDepth - 1.
    std::string indexFieldPath;
    std::size_t indexFieldDepth = 0;
    std::size_t containerDepth = 0;
    // At most one of the two is set. With neither, the index values are compared as text.
    bool enumeration = false, zahl = false;
    std::map<std::string, int> ranks;  // the enumeration's values
    std::string defaultValue;
};
using IndexFieldTable = std::map<std::string, IndexFieldInfo>;

std::size_t slashes(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '/'));
}

// Bounds-checked access: a value with fewer indices than its group's depth ends the ordering with
// an exception instead of reading past the list.
int at(const Indices& indices, std::size_t i) {
    if (i >= indices.size())
        throw std::out_of_range("invalid vector subscript");
    return indices[i];
}

template <class T>
const T* property(const qr::IMetaEntity& entity, const char* key) {
    return boost::any_cast<T>(&entity.getWert(key));
}

std::string textProperty(const qr::IMetaEntity& entity, const char* key) {
    const std::string* text = property<std::string>(entity, key);
    return text ? *text : std::string();
}

// Returns a copy of the list, empty when the property is missing or of another type, so a leaf
// container simply ends the recursion in addEntries.
std::vector<const qr::IMetaContainer*> children(const qr::IMetaEntity& entity) {
    if (const auto* list = property<std::vector<const qr::IMetaContainer*>>(entity, "ContainerListe"))
        return *list;
    return {};
}

// The property may hold either a pointer to the list or the list itself, and any_cast matches only
// the exact type, so both are tried. Only the first index field counts; further ones have no
// influence on the order.
const qr::IMetaFeld* firstIndexField(const qr::IMetaEntity& container) {
    const std::vector<const qr::IMetaFeld*>* list = nullptr;
    if (const auto* held = property<const std::vector<const qr::IMetaFeld*>*>(container, "IndexFields"))
        list = *held;
    else
        list = property<std::vector<const qr::IMetaFeld*>>(container, "IndexFields");
    return list && !list->empty() ? list->front() : nullptr;
}

// Enters the group if it has an index field, then descends into its child containers whether or
// not it was entered. An unknown group is logged and its whole subtree left out, since the
// children are reached only through the container.
void addEntries(const qr::IMetaDatenartVZApp& meta, const std::string& group, IndexFieldTable& table) {
    const qr::IMetaEntity* container = nullptr;
    const boost::any answer = meta.getWertParams("MetaContainer", {boost::any(group)});
    if (const auto* c = boost::any_cast<const qr::IMetaContainer*>(&answer))
        container = *c;
    if (!container) {
        logLine(4, "Unerwarteter Fehler: MetaContainer für Kontext " + group + " ist NULL.");
        return;
    }
    if (const qr::IMetaFeld* field = firstIndexField(*container)) {
        IndexFieldInfo info;
        info.indexFieldPath = textProperty(*field, "PfadName");
        info.indexFieldDepth = slashes(info.indexFieldPath);
        info.containerDepth = slashes(group);
        const std::string typ = textProperty(*field, "Feldtyp");
        info.defaultValue = textProperty(*field, "SValue");
        info.enumeration = typ == "Enumeration";
        info.zahl = typ == "Zahl";
        bool entered = true;
        if (info.enumeration) {
            const auto* werte = property<std::vector<std::string>>(*field, "EnumerationWerte");
            if (werte && !werte->empty()) {
                // Ranks start at 1 like the indices they replace. If a value is listed twice,
                // emplace keeps its first place.
                for (std::size_t k = 0; k < werte->size(); ++k)
                    info.ranks.emplace((*werte)[k], static_cast<int>(k + 1));
            } else {
                // An enumeration without values offers nothing to rank by, so the group stays out
                // of the table and keeps the block's numbering.
                entered = false;
            }
        }
        if (entered)
            table.emplace(group, std::move(info));
    }
    for (const qr::IMetaContainer* child : children(*container)) {
        if (!child)
            logLine(4, "Unerwarteter Fehler: MetaContainer in Kontext " + group + " ist NULL.");
        else
            addEntries(meta, textProperty(*child, "PfadName"), table);
    }
}

IndexFieldTable buildIndexFieldTable(const qr::IMetaDatenartVZApp& meta) {
    IndexFieldTable table;
    const auto* top =
        boost::any_cast<std::vector<const qr::IMetaContainer*>>(&meta.getWert("ContainerListe"));
    if (!top)
        return table;
    for (std::size_t i = 0; i < top->size(); ++i) {
        if (!(*top)[i])
            logLine(4, "Unerwarteter Fehler: MetaContainer[" + std::to_string(i) + "] ist NULL.");
        else
            addEntries(meta, textProperty(*(*top)[i], "PfadName"), table);
    }
    return table;
}

// A text of decimal digits after an optional sign, as an unsigned 32-bit number.
uint32_t parseUnsignedNumber(const std::string& text) {
    std::size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    // An empty text or a lone sign is no number and throws, as does a non-digit further on.
    if (start == text.size())
        throw boost::bad_lexical_cast();
    // The limit is checked after each digit, so n is at most UINT32_MAX before the next
    // multiplication by ten and the 64-bit accumulator cannot overflow.
    uint64_t n = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            throw boost::bad_lexical_cast();
        n = n * 10 + static_cast<uint64_t>(text[i] - '0');
        if (n > UINT32_MAX)
            throw boost::bad_lexical_cast();
    }
    return static_cast<uint32_t>(n);
}

// The groups with an index field above a value's path, shortest first.
std::vector<const std::pair<const std::string, IndexFieldInfo>*> ancestors(const std::string& path,
                                                                           const IndexFieldTable& table) {
    // The search starts at position 1 to pass over a leading slash. "/A/B/F" is tested for "/A"
    // and then "/A/B"; the full path is not tested. The pointers refer to entries of the table,
    // which must outlive the result.
    std::vector<const std::pair<const std::string, IndexFieldInfo>*> found;
    for (std::size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
        const auto it = table.find(path.substr(0, at));
        if (it != table.end())
            found.push_back(&*it);
    }
    return found;
}

// The identifier of an occurrence's index value: the value's first indices up to the group, then 1.
JUXIdentifier indexValueIdentifier(const IndexFieldInfo& info, const Indices& indices) {
    Indices own;
    for (std::size_t i = 0; i < info.containerDepth; ++i)
        own.push_back(at(indices, i));
    // With group depth 2 and index field depth 3, a value at (1, 3, 2) leads to the index value at
    // (1, 3, 1). The max keeps the group's own indices even if the index field lies no deeper than
    // the group.
    own.resize(std::max(info.indexFieldDepth, own.size()), 1);
    return JUXIdentifier(info.indexFieldPath, own, -2);
}

// One repetition of a group, kept under its original indices up to the group's level. An
// indexValue that is still empty means there was neither a stored value nor a default.
struct Occurrence {
    std::string indexValue;
    bool stored = false;  // the index value was read, not filled in
    int rank = 0;
};

// The rank of each occurrence of a group (by its indices up to the group's level): sorted groups by the
// stable position of their stored index values, enumeration groups by the value's place in the enumeration;
// occurrences without a rank of their own (a second occurrence of an enumeration value, a value outside the
// enumeration, a filled-in or missing index value) take the next numbers above the group's highest rank, in
// occurrence order, so that no two occurrences share one.
void rank(const IndexFieldInfo& info, std::map<Indices, Occurrence>& occurrences) {
    std::vector<Occurrence*> unranked;
    int highest = 0;
    if (info.enumeration) {
        // A rank can be taken once per parent occurrence, so the same enumeration value under two
        // parents keeps its rank in both. With values A, B, C and the occurrences C, A, C, X under
        // one parent, the ranks are 3, 1, 4, 5. Filled-in defaults are looked up like stored
        // values here.
        std::map<std::pair<Indices, int>, bool> taken;
        for (auto& [key, occ] : occurrences) {
            const auto it = info.ranks.find(occ.indexValue);
            const Indices parent(key.begin(), key.end() - 1);
            if (it == info.ranks.end() || !taken.emplace(std::make_pair(parent, it->second), true).second) {
                unranked.push_back(&occ);
                continue;
            }
            occ.rank = it->second;
            highest = std::max(highest, occ.rank);
        }
    } else {
        // Stored values are ranked across the whole group, not separately per parent. Occurrences
        // without a stored value wait in unranked, even if a default was filled in, and follow
        // behind.
        std::vector<Occurrence*> sorted;
        for (auto& [key, occ] : occurrences) {
            if (occ.stored)
                sorted.push_back(&occ);
            else
                unranked.push_back(&occ);
        }
        // Numbers need their own comparison: "10", "9", "2" sort as 2, 9, 10, while as text "10"
        // would come first. The stable sort keeps equal values in occurrence order. A stored text
        // that is no number throws out of the comparison and ends orderForPrint.
        if (info.zahl)
            std::stable_sort(sorted.begin(), sorted.end(), [](const Occurrence* a, const Occurrence* b) {
                return static_cast<int32_t>(parseUnsignedNumber(a->indexValue)) <
                       static_cast<int32_t>(parseUnsignedNumber(b->indexValue));
            });
        else
            std::stable_sort(sorted.begin(), sorted.end(), [](const Occurrence* a, const Occurrence* b) {
                return a->indexValue < b->indexValue;
            });
        for (std::size_t k = 0; k < sorted.size(); ++k)
            sorted[k]->rank = static_cast<int>(k + 1);
        highest = static_cast<int>(sorted.size());
    }
    for (Occurrence* occ : unranked)
        occ->rank = ++highest;
}

// Tells which index level supplies the Usb of a field. -1 stands for an unknown field as well as
// for one without the property, and the caller then leaves the Usb at -2.
int usbMapping(const qr::IMetaDatenartVZApp& meta, const std::string& path) {
    const boost::any answer = meta.getWertParams("MetaFeld", {boost::any(path)});
    const auto* feld = boost::any_cast<const qr::IMetaFeld*>(&answer);
    if (!feld || !*feld)
        return -1;
    const int* mapping = property<int>(**feld, "HierarchyLevel4UsbMapping");
    return mapping ? *mapping : -1;
}

}  // namespace

std::unique_ptr<OrderedValues> orderForPrint(const JUXDaten& block, const qr::IMetaDatenartVZApp& meta) {
    const IndexFieldTable table = buildIndexFieldTable(meta);
    // With no group to renumber, the null result tells the caller to read the block directly.
    if (table.empty())
        return nullptr;
    // The block's values, once, in identifier order.
    std::vector<std::pair<JUXIdentifier, std::string>> values;
    {
        // The iterator is handed over to this function, so the unique_ptr deletes it. A null
        // iterator is accepted and yields no values.
        const std::unique_ptr<nubo::plugin2::iface::IPrintDatenIterator> it(block.createPrintIterator());
        for (; it && it->isValid(); it->next()) {
            const auto& id = it->getIdentifier();
            values.emplace_back(JUXIdentifier(id.getPfadName(), id.getIndizes(), id.getUsb()), it->getWert());
        }
    }
    // Defaults of missing index values, and every group's occurrences with their index values, in one pass.
    std::map<JUXIdentifier, std::string> defaults;
    std::map<std::string, std::map<Indices, Occurrence>> occurrences;
    for (const auto& [id, wert] : values) {
        for (const auto* entry : ancestors(id.getPfadName(), table)) {
            const IndexFieldInfo& info = entry->second;
            const JUXIdentifier indexId = indexValueIdentifier(info, id.getIndizes());
            const Indices key(indexId.getIndizes().begin(),
                              indexId.getIndizes().begin() + info.containerDepth);
            auto& occ = occurrences[entry->first];
            // Many values share one occurrence; the first of them settles its index value and the
            // rest are skipped, so the block is asked once per occurrence.
            if (occ.count(key))
                continue;
            Occurrence& o = occ[key];
            o.indexValue = block.getWert(indexId);
            o.stored = !o.indexValue.empty();
            if (!o.stored && !info.defaultValue.empty()) {
                defaults.emplace(indexId, info.defaultValue);
                o.indexValue = info.defaultValue;
            }
        }
    }
    // Ranking has to wait until the pass above is complete, since a later value can still add an
    // occurrence that sorts before the earlier ones.
    for (auto& [group, occ] : occurrences)
        rank(table.at(group), occ);
    for (const auto& [id, wert] : defaults)
        if (!block.hasWert(id))
            values.emplace_back(id, wert);

    auto ordered = std::make_unique<OrderedValues>();
    // Remembers the mapping per path, because a repeated field comes up once per occurrence and
    // the meta model need not be asked each time.
    std::map<std::string, int> mappings;
    const std::size_t stored = values.size() - defaults.size();
    for (std::size_t v = 0; v < values.size(); ++v) {
        const auto& [id, wert] = values[v];
        const std::string& path = id.getPfadName();
        const Indices& indices = id.getIndizes();
        // The ranks go into a copy, while the keys below are still cut from the original indices,
        // under which the occurrences were collected. With groups nested in each other, changing
        // the outer number in place would make the lookup for the inner group miss.
        Indices renumbered = indices;
        std::string r;
        for (const auto* entry : ancestors(path, table)) {
            const IndexFieldInfo& info = entry->second;
            const Indices key(indices.begin(),
                              indices.begin() + std::min(info.containerDepth, indices.size()));
            const Occurrence& occ = occurrences.at(entry->first).at(key);
            // The groups come shortest path first, so after the loop r holds the index value of
            // the innermost one, or is empty if the path has no such group.
            r = occ.indexValue;
            // Called only for its range check, so that the write on the next line cannot go past
            // the list. If (1, 3, 1) belongs to a group of depth 2 whose occurrence has rank 1, it
            // becomes (1, 1, 1).
            at(renumbered, info.containerDepth - 1);
            renumbered[info.containerDepth - 1] = occ.rank;
        }
        auto found = mappings.find(path);
        if (found == mappings.end())
            found = mappings.emplace(path, usbMapping(meta, path)).first;
        const int m = found->second;
        int usb = -2;
        // The innermost index value takes precedence: "7" gives Usb 7, and a text that does not
        // convert gives -2. Only without an index value is the renumbered index at level m used,
        // and a level beyond the list throws.
        if (m >= 0)
            usb = !r.empty() ? nubo::util::fromStringOrDefault<int>(r, -2)
                             : at(renumbered, static_cast<std::size_t>(m));
        OrderedValue value;
        value.wert = wert;
        value.stored = v < stored;
        // Keeps the block's own identifier, the only way back from a print number to the place the
        // value came from.
        value.source = id;
        if (value.stored)
            value.referenzId = block.getMivoDaten().getReferenzId(&id);
        ordered->emplace(JUXIdentifier(path, std::move(renumbered), usb), std::move(value));
    }
    return ordered;
}

}  // namespace nubo::jux2
