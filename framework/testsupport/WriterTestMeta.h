/*
 * Models a form as a tree whose nodes keep their properties as boost::any values under string
 * keys. The form's container and field methods create a node, store it by full path and append it
 * to the list of its parent, so a parent must be added before its children. Readers walk these
 * lists through getWert or look a node up by path through getWertParams. The form owns the nodes,
 * and the lists hold plain pointers to them. Since any_cast needs the exact stored type, each
 * value must be stored with the type its reader asks for.
 */
#pragma once

// A small meta model for the payload writer and the name adapters: containers and fields by path, with their
// lists in the order they were added, and the form properties of the payload layout.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/IMetaEntity.h"
#include "rules/runtime/IMetaFeld.h"
#include "rules/runtime/RuntimeConstants.h"

namespace quarinrules_54_0::writertest {

class Values {
public:
    // Reading never inserts a key; a missing one gives the shared empty value by reference.
    const boost::any& get(const std::string& key) const {
        auto it = values.find(key);
        return it == values.end() ? empty : it->second;
    }
    std::map<std::string, boost::any> values;
    std::set<std::string> keys;
    boost::any empty;
};

class Feld : public IMetaFeld {
public:
    explicit Feld(const std::string& path) : name_(path.substr(path.rfind('/') + 1)) {
        v.values[KEY_PfadName] = path;
        v.values[KEY_Name] = name_;
        // The unique name is just the last path segment, so "/GW2/Merker" and "/GW3/Merker" both
        // answer "Merker" and only their paths tell them apart.
        v.values[KEY_UniqueName] = name_;
        v.values[KEY_TransientField] = false;
    }
    const std::set<std::string>& getSchluessel() const override { return v.keys; }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& key) const override { return v.get(key); }
    const std::string& getSbKzZusatz(const std::vector<int>&, const std::string&) const override {
        return sbKz_;
    }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>&) const override {
        return v.get(key);
    }
    const std::string& getSbKzEintrag(const std::vector<int>&, const std::string&) const override {
        return sbKz_;
    }
    std::string convertFromDarstellung(const std::string& value, const DarstellungsInformation*, bool,
                                       IDefdatenSteuernummer*) const override {
        // The prefix makes it visible in the output that a value passed through here: "5" becomes
        // "converted:5".
        return "converted:" + value;
    }
    Values v;

private:
    std::string name_;
    std::string sbKz_ = "sbkz";
};

class Container : public IMetaContainer {
public:
    explicit Container(const std::string& path) : name_(path.substr(path.rfind('/') + 1)) {
        v.values[KEY_PfadName] = path;
        v.values[KEY_Name] = name_;
        // Both lists must exist from the start, because appendTo casts the stored value and an
        // empty one would throw bad_any_cast.
        v.values[KEY_ContainerListe] = std::vector<const IMetaContainer*>();
        v.values[KEY_FelderListe] = std::vector<const IMetaFeld*>();
        // Stores a pointer to the member, so fields put into indexFields later are seen without
        // updating the value. The cast fixes the stored type as pointer to const vector. A copied
        // container would still point at the list of its source, so containers are kept on the
        // heap and handed out by reference.
        v.values[KEY_IndexFields] = static_cast<const std::vector<const IMetaFeld*>*>(&indexFields);
    }
    const std::set<std::string>& getSchluessel() const override { return v.keys; }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& key) const override { return v.get(key); }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
        lastParams = params;
        return v.get(key);
    }
    Values v;
    std::vector<const IMetaFeld*> indexFields;
    // Holds the parameters of the latest getWertParams call for a test to inspect; mutable because
    // that method is const.
    mutable std::vector<boost::any> lastParams;

private:
    std::string name_;
};

