/*
 * Builds a form model by hand for tests of code that reads meta entities, and lends the host a
 * recording logger for one test. The fakes answer getWert from a map of boost::any values, in
 * which containers and fields are linked by raw pointers. A test fills the public vectors first
 * and then stores them with the setters or publish(). The fakes own none of the entities they link
 * to, so the test has to keep those alive.
 */
#pragma once

#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/IIdentifier.h"
#include "rules/runtime/IMetaFeld.h"
#include "standin/Factories.h"
#include "standin/StderrLogger.h"

#include <boost/any.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace nubo::jux2::test {

// Installs a recording logger as the host's logger for one test.
class LoggerScope {
public:
    // The host gets the address of the member, hence the deleted copies. The end of a scope sets
    // null, not the logger installed before, so scopes must not be nested.
    explicit LoggerScope(int minLevel = 0) : logger(minLevel) { nubo::standin::setHostLogger(&logger); }
    LoggerScope(const LoggerScope&) = delete;
    LoggerScope& operator=(const LoggerScope&) = delete;
    ~LoggerScope() { nubo::standin::setHostLogger(nullptr); }
    nubo::standin::RecordingLogger logger;
};

// Meta entities with properties set by the test.
template <class Interface>
class FakeEntity : public Interface {
public:
    std::map<std::string, boost::any> values;
    std::set<std::string> keys;
    std::string name;

    const std::set<std::string>& getSchluessel() const override { return keys; }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& key) const override {
        // The result is a reference, so a missing key needs an empty value that outlives the call.
        static const boost::any none;
        const auto it = values.find(key);
        return it == values.end() ? none : it->second;
    }
};

class FakeFeld : public FakeEntity<quarinrules_54_0::IMetaFeld> {
public:
    FakeFeld(const std::string& feldName, const std::string& pfad) {
        name = feldName;
        values["Name"] = feldName;
        values["PfadName"] = pfad;
    }
    const std::string& getSbKzZusatz(const std::vector<int>&, const std::string&) const override {
        return name;
    }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override { return {}; }
    const std::string& getSbKzEintrag(const std::vector<int>&, const std::string&) const override {
        return name;
    }
    std::string convertFromDarstellung(const std::string& value,
                                       const quarinrules_54_0::DarstellungsInformation*, bool,
                                       quarinrules_54_0::IDefdatenSteuernummer*) const override {
        return value;
    }
};

class FakeContainer : public FakeEntity<quarinrules_54_0::IMetaContainer> {
public:
    explicit FakeContainer(const std::string& containerName) {
        name = containerName;
        values["Name"] = containerName;
        // Stores the lists while they are still empty, so that a container without children or
        // fields answers with an empty list and not with an empty any.
        setIndexFields();
        setChildren();
        setFelder();
    }
    void setIndexFields() {
        // Holds a pointer to the member, so later changes of indexFelder show without another
        // call. The cast adds the const because any_cast matches the exact type.
        values["IndexFields"] =
            static_cast<const std::vector<const quarinrules_54_0::IMetaFeld*>*>(&indexFelder);
    }
    // Stores a copy: after a change of children or felder the setter has to be called again.
    void setChildren() { values["ContainerListe"] = children; }
    void setFelder() { values["FelderListe"] = felder; }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override { return {}; }

    std::vector<const quarinrules_54_0::IMetaFeld*> indexFelder;
    std::vector<const quarinrules_54_0::IMetaContainer*> children;
    std::vector<const quarinrules_54_0::IMetaFeld*> felder;
};

// A form model: top containers and fields by path or name.
class FakeMeta : public FakeEntity<quarinrules_54_0::IMetaDatenartVZApp> {
public:
    std::map<std::string, const quarinrules_54_0::IMetaFeld*> felder;
    std::vector<const quarinrules_54_0::IMetaContainer*> top;
    bool throwOnLookup = false;

    void publish() { values["ContainerListe"] = top; }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
        // Comes before the look at the key, so with the flag set every parameterised lookup
        // throws.
        if (throwOnLookup)
            throw std::runtime_error("Feld unbekannt");
        if (key != "MetaFeld" || params.size() != 1)
            return {};
        const auto it = felder.find(boost::any_cast<std::string>(params[0]));
        // An unknown path gives an any that holds a null field pointer, so a cast to the pointer
        // type still succeeds; another key gives an empty any.
        return it == felder.end() ? static_cast<const quarinrules_54_0::IMetaFeld*>(nullptr) : it->second;
    }
};

// An identifier of another kind, as the rule runtime hands them over.
class OtherIdentifier : public quarinrules_54_0::IIdentifier {
public:
    OtherIdentifier(std::string path, std::vector<int> indices, int lfdNr)
        : path_(std::move(path)), indices_(std::move(indices)), lfdNr_(lfdNr) {}
    const std::string& getPfadName() const override { return path_; }
    const std::vector<int>& getIndizes() const override { return indices_; }
    int getLfdNr() const override { return lfdNr_; }
    IIdentifier* clone() const override { return new OtherIdentifier(*this); }

private:
    std::string path_;
    std::vector<int> indices_;
    int lfdNr_;
};

}  // namespace nubo::jux2::test
