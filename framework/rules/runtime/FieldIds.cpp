/*
 * Hands out numbers for names from one process-wide table that several threads may use at once.
 */
#include "rules/runtime/FieldIds.h"

#include <deque>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace quarinrules_54_0 {

namespace {

// Names are few (those of the loaded forms) and never forgotten; the views point into the kept names.
struct FieldNameTable {
    std::shared_mutex mutex;
    // A deque keeps its elements in place when it grows; in a vector the strings would move and
    // the views in ids could dangle.
    std::deque<std::string> names;
    std::unordered_map<std::string_view, FieldId> ids;
};

FieldNameTable& table() {
    static FieldNameTable instance;
    return instance;
}

}  // namespace

FieldId internFieldName(std::string_view name) {
    FieldNameTable& t = table();
    {
        std::shared_lock<std::shared_mutex> lock(t.mutex);
        auto found = t.ids.find(name);
        if (found != t.ids.end()) {
            return found->second;
        }
    }
    std::unique_lock<std::shared_mutex> lock(t.mutex);
    // Another thread may have added the name between the two locks, so it is looked up again.
    auto found = t.ids.find(name);
    if (found != t.ids.end()) {
        return found->second;
    }
    const std::string& kept = t.names.emplace_back(name);
    // Taken after the append, so the first name gets 1.
    const auto id = static_cast<FieldId>(t.names.size());
    t.ids.emplace(std::string_view(kept), id);
    return id;
}

const std::string& fieldName(FieldId id) {
    FieldNameTable& t = table();
    std::shared_lock<std::shared_mutex> lock(t.mutex);
    // Id 0 wraps to the largest uint32_t, and at throws std::out_of_range.
    return t.names.at(id - 1);
}

}  // namespace quarinrules_54_0
