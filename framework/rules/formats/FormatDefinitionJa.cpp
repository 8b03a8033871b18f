/*
 * Checks and converts a field whose one accepted content is a yes word. The word comes from the
 * generated record unless the display settings bring their own, and the text "null" in the
 * settings means that they do not. The check compares the input with the word in force, while the
 * conversion swaps between the display word and the record's word.
 */
#include "rules/formats/FormatDefinitionJa.h"

#include "rules/meta/FormalCheckContext.h"
#include "rules/runtime/DarstellungsEinstellungen.h"
#include "rules/runtime/RuntimeConstants.h"
#include "rules/values/RuleText.h"
#include "rules/verifiers/FehlerLookup.h"

namespace quarinrules_54_0 {

namespace {
const std::string kNull = "null";
}  // namespace

// wahrWert_ has to stay declared ahead of the boxed parameters, because they are built from it. A
// null word becomes an empty string.
FormatDefinitionJa::FormatDefinitionJa(const FormatDatenJa& record)
    : wahrWert_(record.wahrWert == nullptr ? std::string() : std::string(record.wahrWert)),
      feldtypParameter_(std::string("Ja")),
      wertWahrParameter_(wahrWert_),
      laengeParameter_(static_cast<int>(wahrWert_.size())) {}

int FormatDefinitionJa::check(FormalCheckContext& context, const IMetaDataValidierung* meta) const {
    (void)meta;
    const std::string& display = context.getDarstellungsEinstellungen().getWertWahr();
    // With the record word "1" and the display word "X", the input "X" passes and "1" is reported.
    const std::string& w = display != kNull ? display : wahrWert_;
    if (context.getWert() == w) {
        return 0;
    }
    return reportFormalError(ERRORKEY_feldJaFalsch,
                             replaceAll(getFormalErrorText(FELD_JA_FALSCH), "<trueValue>", w), context);
}

const boost::any& FormatDefinitionJa::getParameter(const std::string& name) const {
    // One word means one length, so both keys return the byte count of the record's word, even
    // when the settings show another.
    if (name == KEY_MinLaenge || name == KEY_MaxLaenge) {
        return laengeParameter_;
    }
    if (name == KEY_Feldtyp) {
        return feldtypParameter_;
    }
    if (name == KEY_WertWahr) {
        return wertWahrParameter_;
    }
    return emptyParameter_;
}

std::string FormatDefinitionJa::getZeroText(const IMetaDataValidierung*,
                                            const DarstellungsInformation&) const {
    return std::string();
}

std::string FormatDefinitionJa::convert(const std::string& value, const DarstellungsEinstellungen& settings,
                                        bool toDarstellung, IDefdatenSteuernummer*) const {
    const std::string& display = settings.getWertWahr();
    // An empty value stays empty. Any other text is replaced without being compared, so convert
    // cannot tell a wrong entry from a right one.
    if (value.empty() || display == kNull) {
        return value;
    }
    return toDarstellung ? display : wahrWert_;
}

int FormatDefinitionJa::compareValues(const std::string&, const std::string&) const { return 0; }

}  // namespace quarinrules_54_0
