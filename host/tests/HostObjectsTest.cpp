#include "nuboapi/FactoryFunctions.h"
#include "nuboapi/HostLogger.h"
#include "nuboapi/IFileSystemObject.h"
#include "nuboapi/IHersteller.h"
#include "nuboapi/ProgressReporter.h"
#include "nuboapi/PublicKeyChecker.h"
#include "standin/CommandLineSettings.h"
#include "standin/Factories.h"
#include "standin/StandInFileSystemObject.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInPluginRegistry.h"
#include "standin/StandInResultList.h"
#include "standin/StandInTransfer.h"
#include "standin/StderrLogger.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace nubo::standin {
namespace NUBO_TU {
namespace {

namespace iface = nubo::plugin2::iface;

TEST(CommandLineSettings, ParsesKeyValueArguments) {
    CommandLineSettings s;
    // parse() keeps the arguments of the form key=value and hands back the others in their old
    // order. "=x" comes back because nothing stands before the equals sign, while "c=" counts as a
    // setting with an empty value.
    const std::vector<std::string> rest =
        s.parse({"a=1", "--hinweise", "datei.xml", "b=ja", "c=", "=x", "d=zwei"});
    EXPECT_EQ(rest, (std::vector<std::string>{"--hinweise", "datei.xml", "=x"}));
    std::string text = "vorher";
    // A setting with an empty value is still known: the call returns 0 and overwrites "vorher".
    EXPECT_EQ(s.getSetting("c", text), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(s.getSetting("fehlt", text), CommandLineSettings::UNKNOWN);
    int32_t number = 0;
    EXPECT_EQ(s.getSettingInt("a", number), 0);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(s.getSettingInt("d", number), CommandLineSettings::WRONG_TYPE);
    bool flag = false;
    EXPECT_EQ(s.getSettingBool("b", flag), 0);
    EXPECT_TRUE(flag);
    // The text "1" is readable both as a number and as a flag, whereas "zwei" is neither and gives
    // WRONG_TYPE, which is kept apart from UNKNOWN for a missing key.
    EXPECT_EQ(s.getSettingBool("a", flag), 0);
    EXPECT_EQ(s.getSettingBool("d", flag), CommandLineSettings::WRONG_TYPE);
    s.remove("a");
    EXPECT_EQ(s.getSettingInt("a", number), CommandLineSettings::UNKNOWN);
}

TEST(StandInTransferOptions, ParsesOptions) {
    StandInTransferOptions o;
    const std::vector<std::string> rest =
        o.parse({"--alle-regeln", "--druck", "--pdf=/tmp/x.pdf", "--testfall", "--hersteller=74931", "x"});
    EXPECT_EQ(rest, std::vector<std::string>{"x"});
    EXPECT_TRUE(o.isHinweisPruefung());
    EXPECT_TRUE(o.isFehlerPruefung());
    EXPECT_TRUE(o.isDruck());
    EXPECT_EQ(o.getPdfDateiName(), "/tmp/x.pdf");
    EXPECT_TRUE(o.isTestfall());
    EXPECT_EQ(o.getTransferHeaderDaten()->getHerstellerId(), "74931");
    // The header is written through the pointer and read from the member, so getTransferHeader()
    // has to hand out the options' own header and not a copy.
    o.getTransferHeader()->setEmpfaenger("BY");
    EXPECT_EQ(o.header.empfaenger, "BY");
}

TEST(StandInResultList, CollectsFindingsAndMessages) {
    StandInResultList list;
    // The caller owns the entry that createEntry() returns; creating it does not yet add it to the
    // list.
    std::unique_ptr<iface::ResultEntry> entry(list.createEntry());
    entry->setTicket("T");
    entry->setRegelId("R");
    entry->setTextList({{"a", "b"}});
    list.addError(*entry);
    // The same entry is changed and used again after addError(). The first error must still read
    // "R" below, so the list has to keep a copy and not a reference.
    entry->setRegelId("H");
    list.addHint(*entry);
    list.addMeldung("T", 10150);
    list.addTeleNummer("ABC", "T");
    // Adds an error straight from its values, without an entry object; with the one added above
    // this makes two.
    list.addErrorEntry("T2", "F", "1", "2", "3", {}, "", "", "n", "id", "m");
    EXPECT_EQ(list.getErrorCount(), 2u);
    EXPECT_EQ(list.getHintCount(), 1u);
    EXPECT_EQ(list.getMeldungCount(), 1u);
    EXPECT_EQ(list.getError(0)->getRegelId(), "R");
    EXPECT_EQ(list.getError(1)->getTicket(), "T2");
    EXPECT_EQ(list.getHint(0)->getRegelId(), "H");
    // With two errors the valid indexes are 0 and 1; an index past the end gives null.
    EXPECT_EQ(list.getError(2), nullptr);
    EXPECT_EQ(list.errors[0].getTextList().size(), 1u);
    EXPECT_NE(list.describe().find("Meldung T 10150"), std::string::npos);
}

TEST(Factories, OffersTheHostObjects) {
    // The table is shared by the whole process, so the test starts from the default set whatever
    // ran before it.
    resetFactories();
    for (unsigned id : {1u, 3u, 4u, 6u, 7u, 8u})
        EXPECT_NE(iface::getFactoryFuncById(id), nullptr) << id;
    for (unsigned id : {0u, 2u, 5u, 9u, 100u})
        EXPECT_EQ(iface::getFactoryFuncById(id), nullptr) << id;

    CommandLineSettings settings;
    StandInHostContext context(&settings);
    // This factory returns the settings the context was built with, here an object on the stack,
    // so the result must not be deleted. The objects made by factories 4, 6 and 7 below belong to
    // the caller instead.
    EXPECT_EQ(iface::getFactoryById<iface::SettingsFactory>(1)(&context), &settings);
    EXPECT_EQ(iface::getFactoryById<iface::SettingsFactory>(1)(nullptr), nullptr);
    {
        std::unique_ptr<iface::ProgressReporter> progress(
            iface::getFactoryById<iface::ProgressReporterFactory>(4)(&context));
        std::unique_ptr<iface::PublicKeyChecker> checker(
            iface::getFactoryById<iface::PublicKeyCheckerFactory>(6)(&context));
        std::unique_ptr<iface::IHersteller> hersteller(
            iface::getFactoryById<iface::HerstellerFactory>(7)(&context));
        // The context counts the objects made for it that still live. The block around them ends
        // before the count is read again, which is how the test sees that their destructors take
        // it back to 0.
        EXPECT_EQ(context.liveObjects, 3);
        progress->reportProgress(10, 0, 1);
        EXPECT_EQ(context.progress.size(), 1u);
        // The key is added after the checker was made, so the checker has to look into the context
        // at each call.
        context.refusedKeys.insert("schlecht");
        EXPECT_EQ(checker->checkPublicKey("gut"), 0);
        EXPECT_NE(checker->checkPublicKey("schlecht"), 0);
        EXPECT_NE(checker->checkPublicKey(""), 0);
        // Manufacturer and feature number count as a pair: 123 has feature 4 but not 5, and after
        // the switch to 124 the same question about 4 is answered with no.
        context.herstellerMerkmale.insert({"123", 4});
        hersteller->setHerstellerId("123");
        EXPECT_TRUE(hersteller->hasMerkmal(4));
        EXPECT_FALSE(hersteller->hasMerkmal(5));
        hersteller->setHerstellerId("124");
        EXPECT_FALSE(hersteller->hasMerkmal(4));
    }
    EXPECT_EQ(context.liveObjects, 0);

    RecordingLogger logger;
    setHostLogger(&logger);
    EXPECT_EQ(iface::getFactoryById<iface::LoggerFactory>(8)(), &logger);
    // The global pointer does not own the logger, a local variable, so it is cleared before that
    // goes out of scope.
    setHostLogger(nullptr);
    EXPECT_EQ(iface::getFactoryById<iface::LoggerFactory>(8)(), nullptr);
    // Setting a null function withdraws the id, so a lookup answers as for an unknown one until
    // resetFactories() restores it.
    setFactoryFunc(8, nullptr);
    EXPECT_EQ(iface::getFactoryFuncById(8), nullptr);
    resetFactories();
    EXPECT_NE(iface::getFactoryFuncById(8), nullptr);
}

TEST(StderrLogger, WritesLinesAtOrAboveItsLevel) {
    std::ostringstream out;
    // The level is an inclusive lower bound: with 2, a message of level 1 is dropped and level 2
    // is enabled.
    StderrLogger logger(2, &out);
    logger.log(1, "leise");
    logger.log(4, "laut");
    EXPECT_EQ(out.str(), "ERROR laut\n");
    EXPECT_FALSE(logger.isEnabled(1));
    EXPECT_TRUE(logger.isEnabled(2));
}

TEST(StandInFileSystemObject, CreatesAndChecksFiles) {
    // mkdtemp() writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char dir[] = "/tmp/nubo-host-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/probe.pdf";
    StandInFileSystemObject f;
    EXPECT_FALSE(f.checkAccess(iface::ACCESS_EXISTS));
    f.setPath(path);
    EXPECT_FALSE(f.checkAccess(iface::ACCESS_EXISTS));
    EXPECT_TRUE(f.createFile());
    EXPECT_EQ(f.close(0), 0);
    EXPECT_TRUE(f.checkAccess(iface::ACCESS_EXISTS));
    EXPECT_TRUE(f.checkAccess(iface::ACCESS_WRITE));
    EXPECT_TRUE(f.isFile());
    EXPECT_FALSE(f.createFile());  // exists already
    EXPECT_EQ(f.getFileName(), "probe.pdf");
    EXPECT_EQ(f.getSize(), 0u);
    // Besides testing remove(), this empties the folder, without which rmdir() at the end would
    // fail.
    EXPECT_TRUE(f.remove());
    EXPECT_FALSE(f.checkAccess(iface::ACCESS_EXISTS));
    // The parent folder is missing, and createFile() is expected to fail instead of creating it.
    f.setPath(std::string(dir) + "/fehlt/probe.pdf");
    EXPECT_FALSE(f.createFile());
    ::rmdir(dir);
}

// Only a regular file (or a folder) answers as writable: a FIFO, also through a link, does not.
TEST(StandInFileSystemObject, OnlyARegularFileIsWritable) {
    char dir[] = "/tmp/nubo-host-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string fifo = std::string(dir) + "/fifo.pdf", link = std::string(dir) + "/link.pdf",
                      file = std::string(dir) + "/file.pdf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // The target is relative and is resolved from the folder of the link, not from the working
    // directory.
    ASSERT_EQ(::symlink("fifo.pdf", link.c_str()), 0);
    // Creates an empty file. Without the call to flush(), the statement would declare a new stream
    // variable named file and create nothing.
    std::ofstream(file).flush();
    for (const auto& [path, writable] : std::vector<std::pair<std::string, bool>>{
             {fifo, false}, {link, false}, {file, true}, {std::string(dir), true}}) {
        StandInFileSystemObject f;
        f.setPath(path);
        // Existence is checked first, so that a "not writable" for the FIFO and the link cannot
        // come from a missing path.
        EXPECT_TRUE(f.checkAccess(iface::ACCESS_EXISTS)) << path;
        EXPECT_EQ(f.checkAccess(iface::ACCESS_WRITE), writable) << path;
    }
    for (const std::string& path : {fifo, link, file})
        ::unlink(path.c_str());
    ::rmdir(dir);
}

TEST(StandInHostContext, RemovesTheEmptyFilesItsObjectsCreated) {
    char dir[] = "/tmp/nubo-host-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string leer = std::string(dir) + "/leer.pdf", voll = std::string(dir) + "/voll.pdf",
                      vorher = std::string(dir) + "/vorher.pdf";
    std::ofstream(vorher).flush();
    StandInHostContext context;
    for (const std::string& path : {leer, voll, vorher}) {
        std::unique_ptr<iface::IFileSystemObject> file(
            iface::getFactoryById<iface::FileSystemObjectFactory>(3)(&context));
        file->setPath(path);
        file->createFile();  // fails for the file that was there before
    }
    // Paths are recorded in the order of creation and only when createFile() succeeded, so
    // vorher.pdf is absent.
    EXPECT_EQ(context.createdFiles, (std::vector<std::string>{leer, voll}));
    // The temporary stream closes at the end of the statement, so the five bytes are in the file
    // before its size matters.
    std::ofstream(voll) << "%PDF-";
    // One file is removed: leer.pdf. voll.pdf has content, and vorher.pdf is empty too but was not
    // created through the context. The list is cleared as a whole, including the path of the file
    // that stays.
    EXPECT_EQ(context.removeEmptyCreatedFiles(), 1);
    EXPECT_FALSE(std::filesystem::exists(leer));
    EXPECT_TRUE(std::filesystem::exists(voll));
    EXPECT_TRUE(std::filesystem::exists(vorher));
    EXPECT_TRUE(context.createdFiles.empty());
    std::filesystem::remove_all(dir);
}

TEST(StandInPluginRegistry, RecordsRegistrations) {
    StandInPluginRegistry r;
    iface::PluginRegistry& registry = r;
    registry.registerPlugin("43, 2, 4, 0", "2025, 43, 2, 4", "42.0.0.0");
    registry.registerService(iface::SERVICE_SELECT_LIST, "export", "Grundsteuerwert_2",
                             {{"Datenart", "Grundsteuerwert"}});
    EXPECT_EQ(r.plugins.size(), 1u);
    // A service is looked up by its kind and its third argument together; the same name under kind
    // 2 is not found.
    EXPECT_TRUE(registry.hasService(1, "Grundsteuerwert_2"));
    EXPECT_FALSE(registry.hasService(2, "Grundsteuerwert_2"));
    EXPECT_EQ(r.services[0].properties.at("Datenart"), "Grundsteuerwert");
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::standin
