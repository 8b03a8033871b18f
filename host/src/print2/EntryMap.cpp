/*
 * Keeps named values as text, signed or unsigned numbers and converts them when they are read. The
 * setters of SimplyTypedMap wrap a value in a new ValueMapEntry; the getters look the name up and
 * leave the conversion to the entry, returning false if the name is missing or the value does not
 * fit the wanted type. Merging one map into another shares the entries instead of copying them.
 */
#include "print2/EntryMap.h"

#include <charconv>
#include <ostream>

namespace nubo::print2 {
namespace {

// The whole text has to be the number. std::from_chars skips no leading blanks and takes no plus
// sign, so "12" parses but " 12", "+12" and "12a" do not; "-1" fails for an unsigned type, and so
// does a number out of range. value is written only on success.
template <class Number>
bool parseNumber(const std::string& text, Number& value) {
    Number n{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return false;
    value = n;
    return true;
}

}  // namespace

AbstractMapEntry::~AbstractMapEntry() = default;

ValueMapEntry::ValueMapEntry(std::string name, std::string text)
    : AbstractMapEntry(std::move(name)), type_(ENTRY_TYPE_STRING), text_(std::move(text)) {}
ValueMapEntry::ValueMapEntry(std::string name, int32_t value)
    : AbstractMapEntry(std::move(name)), type_(ENTRY_TYPE_INT), int_(value) {}
ValueMapEntry::ValueMapEntry(std::string name, uint32_t value)
    : AbstractMapEntry(std::move(name)), type_(ENTRY_TYPE_UNSIGNED), unsigned_(value) {}
ValueMapEntry::~ValueMapEntry() = default;

std::string ValueMapEntry::getText() const {
    switch (type_) {
        case ENTRY_TYPE_INT:
            return std::to_string(int_);
        case ENTRY_TYPE_UNSIGNED:
            return std::to_string(unsigned_);
        default:
            return text_;
    }
}

bool ValueMapEntry::getInt(int32_t& value) const {
    switch (type_) {
        case ENTRY_TYPE_INT:
            value = int_;
            return true;
        case ENTRY_TYPE_UNSIGNED:
            // Above 2147483647 the cast would not keep the number, so the read fails instead.
            if (unsigned_ > static_cast<uint32_t>(INT32_MAX))
                return false;
            value = static_cast<int32_t>(unsigned_);
            return true;
        default:
            return parseNumber(text_, value);
    }
}

bool ValueMapEntry::getUnsigned(uint32_t& value) const {
    switch (type_) {
        case ENTRY_TYPE_UNSIGNED:
            value = unsigned_;
            return true;
        case ENTRY_TYPE_INT:
            // Without this check -1 would come out as 4294967295.
            if (int_ < 0)
                return false;
            value = static_cast<uint32_t>(int_);
            return true;
        default:
            return parseNumber(text_, value);
    }
}

EntryMap::~EntryMap() = default;

// An entry replaces one of the same name, and names missing from entries stay as they are. Null
// entries are skipped because the readers below dereference what they find without a check.
void EntryMap::addModifyEntriesMapT(const Entries& entries) {
    for (const auto& [name, entry] : entries)
        if (entry)
            (*entries_)[name] = entry;
}

void EntryMap::addModifyEntries(const EntryMap& other) {
    // Merging a map into itself would change nothing, and would assign into the map being walked.
    if (&other != this)
        addModifyEntriesMapT(other.entries());
}

SimplyTypedMap::~SimplyTypedMap() = default;

void SimplyTypedMap::dump(std::ostream& out) const {
    for (const auto& [name, entry] : entries())
        out << name << "=" << entry->getText() << "\n";
}

void SimplyTypedMap::addModifyEntries(const EntryMap& other) { EntryMap::addModifyEntries(other); }

bool SimplyTypedMap::getEntryInfo(const std::string& name, entry_type_t& type) const {
    const auto it = entries().find(name);
    if (it == entries().end())
        return false;
    type = it->second->getType();
    return true;
}

// The list is a snapshot; later changes to the map do not show in it.
std::vector<std::pair<std::string, entry_type_t>> SimplyTypedMap::getEntryInfoIterator() const {
    std::vector<std::pair<std::string, entry_type_t>> info;
    for (const auto& [name, entry] : entries())
        info.emplace_back(name, entry->getType());
    return info;
}

// Numbers are given as decimal text, so this read fails only for a missing name.
bool SimplyTypedMap::getStringVariable(const std::string& name, std::string& value) const {
    const auto it = entries().find(name);
    if (it == entries().end())
        return false;
    value = it->second->getText();
    return true;
}

bool SimplyTypedMap::getIntVariable(const std::string& name, int32_t& value) const {
    const auto it = entries().find(name);
    return it != entries().end() && it->second->getInt(value);
}

bool SimplyTypedMap::getUnsignedVariable(const std::string& name, uint32_t& value) const {
    const auto it = entries().find(name);
    return it != entries().end() && it->second->getUnsigned(value);
}

// The setters make a new entry rather than change the stored one, which another map may share
// after a merge.
void SimplyTypedMap::setStringVariable(const std::string& name, const std::string& value) {
    addEntry(BaseIntrusivePtr<AbstractMapEntry>(new ValueMapEntry(name, value)));
}

void SimplyTypedMap::setIntVariable(const std::string& name, int32_t value) {
    addEntry(BaseIntrusivePtr<AbstractMapEntry>(new ValueMapEntry(name, value)));
}

void SimplyTypedMap::setUnsignedVariable(const std::string& name, uint32_t value) {
    addEntry(BaseIntrusivePtr<AbstractMapEntry>(new ValueMapEntry(name, value)));
}

}  // namespace nubo::print2
