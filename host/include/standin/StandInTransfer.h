/*
 * Holds the data of one call in plain public fields behind the host's interfaces. StandInHostData
 * contains the options by value, and these contain the transfer header and the tax case, so one
 * object carries the whole state. Code that knows these classes can fill the fields directly,
 * while code that knows only the interfaces reads and changes the same fields through the virtual
 * methods. The pointers to options and header lead into the enclosing object: they end with it and
 * must not be deleted. The payload differs, as it is handed in by pointer through setNutzdaten and
 * held by a unique_ptr.
 */
#pragma once

#include "nuboapi/HostData.h"
#include "nuboapi/INutzdaten.h"
#include "nuboapi/Steuerfall.h"
#include "nuboapi/TransferHeader.h"
#include "nuboapi/TransferOptions.h"

#include <memory>
#include <string>
#include <vector>

namespace nubo::standin {

// A transfer header with plain fields.
class NUBOAPI_EXPORT StandInTransferHeader : public nubo::plugin2::iface::TransferHeader {
public:
    // Of these fields only empfaenger, empfaengerId and transferTicket have setters; the others
    // are changed by writing to the field.
    std::string verfahren, datenArt, vorgang, transferTicket, empfaenger, empfaengerId, herstellerId,
        datenLieferant;

    // The getters return copies, so a text fetched earlier does not follow a later change of the
    // field.
    std::string getVerfahren() const override { return verfahren; }
    std::string getDatenArt() const override { return datenArt; }
    std::string getVorgang() const override { return vorgang; }
    std::string getTransferTicket() const override { return transferTicket; }
    std::string getEmpfaenger() const override { return empfaenger; }
    std::string getEmpfaengerId() const override { return empfaengerId; }
    std::string getHerstellerId() const override { return herstellerId; }
    std::string getDatenLieferant() const override { return datenLieferant; }
    void setEmpfaenger(const std::string& value) override { empfaenger = value; }
    void setEmpfaengerId(const std::string& value) override { empfaengerId = value; }
    void setTransferTicket(const std::string& value) override { transferTicket = value; }
};

// A tax case with plain fields.
class NUBOAPI_EXPORT StandInSteuerfall : public nubo::plugin2::iface::Steuerfall {
public:
    std::string kennung, uebermittlungszeitpunkt, hersteller, testmerker, hashcode, versandart;
    // Separate from the flag of the same name in the transfer options: setSigniert there leaves
    // this one as it is.
    bool signiert = false;

    ~StandInSteuerfall() override;
    std::string getKennung() const override { return kennung; }
    std::string getUebermittlungszeitpunkt() const override { return uebermittlungszeitpunkt; }
    std::string getHersteller() const override { return hersteller; }
    std::string getTestmerker() const override { return testmerker; }
    std::string getHashcode() const override { return hashcode; }
    std::string getVersandart() const override { return versandart; }
    bool isSigniert() const override { return signiert; }
};

// Transfer options with plain fields; parse takes command-line options such as --hinweise or --pdf=name.
class NUBOAPI_EXPORT StandInTransferOptions : public nubo::plugin2::iface::TransferOptions {
public:
    StandInTransferHeader header;
    // verfahren and datenArt exist here and again in the header, and nothing in the accessors
    // links them. Code that needs both to agree must set both.
    std::string verfahren, datenArt, sprache = "de", zertifikat, server, pdfDateiName;
    // Only the two freigabedatum flags start as true. The flags are independent in their setters:
    // setVorschau(true), for example, changes neither druck nor druckModus.
    bool fehlerPruefung = false, druck = false, freigabedatumPruefung = true, nurValidierung = false,
         versand = false, hinweisPruefung = false, signiert = false, freigabedatumRelevant = true,
         komprimierung = false, verschluesselung = false, authentifiziert = false, protokoll = false,
         vorschau = false, duplex = false, testfall = false;
    int32_t timeout = 0, druckModus = 0;
    // The tax case; getSteuerfall hands it out while hasSteuerfall is set.
    StandInSteuerfall steuerfall;
    // Starts as true, so a tax case is available by default, with empty texts until someone fills
    // it.
    bool hasSteuerfall = true, dokumenttypUnterdrueckt = false;
    std::string fusstext;
    // Not the number form of vorschau: getPreview reads this field alone, and setVorschau does not
    // touch it.
    int32_t preview = 0;

    // Takes the options it knows (--hinweise, --alle-regeln, --druck, --pdf=NAME, --testfall, --vorschau,
    // --protokoll-druck, --hersteller=ID, --ohne-freigabedatum); returns the other arguments.
    std::vector<std::string> parse(const std::vector<std::string>& arguments);

