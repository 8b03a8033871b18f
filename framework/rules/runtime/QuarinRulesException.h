/*
 * Carries a message together with three context texts that a catcher can read separately. The
 * message lives in the std::runtime_error base, so a handler for std::exception still gets it
 * through what(), while the context texts need a handler for this type.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace quarinrules_54_0 {

// Exception of the rule runtime: three context texts (application, version, Datenart) and the message.
class QuarinRulesException : public std::runtime_error {
public:
    QuarinRulesException(std::string anwendung, std::string appVersion, std::string datenart,
                         const std::string& message)
        : std::runtime_error(message),
          anwendung_(std::move(anwendung)),
          appVersion_(std::move(appVersion)),
          datenart_(std::move(datenart)) {}
    QuarinRulesException(const QuarinRulesException&) = default;
    ~QuarinRulesException() override = default;

    virtual std::string getMessage() const { return what(); }
    // These accessors return references into the exception, so copy the text to keep it longer.
    const std::string& getAnwendung() const { return anwendung_; }
    const std::string& getAppVersion() const { return appVersion_; }
    const std::string& getDatenart() const { return datenart_; }

private:
    std::string anwendung_;
    std::string appVersion_;
    std::string datenart_;
};

}  // namespace quarinrules_54_0
