// gshost's choice of the form for a document and its handling of what is given as the document.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GshostRun.h"

namespace NUBO_TU {

namespace {

const std::string kSource = std::string(NUBO_SOURCE_DIR) + "/";

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A document of a form the plug-in lacks is refused as a usage error naming that form and the plug-in's
// forms; a document of one of its forms, or one naming none, is read with it.
TEST(GshostDocuments, FormTheDocumentNames) {
    struct Case {
        std::string plugin, document;
        int status;
        std::string message;  // on stderr; empty: checked with the form
        std::string form;
    };
    const std::string federal = "; its forms: grundsteuerwert, grundsteueraendaz\n";
    const std::vector<Case> cases = {
        {"gswert", "forms/gsni/tests/data/ni-clean.xml", 4,
         "gshost: the document names the form grundsteuerni (DatenArt \"GrundsteuerNI\", a form of gsni), "
         "which "
         "the plug-in lacks" +
             federal,
         ""},
        {"gswert", "forms/gshe/tests/data/aendazhe-clean.xml", 4,
         "gshost: the document names the form grundsteueraendazhe (DatenArt \"GrundsteuerAendAZHE\", a form "
         "of "
         "gshe), which the plug-in lacks" +
             federal,
         ""},
        {"gswert", "forms/gsby/tests/data/by-notice-clean.xml", 4, "form grundsteueraendazby", ""},
        {"gswert", "forms/gshh/tests/data/aendazhh-clean.xml", 4, "form grundsteueraendazhh", ""},
        {"gswert", "forms/gsbw/tests/data/bw-clean.xml", 4, "form grundsteuerbw", ""},
        {"gsni", "host/samples/grundsteueraendaz-clean.xml", 4,
         "gshost: the document names the form grundsteueraendaz (DatenArt \"GrundsteuerAendAZ\", a form of "
         "gswert), which the plug-in lacks; its forms: grundsteuerni, grundsteueraendazni\n",
         ""},
        {"gsbw", "host/samples/grundsteuerwert-clean.xml", 4,
         "its forms: grundsteuerbw, grundsteueraendazbw\n", ""},
        {"gswert", "host/samples/grundsteueraendaz-clean.xml", 0, "", "grundsteueraendaz"},
        {"gsni", "forms/gsni/tests/data/ni-clean.xml", 0, "", "grundsteuerni"},
        // Neither DatenArt nor payload root names a form: the plug-in's declaration.
        {"gswert", "host/samples/grundsteuerwert-no-block.xml", 3, "", "grundsteuerwert"},
    };
    for (const Case& c : cases) {
        const std::string arguments = "check " + c.plugin + " " + kSource + c.document;
        const gswert_test::GshostRun run = gswert_test::runGshostWithLog(arguments);
        EXPECT_EQ(run.status, c.status) << arguments << "\n" << run.out << run.log;
        if (c.form.empty()) {
            EXPECT_TRUE(contains(run.log, c.message)) << arguments << "\n" << run.log;
            EXPECT_EQ(run.out, "") << arguments;
        } else {
            EXPECT_TRUE(contains(run.out, "form: " + c.form + "\n")) << arguments << "\n" << run.out;
            EXPECT_FALSE(contains(run.log, "gshost: ")) << arguments << "\n" << run.log;
        }
    }
    // So does --form with a form the plug-in lacks.
    const gswert_test::GshostRun forced = gswert_test::runGshostWithLog(
        "check gswert " + kSource + "host/samples/grundsteuerwert-clean.xml --form grundsteuerni");
    EXPECT_EQ(forced.status, 4);
    EXPECT_TRUE(contains(forced.log, "gshost: the plug-in has no form grundsteuerni" + federal))
        << forced.log;
}

// The help lists each plug-in with the forms it registers, in their order.
TEST(GshostDocuments, HelpListsEveryFormOfEveryPlugin) {
    const gswert_test::GshostRun help = gswert_test::runGshost("--help");
    ASSERT_EQ(help.status, 0);
    for (const std::string plugin : {"gswert", "gsni", "gshe", "gsby", "gshh", "gsbw"}) {
        const gswert_test::GshostRun info = gswert_test::runGshost("info " + plugin);
        ASSERT_EQ(info.status, 0) << plugin;
        std::istringstream lines(info.out);
        std::string line, forms;
        const std::string prefix = "nubo_plugin_get_dataprocessing_service_";
        while (std::getline(lines, line)) {
            const std::size_t at = line.find(prefix);
            if (line.rfind("service ", 0) == 0 && at != std::string::npos)
                forms += (forms.empty() ? "" : ", ") + line.substr(at + prefix.size());
        }
        ASSERT_FALSE(forms.empty()) << plugin;
        const std::string listed = "\n  " + plugin + std::string(8 - plugin.size(), ' ') + forms + "\n";
        EXPECT_TRUE(contains(help.out, listed)) << listed << help.out;
    }
}

// A directory given as the document is a usage error; an empty file goes to the plug-in, which finds it
// unreadable, and gshost says that the file is empty.
TEST(GshostDocuments, DirectoryAndEmptyFile) {
    char directory[] = "/tmp/gshost-documents-XXXXXX";
    ASSERT_NE(::mkdtemp(directory), nullptr);
    const std::string empty = std::string(directory) + "/empty.xml";
    std::ofstream(empty, std::ios::binary).close();

    const gswert_test::GshostRun onDirectory =
        gswert_test::runGshostWithLog("check gswert " + std::string(directory));
    EXPECT_EQ(onDirectory.status, 4) << onDirectory.out;
    EXPECT_EQ(onDirectory.out, "");
    EXPECT_TRUE(contains(onDirectory.log,
                         "gshost: cannot read document " + std::string(directory) + ": is a directory\n"))
        << onDirectory.log;

    for (const std::string& argument : {empty, "- < " + empty}) {
        const gswert_test::GshostRun onEmpty = gswert_test::runGshostWithLog("check gswert " + argument);
        EXPECT_EQ(onEmpty.status, 3) << argument << "\n" << onEmpty.out;
        EXPECT_TRUE(contains(onEmpty.out, "read result: 610301006 NUBO_IO_PARSE_FEHLER\n")) << onEmpty.out;
        EXPECT_TRUE(contains(onEmpty.log, "gshost: the document ")) << onEmpty.log;
        EXPECT_TRUE(contains(onEmpty.log, " is empty\n")) << onEmpty.log;
        EXPECT_TRUE(contains(onEmpty.log, "ERROR Fehler beim Lesen der XML-Daten: ")) << onEmpty.log;
    }
    ::unlink(empty.c_str());
    ::rmdir(directory);
}

}  // namespace

}  // namespace NUBO_TU
