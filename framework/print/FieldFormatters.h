#pragma once

// The formatters that turn a field's stored value into its printed text and the text of its Kennzahl column,
// chosen by the field's format name.

#include "print2/BaseObject.h"

#include <map>
#include <string>

namespace nubo::plugin2::iface {
class IPrintDaten;
}

namespace nubo::print2 {
class DataField;
class FormatState;
}  // namespace nubo::print2

namespace nubo::print2::businesslogic::formatter {

// What one formatting call sees: the field, the print state, the Veranlagungszeitraum and the block's print
// data (null when the attendant found no data-set service).
class FieldContext {
public:
    FieldContext(const DataField* field, FormatState* printState, std::string veranlagungszeitraum,
                 nubo::plugin2::iface::IPrintDaten* printDaten)
        : field(field),
          printState(printState),
          veranlagungszeitraum(std::move(veranlagungszeitraum)),
          printDaten(printDaten) {}
    virtual ~FieldContext();

    const DataField* field;
    FormatState* printState;
    std::string veranlagungszeitraum;
    nubo::plugin2::iface::IPrintDaten* printDaten;
};

class Formatter : public BaseObject {
public:
    ~Formatter() override;
    // The printed value; sets the Kennzahl text when one is asked for (null: none), where the format's rule
    // names it, and leaves it as passed otherwise.
    virtual std::string format(const FieldContext& context, std::string* kennzahl) const = 0;
};

// The value itself, also as Kennzahl text.
class DefaultFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahl) const override;
};
class StringFormatter : public DefaultFormatter {};

// German numbers: decimal comma, points between thousands, hundredths for two decimal places; areas
// "ha/a/m" as hectare/are/square metre; "JJJJ" unchanged.
class ZahlFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahl) const override;
};
class GeldMitCentFormatter : public ZahlFormatter {};
class GeldOhneCentFormatter : public ZahlFormatter {};

// The template's yes text.
class JaFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahl) const override;
};

// The template's yes or no text by the field's yes value ("jaWert").
class JaNeinFormatter : public JaFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahl) const override;
};

// Dates by their layout, completed with the Veranlagungszeitraum where the layout has no year.
class DatumFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahl) const override;
};

// Date ranges: the value; as Kennzahl text the range clamped to the assessment year for three fields.
class DatumBereichFormatter : public DatumFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahl) const override;
};

// Predefined types: tax numbers and unit-value file numbers in their state's display form, e-mail addresses
// with decoded domains.
class VordefiniertFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahl) const override;
};

// Enumerations: the display text of the key where the template asks for it ("oberflaechenwertDrucken").
class EnumerationFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahl) const override;
};

// The formatters by format name, built once; only read afterwards.
class FormatterRegistry {
public:
    static const FormatterRegistry& instance();
    // Borrowed; an unknown name logs and gives the "String" formatter.
    const Formatter& get(const std::string& name) const;

private:
    FormatterRegistry();
    BaseIntrusivePtr<Formatter> default_;
    std::map<std::string, BaseIntrusivePtr<Formatter>> byName_;
};

}  // namespace nubo::print2::businesslogic::formatter
