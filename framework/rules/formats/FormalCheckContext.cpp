/*
 * Turns a failed format check into an error at the context's sink and fills the placeholders of
 * the message templates. reportFormalError expands the field name, adds the error under the formal
 * check's key and returns a code that the checks pass on as their own result. The message texts
 * come from the shared defaultFehlerLookup.
 */
#include "rules/meta/FormalCheckContext.h"

#include "rules/runtime/IDaten.h"
#include "rules/runtime/IErgebnis.h"
#include "rules/runtime/RuntimeConstants.h"
#include "rules/verifiers/FehlerLookup.h"
#include "util/StringUtils.h"

namespace quarinrules_54_0 {

namespace {
// Without data the identifier's own path name stands in, so a message still names the field.
std::string indexPfad(IDaten* daten, const IIdentifier& identifier) {
    return daten != nullptr ? daten->getIndexPfad(identifier) : identifier.getPfadName();
}
}  // namespace

// Returns 2 for the test id key and 1 for other keys, never 0. The result does not depend on the
// sink: a suppressed message or a null sink still counts as a failed check for the caller.
int reportFormalError(const std::string& errorKey, const std::string& messageTemplate,
                      const FormalCheckContext& context) {
    IErgebnis* sink = context.getFehlerSink();
    // An error that never gets beyond the sink is added without its text.
    const bool reaches = sink == nullptr || sink->reaches(0, errorKey);
    const std::string text =
        reaches ? expandFieldNamePlaceholder(messageTemplate, context.getDaten(), context.getIdentifier())
                : std::string();
    if (!context.isMeldungUnterdrueckt() && sink != nullptr) {
        sink->addFehler(ERRORKEY_formalePruefung, errorKey, context.getIdentifier(), text);
    }
    return errorKey == ERRORKEY_testIDNummer ? 2 : 1;
}

std::string getFormalErrorText(int number) { return defaultFehlerLookup.getFehlertextById(number); }

std::string getFormalErrorTextForKey(const std::string& errorKey, int number) {
    return defaultFehlerLookup.getFehlertext(errorKey, number);
}

std::string expandFieldNamePlaceholder(const std::string& message, IDaten* daten,
                                       const IIdentifier& identifier) {
    return nubo::util::replaceAll(message, "<fieldName>", indexPfad(daten, identifier));
}

// The dollar signs around the field survive the replacement: for the path Abc, "$Feld$" becomes
// "$Abc$", while "$Feld.Wert$" is replaced whole by the value.
std::string expandFormalErrorMessage(const std::string& messageTemplate, IDaten* daten,
                                     const IIdentifier& identifier, const std::string& value) {
    std::string text = nubo::util::replaceAll(messageTemplate, "$Feld.Wert$", value);
    std::string path = "$";
    path += indexPfad(daten, identifier);
    path += '$';
    return nubo::util::replaceAll(text, "$Feld$", path);
}

std::string expandFormalErrorMessage(const std::string& messageTemplate, const FormalCheckContext& context) {
    return expandFormalErrorMessage(messageTemplate, context.getDaten(), context.getIdentifier(),
                                    context.getWert());
}

}  // namespace quarinrules_54_0
