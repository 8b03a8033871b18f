#pragma once

#include <string>

namespace quarinrules_54_0 {

class DarstellungsEinstellungen;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ValidationLogger;

// What one format check needs: the value, its field instance, the sink and the run's settings.
class FormalCheckContext {
public:
    FormalCheckContext(std::string wert, const IIdentifier& identifier, IErgebnis* sink,
                       bool meldungUnterdrueckt, const DarstellungsEinstellungen& settings,
                       IDefdatenSteuernummer* defdaten, ValidationLogger* logger, IDaten* daten)
        : FormalCheckContext(&owned_, identifier, sink, meldungUnterdrueckt, settings, defdaten, logger,
                             daten) {
        owned_ = std::move(wert);
    }
    // The same for a value held by the caller while the context lives.
    FormalCheckContext(const std::string* wert, const IIdentifier& identifier, IErgebnis* sink,
                       bool meldungUnterdrueckt, const DarstellungsEinstellungen& settings,
                       IDefdatenSteuernummer* defdaten, ValidationLogger* logger, IDaten* daten)
        : wert_(wert),
          identifier_(&identifier),
          sink_(sink),
          meldungUnterdrueckt_(meldungUnterdrueckt),
          settings_(&settings),
          defdaten_(defdaten),
          logger_(logger),
          daten_(daten) {}
    FormalCheckContext(const FormalCheckContext&) = delete;
    FormalCheckContext& operator=(const FormalCheckContext&) = delete;

    const std::string& getWert() const { return *wert_; }
    void copyWert(std::string& target) const { target = *wert_; }
    const IIdentifier& getIdentifier() const { return *identifier_; }
    IErgebnis* getFehlerSink() const { return sink_; }
    bool isMeldungUnterdrueckt() const { return meldungUnterdrueckt_; }
    const DarstellungsEinstellungen& getDarstellungsEinstellungen() const { return *settings_; }
    IDefdatenSteuernummer* getDefdaten() const { return defdaten_; }
    ValidationLogger* getLogger() const { return logger_; }
    IDaten* getDaten() const { return daten_; }

private:
    std::string owned_;
    const std::string* wert_;
    const IIdentifier* identifier_;
    IErgebnis* sink_;
    bool meldungUnterdrueckt_;
    const DarstellungsEinstellungen* settings_;
    IDefdatenSteuernummer* defdaten_;
    ValidationLogger* logger_;
    IDaten* daten_;
};

// Reports one formal error under "formalePruefung" (unless suppressed); 2 for "testIDNummer", else 1.
int reportFormalError(const std::string& errorKey, const std::string& messageTemplate,
                      const FormalCheckContext& context);
// Catalogue texts.
std::string getFormalErrorText(int number);
std::string getFormalErrorTextForKey(const std::string& errorKey, int number);
// "<fieldName>" becomes the instance's index path.
std::string expandFieldNamePlaceholder(const std::string& message, IDaten* daten,
                                       const IIdentifier& identifier);
// "$Feld.Wert$" becomes the value, then "$Feld$" the index path between dollar signs.
std::string expandFormalErrorMessage(const std::string& messageTemplate, IDaten* daten,
                                     const IIdentifier& identifier, const std::string& value);
std::string expandFormalErrorMessage(const std::string& messageTemplate, const FormalCheckContext& context);

}  // namespace quarinrules_54_0
