/*
 * Keeps everything the payload reader sets, or a caller logs, in public members that a test can
 * inspect without going through the interface. The two data holders return what was last stored,
 * and MivoDaten also offers its entries through an iterator. RecordingLogger turns each message
 * into one line with its level in front, in the order of the calls.
 */
#pragma once

// Plain implementations of the interfaces that the payload reader fills, and a recording logger.

#include "rules/payload/IMivoDaten.h"
#include "rules/payload/ISteuerungsInformation.h"
#include "rules/runtime/ILogger.h"
#include "rules/runtime/RtExternalIdentifier.h"

#include <map>
#include <string>
#include <vector>

namespace quarinrules_54_0::testdoubles {

// All three strings start empty, so an empty value can mean that the setter was not called.
class SteuerungsInformation : public ISteuerungsInformation {
public:
    std::string getArt() const override { return art; }
    std::string getVersion() const override { return version; }
    void setArt(const std::string& a) override { art = a; }
    void setVersion(const std::string& v) override { version = v; }
    std::string getAnhaengeVersion() const override { return anhaengeVersion; }
    void setAnhaengeVersion(const std::string& v) override { anhaengeVersion = v; }
    std::string art, version, anhaengeVersion;
};

class MivoDaten : public IMivoDaten {
public:
    std::string getReferenzId(const IIdentifier& id) const override {
        // The identifier is turned into the concrete type that serves as map key. An unknown one
        // gives an empty string, the same answer as for an entry stored empty.
        auto it = referenzIds.find(RtExternalIdentifier(id));
        return it == referenzIds.end() ? std::string() : it->second;
    }
    void setReferenzId(const IIdentifier& id, const std::string& r) override {
        // A second call for the same identifier replaces the earlier value.
        referenzIds[RtExternalIdentifier(id)] = r;
    }
    std::string getMivoId() const override { return mivoId; }
    void setMivoId(const std::string& id) override { mivoId = id; }
    std::string getVerifikationsId() const override { return verifikationsId; }
    void setVerifikationsId(const std::string& id) override { verifikationsId = id; }
    // Returns a new object that the caller has to delete. It walks the map itself and not a copy,
    // so this MivoDaten must outlive it.
    IMivoDatenIterator* createIterator() const override { return new Iterator(referenzIds); }

    std::string mivoId, verifikationsId;
    std::map<RtExternalIdentifier, std::string> referenzIds;

private:
    class Iterator : public IMivoDatenIterator {
    public:
        explicit Iterator(const std::map<RtExternalIdentifier, std::string>& m)
            : it_(m.begin()), end_(m.end()) {}
        // Must be asked before each access or next, since the end position may be neither read nor
        // advanced. Entries come in key order, not in the order they were set.
        bool isValid() const override { return it_ != end_; }
        void next() override { ++it_; }
        // The reference points into the map and holds as long as that entry exists.
        const IIdentifier& getIdentifier() const override { return it_->first; }
        std::string getReferenzId() const override { return it_->second; }

    private:
        std::map<RtExternalIdentifier, std::string>::const_iterator it_, end_;
    };
};

class RecordingLogger : public ILogger {
public:
    // The flag only decides the answers of the is...Enabled methods. Messages are recorded either
    // way, so a line in a disabled logger shows that the caller logged without asking first.
    explicit RecordingLogger(bool enabled = true) : enabled_(enabled) {}
    void debug(const std::string& t) override { lines.push_back("debug " + t); }
    void info(const std::string& t) override { lines.push_back("info " + t); }
    void trace(const std::string& t) override { lines.push_back("trace " + t); }
    void warn(const std::string& t) override { lines.push_back("warn " + t); }
    void error(const std::string& t) override { lines.push_back("error " + t); }
    void fatal(const std::string& t) override { lines.push_back("fatal " + t); }
    bool isDebugEnabled() const override { return enabled_; }
    bool isInfoEnabled() const override { return enabled_; }
    bool isTraceEnabled() const override { return enabled_; }
    bool isWarnEnabled() const override { return enabled_; }
    bool isErrorEnabled() const override { return enabled_; }
    bool isFatalEnabled() const override { return enabled_; }
    // Compares whole lines including the level: after warn("x"), "warn x" is found but "x" is not.
    bool contains(const std::string& line) const {
        for (const auto& l : lines) {
            if (l == line)
                return true;
        }
        return false;
    }
    std::vector<std::string> lines;

private:
    bool enabled_;
};

}  // namespace quarinrules_54_0::testdoubles
