/*
 * Accepts an e-mail address when its shape matches and its last domain label, in lower case, is a
 * listed top-level domain.
 */
#include "rules/verifiers/EMailVerifier.h"

#include "rules/values/RuleText.h"
#include "rules/values/ValueRegex.h"
#include "rules/verifiers/TopLevelDomains.h"

namespace quarinrules_54_0 {

int32_t EMailVerifier::check(const std::string& value, IDefdatenSteuernummer*) const {
    static const ValueRegex form(
        "[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)"
        "(?:\\.([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?))*");
    ValueRegexMatcher matcher(form, value);
    if (!matcher.matches()) {
        return 501;
    }
    std::string domain = matcher.group(2);
    // Group 2 is empty when the domain has a single label, which then stands in group 1.
    if (domain.empty()) {
        domain = matcher.group(1);
    }
    return topLevelDomains.count(toLowerText(domain)) != 0 ? 0 : 501;
}

}  // namespace quarinrules_54_0
