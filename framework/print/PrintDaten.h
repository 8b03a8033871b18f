#pragma once

#include "nuboapi/IPrintDaten.h"
#include "print/PrintOrder.h"
#include "rules/runtime/DarstellungsInformation.h"

#include <memory>
#include <string>

namespace nubo::plugin2::iface {
class IPrintIdentifier;
class PrintContext;
class TransferOptions;
}  // namespace nubo::plugin2::iface

namespace quarinrules_54_0 {
class IJXValidator;
class IMetaDatenartVZApp;
class IMetaFeld;
}  // namespace quarinrules_54_0

namespace nubo::jux2 {

class JUXDaten;
class JUXIdentifier;

// The print engine's view of one data block while it renders the block's PDF: the block's values in print
// order (the repeated groups with an index field renumbered by it, see PrintOrder.h) and the form's field
// meta data (type, format, decimal places, Kennzahl, Sachbereich, display texts of enumeration keys), and the
// run's context. It never changes the block: values and ReferenzIds are read through the ordered view. A
// field handle is read by its path name, index list and Usb; the meta data need only the path name. Without a
// validator every field counts as having no meta data and the block's own order holds.
class PrintDaten : public nubo::plugin2::iface::IPrintDaten {
public:
    PrintDaten(JUXDaten* block, int blockIndex, int blockCount,
               const quarinrules_54_0::IJXValidator* validator,
               nubo::plugin2::iface::TransferOptions* options, std::string pdfFileName,
               nubo::plugin2::iface::PrintContext* printContext);
    PrintDaten(const PrintDaten&) = delete;
    PrintDaten& operator=(const PrintDaten&) = delete;
    ~PrintDaten() override;

    using Handle = nubo::plugin2::iface::IPrintIdentifier;

    std::string getWert(const Handle& feld) const override;
    nubo::plugin2::iface::IPrintDatenIterator* createIterator() const override;
    std::string getFeldPfad(const Handle& feld) const override;
    // Empty after setPrintOption(true).
    std::string getKennzahl(const Handle& feld) const override;
    std::string getFeldtyp(const Handle& feld) const override;
    // Empty after setPrintOption(true).
    std::string getSachbereich(const Handle& feld) const override;
    // The value itself when the field is no enumeration or does not define the key.
    std::string getOberflaechenwert(const std::string& pfadName, const std::string& wert) const override;
    std::string getSonderdruck(const Handle& feld) const override;
    std::string getFormat(const Handle& feld) const override;
    // -1 for a field without decimal places, 0 for a field without meta data.
    int getNachkommastellen(const Handle& feld) const override;
    std::string getMivoReferenzId(const Handle& feld) const override;
    bool getFirstFlag() const override { return false; }
    bool getSecondFlag() const override { return false; }
    bool isZ94DV() const override;
    bool hasMivoReferenzIds() const override;
    nubo::plugin2::iface::TransferOptions* getOptions() const override { return options_; }
    nubo::plugin2::iface::PrintContext* getPrintContext() const override { return printContext_; }
    nubo::plugin2::iface::INutzdatenblock* getNutzdatenblock() const override;
    // An iterator from the path's first occurrence (index 1 on every level, or (1, 1) outside the Z94DV
    // model) to the end of the block; false, the pointer untouched, when that occurrence has no value.
    bool findIterator(const std::string& pfad,
                      std::shared_ptr<nubo::plugin2::iface::IPrintDatenIterator>& iterator) const override;
    bool containsFeld(const std::string& pfad) const override;
    // False (the out text untouched) for a name the meta model does not know or knows more than once.
    bool findPfadName(const std::string& feldName, std::string& pfadName) const override;
    int getBlockIndex() const override { return blockIndex_; }
    int getBlockCount() const override { return blockCount_; }
    std::string getPdfFileName() const override { return pdfFileName_; }
    void setPrintOption(bool option) override { printOption_ = option; }
    // The first occurrence of a field by its name; throws AbortPrintException for a name without path.
    std::string getWertByFeldName(const std::string& feldName) const override;

    virtual std::string getPfadName(const Handle& feld) const;

private:
    const quarinrules_54_0::IMetaDatenartVZApp* meta() const;
    // The field's meta data; null (after a note for path names whose second character is not '_') when the
    // meta model has none.
    const quarinrules_54_0::IMetaFeld* metaFeld(const std::string& pfadName) const;
    std::string metaText(const Handle& feld, const char* key) const;
    // The value of the field's index field that selects its Sachbereich and Kennzahl entry.
    std::string sbKzIndexValue(const quarinrules_54_0::IMetaFeld& feld, const Handle& handle) const;
    JUXIdentifier probe(const std::string& pfad) const;
    std::string valueOf(const JUXIdentifier& id) const;

    JUXDaten* block_;
    int blockIndex_;
    int blockCount_;
    const quarinrules_54_0::IJXValidator* validator_;
    nubo::plugin2::iface::TransferOptions* options_;
    nubo::plugin2::iface::PrintContext* printContext_;
    std::string pdfFileName_;
    bool printOption_ = false;
    quarinrules_54_0::DarstellungsInformation darstellung_;
    // Null when no group of the form has an index field.
    std::unique_ptr<OrderedValues> ordered_;
    bool orderedReferenzIds_ = false;
};

}  // namespace nubo::jux2
