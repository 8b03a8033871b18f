#pragma once

// The fixation classes the print templates name: the shared declaration preparation (date of issue,
// signature texts, heading lines, TeleNummer, Vorgang, Zeitraum, adviser telephone, copyright, file name),
// the preparation of each value form by its state (plug-in name and version, document type, adviser block)
// and the change notice's own preparation (tax-office name, tax-number line, document type).

#include "print2/EntryMap.h"
#include "print2/FormatFixationExternalClass.h"

#include <string>
#include <vector>

namespace nubo::plugin2::iface {
class IPrintDaten;
class TransferOptions;
}  // namespace nubo::plugin2::iface

namespace nubo::jux2 {
class JUXErklDaten;
}

namespace nubo::print2 {
class DataSetServiceNuboDataImpl;

// The file name of the plug-in library without extension ("gswert", "gsni"), published as
// "nubo.print.PluginName". Each plug-in library defines it; without a definition it is empty.
const char* printPluginName();

class ErklVorbereitung : public FormatFixationExternalClass {
public:
    void fixate(FormatState* state, std::vector<std::string> exportVariablen, SimplyTypedMap* parameter,
                SimplyTypedMap* exports) override;
    void complete() override;

    // The field's value when the data-set service knows the field.
    bool readFeldwert(FormatState* state, const std::string& feldId, std::string& wert) const;
    bool exportSteuernummerOderOrdnungsbegriff(const BaseIntrusivePtr<DataSetServiceNuboDataImpl>& service,
                                               nubo::plugin2::iface::IPrintDaten* daten,
                                               SimplyTypedMap* parameter, SimplyTypedMap* exports);
    // Throws std::out_of_range for a Zeitraum under two characters, after its first export.
    void exportZeitraum(const std::string& zeitraum, SimplyTypedMap* exports);
    void exportMitwirkungTelefon(const BaseIntrusivePtr<DataSetServiceNuboDataImpl>& service,
                                 SimplyTypedMap* parameter, SimplyTypedMap* exports);
    void exportDateiname(const nubo::plugin2::iface::TransferOptions* options,
                         const nubo::jux2::JUXErklDaten& block, SimplyTypedMap* exports);
    // Steps of the value forms' preparation in one, with the Veranlagungszeitraum (no form calls it).
    std::string exportDokumenttyp(FormatState* state, const std::string& beraterFeld,
                                  int veranlagungszeitraum,
                                  const BaseIntrusivePtr<DataSetServiceNuboDataImpl>& service,
                                  SimplyTypedMap* parameter, SimplyTypedMap* exports);
};

}  // namespace nubo::print2

namespace nubo::grundsteuer {

// What the value-form preparation of a state uses: its adviser-flag field (none: no adviser flag, no signed
// document type, no parameters), and the fields of the adviser block.
struct ValueFormPreparation {
    const char* beraterFeld;
    // Field paths of "export.mitwirkung.nachname", ".vorname", ".strasse", ".ort", the fifth variable,
    // ".mandantennummer" and ".bearbeiterk".
    const char* felder[7];
    const char* fuenfteVariable;
};

// The value-form preparation over its state's data.
class ValueFormVorbereitung : public nubo::print2::FormatFixationExternalClass {
public:
    explicit ValueFormVorbereitung(const ValueFormPreparation& data) : data_(data) {}
    void fixate(nubo::print2::FormatState* state, std::vector<std::string> exportVariablen,
                nubo::print2::SimplyTypedMap* parameter, nubo::print2::SimplyTypedMap* exports) override;
    void complete() override;

private:
    const ValueFormPreparation& data_;
};

const ValueFormPreparation& grundsteuerwertPreparation();
const ValueFormPreparation& grundsteuerBWPreparation();
const ValueFormPreparation& grundsteuerHEPreparation();
const ValueFormPreparation& grundsteuerLandPreparation();  // BY, HH, NI

class GrundsteuerwertVorbereitung : public ValueFormVorbereitung {
public:
    GrundsteuerwertVorbereitung() : ValueFormVorbereitung(grundsteuerwertPreparation()) {}
};
class GrundsteuerBWVorbereitung : public ValueFormVorbereitung {
public:
    GrundsteuerBWVorbereitung() : ValueFormVorbereitung(grundsteuerBWPreparation()) {}
};
class GrundsteuerHEVorbereitung : public ValueFormVorbereitung {
public:
    GrundsteuerHEVorbereitung() : ValueFormVorbereitung(grundsteuerHEPreparation()) {}
};
class GrundsteuerBYVorbereitung : public ValueFormVorbereitung {
public:
    GrundsteuerBYVorbereitung() : ValueFormVorbereitung(grundsteuerLandPreparation()) {}
};
class GrundsteuerHHVorbereitung : public ValueFormVorbereitung {
public:
    GrundsteuerHHVorbereitung() : ValueFormVorbereitung(grundsteuerLandPreparation()) {}
};
class GrundsteuerNIVorbereitung : public ValueFormVorbereitung {
public:
    GrundsteuerNIVorbereitung() : ValueFormVorbereitung(grundsteuerLandPreparation()) {}
};

class GrundsteuerAendAZVorbereitung : public nubo::print2::FormatFixationExternalClass {
public:
    void fixate(nubo::print2::FormatState* state, std::vector<std::string> exportVariablen,
                nubo::print2::SimplyTypedMap* parameter, nubo::print2::SimplyTypedMap* exports) override;
    void complete() override;
};

}  // namespace nubo::grundsteuer
