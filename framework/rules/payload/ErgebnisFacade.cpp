/*
 * Records findings of three kinds in one list: the public methods supply the kind number and the
 * private add appends the entry.
 */
#include "rules/payload/ErgebnisFacade.h"

namespace quarinrules_54_0 {

void ErgebnisFacade::add(int32_t kind, const std::string& ruleName, const std::string& ruleId,
                         const IIdentifier& identifier, const std::string& text) {
    // The values must follow the member order of Eintrag. Rule id and rule name are both strings,
    // so swapping them would still compile. The identifier is rebuilt from path, indices and
    // number, whatever implementation the caller passes.
    eintraege_.push_back(Eintrag{
        ruleId, kind, ruleName, text,
        RtInternalIdentifier(identifier.getPfadName(), identifier.getIndizes(), identifier.getLfdNr())});
}

void ErgebnisFacade::addInfo(const std::string& ruleName, const std::string& ruleId,
                             const IIdentifier& identifier, const std::string& text) {
    add(2, ruleName, ruleId, identifier, text);
}

void ErgebnisFacade::addHinweis(const std::string& ruleName, const std::string& ruleId,
                                const IIdentifier& identifier, const std::string& text) {
    add(1, ruleName, ruleId, identifier, text);
}

void ErgebnisFacade::addFehler(const std::string& ruleName, const std::string& ruleId,
                               const IIdentifier& identifier, const std::string& text) {
    add(0, ruleName, ruleId, identifier, text);
}

int ErgebnisFacade::getAnzahl(const std::string&) { return static_cast<int>(eintraege_.size()); }

}  // namespace quarinrules_54_0
