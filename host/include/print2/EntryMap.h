#pragma once

#include "print2/BaseObject.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nubo::print2 {

// Types of map entries and data-item properties.
enum entry_type_t : int {
    ENTRY_TYPE_STRING = 1,
    ENTRY_TYPE_INT = 2,
    ENTRY_TYPE_UNSIGNED = 3,
};

// A named value of a map.
class NUBOAPI_EXPORT AbstractMapEntry : public BaseObject {
public:
    explicit AbstractMapEntry(std::string name) : name_(std::move(name)) {}
    ~AbstractMapEntry() override;
    const std::string& getName() const { return name_; }
    virtual entry_type_t getType() const = 0;
    // The value as text (numbers in decimal).
    virtual std::string getText() const = 0;
    // The value as a number; false when the text is no number of that kind.
    virtual bool getInt(int32_t& value) const = 0;
    virtual bool getUnsigned(uint32_t& value) const = 0;

private:
    std::string name_;
};

// An entry of one of the three types.
class NUBOAPI_EXPORT ValueMapEntry : public AbstractMapEntry {
public:
    ValueMapEntry(std::string name, std::string text);
    ValueMapEntry(std::string name, int32_t value);
    ValueMapEntry(std::string name, uint32_t value);
    ~ValueMapEntry() override;
    entry_type_t getType() const override { return type_; }
    std::string getText() const override;
    bool getInt(int32_t& value) const override;
    bool getUnsigned(uint32_t& value) const override;

private:
    entry_type_t type_;
    std::string text_;
    int32_t int_ = 0;
    uint32_t unsigned_ = 0;
};

// Entries by name.
class NUBOAPI_EXPORT EntryMap : public BaseObject {
public:
    using Entries = std::map<std::string, BaseIntrusivePtr<AbstractMapEntry>>;

    EntryMap() : entries_(std::make_shared<Entries>()) {}
    ~EntryMap() override;
    // Inserts under the entry's name, or replaces (and releases) the entry stored there.
    virtual void addEntry(BaseIntrusivePtr<AbstractMapEntry> entry) {
        if (!entry)
            return;
        const std::string name = entry->getName();
        (*entries_)[name] = std::move(entry);
    }
    // The same; the map takes its own reference.
    virtual void addEntry(AbstractMapEntry* entry) { addEntry(BaseIntrusivePtr<AbstractMapEntry>(entry)); }
    // Adds or replaces every entry of the other map.
    virtual void addModifyEntriesMapT(const Entries& entries);
    virtual void addModifyEntries(const EntryMap& other);
    virtual bool hasEntry(std::string name) const { return entries_->count(name) != 0; }
    // False when the name is absent (the out pointer stays as it was).
    virtual bool getEntry(std::string name, BaseIntrusivePtr<AbstractMapEntry>& entry) const {
        const auto it = entries_->find(name);
        if (it == entries_->end())
            return false;
        entry = it->second;
        return true;
    }
    virtual std::size_t getSize() const { return entries_->size(); }

    const Entries& entries() const { return *entries_; }

private:
    std::shared_ptr<Entries> entries_;
};

// A map of texts and numbers with typed accessors.
class NUBOAPI_EXPORT SimplyTypedMap : public EntryMap {
public:
    SimplyTypedMap() = default;
    ~SimplyTypedMap() override;
    void dump(std::ostream& out) const override;
    void addModifyEntries(const EntryMap& other) override;
    // The type of the named entry; false when there is none.
    virtual bool getEntryInfo(const std::string& name, entry_type_t& type) const;
    // Names and types of all entries in name order.
    virtual std::vector<std::pair<std::string, entry_type_t>> getEntryInfoIterator() const;

    // A read leaves the out value unchanged when the name is absent (or, for numbers, holds no number).
    bool getStringVariable(const std::string& name, std::string& value) const;
    bool getIntVariable(const std::string& name, int32_t& value) const;
    bool getUnsignedVariable(const std::string& name, uint32_t& value) const;
    // A write creates or replaces.
    void setStringVariable(const std::string& name, const std::string& value);
    void setIntVariable(const std::string& name, int32_t value);
    void setUnsignedVariable(const std::string& name, uint32_t value);
};

}  // namespace nubo::print2
