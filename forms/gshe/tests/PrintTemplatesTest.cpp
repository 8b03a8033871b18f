// The embedded print templates of the Hesse forms against the registration sets: every condition a template
// evaluates is registered for its print, or is one the engine answers itself.

#include "print/PrintClassRegistration.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace p2 = nubo::print2;

// Reads the template from the source tree and returns the distinct condition names in it. A file
// that can't be opened gives an empty set and no error, so the test has to check the size itself.
std::set<std::string> conditions(const std::string& file) {
    std::ifstream in(std::string(NUBO_SOURCE_DIR) + "/assets/templates/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    std::set<std::string> names;
    // Matches only where auswerten is the first attribute, after a single space and in double
    // quotes.
    const std::regex bedingung(R"re(<bedingung auswerten="([^"]+)")re");
    for (std::sregex_iterator it(s.begin(), s.end(), bedingung), end; it != end; ++it)
        names.insert((*it)[1]);
    return names;
}

// Consulted for the change notice only; the declaration has to register each of its conditions.
bool answeredByTheEngine(const std::string& name) {
    return name == "Bedingung_istWahr" || name == "Bedingung_istGesetzt" || name == "Bedingung_variablenWert";
}

TEST(GshePrintTemplates, ConditionsAreRegisteredForTheirPrint) {
    p2::ObjectFactory value, notice;
    ASSERT_EQ(p2::registerValueFormClasses(value, "GrundsteuerHE"), 0);
    p2::registerChangeNoticePrintClasses(notice);
    const std::set<std::string> declaration = conditions("2_grundsteuerhe.xml");
    // Counts distinct names, so a template edit that adds or drops one has to change this number,
    // while a repeated condition doesn't.
    EXPECT_EQ(declaration.size(), 13u);
    for (const std::string& name : declaration)
        EXPECT_TRUE(value.isRegistered(name)) << name;
    const std::set<std::string> change = conditions("2_grundsteueraendazhe.xml");
    EXPECT_FALSE(change.empty());
    for (const std::string& name : change)
        EXPECT_TRUE(answeredByTheEngine(name) || notice.isRegistered(name)) << name;
}

}  // namespace
