#pragma once

#include "rules/runtime/IErgebnis.h"
#include "rules/runtime/ILogger.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace nubo::plugin2::iface {
class HostContext;
class HostLogger;
class HostSettings;
class ResultList;
class TransferOptions;
}  // namespace nubo::plugin2::iface

namespace quarinrules_54_0 {
class IMetaDatenartVZApp;
}

namespace nubo::jux2 {

class JUXDaten;
class JUXErklDaten;

// Hands the errors and hints of a check run to the host's result list; drops information findings and,
// in test cases, errors with the rule id "testIDNummer".
class JuxErgebnisAdapter : public quarinrules_54_0::IErgebnis {
public:
    JuxErgebnisAdapter(const nubo::plugin2::iface::TransferOptions& options, const JUXDaten* daten,
                       const quarinrules_54_0::IMetaDatenartVZApp* meta,
                       nubo::plugin2::iface::ResultList* results);

    void addInfo(const std::string& ruleName, const std::string& ruleId,
                 const quarinrules_54_0::IIdentifier& identifier, const std::string& message) override;
    void addHinweis(const std::string& ruleName, const std::string& ruleId,
                    const quarinrules_54_0::IIdentifier& identifier, const std::string& message) override;
    void addFehler(const std::string& ruleName, const std::string& ruleId,
                   const quarinrules_54_0::IIdentifier& identifier, const std::string& message) override;
    // The errors handed to the host.
    int getAnzahl() override { return errorCount_; }
    // Errors and hints reach the host, information findings and the dropped errors never do.
    bool reaches(int kind, const std::string& ruleId) const override;
    int32_t getHintCount() const { return hintCount_; }

    // A key field of a container along a finding's path.
    struct KeyField {
        std::string pfad;
        std::string name;
        std::string sValue;
        std::size_t levels = 0;
    };

private:
    // What the meta model says about a finding's path, asked once per path.
    struct PathFacts {
        std::string zeile;
        std::vector<KeyField> keys;
        bool keysFailed = false;
    };

    const PathFacts& factsOf(const std::string& pfadName);
    void handOver(bool error, const std::string& ruleName, const std::string& ruleId,
                  const quarinrules_54_0::IIdentifier& identifier, const std::string& message);

    bool isZ94DV_;
    bool isTestfall_;
    const JUXDaten* daten_;
    const JUXErklDaten* erkl_;
    nubo::plugin2::iface::ResultList* results_;
    int32_t hintCount_ = 0;
    int32_t errorCount_ = 0;
    const quarinrules_54_0::IMetaDatenartVZApp* meta_;
    std::unordered_map<std::string, PathFacts> pathFacts_;
    const std::pair<const std::string, PathFacts>* lastFacts_ = nullptr;
    // The field location of the finding being handed over.
    std::string feld_;
};

// Sends the rule runtime's log texts to the host's logger with the prefix "JUX  ".
class JuxLoggerAdapter : public quarinrules_54_0::ILogger {
public:
    explicit JuxLoggerAdapter(nubo::plugin2::iface::HostContext* hostContext);

    void debug(const std::string& text) override;
    void info(const std::string& text) override;
    void trace(const std::string& text) override;
    void warn(const std::string& text) override;
    void error(const std::string& text) override;
    void fatal(const std::string& text) override;
    // The host's boolean rule-logging setting, read anew on every call.
    bool isDebugEnabled() const override;
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return isDebugEnabled(); }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

private:
    const nubo::plugin2::iface::HostSettings* settings_;
};

// The key of the host's boolean rule-logging setting.
const std::string& ruleLoggingSettingKey();

// The host's settings for a context (factory 1), or null.
nubo::plugin2::iface::HostSettings* getHostSettings(nubo::plugin2::iface::HostContext* hostContext);

// Writes "{{ >>name<<" when it starts and "}} >>name<<" when it ends, at one level.
class LogScope {
public:
    LogScope(uint32_t level, std::string name);
    LogScope(const LogScope&) = delete;
    LogScope& operator=(const LogScope&) = delete;
    ~LogScope();

private:
    nubo::plugin2::iface::HostLogger* logger_;
    uint32_t level_;
    std::string name_;
};

}  // namespace nubo::jux2
