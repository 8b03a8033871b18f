/*
 * Checks, converts and orders a field that holds one of two words, yes or no. Each word comes from
 * the generated record and can be replaced, independently of the other, by a word from the display
 * settings, where the text "null" means no replacement. The check works on the display words,
 * while the ordering and the boxed parameters use the record's words, so convert is the bridge
 * between the two forms.
 */
#include "rules/formats/FormatDefinitionJaNein.h"

#include <algorithm>

#include "rules/meta/FormalCheckContext.h"
#include "rules/runtime/DarstellungsEinstellungen.h"
#include "rules/runtime/RuntimeConstants.h"
#include "rules/values/RuleText.h"
#include "rules/verifiers/FehlerLookup.h"

namespace quarinrules_54_0 {

namespace {
const std::string kNull = "null";

std::string textOf(const char* text) { return text == nullptr ? std::string() : std::string(text); }
}  // namespace

// The two words must stay declared ahead of the parameters derived from them. The lengths are byte
// counts of the shorter and the longer word: "Ja" and "Nein" give 2 and 4.
FormatDefinitionJaNein::FormatDefinitionJaNein(const FormatDatenJaNein& record)
    : wahrWert_(textOf(record.wahrWert)),
      falschWert_(textOf(record.falschWert)),
      feldtypParameter_(std::string("JaNein")),
      wertWahrParameter_(wahrWert_),
      wertFalschParameter_(falschWert_),
      minLaengeParameter_(static_cast<int>(std::min(wahrWert_.size(), falschWert_.size()))),
      maxLaengeParameter_(static_cast<int>(std::max(wahrWert_.size(), falschWert_.size()))) {}

int FormatDefinitionJaNein::check(FormalCheckContext& context, const IMetaDataValidierung* meta) const {
    (void)meta;
    const DarstellungsEinstellungen& settings = context.getDarstellungsEinstellungen();
    // The words are chosen separately, so a display yes word can stand beside the record's no
    // word.
    const std::string& w = settings.getWertWahr() != kNull ? settings.getWertWahr() : wahrWert_;
    const std::string& f = settings.getWertFalsch() != kNull ? settings.getWertFalsch() : falschWert_;
    const std::string& value = context.getWert();
    if (value == w || value == f) {
        return 0;
    }
    std::string text = replaceAll(getFormalErrorText(FELD_JA_NEIN_FALSCH), "<trueValue>", w);
    text = replaceAll(text, "<falseValue>", f);
    return reportFormalError(ERRORKEY_feldJaNeinFalsch, text, context);
}

const boost::any& FormatDefinitionJaNein::getParameter(const std::string& name) const {
    if (name == KEY_MinLaenge) {
        return minLaengeParameter_;
    }
    if (name == KEY_MaxLaenge) {
        return maxLaengeParameter_;
    }
    if (name == KEY_Feldtyp) {
        return feldtypParameter_;
    }
    if (name == KEY_WertWahr) {
        return wertWahrParameter_;
    }
    if (name == KEY_WertFalsch) {
        return wertFalschParameter_;
    }
    return emptyParameter_;
}

std::string FormatDefinitionJaNein::getZeroText(const IMetaDataValidierung*,
                                                const DarstellungsInformation&) const {
    return std::string();
}

std::string FormatDefinitionJaNein::convert(const std::string& value,
                                            const DarstellungsEinstellungen& settings, bool toDarstellung,
                                            IDefdatenSteuernummer*) const {
    if (value.empty()) {
        return value;
    }
    const std::string& w = settings.getWertWahr();
    const std::string& f = settings.getWertFalsch();
    if (toDarstellung) {
        // Only an exact match with a record word is translated. Other text is returned unchanged,
        // so a wrong entry stays visible.
        if (w != kNull && value == wahrWert_) {
            return w;
        }
        if (f != kNull && value == falschWert_) {
            return f;
        }
        return value;
    }
    // The way back mirrors this: a display word becomes the record's word, and a text that matches
    // neither is kept.
    if (w != kNull && value == w) {
        return wahrWert_;
    }
    if (f != kNull && value == f) {
        return falschWert_;
    }
    return value;
}

int FormatDefinitionJaNein::compareValues(const std::string& a, const std::string& b) const {
    // Both arguments are expected in the record's form. Everything other than the yes word ranks
    // the same, so the no word and an empty text compare as equal, and the yes word against either
    // gives -1.
    const bool aYes = a == wahrWert_;
    const bool bYes = b == wahrWert_;
    if (aYes && !bYes) {
        return -1;
    }
    if (bYes && !aYes) {
        return 1;
    }
    return 0;
}

}  // namespace quarinrules_54_0
