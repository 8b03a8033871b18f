#pragma once

#include "nuboapi/Export.h"

#include <cstdint>
#include <string>

namespace nubo::plugin2::iface {

class Steuerfall;
class TransferHeader;

// Options of one host call; owned by the host. The plug-in reads only some of them.
class NUBOAPI_EXPORT TransferOptions {
public:
    virtual ~TransferOptions() = default;
    virtual std::string getVerfahren() const = 0;
    virtual std::string getDatenArt() const = 0;
    virtual TransferHeader* getTransferHeader() = 0;
    virtual const TransferHeader* getTransferHeaderDaten() const = 0;
    // With hint rules requested: run the error rules as well.
    virtual bool isFehlerPruefung() const = 0;
    virtual bool isDruck() const = 0;
    virtual bool isFreigabedatumPruefung() const = 0;
    virtual bool isNurValidierung() const = 0;
    virtual bool isVersand() const = 0;
    virtual bool isHinweisPruefung() const = 0;
    virtual bool isSigniert() const = 0;
    // Whether release dates matter for the call at all.
    virtual bool isFreigabedatumRelevant() const = 0;
    virtual std::string getSprache() const = 0;
    virtual bool isKomprimierung() const = 0;
    virtual bool isVerschluesselung() const = 0;
    virtual std::string getZertifikat() const = 0;
    virtual bool isAuthentifiziert() const = 0;
    virtual std::string getServer() const = 0;
    virtual int32_t getTimeout() const = 0;
    virtual bool isProtokoll() const = 0;
    // A flag of the host that the change notice's write turns off while it renders PDFs.
    virtual bool isVorschau() const = 0;
    virtual bool isDuplex() const = 0;
    virtual const std::string& getPdfDateiName() const = 0;
    virtual void setPdfDateiName(const std::string& name) = 0;
    // Non-zero selects the protocol form of the PDF file name.
    virtual int32_t getDruckModus() const = 0;
    virtual void setDruckModus(int32_t modus) = 0;
    virtual void setVorschau(bool vorschau) = 0;
    virtual void setDruck(bool druck) = 0;
    virtual void setHinweisPruefung(bool pruefung) = 0;
    virtual void setFehlerPruefung(bool pruefung) = 0;
    virtual void setFreigabedatumPruefung(bool pruefung) = 0;
    virtual void setFreigabedatumRelevant(bool relevant) = 0;
    virtual void setVersand(bool versand) = 0;
    virtual void setSigniert(bool signiert) = 0;
    virtual void setSprache(const std::string& sprache) = 0;
    virtual void setNurValidierung(bool nurValidierung) = 0;
    virtual void setTestfall(bool testfall) = 0;
    virtual void setProtokoll(bool protokoll) = 0;
    virtual bool isTestfall() const = 0;
    // The tax case of the call; owned by the host, null when there is none.
    virtual Steuerfall* getSteuerfall() const = 0;
    virtual std::string getFusstext() const = 0;
    // Non-zero for a preview print.
    virtual int32_t getPreview() const = 0;
    // Whether the printout names no document type.
    virtual bool isDokumenttypUnterdrueckt() const = 0;
};

}  // namespace nubo::plugin2::iface
