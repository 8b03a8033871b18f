/*
 * Builds an in-memory form for runtime tests and answers the queries of IMetaDataValidierung from
 * it. A test adds fields and containers, adjusts them through the returned references, and then
 * hands the form to the code under test. Fields are stored by unique name and containers by path;
 * a container learns its index fields only through makeIndexField, which needs both to be there
 * already. The form owns its entries, so the pointers and references it hands out live no longer
 * than the form. Many other queries give fixed answers.
 */
#pragma once

// A small hand-written form description for the runtime tests: fields and containers with their paths,
// maximum occurrences, index fields and format definitions.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/IMetaFeld.h"
#include "rules/runtime/RuntimeConstants.h"
#include "rules/values/IFormatDefinition.h"

namespace quarinrules_54_0::testform {

class TestFeld : public IMetaFeld {
public:
    TestFeld(std::string uniqueName, std::string path)
        : uniqueName_(std::move(uniqueName)), path_(std::move(path)) {
        // The parameters have been moved from by now, so the body reads the members. The plain
        // name is the last path segment: "/GW1/E1" gives "E1", and a path without a slash gives
        // the whole text, because rfind returns npos and npos + 1 is 0.
        values_[KEY_UniqueName] = uniqueName_;
        values_[KEY_PfadName] = path_;
        values_[KEY_Name] = path_.substr(path_.rfind('/') + 1);
    }
    const std::set<std::string>& getSchluessel() const override { return keys_; }
    const std::string& getName() const override { return uniqueName_; }
    // An unknown key yields a reference to the member empty_, so the caller gets an empty value
    // instead of an exception and the reference stays valid as long as the field.
    const boost::any& getWert(const std::string& key) const override {
        auto it = values_.find(key);
        return it == values_.end() ? empty_ : it->second;
    }
    const std::string& getSbKzZusatz(const std::vector<int>&, const std::string&) const override {
        return emptyText_;
    }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>&) const override {
        return getWert(key);
    }
    const std::string& getSbKzEintrag(const std::vector<int>&, const std::string&) const override {
        return emptyText_;
    }
    std::string convertFromDarstellung(const std::string& value, const DarstellungsInformation*, bool,
                                       IDefdatenSteuernummer*) const override {
        return value;
    }

    std::string uniqueName_;
    std::string path_;
    MaxIndexVector maxIndices;
    bool indexField = false;
    bool mandatory = false;
    // Owned by the field; getFormatDefinition hands out the bare pointer, and null means that the
    // field has no format.
    std::unique_ptr<IFormatDefinition> format;

private:
    std::set<std::string> keys_;
    std::map<std::string, boost::any> values_;
    boost::any empty_;
    std::string emptyText_;
};

struct TestContainer {
    std::string path;
    MaxIndexVector maxIndices;
    // Borrowed pointers to fields owned by the form, in the order of the makeIndexField calls.
    std::vector<const IMetaFeld*> indexFields;
    // The default equals what getMaxUsb answers when there is no such container, so a test has to
    // set another value to tell the two cases apart.
    int maxUsb = -2;
};

class TestForm : public IMetaDataValidierung {
public:
    TestFeld& addField(const std::string& uniqueName, const std::string& path, MaxIndexVector maxIndices) {
        auto field = std::make_unique<TestFeld>(uniqueName, path);
        field->maxIndices = std::move(maxIndices);
        // The reference is taken before the pointer moves into the map. The field itself stays on
        // the heap, so adding more fields does not invalidate it. Adding the same unique name
        // again destroys the earlier field and with it all references and index entries that point
        // to it.
        TestFeld& ref = *field;
        fields_[uniqueName] = std::move(field);
        return ref;
    }
    TestContainer& addContainer(const std::string& path, MaxIndexVector maxIndices) {
        // Creates the entry or reuses an existing one. A second call for the same path replaces
        // the maximum indices but keeps index fields and maxUsb. Map nodes do not move, so the
        // returned reference survives later additions.
        TestContainer& c = containers_[path];
        c.path = path;
        c.maxIndices = std::move(maxIndices);
        return c;
    }
    // Makes the field the index field of the container that holds it.
    void makeIndexField(const std::string& uniqueName) {
        TestFeld& field = *fields_.at(uniqueName);
        field.indexField = true;
        // The container path is the field path up to its last slash, so "/GW1/E1" is registered at
        // "/GW1". Field and container must have been added before, otherwise at throws
        // std::out_of_range.
        containers_.at(field.path_.substr(0, field.path_.rfind('/'))).indexFields.push_back(&field);
        hasIndexFields_ = true;
    }

