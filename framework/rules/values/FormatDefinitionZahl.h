#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rules/values/IFormatDefinition.h"
#include "rules/values/RationalNumber.h"
#include "rules/values/ValueRegex.h"

namespace quarinrules_54_0 {

// Generated format record of a number field.
struct FormatDatenZahl {
    bool mitVorzeichen;
    bool nullErlaubt;
    bool fuehrendeNullenErlaubt;
    int32_t vorkommastellen;
    int32_t nachkommastellen;
    int32_t nachkommastellenBis;
    int32_t minLaenge;
    int32_t minLaengeParameter;
    int32_t maxLaenge;
    int32_t maxLaengeParameter;
    bool istGeldbetrag;
    const char* minWert;
    const char* maxWert;
};

// Variant of a number format: selects the catalogue numbers and the "Feldtyp" text.
enum class ZahlVariante { Zahl, GeldBetragOhneCent, GeldBetragMitCent };

// Kind of a failed number rule, numbered as the check reports them.
enum class ZahlFehlerArt : int {
    KeineZahl = 1,
    ZuLang = 2,
    VorzeichenNichtErlaubt = 3,
    Plus = 4,
    NullNichtErlaubt = 5,
    FuehrendeNullen = 6,
    DezimalTrennerInGanzzahl = 7,
    DezimalTrennerFehlt = 8,
    ZuvieleVorkommastellen = 9,
    FalscheNachkommastellen = 10,
    NullMitVorzeichen = 11,
    ZuKurz = 12,
    ZuKlein = 13,
    ZuGross = 14,
};

// Format of number fields and money amounts. Values are compared and converted exactly.
class FormatDefinitionZahl : public IFormatDefinition {
public:
    explicit FormatDefinitionZahl(const FormatDatenZahl& record);

    int check(FormalCheckContext& context, const IMetaDataValidierung* meta) const override;
    const boost::any& getParameter(const std::string& name) const override;
    std::string getZeroText(const IMetaDataValidierung* meta,
                            const DarstellungsInformation& display) const override;
    FormatTyp getFormatTyp() const override { return 0; }
    std::string convert(const std::string& value, const DarstellungsEinstellungen& settings,
                        bool toDarstellung, IDefdatenSteuernummer* defdaten) const override;
    // Both texts as exact numbers; an empty text has no value and sorts first.
    int compareValues(const std::string& a, const std::string& b) const override;

    // A minus sign is allowed in the field's text.
    bool isMitVorzeichen() const { return record_.mitVorzeichen; }
    ZahlVariante getVariante() const;
    // Catalogue number of a failed rule for this field.
    int getFehlerNummer(ZahlFehlerArt art) const;
    // The catalogue text of a failed rule with its placeholders filled, "<fieldName>" left for the report.
    std::string buildFehlertext(ZahlFehlerArt art, char dezimalTrenner) const;

protected:
    FormatDatenZahl record_;

private:
    int report(ZahlFehlerArt art, const std::string& errorKey, char sep,
               const FormalCheckContext& context) const;

    int32_t vorkommastellen_;
    int32_t nachkommastellen_;
    int32_t nachkommastellenBis_;
    int32_t minLaenge_;
    int32_t maxLaenge_;
    bool fuehrendeNullenErlaubt_;
    bool nullErlaubt_;
    bool mitVorzeichen_;
    bool istZahl_;
    std::optional<RationalNumber> minimum_;
    std::optional<RationalNumber> maximum_;
    std::string minWert_;
    std::string maxWert_;
    // Decimal patterns, indexed 0 for the separator '.' and 1 for ','.
    std::optional<ValueRegex> exakt_[2];
    std::optional<ValueRegex> bis_[2];
    std::optional<ValueRegex> bereich_[2];
    std::optional<ValueRegex> vorkomma_;
    std::string nullen_;
    boost::any feldtypParameter_;
    boost::any nachkommastellenParameter_;
    boost::any minLaengeParameter_;
    boost::any maxLaengeParameter_;
};

}  // namespace quarinrules_54_0
