/*
 * Keeps tax-office and state tables in memory, parsed from a text or a file, and answers the
 * HostDefdaten queries from them. The tables are maps keyed by number: an office prefix leads to a
 * state number, and that number to the state's record. The two load functions return a finished
 * object by value, and the queries are const. The telephone numbers are a separate set that
 * callers extend after loading through addVergebeneTeleNummer.
 */
#pragma once

#include "nuboapi/HostDefdaten.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace nubo::standin {

// The host's reference data read from a fixture file (host/data/referenzdaten.txt describes the format).
class NUBOAPI_EXPORT ReferenceData : public nubo::plugin2::iface::HostDefdaten {
public:
    struct Land {
        int32_t nummer = 0;
        std::string kuerzel;
        std::string name;
    };
    // The numbers start at 0 and the texts empty, so an entry that is filled only in part still
    // has defined values.
    struct Formatierung {
        int32_t stellenBezirk = 0, stellenFinanzamt = 0, stellenGesamt = 0, stellenUnterscheidungsnummer = 0;
        std::string praefix, trenner1, trenner2, trenner3;
    };
    struct Verfahren {
        int32_t bezirkVon = 0, bezirkBis = 0;
        std::string bezeichnung;
        std::vector<int32_t> faktoren, summanden;
    };

    // Gives an object with empty tables: the office count is 0, and version and Stand are empty
    // texts.
    ReferenceData() = default;
    // Reads a fixture file; throws std::runtime_error naming the file and line of a fault.
    static ReferenceData fromFile(const std::string& path);
    static ReferenceData fromText(const std::string& text, const std::string& sourceName = "text");
    // The fixture of the repository.
    static const std::string& defaultFixturePath();

    std::string getFinanzamtName(int32_t finanzamt) const override;
    std::vector<int32_t> getFinanzaemter(int32_t praefix) const override;
    std::vector<std::string> getLaenderkuerzelListe() const override;
    std::string getLandName(int32_t bundeslandnummer) const override;
    std::string getVersion() const override { return version_; }
    std::string getStand() const override { return stand_; }
    bool isBundesland(int32_t bundeslandnummer) const override;
    // Counts distinct office numbers, since the map keeps one name per number. The cast is needed
    // because size() is a wider, unsigned type.
    int32_t getAnzahlFinanzaemter() const override { return static_cast<int32_t>(finanzaemter_.size()); }
    // The tables hold only a name for an office, so this and the next three getters return an
    // empty text for every number, known or not.
    std::string getFinanzamtOrt(int32_t) const override { return {}; }
    std::string getFinanzamtPlz(int32_t) const override { return {}; }
    std::string getFinanzamtStrasse(int32_t) const override { return {}; }
    std::string getFinanzamtTelefon(int32_t) const override { return {}; }
    bool isFinanzamt(int32_t finanzamt) const override;
    int32_t getBundeslandnummer(int32_t praefix) const override;
    void getLaenderkuerzel(std::string& kuerzel, int32_t nummer) const override;
    void getLaenderkuerzelFuerPraefix(std::string& kuerzel, int32_t praefix) const override;
    nubo::plugin2::iface::HostFormatierung* getFormatierung(int32_t bundesland) const override;
    nubo::plugin2::iface::HostPruefziffernverfahren* getPruefziffernverfahren(int32_t bundesland,
                                                                              int32_t finanzamt,
                                                                              int32_t bezirk) const override;
    std::vector<std::string> getNegativmuster(int32_t bundesland) const override;
    bool isLaenderkuerzel(const std::string& kuerzel) const override;
    // Returns a copy in ascending text order, so numbers added later do not appear in a set
    // fetched earlier.
    std::set<std::string> getVergebeneTeleNummern() const override { return teleNummern_; }
    // Adding a number that is already there changes nothing.
    void addVergebeneTeleNummer(const std::string& teleNummer) override { teleNummern_.insert(teleNummer); }
    std::string getBundeslandName(const std::string& kuerzel) const override;
    int32_t getBundeslandnummerFuerKuerzel(const std::string& kuerzel) const override;
    bool isFinanzamtFuerAktenzeichen(int32_t finanzamt, int32_t art) const override;

    // Whether a 13-digit tax number passes the layout, office and check-digit data of its state.
    bool isGueltigeSteuernummer(const std::string& steuernummer) const;
    // The same without asking whether the office is known.
    bool hatGueltigePruefziffer(const std::string& steuernummer) const;

private:
    const Land* landFuer(int32_t nummer) const;

    std::string version_, stand_;
    // The key is an integer, so a leading zero is not kept: prefix 05 is stored as 5. Several
    // prefixes may lead to the same state, but one prefix leads to one state.
    std::map<int32_t, int32_t> praefixZuLand_;        // two-digit office prefix -> state number
    std::map<int32_t, Land> laender_;                 // state number -> state
    std::map<int32_t, Formatierung> formatierungen_;  // state number or prefix -> layout
    // One key can hold several entries, each with its own bezirkVon and bezirkBis, so the key
    // alone need not identify a single one.
    std::map<int32_t, std::vector<Verfahren>> verfahren_;
    std::map<int32_t, std::vector<std::string>> negativmuster_;
    std::map<int32_t, std::string> finanzaemter_;  // office number -> name
    std::set<std::string> teleNummern_;
};

}  // namespace nubo::standin