    void setLegalCharRanges(const ZeichenBereich*, const ZeichenBereich*) override {}
    void setLegalCharSequences(LegalCharTrieNode&&) override {}
    std::pair<const ZeichenBereich*, const ZeichenBereich*> getLegalCharRanges() const override { return {}; }
    const LegalCharTrieNode& getLegalCharSequences() const override { throw std::logic_error("unused"); }
    const std::vector<std::string>& getUsbIndexFeldNamen() const override { return usbIndexFeldNamen; }
    const boost::posix_time::ptime& getVzDatum() const override { return vzDatum_; }
    const std::string& getAnwendung() const override { return text_; }
    const std::string& getDatenart() const override { return text_; }
    bool isVZbasiert() const override { return false; }
    const std::string& getVZ() const override { return text_; }
    const std::string& getAppVersion() const override { return text_; }
    const std::string& getVersion() const override { return text_; }
    char getDezimalTrenner() const override { return ','; }
    int32_t getBasisJahr() const override { return 2000; }
    // Accepts the unique name of a field or the path of a container, fields first. The path of a
    // field is not accepted here, unlike in getUniqueName, and ends in the exception.
    const std::string& getPfadName(const std::string& name) const override {
        auto f = fields_.find(name);
        if (f != fields_.end()) {
            return f->second->path_;
        }
        auto c = containers_.find(name);
        if (c != containers_.end()) {
            return c->second.path;
        }
        throw std::invalid_argument("Container <" + name + "> in Regelmenge nicht definiert");
    }
    // Fields are found by unique name or by path. A container has no separate unique name, so its
    // path is returned.
    const std::string& getUniqueName(const std::string& pathOrName) const override {
        if (const TestFeld* f = find(pathOrName)) {
            return f->uniqueName_;
        }
        auto c = containers_.find(pathOrName);
        if (c != containers_.end()) {
            return c->second.path;
        }
        throw std::invalid_argument("Feld <" + pathOrName + "> in Regelmenge nicht definiert");
    }
    bool hasMetaFeld(const std::string& pathOrName) const override { return find(pathOrName) != nullptr; }
    bool hasMetaContainer(const std::string& path) const override { return containers_.count(path) != 0; }
    const MaxIndexVector& getMaxIndices(const IMetaFeld* field) const override {
        // The cast is unchecked, so the pointer must refer to a TestFeld, such as one obtained
        // from getMetaFeld.
        return static_cast<const TestFeld*>(field)->maxIndices;
    }
    const MaxIndexVector& getMaxIndices(const std::string& uniqueName) const override {
        return fields_.at(uniqueName)->maxIndices;
    }
    const MaxIndexVector& getContainerMaxIndices(const std::string& path) const override {
        return containers_.at(path).maxIndices;
    }
    int32_t getValidierung(const std::string&) const override { return 0; }
    bool hasMetaFeldEindeutig(const std::string& uniqueName) const override {
        return fields_.count(uniqueName) != 0;
    }
    bool isHModel() const override { return false; }
    const std::vector<const IMetaFeld*>* getIndexFields(const std::string& path) const override {
        // Points at the container's own list, so index fields registered later show up in it. An
        // unknown path throws std::out_of_range, while a container without index fields gives an
        // empty list.
        return &containers_.at(path).indexFields;
    }
    bool isIndexField(const std::string& uniqueName) const override {
        auto f = fields_.find(uniqueName);
        return f != fields_.end() && f->second->indexField;
    }
    bool hasIndexFields() const override { return hasIndexFields_; }
    bool isExplicitlyMandatory(const std::string& pathOrName) const override {
        return find(pathOrName)->mandatory;
    }
    const IMetaFeld* getMetaFeld(const std::string& pathOrName) const override { return find(pathOrName); }
    std::set<std::string> getElementNamen(const std::string&) const override { return {}; }
    std::set<std::string> getKindContainerPfade(const std::string&) const override { return {}; }
    std::set<std::string> getFeldUniqueNames(const std::string&) const override { return {}; }
    // The value belongs to the top-level container. For a field at "/GW1/Eigentuemer/E1" the
    // search for a slash starts at position 1 and finds position 4, which leaves "/GW1". A path
    // without a second slash is used whole, and a name that is no field is taken as a path.
    int32_t getMaxUsb(const std::string& name) const override {
        const TestFeld* f = find(name);
        std::string path = f != nullptr ? f->path_ : name;
        std::size_t end = path.find('/', 1);
        auto c = containers_.find(path.substr(0, end));
        return c == containers_.end() ? -2 : c->second.maxUsb;
    }
    // Null stands for both an unknown field and a field without a format. The caller must not
    // delete the result.
    IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const override {
        auto f = fields_.find(uniqueName);
        return f == fields_.end() ? nullptr : f->second->format.get();
    }
    int32_t getMaxZeile(const std::string&) const override { return 0; }
    std::string getCustomErrorMessageForRequired(const std::string&) const override { return text_; }
    bool isLegalCharCheckDeactivated() const override { return false; }

    // Filled directly by the tests and returned as it is by getUsbIndexFeldNamen.
    std::vector<std::string> usbIndexFeldNamen;

private:
    const TestFeld* find(const std::string& pathOrName) const {
        auto f = fields_.find(pathOrName);
        if (f != fields_.end()) {
            return f->second.get();
        }
        // The map is keyed by unique name, so a path needs a scan of all fields. A match on the
        // unique name wins over one on a path, and if several fields share a path, the first in
        // the order of unique names is returned.
        for (const auto& entry : fields_) {
            if (entry.second->path_ == pathOrName) {
                return entry.second.get();
            }
        }
        return nullptr;
    }

    std::map<std::string, std::unique_ptr<TestFeld>> fields_;
    std::map<std::string, TestContainer> containers_;
    bool hasIndexFields_ = false;
    // Default construction gives not_a_date_time, so getVzDatum never returns a real date.
    boost::posix_time::ptime vzDatum_;
    std::string text_;
};

}  // namespace quarinrules_54_0::testform
