/*
 * Answers questions about tax number formats from public maps and sets that a test fills
 * beforehand. Layout and Verfahren are plain values that also implement the answer interfaces, so
 * a map entry can be copied into a private member and handed out by pointer. The caller does not
 * own these objects. An unknown prefix is treated differently by each operation: it may throw or
 * give an empty list.
 */
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "rules/verifiers/IDefdatenSteuernummer.h"

namespace verifier_test {

using namespace quarinrules_54_0;

// The defaults describe numbers such as 181/815/08155 with eleven digits: 3 + 3 + 4 make ten,
// which leaves one digit beyond the three parts.
struct Layout : IFormatierung {
    int32_t bezirk = 3;
    int32_t finanzamt = 3;
    int32_t gesamt = 11;
    int32_t unterscheidung = 4;
    std::string praefix, trenner1 = "/", trenner2 = "/", trenner3;

    int32_t getStellenBezirk() const override { return bezirk; }
    int32_t getStellenFinanzamt() const override { return finanzamt; }
    int32_t getStellenGesamt() const override { return gesamt; }
    int32_t getStellenUnterscheidungsnummer() const override { return unterscheidung; }
    std::string getPraefix() const override { return praefix; }
    std::string getTrenner1() const override { return trenner1; }
    std::string getTrenner2() const override { return trenner2; }
    std::string getTrenner3() const override { return trenner3; }
};

struct Verfahren : IPruefziffernverfahrenDefinition {
    // Needed because map::operator[] and the member lastVerfahren_ create an empty object first.
    Verfahren() = default;
    Verfahren(std::string b, std::vector<int32_t> f, std::vector<int32_t> s)
        : bezeichnung(std::move(b)), faktoren(std::move(f)), summanden(std::move(s)) {}

    std::string bezeichnung = "11er-Verfahren";
    std::vector<int32_t> faktoren;
    std::vector<int32_t> summanden;

    std::string getBezeichnung() const override { return bezeichnung; }
    std::vector<int32_t> getFaktoren() const override { return faktoren; }
    std::vector<int32_t> getSummanden() const override { return summanden; }
};

// Table-driven definition data. Like the host adapter, every answer object is a member that the
// next call of the same operation overwrites.
class DefdatenSteuernummerTestDouble : public IDefdatenSteuernummer {
public:
    std::map<int32_t, Layout> layouts;                          // by state prefix; missing -> runtime_error
    std::set<int32_t> finanzaemter;                             // known tax offices
    std::map<int32_t, Verfahren> verfahren;                     // by state prefix
    std::map<int32_t, std::vector<std::string>> negativmuster;  // by state prefix
    std::set<std::string> laenderkuerzel;
    std::set<int32_t> aktenzeichenFinanzaemter;
    // Counts getFormatierung only; the other operations leave it alone.
    int calls = 0;

    IFormatierung* getFormatierung(int32_t praefix) override {
        // Raised before the lookup, so a call that ends in the exception counts as well.
        ++calls;
        auto it = layouts.find(praefix);
        if (it == layouts.end()) {
            throw std::runtime_error("unbekanntes Land");
        }
        // Handing out a copy keeps the pointer valid even if the test later changes or clears the
        // map.
        lastLayout_ = it->second;
        return &lastLayout_;
    }
    bool isFinanzamt(int32_t nummer) override { return finanzaemter.count(nummer) != 0; }
    IPruefziffernverfahrenDefinition* getPruefziffernverfahren(int32_t praefix, int32_t finanzamt,
                                                               int32_t bezirk) override {
        // Stored in the order prefix, office, district, and before the lookup, so a test can read
        // them even when at() throws std::out_of_range for an unknown prefix.
        lastVerfahrenArgs_ = {praefix, finanzamt, bezirk};
        lastVerfahren_ = verfahren.at(praefix);
        return &lastVerfahren_;
    }
    std::string getLaenderkuerzel(int32_t) override { return std::string(); }
    const std::vector<std::string>& getNegativmuster(int32_t praefix) override {
        auto it = negativmuster.find(praefix);
        // A prefix without an entry yields an empty list, not an exception.
        lastNegativ_ = it == negativmuster.end() ? std::vector<std::string>() : it->second;
        return lastNegativ_;
    }
    bool isLaenderkuerzel(const std::string& k) override { return laenderkuerzel.count(k) != 0; }
    // Uses a set of its own, so a number entered in finanzaemter is not known here. The second
    // argument has no influence.
    bool isFinanzamtFuerAktenzeichen(int32_t nummer, int32_t) override {
        return aktenzeichenFinanzaemter.count(nummer) != 0;
    }

    std::vector<int32_t> lastVerfahrenArgs_;

private:
    Layout lastLayout_;
    Verfahren lastVerfahren_;
    std::vector<std::string> lastNegativ_;
};

}  // namespace verifier_test