    std::string getVerfahren() const override { return verfahren; }
    std::string getDatenArt() const override { return datenArt; }
    // This and getTransferHeaderDaten give the address of the same member, so a ticket set through
    // this pointer is seen at once through the const one.
    nubo::plugin2::iface::TransferHeader* getTransferHeader() override { return &header; }
    const nubo::plugin2::iface::TransferHeader* getTransferHeaderDaten() const override { return &header; }
    bool isFehlerPruefung() const override { return fehlerPruefung; }
    bool isDruck() const override { return druck; }
    bool isFreigabedatumPruefung() const override { return freigabedatumPruefung; }
    bool isNurValidierung() const override { return nurValidierung; }
    bool isVersand() const override { return versand; }
    bool isHinweisPruefung() const override { return hinweisPruefung; }
    bool isSigniert() const override { return signiert; }
    bool isFreigabedatumRelevant() const override { return freigabedatumRelevant; }
    std::string getSprache() const override { return sprache; }
    // Compression, encryption, authentication, certificate, server, timeout and duplex have a
    // getter but no setter here, so they are set through their fields.
    bool isKomprimierung() const override { return komprimierung; }
    bool isVerschluesselung() const override { return verschluesselung; }
    std::string getZertifikat() const override { return zertifikat; }
    bool isAuthentifiziert() const override { return authentifiziert; }
    std::string getServer() const override { return server; }
    int32_t getTimeout() const override { return timeout; }
    bool isProtokoll() const override { return protokoll; }
    bool isVorschau() const override { return vorschau; }
    bool isDuplex() const override { return duplex; }
    // Returns the field itself, not a copy: a reference taken while the name is "a.pdf" reads
    // "b.pdf" after setPdfDateiName("b.pdf"). Copy the text if the old name is still needed.
    const std::string& getPdfDateiName() const override { return pdfDateiName; }
    void setPdfDateiName(const std::string& name) override { pdfDateiName = name; }
    int32_t getDruckModus() const override { return druckModus; }
    void setDruckModus(int32_t modus) override { druckModus = modus; }
    void setVorschau(bool value) override { vorschau = value; }
    void setDruck(bool value) override { druck = value; }
    void setHinweisPruefung(bool value) override { hinweisPruefung = value; }
    void setFehlerPruefung(bool value) override { fehlerPruefung = value; }
    void setFreigabedatumPruefung(bool value) override { freigabedatumPruefung = value; }
    void setFreigabedatumRelevant(bool value) override { freigabedatumRelevant = value; }
    void setVersand(bool value) override { versand = value; }
    void setSigniert(bool value) override { signiert = value; }
    void setSprache(const std::string& value) override { sprache = value; }
    void setNurValidierung(bool value) override { nurValidierung = value; }
    void setTestfall(bool value) override { testfall = value; }
    void setProtokoll(bool value) override { protokoll = value; }
    bool isTestfall() const override { return testfall; }
    nubo::plugin2::iface::Steuerfall* getSteuerfall() const override;
    std::string getFusstext() const override { return fusstext; }
    int32_t getPreview() const override { return preview; }
    bool isDokumenttypUnterdrueckt() const override { return dokumenttypUnterdrueckt; }
};

// The data of one call: the input document, the options, the data blocks (owned) and the output.
class NUBOAPI_EXPORT StandInHostData : public nubo::plugin2::iface::HostData {
public:
    StandInHostData() = default;
    // Inside the parentheses inputXml means the parameter, which hides the field. Moving from it
    // spares a second copy of a document that may be large.
    explicit StandInHostData(std::string inputXml) : inputXml(std::move(inputXml)) {}
    // The payload has a single owner and datenTeilStart is a bare address, so a copy could neither
    // share the first nor keep the second meaningful.
    StandInHostData(const StandInHostData&) = delete;
    StandInHostData& operator=(const StandInHostData&) = delete;

    std::string inputXml, inputEncoding = "UTF-8", variante, datenArt, outputXml;
    StandInTransferOptions options;
    // A start and a length without ownership: the text must outlive its use here. Null and 0 are
    // the state before a range is set.
    const char* datenTeilStart = nullptr;
    std::size_t datenTeilLength = 0;
    // Counts the calls of setNutzdaten.
    int setNutzdatenCalls = 0;

    // Gives a reference, so the document is not copied. Pointers into its text become invalid when
    // inputXml is assigned or otherwise changed.
    const std::string& getInputXml() const override { return inputXml; }
    std::string getInputEncoding() const override { return inputEncoding; }
    std::string getVariante() const override { return variante; }
    // Reads the host data's own field; the options and their header each keep another datenArt,
    // which may differ.
    std::string getDatenArt() const override { return datenArt; }
    nubo::plugin2::iface::TransferOptions* getOptions() override { return &options; }
    const nubo::plugin2::iface::TransferOptions* getOptionsConst() const override { return &options; }
    // Yields null as long as no payload is held. The pointer is only lent: ownership stays with
    // nutzdaten_, so the caller must not delete it.
    nubo::plugin2::iface::INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
    const nubo::plugin2::iface::INutzdaten* getNutzdatenConst() const override { return nutzdaten_.get(); }
    void setNutzdaten(nubo::plugin2::iface::INutzdaten* nutzdaten) override;
    const std::string& getOutputXml() const override { return outputXml; }
    void getDatenTeil(const char*& start, std::size_t& length) const override;
    void setDatenTeilRange(const char* start, std::size_t length) override;
    // Replaces the whole output instead of appending; a reference obtained from getOutputXml then
    // shows the new text.
    void setOutputXml(const std::string& xml) override { outputXml = xml; }

private:
    // Frees the payload with plain delete, so it must come from new. As the last member it is
    // destroyed first, while the options and the input text still exist.
    std::unique_ptr<nubo::plugin2::iface::INutzdaten> nutzdaten_;
};

}  // namespace nubo::standin