class Form : public IMetaDatenartVZApp {
public:
    // Declaration-like properties; tests change them as they need.
    Form() {
        v.values[KEY_Z94DV] = true;
        // The explicit std::string matters: a bare literal would be stored as a character pointer,
        // and a cast to std::string would then fail.
        v.values[KEY_jXMLRootElementName] = std::string("E88");
        v.values[KEY_jXMLRootGroupLevelAsRoot] = false;
        v.values[KEY_jXMLSchemaSpecificationVersion] = std::string("2.0");
        v.values[KEY_DVLNamespace] =
            std::string("http://xml.nubo.local/quarin/quarinerklaerung/grundsteuerwert/e88/v2");
        v.values[KEY_AnhaengeVersion] = std::string("1");
        v.values[KEY_AnhaengeNamespace] = std::string("http://xml.nubo.local/quarin/anhaenge/complex/v1");
        v.values[KEY_AppVersion] = std::string("2");
        v.values[KEY_ContainerListe] = std::vector<const IMetaContainer*>();
    }
    const std::set<std::string>& getSchluessel() const override { return v.keys; }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& key) const override { return v.get(key); }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
        ++calls;
        // For these keys the first parameter must be a std::string with the path. A missing
        // parameter throws std::out_of_range and another type throws bad_any_cast.
        if (key == KEY_MetaFeld || key == KEY_MetaContainer || key == KEY_Annotation) {
            const std::string& p = boost::any_cast<const std::string&>(params.at(0));
            if (key == KEY_MetaFeld) {
                auto it = fields.find(p);
                // An unknown path gives a value that holds a null pointer, not an empty value, so
                // the caller can cast first and then test the pointer. The annotation branch below
                // differs: it returns an empty value when nothing is found.
                return static_cast<const IMetaFeld*>(it == fields.end() ? nullptr : it->second.get());
            }
            if (key == KEY_MetaContainer) {
                auto it = containers.find(p);
                return static_cast<const IMetaContainer*>(it == containers.end() ? nullptr
                                                                                 : it->second.get());
            }
            auto it = annotations.find(p);
            return it == annotations.end() ? boost::any() : boost::any(it->second);
        }
        return v.get(key);
    }

    Container& container(const std::string& path) {
        auto c = std::make_unique<Container>(path);
        Container& ref = *c;
        containers[path] = std::move(c);
        // The cast to the interface pointer decides T in appendTo, which must match the element
        // type of the stored list.
        appendTo(parentOf(path), KEY_ContainerListe, static_cast<const IMetaContainer*>(&ref));
        return ref;
    }
    // The path needs at least one container level, because the form itself has no field list to
    // append to.
    Feld& field(const std::string& path, bool transient = false) {
        auto f = std::make_unique<Feld>(path);
        f->v.values[KEY_TransientField] = transient;
        Feld& ref = *f;
        fields[path] = std::move(f);
        appendTo(parentOf(path), KEY_FelderListe, static_cast<const IMetaFeld*>(&ref));
        return ref;
    }

    Values v;
    std::map<std::string, std::unique_ptr<Container>> containers;
    std::map<std::string, std::unique_ptr<Feld>> fields;
    std::map<std::string, std::string> annotations;
    // Counts every getWertParams call, whatever the key; calls of getWert are not included.
    mutable int calls = 0;

private:
    // "/GW1/Eigentuemer" gives "/GW1", while "/GW1" gives an empty text, which appendTo takes as
    // the form itself.
    static std::string parentOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

    template <typename T>
    void appendTo(const std::string& parent, const std::string& key, T entry) {
        Values* target = &v;
        if (!parent.empty()) {
            // An unknown parent throws std::out_of_range, but by then the child is already stored
            // in its map.
            target = &containers.at(parent)->v;
        }
        // Works on a copy of the list and stores it back, so a list read earlier by value does not
        // see the new entry.
        auto list = boost::any_cast<std::vector<T>>(target->values[key]);
        list.push_back(entry);
        target->values[key] = list;
    }

    std::string name_ = "testform";
};

// The declaration-like form of the writer tests.
inline void buildDeclaration(Form& form) {
    form.container("/Vorsatz");
    form.field("/Vorsatz/Bundesfinanzamtsnummer");
    form.field("/Vorsatz/Zeitraum");
    form.container("/GW1");
    form.field("/GW1/E7401311");
    form.container("/GW1/Eigentuemer");
    form.field("/GW1/Eigentuemer/E7404510");
    form.field("/GW1/Eigentuemer/E7404511");
    form.container("/GW1/Eigentuemer/Anteil");
    form.field("/GW1/Eigentuemer/Anteil/E7404570");
    // Added after the nested container, yet it directly follows E7401311 in the field list of
    // "/GW1", since fields and containers are kept in separate lists.
    form.field("/GW1/E7401312");
    form.container("/GW2");
    form.field("/GW2/E7402001");
    form.field("/GW2/Merker", true);
    form.container("/GW3");
    // The only entry of "/GW3" is transient, which gives a container without any lasting field,
    // whereas "/GW2" has one of each kind.
    form.field("/GW3/Merker", true);
    form.container("/Anhaenge");
    form.container("/Anhaenge/Anhaenge");
    form.container("/Anhaenge/Anhaenge/Anhang");
    form.field("/Anhaenge/Anhaenge/Anhang/Dateiname");
    form.field("/Anhaenge/Anhaenge/Anhang/Dateigroesse");
}

}  // namespace quarinrules_54_0::writertest
