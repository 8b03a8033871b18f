/*
 * Maps pattern text to its compiled regex under one mutex, which stays held during compilation, so
 * concurrent callers build a pattern once.
 */
#include "rules/values/RegexCache.h"

#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>
#include <unordered_map>

namespace quarinrules_54_0 {

namespace {

struct RegexCache {
    RegexCache() : entries(8) { entries.max_load_factor(1.0f); }
    boost::mutex mutex;
    std::unordered_map<std::string, ValueRegex> entries;
};

RegexCache cache;

}  // namespace

const ValueRegex& getCachedRegex(const std::string& pattern) {
    boost::lock_guard<boost::mutex> lock(cache.mutex);
    auto it = cache.entries.find(pattern);
    if (it == cache.entries.end()) {
        ValueRegex compiled(pattern, 0);
        it = cache.entries.emplace(pattern, compiled).first;
    }
    // Rehashing leaves the map's elements in place and nothing here erases them, so the reference
    // stays valid after the lock is released.
    return it->second;
}

std::size_t cachedRegexCount() {
    boost::lock_guard<boost::mutex> lock(cache.mutex);
    return cache.entries.size();
}

}  // namespace quarinrules_54_0
