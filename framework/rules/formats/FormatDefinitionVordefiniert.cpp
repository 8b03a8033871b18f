/*
 * Adapts a predefined field type, chosen by name, to the common format interface. The work is
 * delegated to feldtyp_: it verifies and converts the value, and its error id is turned into an
 * error key and from there into a report. Only the e-mail type gets an additional length test
 * here. There are two ways to verify: check reports errors through the context, whereas pruefeWert
 * just returns a result code.
 */
#include "rules/runtime/FormatDefinitionVordefiniert.h"

#include <algorithm>
#include <stdexcept>

#include "rules/meta/FormalCheckContext.h"
#include "rules/runtime/RuntimeConstants.h"
#include "rules/runtime/Utf8CodePoints.h"
#include "rules/values/RuleText.h"
#include "rules/verifiers/FehlerLookup.h"

namespace quarinrules_54_0 {

namespace {

std::runtime_error unsupportedType(const std::string& typName) {
    return std::runtime_error(
        replaceAll("Der vordefinierte Feldtyp '%s' wird nicht unterstuetzt.", "%s", typName));
}

// Changes ASCII letters only and ignores the locale, so the ordering below is the same on every
// system.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// Delegates to the constructor below, with a null type name turned into an empty one.
FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const FormatDatenVordefiniert& record)
    : FormatDefinitionVordefiniert(record.minLaenge, record.maxLaenge,
                                   record.typName == nullptr ? std::string() : std::string(record.typName)) {}

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(int minLaenge, int maxLaenge,
                                                           const std::string& typName)
    : feldtypParameter_(typName),
      minLaenge_(minLaenge),
      minLaengeParameter_(minLaenge),
      maxLaenge_(maxLaenge),
      maxLaengeParameter_(maxLaenge),
      typName_(typName),
      feldtyp_(typName) {}

int FormatDefinitionVordefiniert::check(FormalCheckContext& context, const IMetaDataValidierung* meta) const {
    (void)meta;
    const PruefErgebnis r = feldtyp_.checkFormal(context);
    // An unverified outcome carries its own result code, which is passed on before the error id is
    // looked at.
    if (!r.isVerifiziert()) {
        return r.getErgebnis();
    }
    if (r.getFehlerId() == 0) {
        // For the other types the length limits are published as parameters but not tested in this
        // method.
        if (typName_ != FELDTYP_EMail) {
            return 0;
        }
        // The count is signed so that it is compared with the int limits without an unsigned
        // conversion. It counts code points, and a limit of 0 or below means no limit.
        const auto n = static_cast<int64_t>(utf8Length(context.getWert()));
        if (minLaenge_ > 0 && n < minLaenge_) {
            std::string text = expandFieldNamePlaceholder(getFormalErrorText(STRING_ZU_KURZ),
                                                          context.getDaten(), context.getIdentifier());
            return reportFormalError(ERRORKEY_stringZuKurz,
                                     replaceAll(text, "<minLength>", std::to_string(minLaenge_)), context);
        }
        if (maxLaenge_ > 0 && n > maxLaenge_) {
            std::string text = expandFieldNamePlaceholder(getFormalErrorText(STRING_ZU_LANG),
                                                          context.getDaten(), context.getIdentifier());
            return reportFormalError(ERRORKEY_stringZuLang,
                                     replaceAll(text, "<maxLength>", std::to_string(maxLaenge_)), context);
        }
        return 0;
    }
    const std::string& errorKey = feldtyp_.getErrorKey(r.getFehlerId());
    // An error id without a key means that the type cannot be handled, which is raised as an
    // exception and not reported as an input error.
    if (errorKey.empty()) {
        throw unsupportedType(typName_);
    }
    return reportFormalError(errorKey, getFormalErrorTextForKey(errorKey, r.getFehlerId()), context);
}

// Takes the value directly and needs no context. It returns 1 for an error that has a key, throws
// for one without, and does not apply the e-mail length limits.
int FormatDefinitionVordefiniert::pruefeWert(const std::string& value,
                                             IDefdatenSteuernummer* defdaten) const {
    const PruefErgebnis r = feldtyp_.verify(value, defdaten);
    if (!r.isVerifiziert()) {
        return r.getErgebnis();
    }
    if (r.getFehlerId() == 0) {
        return 0;
    }
    if (feldtyp_.getErrorKey(r.getFehlerId()).empty()) {
        throw unsupportedType(typName_);
    }
    return 1;
}

const boost::any& FormatDefinitionVordefiniert::getParameter(const std::string& name) const {
    if (name == KEY_MinLaenge) {
        return minLaengeParameter_;
    }
    if (name == KEY_MaxLaenge) {
        return maxLaengeParameter_;
    }
    if (name == KEY_Feldtyp) {
        return feldtypParameter_;
    }
    return emptyParameter_;
}

std::string FormatDefinitionVordefiniert::getZeroText(const IMetaDataValidierung*,
                                                      const DarstellungsInformation&) const {
    return std::string();
}

std::string FormatDefinitionVordefiniert::convert(const std::string& value,
                                                  const DarstellungsEinstellungen& settings,
                                                  bool toDarstellung, IDefdatenSteuernummer* defdaten) const {
    return feldtyp_.convert(value, settings, toDarstellung, defdaten).first;
}

// Compares without regard to ASCII case. Bytes count as unsigned, so those above 0x7F sort after
// ASCII, and on a common beginning the shorter text comes first: "ab" against "ABC" gives -1.
int FormatDefinitionVordefiniert::compareValues(const std::string& a, const std::string& b) const {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(upper(a[i]));
        const auto y = static_cast<unsigned char>(upper(b[i]));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace quarinrules_54_0
