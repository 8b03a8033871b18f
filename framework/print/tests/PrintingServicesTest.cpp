/*
 * Runs the two Grundsteuer print services against doubles for form, host and engine, and checks
 * return codes, log lines, engine calls and the XML handed back. A test builds a Services object,
 * adjusts its data or the engine's script, lets make() create the service and calls print or
 * write. The script sets the outcome of successive engine calls: 0 succeeds, a positive code is
 * returned as a failure, -1 and -2 throw. The host context passes into the service, so a test that
 * reads it afterwards must keep the service in a variable.
 */
#include "PrintTestSupport.h"

#include "plugin/datablocks/JUXIdentifier.h"
#include "print/PrintUtils.h"
#include "print/PrintingServices.h"
#include "standin/CommandLineSettings.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInTransfer.h"
#include "util/Base64.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <tuple>

namespace nubo::print_test {
namespace NUBO_TU {
namespace {

using nubo::grundsteuer::PrintingGrundsteuerAendAZDataProcessingService;
using nubo::grundsteuer::PrintingGrundsteuerDataProcessingService;

const std::string kTemplate = "<?xml version=\"1.0\"?><druckvorlage/>";

// A form with its Datenart and payload writer, host data of some blocks, and a service of either form.
struct Services {
    // Members are built in this order and destroyed in reverse. The validator takes meta and the
    // context takes the address of settings, so both sources must stay declared above their users.
    FakeMeta meta;
    FakeValidator validator{meta};
    FakeWriter writer;
    nubo::standin::CommandLineSettings settings;
    // Owned here until the service is made from it, then by the service.
    std::unique_ptr<nubo::standin::StandInHostContext> ownContext =
        std::make_unique<nubo::standin::StandInHostContext>(&settings);
    // Kept because ownContext is null once make() has released it. It is valid only while the
    // service lives, so it must not be read after a service that was made as a temporary.
    nubo::standin::StandInHostContext* context = ownContext.get();
    std::vector<unsigned char> stream = deflated(kTemplate);
    nubo::standin::StandInHostData data;
    EngineDouble engine;
    LoggerScope log;

