/*
 * Runs getPageDescription through a table of host settings and host factories and checks which
 * page template comes back: the text given in the setting, the content of the file it names, or
 * the embedded one passed in as a deflated stream. One loop takes a table row, applies its setting
 * and its factory replacement, makes the call and compares text, log lines and the count of live
 * host objects. Falling back to the embedded template counts as success, so the call returns true
 * for every row. The second test covers streams that cannot be unpacked into the length stated for
 * them.
 */
#include "PrintTestSupport.h"

#include "nuboapi/HostSettings.h"
#include "print/PrintUtils.h"
#include "standin/CommandLineSettings.h"
#include "standin/StandInFileSystemObject.h"
#include "standin/StandInHostContext.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <fstream>

namespace nubo::print_test {
namespace NUBO_TU {
namespace {

namespace PrintUtils = nubo::jux2::PrintUtils;

const std::string kEmbedded = "<?xml version=\"1.0\"?><druckvorlage name=\"eingebettet\"/>";

// A file-system object whose file cannot be read.
class UnreadableFile : public nubo::standin::StandInFileSystemObject {
public:
    bool readAll(std::string&) const override { return false; }
};

iface::IFileSystemObject* makeUnreadable(iface::HostContext*) { return new UnreadableFile(); }
iface::HostSettings* noSettings(iface::HostContext*) { return nullptr; }

struct TempFile {
    std::string path;
    explicit TempFile(const std::string& content) {
        // An array and not a pointer to a literal, because mkstemp overwrites the six X in place
        // with the name it chose.
        char name[] = "/tmp/druckvorlageXXXXXX";
        // mkstemp creates the file as well as the name; the descriptor is not needed afterwards
        // because the content is written by path.
        const int fd = ::mkstemp(name);
        ::close(fd);
        path = name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a test reads it.
        std::ofstream(path, std::ios::binary) << content;
    }
    ~TempFile() { std::remove(path.c_str()); }
};

struct Case {
    const char* name;
    std::function<void(nubo::standin::CommandLineSettings&)> setting;  // the host setting, when given
    std::function<void()> factories;                                   // replaced host factories
    std::string expected;                                              // "" for the embedded template
    // An empty list is the stricter check: the log must then hold nothing at all.
    std::vector<std::pair<int, std::string>> lines;                    // log lines that must be there
};

TEST(PageDescription, ChoosesTheCallersOrTheEmbeddedTemplate) {
    // Declared before the table because its lambdas capture file and key by reference and run
    // later, in the loop.
    const TempFile file("<druckvorlage name=\"aus Datei\"/>");
    const std::string key = PrintUtils::druckvorlageSettingKey();
    const std::string external = "nubo::jux2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet";
    const std::string notRead =
        "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden";
    const std::string asPath =
        "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. Interpretiere sie "
        "als "
        "Dateipfad.";
    const std::vector<Case> cases{
        {"no setting", nullptr, nullptr, "", {{4, notRead}}},
        {"inline XML after a comment",
         [&](auto& s) { s.set(key, "<!-- eigene --><?xml version=\"1.0\"?><druckvorlage/>"); },
         nullptr,
         "<!-- eigene --><?xml version=\"1.0\"?><druckvorlage/>",
         {{2, external}}},
        {"a readable file",
         [&](auto& s) { s.set(key, file.path); },
         nullptr,
         "<druckvorlage name=\"aus Datei\"/>",
         {{2, asPath}, {2, external}}},
        // An empty setting goes the file-path way and ends at the embedded template, logging nothing.
        {"empty setting", [&](auto& s) { s.set(key, ""); }, nullptr, "", {}},
        // Neither XML nor a file: the embedded template, not the text.
        {"other text", [&](auto& s) { s.set(key, "keine Vorlage"); }, nullptr, "", {}},
        {"a directory", [&](auto& s) { s.set(key, "/tmp"); }, nullptr, "", {}},
        {"an unreadable file",
         [&](auto& s) { s.set(key, file.path); },
         [] {
             nubo::standin::setFactoryFunc(iface::FACTORY_FILE_SYSTEM_OBJECT,
                                           reinterpret_cast<iface::FactoryFunc>(&makeUnreadable));
         },
         "",
         {{2, asPath}, {4, "Die Druckvorlage \"" + file.path + "\" konnte nicht gelesen werden"}}},
        {"no file-system object",
         [&](auto& s) { s.set(key, file.path); },
         [] { nubo::standin::setFactoryFunc(iface::FACTORY_FILE_SYSTEM_OBJECT, nullptr); },
         "",
         {{4, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden"}}},
        {"no settings factory",
         [&](auto& s) { s.set(key, file.path); },
         [] { nubo::standin::setFactoryFunc(iface::FACTORY_SETTINGS, nullptr); },
         "",
         {{4, "Factory fuer Nubo-Einstellungen koennen nicht instanziiert werden"},
          {4, "Kann Objekt fuer Nubo-Einstellungen nicht instanziieren"}}},
        {"no settings object",
         [&](auto& s) { s.set(key, file.path); },
         [] {
             nubo::standin::setFactoryFunc(iface::FACTORY_SETTINGS,
                                           reinterpret_cast<iface::FactoryFunc>(&noSettings));
         },
         "",
         {{4, "Kann Objekt fuer Nubo-Einstellungen nicht instanziieren"}}},
    };
    const std::vector<unsigned char> stream = deflated(kEmbedded);
    for (const Case& c : cases) {
        FactoryScope factories;
        LoggerScope log;
        nubo::standin::CommandLineSettings settings;
        // An empty std::function converts to false, so rows with nullptr leave the settings or the
        // factories as they are.
        if (c.setting)
            c.setting(settings);
        if (c.factories)
            c.factories();
        nubo::standin::StandInHostContext context(&settings);
        // A value no row expects, so a call that returned true without writing text would be
        // noticed.
        std::string text = "vorher";
        EXPECT_TRUE(
            PrintUtils::getPageDescription(&context, stream.data(), stream.size(), kEmbedded.size(), text))
            << c.name;
        EXPECT_EQ(text, c.expected.empty() ? kEmbedded : c.expected) << c.name;
        for (const auto& [level, line] : c.lines)
            EXPECT_TRUE(log.has(level, line)) << c.name << ": " << line;
        if (c.lines.empty()) {
            // The message reads front() of the log, which is valid here: the streamed part is
            // evaluated just when the check fails, and then there is at least one line.
            EXPECT_TRUE(log.logger.lines.empty()) << c.name << ": " << log.logger.lines.front().second;
        }
        // Checked while the context still exists: objects the call obtained through it must be
        // given back on the fallback paths too.
        EXPECT_EQ(context.liveObjects, 0) << c.name;
    }
}

TEST(PageDescription, AStreamThatDoesNotInflate) {
    LoggerScope log;
    nubo::standin::CommandLineSettings settings;
    nubo::standin::StandInHostContext context(&settings);
    const std::vector<unsigned char> garbage{0x78, 0x9c, 0x01, 0x02, 0x03};
    std::string text;
    EXPECT_FALSE(PrintUtils::getPageDescription(&context, garbage.data(), garbage.size(), 40, text));
    // The text has already been sized to the 40 bytes asked for when unpacking fails, so a caller
    // must go by the return value and not by whether text is empty.
    EXPECT_EQ(text.size(), 40u);
    // A stream that inflates to less than its recorded length does not answer Z_OK either.
    const std::vector<unsigned char> stream = deflated(kEmbedded);
    EXPECT_FALSE(
        PrintUtils::getPageDescription(&context, stream.data(), stream.size(), kEmbedded.size() - 1, text));
    EXPECT_FALSE(PrintUtils::getPageDescription(&context, nullptr, 0, 10, text));
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::print_test
