// Checks of different documents at once through one loaded plug-in, as a host may call it from any thread.
// Run under ThreadSanitizer by scripts/test.sh --tsan.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GshostRun.h"
#include "nuboapi/HostLogger.h"
#include "nuboapi/PluginRegistry.h"
#include "nuboapi/Services.h"
#include "standin/CommandLineSettings.h"
#include "standin/Factories.h"
#include "standin/ReferenceData.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInPluginRegistry.h"
#include "standin/StandInResultList.h"
#include "standin/StandInTransfer.h"

namespace NUBO_TU {

namespace {

namespace iface = nubo::plugin2::iface;
namespace standin = nubo::standin;

// Also the number of documents and the count of the latch: thread t checks document t, so a
// document added to the test's list needs this raised with it.
constexpr int kThreads = 8;
constexpr int kRounds = 40;

// Takes every log line of every thread; the plug-in builds its texts for all levels.
class CountingLogger : public iface::HostLogger {
public:
    void log(int, const std::string& text) override {
        // Threads log through this one object at the same time, so the sum is changed only under
        // the lock.
        const std::lock_guard<std::mutex> lock(mutex_);
        bytes_ += text.size();
    }
    bool isEnabled(int) const override { return true; }

private:
    std::mutex mutex_;
    std::size_t bytes_ = 0;
};

using ServiceFactory = iface::IQuarinDataProcessingService* (*)(iface::HostContext*);

// The plug-in loaded once and registered with the host, with the services of both forms.
class Plugin {
public:
    Plugin() {
        // RTLD_NOW resolves the library's undefined functions here, so a missing one fails the
        // load instead of a later call from some thread. RTLD_LOCAL keeps its symbols out of the
        // global scope, so they are looked up through the handle.
        handle_ = ::dlopen(NUBO_GSWERT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!handle_)
            throw std::runtime_error(::dlerror());
        standin::StandInPluginRegistry registry;
        reinterpret_cast<bool (*)(iface::PluginRegistry*)>(::dlsym(handle_, "nubo_plugin2_initialize"))(
            &registry);
        declaration_ = factory("grundsteuerwert");
        notice_ = factory("grundsteueraendaz");
    }
    // A copy would close the same handle a second time.
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;
    // The factories point into the library, and so does the code of the services they make. Each
    // service must be gone by now; checkOnce destroys its own before it returns.
    ~Plugin() { ::dlclose(handle_); }
    ServiceFactory serviceFor(const std::string& datenArt) const {
        // Every other value, also the empty text of a document without DatenArt, gets the
        // declaration's service.
        return datenArt == "GrundsteuerAendAZ" ? notice_ : declaration_;
    }

private:
    // The form's name completes the exported symbol: "grundsteuerwert" gives
    // nubo_plugin_get_dataprocessing_service_grundsteuerwert.
    ServiceFactory factory(const std::string& form) const {
        return reinterpret_cast<ServiceFactory>(
            ::dlsym(handle_, ("nubo_plugin_get_dataprocessing_service_" + form).c_str()));
    }
    void* handle_;
    ServiceFactory declaration_ = nullptr;
    ServiceFactory notice_ = nullptr;
};

// Text of the first element with this name, up to the next '<'; empty if there is none. Only a
// start tag without prefix or attributes matches.
std::string elementText(const std::string& xml, const std::string& name) {
    const std::size_t at = xml.find("<" + name + ">");
    if (at == std::string::npos)
        return std::string();
    // Skips the name and its two angle brackets: 10 characters for DatenArt.
    const std::size_t start = at + name.size() + 2;
    return xml.substr(start, xml.find('<', start) - start);
}

// The result code and every finding and host message of one check (the random TeleNummern left out).
std::string checkOnce(const Plugin& plugin, const standin::ReferenceData& referenceData,
                      const std::string& xml) {
    // Declared before the service, whose host context points to it, so it is destroyed after the
    // service.
    standin::CommandLineSettings settings;
    // process() takes a non-const pointer, so each check works on its own copy and the threads
    // only read the shared original.
    standin::ReferenceData defdaten = referenceData;
    const std::string datenArt = elementText(xml, "DatenArt");
    std::unique_ptr<iface::IQuarinDataProcessingService> service(
        plugin.serviceFor(datenArt)(new standin::StandInHostContext(&settings)));
    standin::StandInHostData data(xml);
    data.options.header.verfahren = data.options.verfahren = elementText(xml, "Verfahren");
    data.options.header.datenArt = data.options.datenArt = datenArt;
    data.options.header.herstellerId = elementText(xml, "HerstellerID");
    data.options.fehlerPruefung = true;
    data.options.hinweisPruefung = true;
    standin::StandInResultList results;
    // If reading fails, process() is skipped and the lists stay empty: the text is then just the
    // result line with read()'s code.
    int code = service->read(&data);
    if (code == 0)
        code = service->process(&data, &defdaten, &results);
    std::ostringstream out;
    out << "result " << code << "\n";
    // Errors come before hints, each in list order, so a changed order of findings also counts as
    // a different result.
    for (const auto* list : {&results.errors, &results.hints}) {
        for (const standin::StandInResultEntry& e : *list) {
            out << (list == &results.errors ? "error " : "hint ") << e.getTicket() << " " << e.getRegelId()
                << " " << e.getRegelName() << " " << e.getFeld() << ": " << e.getNachricht() << "\n";
        }
    }
    for (const auto& [ticket, number] : results.meldungen)
        out << "message " << ticket << " " << number << "\n";
    return out.str();
}

// Eight checks of different documents of both forms run at once, each many times, from the first call into
// the freshly loaded plug-in on: every result equals that of the same check run alone afterwards.
TEST(ConcurrentChecks, GiveTheResultsOfSingleChecks) {
    const std::string samples = std::string(NUBO_SOURCE_DIR) + "/host/samples/";
    const std::vector<std::string> files = {
        samples + "grundsteuerwert-clean.xml",
        samples + "grundsteuerwert-hints.xml",
        samples + "grundsteuerwert-gw1-001.xml",
        samples + "grundsteuerwert-formal.xml",
        samples + "grundsteuerwert-two-blocks.xml",
        std::string(NUBO_TEST_DATA_DIR) + "/mainform1-parcels.xml",
        samples + "grundsteueraendaz-clean.xml",
        samples + "grundsteueraendaz-formal.xml",
    };
    // The threads index the documents by their own number. A failed assertion leaves the test
    // here, before the logger is installed.
    ASSERT_EQ(files.size(), static_cast<std::size_t>(kThreads));
    std::vector<std::string> documents;
    for (const std::string& file : files) {
        documents.push_back(gswert_test::readFile(file));
        ASSERT_FALSE(documents.back().empty()) << file;
    }
    CountingLogger logger;
    standin::setHostLogger(&logger);
    const standin::ReferenceData referenceData =
        standin::ReferenceData::fromFile(standin::ReferenceData::defaultFixturePath());
    // Created after the logger, so loading and registration already run with it installed, and
    // destroyed before it.
    const Plugin plugin;

    // Sized before the threads start: each appends only to its own element and the outer vector
    // never moves, so no lock is needed.
    std::vector<std::vector<std::string>> concurrent(kThreads);
    // Holds each thread until the eighth has arrived, so that the first calls into the plug-in
    // overlap.
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it; the rest may be references,
        // as the threads are joined before those objects end.
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int round = 0; round < kRounds; ++round)
                concurrent[t].push_back(checkOnce(plugin, referenceData, documents[t]));
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    // These runs come after the join. Run earlier, they would take the plug-in's first use away
    // from the threads.
    for (int t = 0; t < kThreads; ++t) {
        const std::string alone = checkOnce(plugin, referenceData, documents[t]);
        EXPECT_NE(alone.find("result "), std::string::npos);
        for (int round = 0; round < kRounds; ++round)
            EXPECT_EQ(concurrent[t][round], alone) << files[t] << ", round " << round;
    }
    // The documents give different results: the checks did not all take one path.
    std::vector<std::string> distinct;
    // One round stands for its thread, since the loop above has compared all of them with the same
    // text.
    for (const auto& results : concurrent)
        if (std::find(distinct.begin(), distinct.end(), results.front()) == distinct.end())
            distinct.push_back(results.front());
    // With eight documents, up to two results may repeat another.
    EXPECT_GE(distinct.size(), 6u);
    // The logger is a local object, so it is taken out before it ends. A failed EXPECT above does
    // not leave the test and still gets here.
    standin::setHostLogger(nullptr);
}

}  // namespace

}  // namespace NUBO_TU
