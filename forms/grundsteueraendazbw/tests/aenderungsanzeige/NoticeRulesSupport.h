#pragma once

// The Baden-Wuerttemberg change notice's own rules in tests: fields by their group, the complete notice to
// office 2801 as the pipeline hands it to the validator (office number copied in), tables of changes with the
// findings of their rule ids, and notices prepared by hand in a data store for a rule on its own.

#include "../NoticeTestSupport.h"

#include "grundsteueraendazbw/RuleDeclarations.h"

#include <set>
#include <string>
#include <vector>

namespace nubo_grundsteueraendazbw_2::test {

using nubo::forms::test::lineOf;
using nubo::forms::test::with;
using nubo::forms::test::notice_fields::cadastral;
using nubo::forms::test::notice_fields::kind;
using nubo::forms::test::notice_fields::location;
using nubo::forms::test::notice_fields::notice;

// The complete notice with the office number 2801 that the pipeline copies in from the recipient.
inline Values notice2801() { return with(completeNotice(), {notice("Bundesfinanzamtsnummer", "2801")}); }

// The findings of the rule ids (all when ids is empty) of the changed notice under the rule kind.
inline std::vector<std::string> findings(const Values& changes, int regelart,
                                         const std::set<std::string>& ids) {
    return nubo::forms::test::linesOf(check(with(notice2801(), changes), regelart), ids);
}

using nubo::forms::test::withoutTexts;
using Case = nubo::forms::test::NoticeCase;

inline void runCases(const std::vector<Case>& cases, const std::set<std::string>& ids, int regelart = 3) {
    nubo::forms::test::runNoticeCases(cases, ids, regelart, findings);
}

// A change notice prepared by hand in a data store, for a rule on its own.
class Notice : public nubo::forms::test::StoredNotice {
public:
    Notice() : StoredNotice(model()) {}
};

}  // namespace nubo_grundsteueraendazbw_2::test
