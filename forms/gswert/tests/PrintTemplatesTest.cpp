// The embedded print templates against the forms and the registration sets: every yes/no field names its
// yes value, every condition the template evaluates is registered for its print (or is one the engine answers
// itself), and the renderer is configured with the three attendants.

#include "print/PrintClassRegistration.h"

#include <gtest/gtest.h>
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace NUBO_TU {

namespace {

namespace p2 = nubo::print2;
namespace pt = boost::property_tree;

// A file that cannot be opened gives an empty string rather than an error, so a wrong path shows
// up later as a text that was not found. Binary mode keeps line ends as stored, which matters to
// the search below that spans a line break.
std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string templateText(const std::string& name) {
    return read(std::string(NUBO_SOURCE_DIR) + "/assets/templates/" + name);
}

// The yes value of every yes/no field of the form, by path.
std::map<std::string, std::string> jaNeinFields(const std::string& form) {
    // A missing or malformed file makes read_json throw, which fails the calling test straight
    // away.
    pt::ptree tree;
    pt::read_json(std::string(NUBO_SOURCE_DIR) + "/forms/gen/" + form + ".json", tree);
    // Two passes are needed because a field refers to its definition by number: the first collects
    // the yes values by id, the second looks them up. With a definition 7 of type 5 whose yes is
    // "1", a field with def 7 and path "A/B" ends up as fields["A/B"] = "1".
    std::map<int, std::string> yes;
    for (const auto& [key, def] : tree.get_child("defs"))
        if (def.get<int>("type") == 5)
            yes[def.get<int>("id")] = def.get<std::string>("yes");
    std::map<std::string, std::string> fields;
    // A field whose definition was not collected above is not a yes/no field and is passed over.
    for (const auto& [key, field] : tree.get_child("fields")) {
        const auto it = yes.find(field.get<int>("def"));
        if (it != yes.end())
            fields[field.get<std::string>("path")] = it->second;
    }
    return fields;
}

// The "jaWert" a template sets on each field.
std::map<std::string, std::string> jaWerte(const std::string& text) {
    std::map<std::string, std::string> werte;
    // The lazy group stops at the first closing tag, so one field does not swallow the next. The
    // dot does not match a line break, so an element has to stand on one line to be found. The
    // pattern itself contains a parenthesis followed by a quote, hence the "re" delimiter of the
    // raw string.
    const std::regex feld(R"re(<feld pfad="([^"]+)">(.*?)</feld>)re");
    const std::regex jaWert(R"re(<variable varname="jaWert" varstringwert="([^"]*)"/>)re");
    for (std::sregex_iterator it(text.begin(), text.end(), feld), end; it != end; ++it) {
        std::smatch m;
        // The match results point into the searched string, so the inner text is held in a named
        // variable that outlives m.
        const std::string inner = (*it)[2];
        if (std::regex_search(inner, m, jaWert))
            werte[(*it)[1]] = m[1];
    }
    return werte;
}

// The set folds repeated uses of a condition into one entry, which is what makes the count in the
// registration test a count of distinct names.
std::set<std::string> conditions(const std::string& text) {
    std::set<std::string> names;
    const std::regex bedingung(R"re(<bedingung auswerten="([^"]+)")re");
    for (std::sregex_iterator it(text.begin(), text.end(), bedingung), end; it != end; ++it)
        names.insert((*it)[1]);
    return names;
}

// Whole names are compared, so a longer name that starts with one of these still has to be
// registered.
bool answeredByTheEngine(const std::string& name) {
    return name == "Bedingung_istWahr" || name == "Bedingung_istGesetzt" || name == "Bedingung_variablenWert";
}

// The last member is the class the template must give to its MainIteratorAttendant component.
struct Template {
    const char* file;
    const char* form;
    const char* mainAttendant;
};

// The "aendaz" templates run on BasicIteratorAttendant, the others on ErklIteratorAttendant. The
// registration test keeps its own two file lists, so a new template has to be entered there as
// well.
const Template kTemplates[] = {
    {"2_grundsteuerwert.xml", "grundsteuerwert", "ErklIteratorAttendant"},
    {"2_grundsteueraendaz.xml", "grundsteueraendaz", "BasicIteratorAttendant"},
    {"2_grundsteuerni.xml", "grundsteuerni", "ErklIteratorAttendant"},
    {"2_grundsteueraendazni.xml", "grundsteueraendazni", "BasicIteratorAttendant"},
    {"2_grundsteuerhe.xml", "grundsteuerhe", "ErklIteratorAttendant"},
    {"2_grundsteueraendazhe.xml", "grundsteueraendazhe", "BasicIteratorAttendant"},
    {"2_grundsteuerby.xml", "grundsteuerby", "ErklIteratorAttendant"},
    {"2_grundsteueraendazby.xml", "grundsteueraendazby", "BasicIteratorAttendant"},
    {"2_grundsteuerhh.xml", "grundsteuerhh", "ErklIteratorAttendant"},
    {"2_grundsteueraendazhh.xml", "grundsteueraendazhh", "BasicIteratorAttendant"},
    {"2_grundsteuerbw.xml", "grundsteuerbw", "ErklIteratorAttendant"},
    {"2_grundsteueraendazbw.xml", "grundsteueraendazbw", "BasicIteratorAttendant"}};

TEST(PrintTemplates, EveryYesNoFieldNamesItsYesValue) {
    for (const Template& t : kTemplates) {
        const std::map<std::string, std::string> fields = jaNeinFields(t.form);
        // Without this check a form that yields no yes/no fields would pass with nothing compared.
        ASSERT_FALSE(fields.empty()) << t.form;
        const std::map<std::string, std::string> werte = jaWerte(templateText(t.file));
        for (const auto& [path, yes] : fields) {
            const auto it = werte.find(path);
            // This has to stop the test, because the next line dereferences the iterator. A
            // differing value only records a failure and the loop goes on.
            ASSERT_NE(it, werte.end()) << t.file << " sets no jaWert on " << path;
            EXPECT_EQ(it->second, yes) << t.file << " " << path;
        }
    }
}

TEST(PrintTemplates, ConditionsAreRegisteredForTheirPrint) {
    // Separate factories keep a name registered for one print from hiding its absence in another.
    p2::ObjectFactory value, notice, write;
    ASSERT_EQ(p2::registerValueFormClasses(value, "Grundsteuerwert"), 0);
    p2::registerChangeNoticePrintClasses(notice);
    p2::registerChangeNoticeWriteClasses(write);
    for (const char* file : {"2_grundsteuerwert.xml", "2_grundsteuerni.xml", "2_grundsteuerhe.xml",
                             "2_grundsteuerby.xml", "2_grundsteuerhh.xml", "2_grundsteuerbw.xml"}) {
        std::set<std::string> used;
        for (const std::string& name : conditions(templateText(file)))
            if (!answeredByTheEngine(name))
                used.insert(name);
        for (const std::string& name : used) {
            EXPECT_TRUE(value.isRegistered(name)) << file << " " << name;
        }
        // The exact count also catches a template in which the pattern found nothing. Adding or
        // removing a distinct condition means changing this number.
        EXPECT_EQ(used.size(), 13u) << file;
    }
    for (const char* file :
         {"2_grundsteueraendaz.xml", "2_grundsteueraendazni.xml", "2_grundsteueraendazhe.xml",
          "2_grundsteueraendazby.xml", "2_grundsteueraendazhh.xml", "2_grundsteueraendazbw.xml"})
        for (const std::string& name : conditions(templateText(file))) {
            if (answeredByTheEngine(name))
                continue;
            // The change notice templates need their conditions in both factories, the one for
            // printing and the one for writing.
            EXPECT_TRUE(notice.isRegistered(name)) << file << " " << name;
            EXPECT_TRUE(write.isRegistered(name)) << file << " " << name;
            // rfind with position 0 can match only at the start, so 0 means the name begins with
            // "Bedingung_hat"; a name without that prefix gives npos and passes.
            EXPECT_NE(name.rfind("Bedingung_hat", 0), 0u) << name;
        }
}

TEST(PrintTemplates, TheRendererUsesTheThreeAttendants) {
    for (const Template& t : kTemplates) {
        const std::string text = templateText(t.file);
        // The search text includes the line break and the indentation, so reformatting the
        // template fails here even if its XML content stays the same.
        EXPECT_NE(
            text.find(
                "varname=\"benutzeKomponenten\"\n                "
                "varstringwert=\"PropertyPublisherAttendant,MainIteratorAttendant,BlockVariableAttendant\""),
            std::string::npos)
            << t.file;
        // The component list above names MainIteratorAttendant in each template; this entry
        // decides which class stands behind that name.
        EXPECT_NE(text.find(std::string("<komponente name=\"MainIteratorAttendant\" klassenname=\"") +
                            t.mainAttendant + "\"/>"),
                  std::string::npos)
            << t.file;
        EXPECT_NE(text.find("<variable varname=\"exportModus\" varstringwert=\"MAPPING\"/>"),
                  std::string::npos);
        // The text ends at the quote after the name, so the variable must be present but its value
        // is not compared.
        for (const char* global : {"k_true_drucktext", "k_false_drucktext", "k_true_kennzahltext",
                                   "k_mivo_markierung", "layout.pdf.zeilenabstand.erstesFeldImBlock"})
            EXPECT_NE(text.find(std::string("<variable varname=\"") + global + "\""), std::string::npos)
                << t.file << " " << global;
    }
}

}  // namespace

}  // namespace NUBO_TU
