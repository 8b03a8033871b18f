#pragma once

// Doubles for the print layer's tests: a form model with the meta data print reads, a validator over it, a
// print engine that records its calls, and a recording host logger.

#include "nuboapi/IPrintDaten.h"
#include "nuboapi/PrintEngine.h"
#include "plugin/datablocks/JUXDaten.h"
#include "plugin/datablocks/JUXNutzdatenListe.h"
#include "rules/formats/IJXValidator.h"
#include "rules/payload/IMetaContainer.h"
#include "rules/payload/JXMLWriter.h"
#include "rules/runtime/FormalUngueltigException.h"
#include "rules/runtime/IMetaEntity.h"
#include "rules/runtime/IMetaFeld.h"
#include "standin/Factories.h"
#include "standin/StderrLogger.h"

#include <boost/any.hpp>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace nubo::print_test {

namespace qr = quarinrules_54_0;
namespace iface = nubo::plugin2::iface;

// Installs a recording logger as the host's logger for one test.
class LoggerScope {
public:
    explicit LoggerScope(int minLevel = 0) : logger(minLevel) { nubo::standin::setHostLogger(&logger); }
    LoggerScope(const LoggerScope&) = delete;
    LoggerScope& operator=(const LoggerScope&) = delete;
    ~LoggerScope() { nubo::standin::setHostLogger(nullptr); }
    bool has(int level, const std::string& text) const { return logger.contains(text, level); }
    nubo::standin::RecordingLogger logger;
};

// Restores the stand-in's own factories after a test replaced some.
struct FactoryScope {
    FactoryScope() = default;
    FactoryScope(const FactoryScope&) = delete;
    FactoryScope& operator=(const FactoryScope&) = delete;
    ~FactoryScope() { nubo::standin::resetFactories(); }
};

// A field of the form: its properties, its Sachbereich and Kennzahl entries by (indices, index value) and the
// display texts of its enumeration keys.
class FakeFeld : public qr::IMetaFeld {
public:
    explicit FakeFeld(const std::string& pfad) { values["PfadName"] = pfad; }
    std::map<std::string, boost::any> values;
    std::map<std::pair<std::vector<int>, std::string>, std::pair<std::string, std::string>> sbKz;
    std::map<std::string, std::string> display;

    const std::set<std::string>& getSchluessel() const override {
        static const std::set<std::string> none;
        return none;
    }
    const std::string& getName() const override {
        return boost::any_cast<const std::string&>(values.at("PfadName"));
    }
    const boost::any& getWert(const std::string& key) const override {
        static const boost::any none;
        const auto it = values.find(key);
        return it == values.end() ? none : it->second;
    }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override { return {}; }
    const std::string& getSbKzZusatz(const std::vector<int>& indices,
                                     const std::string& index) const override {
        return entry(indices, index).second;
    }
    const std::string& getSbKzEintrag(const std::vector<int>& indices,
                                      const std::string& index) const override {
        return entry(indices, index).first;
    }
    std::string convertFromDarstellung(const std::string& value, const qr::DarstellungsInformation*, bool,
                                       qr::IDefdatenSteuernummer*) const override {
        const auto it = display.find(value);
        if (it == display.end())
            throw qr::FormalUngueltigException("Schluessel unbekannt");
        return it->second;
    }

private:
    const std::pair<std::string, std::string>& entry(const std::vector<int>& indices,
                                                     const std::string& index) const {
        static const std::pair<std::string, std::string> none;
        const auto it = sbKz.find({indices, index});
        return it == sbKz.end() ? none : it->second;
    }
};

// A group of the form: its properties ("PfadName", "IndexFields", "ContainerListe").
class FakeContainer : public qr::IMetaContainer {
public:
    explicit FakeContainer(const std::string& pfad) { values["PfadName"] = pfad; }
    std::map<std::string, boost::any> values;

    const std::set<std::string>& getSchluessel() const override {
        static const std::set<std::string> none;
        return none;
    }
    const std::string& getName() const override {
        return boost::any_cast<const std::string&>(values.at("PfadName"));
    }
    const boost::any& getWert(const std::string& key) const override {
        static const boost::any none;
        const auto it = values.find(key);
        return it == values.end() ? none : it->second;
    }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override { return {}; }
};

// A form model: fields by path, fields by name, groups by path, properties of the form.
class FakeMeta : public qr::IMetaDatenartVZApp {
public:
    std::map<std::string, const qr::IMetaFeld*> felder;  // by path and by name
    std::map<std::string, const qr::IMetaContainer*> container;
    std::map<std::string, boost::any> values;

    const std::set<std::string>& getSchluessel() const override {
        static const std::set<std::string> none;
        return none;
    }
    const std::string& getName() const override {
        static const std::string name("Test");
        return name;
    }
    const boost::any& getWert(const std::string& key) const override {
        static const boost::any none;
        const auto it = values.find(key);
        return it == values.end() ? none : it->second;
    }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
        if (key == "MetaContainer" && params.size() == 1) {
            const auto it = container.find(boost::any_cast<std::string>(params[0]));
            return it == container.end() ? static_cast<const qr::IMetaContainer*>(nullptr) : it->second;
        }
        if (key != "MetaFeld" || params.size() != 1)
            return {};
        const auto it = felder.find(boost::any_cast<std::string>(params[0]));
        return it == felder.end() ? static_cast<const qr::IMetaFeld*>(nullptr) : it->second;
    }
};

class FakeValidator : public qr::IJXValidator {
public:
    explicit FakeValidator(const FakeMeta& meta) : meta_(meta) {}
    void checkAll(qr::IDaten&, const std::map<std::string, qr::IApplikationsBed*>&, qr::IErgebnis&,
                  const qr::ValidationOptions&, qr::ILogger&) const override {}
    const qr::IMetaDatenartVZApp* getMetaDatenartVZApp() const override { return &meta_; }
    boost::any getProperty(const std::string&) const override { return {}; }

private:
    const FakeMeta& meta_;
};

// A payload writer that writes each block as "<Block>" with its ticket-free value count.
class FakeWriter : public qr::IXMLWriter {
public:
    std::string write(const qr::IDaten&, const std::map<std::string, std::string>*, const qr::IMivoDaten*,
                      const qr::XMLWriterModus&, qr::ILogger*) const override {
        return "<Payload/>";
    }
};

// The text as a zlib stream, as templates are embedded.
std::vector<unsigned char> deflated(const std::string& text);

// A data list of one block per ticket, each with one value.
nubo::jux2::JUXNutzdatenListe* listOfBlocks(const std::vector<std::string>& tickets);

// One call of the engine as the double saw it.
struct EngineCall {
    int blockIndex = -1;
    int blockCount = -1;
    std::string pdfFileName;
    bool severalBlocks = false;
    bool withBuffer = false;
    std::string pageDescription;
    std::string ticket;
    bool factoryRegistered = false;  // the factory knows "Bedingung_nichtFuerFABestimmt"
};

// An engine that answers each call with the next scripted code (0 when the script is used up); a code of -1
// throws std::runtime_error "kaputt", -2 throws an int. With a buffer it hands out the bytes "%PDF-" +
// ticket.
class EngineDouble : public iface::PrintEngine {
public:
    std::vector<int> script;
    std::vector<EngineCall> calls;

    int renderPdf(iface::HostData*, iface::IPrintDaten* printDaten, nubo::print2::ObjectFactory* factory,
                  const std::vector<std::pair<std::string, std::string>>&, const std::string& pageDescription,
                  bool severalBlocks, std::vector<unsigned char>* output, bool) override;
};

}  // namespace nubo::print_test
