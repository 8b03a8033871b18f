#pragma once

#include "nuboapi/Export.h"

#include <memory>
#include <string>

namespace nubo::plugin2::iface {

class INutzdatenblock;
class IPrintDatenIterator;
class IPrintIdentifier;
class PrintContext;
class TransferOptions;

// The print engine's view of one data block while it renders the block's PDF; the plug-in implements it.
// Fields are named by their IPrintIdentifier (path name, index list, Usb).
class NUBOAPI_EXPORT IPrintDaten {
public:
    virtual ~IPrintDaten() = default;
    virtual std::string getWert(const IPrintIdentifier& feld) const = 0;
    // All values in identifier order; the caller deletes it.
    virtual IPrintDatenIterator* createIterator() const = 0;
    virtual std::string getFeldPfad(const IPrintIdentifier& feld) const = 0;
    virtual std::string getKennzahl(const IPrintIdentifier& feld) const = 0;
    virtual std::string getFeldtyp(const IPrintIdentifier& feld) const = 0;
    virtual std::string getSachbereich(const IPrintIdentifier& feld) const = 0;
    // The display text of an enumeration key.
    virtual std::string getOberflaechenwert(const std::string& pfadName, const std::string& wert) const = 0;
    virtual std::string getSonderdruck(const IPrintIdentifier& feld) const = 0;
    virtual std::string getFormat(const IPrintIdentifier& feld) const = 0;
    // -1 when the field has no number of decimal places.
    virtual int getNachkommastellen(const IPrintIdentifier& feld) const = 0;
    virtual std::string getMivoReferenzId(const IPrintIdentifier& feld) const = 0;
    virtual bool getFirstFlag() const = 0;
    virtual bool getSecondFlag() const = 0;
    // Whether the block's values are addressed by path names.
    virtual bool isZ94DV() const = 0;
    virtual bool hasMivoReferenzIds() const = 0;
    virtual TransferOptions* getOptions() const = 0;
    virtual PrintContext* getPrintContext() const = 0;
    virtual INutzdatenblock* getNutzdatenblock() const = 0;
    // An iterator from the path's first value to the end of the block; the pointer owns it.
    virtual bool findIterator(const std::string& pfad,
                              std::shared_ptr<IPrintDatenIterator>& iterator) const = 0;
    virtual bool containsFeld(const std::string& pfad) const = 0;
    virtual bool findPfadName(const std::string& feldName, std::string& pfadName) const = 0;
    virtual int getBlockIndex() const = 0;
    virtual int getBlockCount() const = 0;
    // Where the PDF of the block goes when the engine has no output buffer.
    virtual std::string getPdfFileName() const = 0;
    virtual void setPrintOption(bool option) = 0;
    virtual std::string getWertByFeldName(const std::string& feldName) const = 0;
};

}  // namespace nubo::plugin2::iface
