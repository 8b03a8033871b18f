#pragma once

// A plug-in library loaded as the host loads it, one whole check through a form's data-processing service,
// and the timing of benchmark runs.

#include "nuboapi/PluginRegistry.h"
#include "nuboapi/Services.h"
#include "standin/Factories.h"
#include "standin/ReferenceData.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInPluginRegistry.h"
#include "standin/StandInResultList.h"
#include "standin/StandInTransfer.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bench {

namespace iface = nubo::plugin2::iface;

using ServiceFactory = iface::IQuarinDataProcessingService* (*)(iface::HostContext*);

// A plug-in library from build/lib beside the benchmark, registered, with the service of one of its forms;
// factory is null when the library is not there.
struct Plugin {
    void* handle = nullptr;
    ServiceFactory factory = nullptr;
    nubo::standin::ReferenceData defdaten;

    explicit Plugin(const std::string& library = "libgswert.so",
                    const std::string& form = "grundsteuerwert") {
        std::vector<char> exe(4096);
        const ssize_t n = ::readlink("/proc/self/exe", exe.data(), exe.size() - 1);
        std::string dir(exe.data(), n > 0 ? static_cast<std::size_t>(n) : 0);
        dir = dir.substr(0, dir.rfind('/'));
        handle = ::dlopen((dir + "/../lib/" + library).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return;
        nubo::standin::StandInPluginRegistry registry;
        reinterpret_cast<bool (*)(iface::PluginRegistry*)>(::dlsym(handle, "nubo_plugin2_initialize"))(
            &registry);
        factory = factoryOf(form);
        defdaten = nubo::standin::ReferenceData::fromFile(nubo::standin::ReferenceData::defaultFixturePath());
    }

    // The service factory of another form of the library.
    ServiceFactory factoryOf(const std::string& form) const {
        return handle ? reinterpret_cast<ServiceFactory>(
                            ::dlsym(handle, ("nubo_plugin_get_dataprocessing_service_" + form).c_str()))
                      : nullptr;
    }
};

struct CheckOutcome {
    int code = 0;
    std::size_t findings = 0;
};

// One whole check of a transfer document as the host runs it: read, then process with the error rules and,
// with hints, the hint rules.
// Another form's factory of the library may be given.
inline CheckOutcome checkDocument(Plugin& plugin, const std::string& xml, bool hints,
                                  ServiceFactory factory = nullptr) {
    nubo::standin::StandInHostData data(xml);
    data.options.fehlerPruefung = true;
    data.options.hinweisPruefung = hints;
    nubo::standin::StandInResultList results;
    std::unique_ptr<iface::IQuarinDataProcessingService> service(
        (factory ? factory : plugin.factory)(new nubo::standin::StandInHostContext()));
    CheckOutcome outcome;
    outcome.code = service->read(&data);
    if (outcome.code == 0)
        outcome.code = service->process(&data, &plugin.defdaten, &results);
    outcome.findings = results.errors.size() + results.hints.size();
    return outcome;
}

// Runs f for every iteration of the benchmark and keeps the mean seconds of one run; bytes per run, when
// given, count as processed.
template <typename F>
void timed(benchmark::State& st, double& total, std::size_t bytes, F f) {
    int64_t runs = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : st) {
        f();
        ++runs;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    total = elapsed.count() / static_cast<double>(runs > 0 ? runs : 1);
    if (bytes > 0)
        st.SetBytesProcessed(runs * static_cast<int64_t>(bytes));
}

// As timed, keeping the fastest run instead: on a busy machine it is the one least disturbed by others.
template <typename F>
void timedFastest(benchmark::State& st, double& fastest, std::size_t bytes, F f) {
    int64_t runs = 0;
    fastest = 0;
    for (auto _ : st) {
        const auto start = std::chrono::steady_clock::now();
        f();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        if (runs == 0 || elapsed.count() < fastest)
            fastest = elapsed.count();
        ++runs;
    }
    st.SetBytesProcessed(runs * static_cast<int64_t>(bytes));
}

}  // namespace bench
