/*
 * Supplies what a print class needs to be evaluated without the renderer, with the answers set by
 * the test. A test fills the maps and fields of DatenDouble, builds a StateDouble over it, and
 * makes the result of dataField the current field of the service; the class under test then reads
 * variables and values through the state. The print data are passed on as a plain pointer, so they
 * must outlive the state built on them. Lookups that find nothing answer with a default and do not
 * throw.
 */
#pragma once

// Doubles for the tests of the print classes: print data over a map of values, a print state with a global
// store, a block and a field store and the data-set service, and data fields built from their properties.

#include "nuboapi/IPrintDaten.h"
#include "nuboapi/IPrintIdentifier.h"
#include "nuboapi/PrintContext.h"
#include "print2/DataField.h"
#include "print2/DataSetServiceNuboDataImpl.h"
#include "print2/FormatState.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nubo::print_test {

namespace p2 = nubo::print2;
namespace iface = nubo::plugin2::iface;

// Values by path and indices; display texts by path and key; field names by name.
class DatenDouble : public iface::IPrintDaten {
public:
    // The whole index list is part of the key: a value stored under {1} is not found for a handle
    // with {1, 1}.
    std::map<std::pair<std::string, std::vector<int>>, std::string> werte;
    std::map<std::pair<std::string, std::string>, std::string> anzeige;
    std::map<std::string, std::string> pfade;
    bool z94dv = true;
    // Not owned: the pointers are handed out as they are and not deleted here, so the test keeps
    // the targets alive.
    iface::PrintContext* printContext = nullptr;
    iface::TransferOptions* options = nullptr;
    iface::INutzdatenblock* block = nullptr;
    bool printOption = false;

    // An absent value and a stored empty text look the same to the caller.
    std::string getWert(const iface::IPrintIdentifier& feld) const override {
        const auto it = werte.find({feld.getPfadName(), feld.getIndizes()});
        return it == werte.end() ? std::string() : it->second;
    }
    iface::IPrintDatenIterator* createIterator() const override { return nullptr; }
    std::string getFeldPfad(const iface::IPrintIdentifier&) const override { return {}; }
    std::string getKennzahl(const iface::IPrintIdentifier&) const override { return {}; }
    std::string getFeldtyp(const iface::IPrintIdentifier&) const override { return {}; }
    std::string getSachbereich(const iface::IPrintIdentifier&) const override { return {}; }
    // Without an entry the raw value is its own display text: for key 1 with no entry the answer
    // is 1.
    std::string getOberflaechenwert(const std::string& pfad, const std::string& wert) const override {
        const auto it = anzeige.find({pfad, wert});
        return it == anzeige.end() ? wert : it->second;
    }
    std::string getSonderdruck(const iface::IPrintIdentifier&) const override { return {}; }
    std::string getFormat(const iface::IPrintIdentifier&) const override { return {}; }
    int getNachkommastellen(const iface::IPrintIdentifier&) const override { return -1; }
    std::string getMivoReferenzId(const iface::IPrintIdentifier&) const override { return {}; }
    bool getFirstFlag() const override { return false; }
    bool getSecondFlag() const override { return false; }
    bool isZ94DV() const override { return z94dv; }
    bool hasMivoReferenzIds() const override { return false; }
    iface::TransferOptions* getOptions() const override { return options; }
    iface::PrintContext* getPrintContext() const override { return printContext; }
    iface::INutzdatenblock* getNutzdatenblock() const override { return block; }
    bool findIterator(const std::string&, std::shared_ptr<iface::IPrintDatenIterator>&) const override {
        return false;
    }
    // Matches the path with whatever indices, and a stored empty value counts too.
    bool containsFeld(const std::string& pfad) const override {
        for (const auto& [key, wert] : werte)
            if (key.first == pfad)
                return true;
        return false;
    }
    // pfad is written on a hit and otherwise keeps the caller's text.
    bool findPfadName(const std::string& name, std::string& pfad) const override {
        const auto it = pfade.find(name);
        if (it == pfade.end())
            return false;
        pfad = it->second;
        return true;
    }
    int getBlockIndex() const override { return 0; }
    int getBlockCount() const override { return 1; }
    std::string getPdfFileName() const override { return {}; }
    void setPrintOption(bool option) override { printOption = option; }
    std::string getWertByFeldName(const std::string&) const override { return {}; }
};

// Converts tax numbers and unit-value file numbers by table; 1 for a text without entry.
class PrintContextDouble : public iface::PrintContext {
public:
    std::map<std::string, std::string> steuernummern, aktenzeichen;
    std::map<std::string, std::pair<std::string, std::string>> finanzaemter;
    // On a hit name and zusatz are filled; the three unnamed output texts stay untouched.
    int getFinanzamt(const std::string& nummer, std::string& name, std::string& zusatz, std::string&,
                     std::string&, std::string&, bool) const override {
        const auto it = finanzaemter.find(nummer);
        if (it == finanzaemter.end())
            return 1;
        name = it->second.first;
        zusatz = it->second.second;
        return 0;
    }
    int convertSteuernummer(const std::string& wert, std::string& anzeige) const override {
        return lookup(steuernummern, wert, anzeige);
    }
    int convertToBescheidEWAz(const std::string& wert, std::string& anzeige) const override {
        return lookup(aktenzeichen, wert, anzeige);
    }

private:
    // Returns 0 on a hit and 1 otherwise, and leaves anzeige unchanged when there is no entry.
    static int lookup(const std::map<std::string, std::string>& table, const std::string& wert,
                      std::string& anzeige) {
        const auto it = table.find(wert);
        if (it == table.end())
            return 1;
        anzeige = it->second;
        return 0;
    }
};

// A print state as the renderer has it while it renders one field: the global store, the block's store and
// the field's store inside it, and the data-set service over the print data.
struct StateDouble {
    // The flags leave out one part each, so that a test can show what a condition does when the
    // global store, the local stores or the service is missing.
    explicit StateDouble(iface::IPrintDaten* daten, bool withGlobal = true, bool withLocal = true,
                         bool withService = true) {
        if (withGlobal) {
            global = p2::BaseIntrusivePtr<p2::FormatStateVariables>(new p2::FormatStateVariables(1));
            state.setGlobalVariables(global);
        }
        if (withService) {
            service = p2::BaseIntrusivePtr<p2::DataSetServiceNuboDataImpl>(
                new p2::DataSetServiceNuboDataImpl(daten));
            state.addService(service);
        }
        if (withLocal) {
            // The push order matters: the store pushed last is the field's, inside the block's.
            block = state.pushLocalVariables();
            feld = state.pushLocalVariables();
        }
    }
    p2::FormatState state;
    // Null for a part that was left out by its flag; a test must not set variables through it
    // then.
    p2::BaseIntrusivePtr<p2::FormatStateVariables> global, block, feld;
    p2::BaseIntrusivePtr<p2::DataSetServiceNuboDataImpl> service;
};

inline p2::BaseIntrusivePtr<p2::DataItemDataField> dataField(p2::DataFieldEigenschaften e, int usb = -2,
                                                             std::vector<p2::PropertyEntry> properties = {}) {
    // e.id is read here before the next line moves e away; in the reverse order the item could get
    // an empty id.
    p2::BaseIntrusivePtr<p2::AbstractDataItem> item(new p2::NuboDataItem(e.id, std::move(properties)));
    return p2::BaseIntrusivePtr<p2::DataItemDataField>(new p2::DataItemDataField(std::move(e), usb, item));
}

}  // namespace nubo::print_test
