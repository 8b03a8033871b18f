// A declaration printed and then written by the same service writes what a write alone writes: the print
// orders a view of the block, never the block.

#include "nuboapi/Services.h"
#include "standin/ReferenceData.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInPrintContext.h"
#include "standin/StandInPrintEngine.h"
#include "standin/StandInResultList.h"
#include "standin/StandInTransfer.h"
#include "testsupport/PluginLibrary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace NUBO_TU {

namespace {

namespace iface = nubo::plugin2::iface;
namespace standin = nubo::standin;

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Printing in this process fills cairo's and fontconfig's caches; they are released after each test.
class PrintThenWrite : public ::testing::Test {
protected:
    void TearDown() override { standin::StandInPrintEngine::releaseCaches(); }
};

TEST_F(PrintThenWrite, WritesWhatAWriteAloneWrites) {
    const nubo::testsupport::PluginLibrary library(NUBO_GSWERT_LIBRARY);
    const auto factory = library.get<iface::IQuarinDataProcessingService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_dataprocessing_service_grundsteuerwert");
    ASSERT_NE(factory, nullptr);
    // Two parcels of the agriculture annex whose numbers the print orders the other way round.
    std::string xml = read(std::string(NUBO_SOURCE_DIR) + "/host/samples/grundsteuerwert-clean.xml");
    const std::string gw3 =
        "<GW3><Ang_Grundsteuerwert><Ang_Flurstuecke><Flurstueck><FlurstueckNr>20</FlurstueckNr>"
        "<E7402113>Flur A</E7402113></Flurstueck><Flurstueck><FlurstueckNr>3</FlurstueckNr><E7402113>Flur B"
        "</E7402113></Flurstueck></Ang_Flurstuecke></Ang_Grundsteuerwert></GW3>";
    const std::size_t at = xml.find("</GW2>");
    ASSERT_NE(at, std::string::npos);
    xml.insert(at + 6, gw3);

    standin::ReferenceData defdaten =
        standin::ReferenceData::fromFile(standin::ReferenceData::defaultFixturePath());
    std::unique_ptr<iface::IQuarinDataProcessingService> service(factory(new standin::StandInHostContext()));
    standin::StandInHostData data(xml);
    data.options.fehlerPruefung = true;
    data.options.druck = true;
    const std::string pdf = "/tmp/gswert-print-then-write-" + std::to_string(::getpid()) + ".pdf";
    data.options.pdfDateiName = pdf;
    standin::StandInResultList results;
    ASSERT_EQ(service->read(&data), 0);
    const int processed = service->process(&data, &defdaten, &results);
    ASSERT_TRUE(processed == 0 || processed == 610001002 || processed == 610001003) << processed;
    standin::StandInPrintContext context(defdaten);
    standin::StandInPrintEngine engine;

    ASSERT_EQ(service->write(&data, &context, &engine), 0);
    const std::string alone = data.outputXml;
    ASSERT_NE(alone.find("<FlurstueckNr>20</FlurstueckNr>"), std::string::npos);
    ASSERT_EQ(service->print(&data, &context, &engine), 0);
    ASSERT_EQ(service->write(&data, &context, &engine), 0);
    EXPECT_EQ(data.outputXml, alone);
    // The parcel numbered 20 stays the first one written.
    EXPECT_LT(alone.find("<FlurstueckNr>20</FlurstueckNr>"), alone.find("<FlurstueckNr>3</FlurstueckNr>"));
    std::remove(pdf.c_str());
}

}  // namespace

}  // namespace NUBO_TU