    explicit Services(const std::string& datenart,
                      const std::vector<std::string>& tickets = {"T1", "T2", "T3"}) {
        meta.values["Datenart"] = datenart;
        meta.values["XMLWriter"] = static_cast<const qr::IXMLWriter*>(&writer);
        data.setNutzdaten(listOfBlocks(tickets));
        data.options.pdfDateiName = "d.pdf";
    }
    // Call it once per object: release() empties ownContext, and a second call would pass a null
    // context. The service gets a pointer into stream together with the template's unpacked size,
    // so this object should outlive it.
    template <class Service>
    std::unique_ptr<Service> make() {
        return std::make_unique<Service>(&validator, stream.data(), stream.size(), kTemplate.size(),
                                         nubo::jux2::ProcessingInfoList{{"verfahren", "X"}},
                                         ownContext.release());
    }
};

TEST(ValueFormPrint, TheDatenartChoosesTheFormsClasses) {
    for (const char* datenart : {"Grundsteuerwert", "GrundsteuerBW", "GrundsteuerBY", "GrundsteuerNI",
                                 "GrundsteuerHH", "GrundsteuerHE"}) {
        // A fresh object for each Datenart, since make() uses up the context and the engine double
        // collects its calls.
        Services s(datenart);
        EXPECT_EQ(s.make<PrintingGrundsteuerDataProcessingService>()->print(&s.data, nullptr, &s.engine), 0)
            << datenart;
        ASSERT_EQ(s.engine.calls.size(), 3u) << datenart;
        EXPECT_EQ(s.engine.calls[0].pageDescription, kTemplate);
        // The ticket goes between name and extension: d.pdf with ticket T2 gives d_T2.pdf.
        EXPECT_EQ(s.engine.calls[1].pdfFileName, "d_T2.pdf");
    }
    // The Datenart of the other service is refused before the engine is reached.
    Services s("GrundsteuerAendAZ");
    EXPECT_EQ(s.make<PrintingGrundsteuerDataProcessingService>()->print(&s.data, nullptr, &s.engine),
              610001032);
    EXPECT_TRUE(s.engine.calls.empty());
    EXPECT_TRUE(s.log.has(4, "Unerwartete Datenart: GrundsteuerAendAZ"));
}

// No exception leaves a print operation, whatever throws: the engine, the template's file status.
TEST(ValueFormPrint, NoExceptionLeavesThePrint) {
    {
        Services s("Grundsteuerwert");
        // The value -2 makes the engine throw something that is not a standard exception, so the
        // log line can quote no message from it.
        s.engine.script = {-2};
        EXPECT_EQ(s.make<PrintingGrundsteuerDataProcessingService>()->print(&s.data, nullptr, &s.engine),
                  610001001);
        EXPECT_TRUE(
            s.log.has(4, "Es wurde eine Ausnahme beim Druck erzeugt und gefangen (keine Standardausnahme)"));
    }
    {
        Services s("GrundsteuerAendAZ");
        s.engine.script = {-2};
        EXPECT_EQ(
            s.make<PrintingGrundsteuerAendAZDataProcessingService>()->print(&s.data, nullptr, &s.engine),
            610001001);
    }
    // A template setting that is a loop of links: its file status cannot be read.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("schleife" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Links left under the same process id would make create_symlink throw. remove acts on the
    // link itself, so a loop does not hinder it.
    std::filesystem::remove(dir / "a");
    std::filesystem::remove(dir / "b");
    // Link a points to b and b to a, so following either never ends at a file and the status query
    // fails with an error instead of reporting a missing file.
    std::filesystem::create_symlink(dir / "b", dir / "a");
    std::filesystem::create_symlink(dir / "a", dir / "b");
    for (int form = 0; form < 2; ++form) {
        Services s(form == 0 ? "Grundsteuerwert" : "GrundsteuerAendAZ");
        s.settings.set(nubo::jux2::PrintUtils::druckvorlageSettingKey(), (dir / "a").string());
        // The value form goes through print and the change form through write, which is why the
        // expected log texts differ while the code is the same.
        const int code =
            form == 0 ? s.make<PrintingGrundsteuerDataProcessingService>()->print(&s.data, nullptr, &s.engine)
                      : s.make<PrintingGrundsteuerAendAZDataProcessingService>()->write(&s.data, nullptr,
                                                                                        &s.engine);
        EXPECT_EQ(code, 610001001) << form;
        EXPECT_TRUE(s.engine.calls.empty());
        // Only the beginning is compared, because what follows depends on the temporary path.
        EXPECT_EQ(s.log.logger.countStartingWith(
                      form == 0 ? "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: "
                                  "Die Dateiattribute von "
                                : "Es wurde eine Ausnahme bei der PDF-Erstellung geworfen "
                                  "und gefangen: Die Dateiattribute von ",
                      4),
                  1u)
            << form;
    }
    std::filesystem::remove_all(dir);
}

TEST(ChangeNoticeWrite, EmbedsEveryBlocksPdf) {
    Services s("GrundsteuerAendAZ");
    s.data.options.vorschau = true;
    const auto service = s.make<PrintingGrundsteuerAendAZDataProcessingService>();  // owns the context
    EXPECT_EQ(service->write(&s.data, nullptr, &s.engine), 0);
    ASSERT_EQ(s.engine.calls.size(), 3u);
    for (const EngineCall& call : s.engine.calls) {
        EXPECT_TRUE(call.withBuffer);
        EXPECT_EQ(call.pdfFileName, "");
        EXPECT_TRUE(call.severalBlocks);
    }
    using Report = std::tuple<uint32_t, uint32_t, uint32_t>;
    // The reports count from 0 to 3 finished blocks, so three blocks give four reports.
    EXPECT_EQ(s.context->progress, (std::vector<Report>{{20, 0, 3}, {20, 1, 3}, {20, 2, 3}, {20, 3, 3}}));
    const std::string& out = s.data.outputXml;
    std::size_t fragments = 0;
    for (std::size_t at = out.find("<Nutzdatenblock>"); at != std::string::npos;
         at = out.find("<Nutzdatenblock>", at + 1))
        ++fragments;
    EXPECT_EQ(fragments, 3u);
    const std::size_t pdf = out.find("<Pdf>");
    ASSERT_NE(pdf, std::string::npos) << out;
    const std::size_t end = out.find("</Pdf>", pdf);
    // The opening tag is 5 characters long, so the content starts at pdf + 5 and has end - pdf - 5
    // characters. As the first Pdf element it must hold the output for block T1.
    EXPECT_EQ(nubo::util::base64Decode(out.substr(pdf + 5, end - pdf - 5)), "%PDF-T1");
    EXPECT_LT(out.find("<Payload/>"), pdf);  // "Pdf" is the last child of "Nutzdaten"
    // A complete run leaves vorschau as the caller set it; after a failed block it stays false, as
    // the next test shows.
    EXPECT_TRUE(s.data.options.vorschau);
    EXPECT_TRUE(s.log.has(1, "Beginn PDF-Erstellung des 0-ten Nutzdatenblocks"));
    // Counted while the service is still alive, so write itself must have released the objects and
    // not the service's destructor.
    EXPECT_EQ(s.context->liveObjects, 0);
}

TEST(ChangeNoticeWrite, AFailedPdfHandsOverTheBlocksBeforeIt) {
    struct Case {
        int code;
        int expected;
        const char* line;
    };
    for (const Case& c :
         {Case{610501004, 610501004, nullptr},
          Case{-1, 610001001, "Es wurde eine Ausnahme bei der PDF-Erstellung geworfen und gefangen: kaputt"},
          Case{-2, 610001001, nullptr}}) {
        Services s("GrundsteuerAendAZ");
        s.data.options.vorschau = true;
        // Block T1 succeeds, T2 fails in the way the row gives, and the third entry would serve
        // T3. Two recorded calls therefore show that write stops at the failure.
        s.engine.script = {0, c.code, 0};
        const auto service = s.make<PrintingGrundsteuerAendAZDataProcessingService>();  // owns the context
        EXPECT_EQ(service->write(&s.data, nullptr, &s.engine), c.expected);
        EXPECT_EQ(s.engine.calls.size(), 2u);
        const std::string& out = s.data.outputXml;
        EXPECT_NE(out.find("<NutzdatenTicket>T1</NutzdatenTicket>"), std::string::npos);
        EXPECT_EQ(out.find("<NutzdatenTicket>T2</NutzdatenTicket>"), std::string::npos);
        // The last report says 3 of 3 although only T1 was written: progress ends at the full
        // count after a failure too.
        EXPECT_EQ(s.context->progress.back(), std::make_tuple(20u, 3u, 3u));
        EXPECT_FALSE(s.data.options.vorschau);  // not restored after the failed block
        // The log counts blocks from 0, so T2, the second one, is the 1-ten.
        EXPECT_EQ(
            s.log.logger.countStartingWith("Die PDF-Erstellung ist beim 1-ten Nutzdatenblock gescheitert, "
                                           "Fehlercode = ",
                                           4),
            1u);
        if (c.line) {
            EXPECT_TRUE(s.log.has(4, c.line));
        }
    }
}

TEST(ChangeNoticeWrite, RefusesWhatItCannotWrite) {
    {
        Services s("GrundsteuerAendAZ", {});
        EXPECT_EQ(
            s.make<PrintingGrundsteuerAendAZDataProcessingService>()->write(&s.data, nullptr, &s.engine),
            610001017);
        EXPECT_TRUE(
            s.log.has(4, "Inkonsistenter Zustand: Die Nutzdaten liegen nicht im erwarteten Format vor"));
    }
    {
        Services s("GrundsteuerAendAZ");
        s.meta.values.erase("XMLWriter");
        // Held in a variable so that the context is still there for the check of liveObjects.
        const auto service = s.make<PrintingGrundsteuerAendAZDataProcessingService>();
        EXPECT_EQ(service->write(&s.data, nullptr, &s.engine), 610001032);
        EXPECT_TRUE(s.log.has(4, "XML-Writer konnte nicht gefunden werden"));
        EXPECT_EQ(s.context->liveObjects, 0);
    }
    {
        Services s("GrundsteuerAendAZ");
        // A null engine ends in the same code as a caught exception.
        EXPECT_EQ(s.make<PrintingGrundsteuerAendAZDataProcessingService>()->write(&s.data, nullptr, nullptr),
                  610001001);
    }
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::print_test
