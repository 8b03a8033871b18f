#pragma once

#include <set>
#include <string>

namespace quarinrules_54_0 {

// The generated list: a header line, then one upper-case domain per line (TopLevelDomains.cpp).
extern const char topLevelDomainListeText[];

// The list as text and the set of its domains in lower case; built at load (VerifierTables.cpp).
extern const std::string topLevelDomainListe;
extern const std::set<std::string> topLevelDomains;

// Drops the first line; every further non-empty line goes into the set in lower case.
std::set<std::string> parseTopLevelDomains(const std::string& liste);

}  // namespace quarinrules_54_0
