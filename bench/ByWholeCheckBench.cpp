// A whole check of generated Bavarian declarations (read, formal check and rules through the plug-in gsby, as
// the host calls it) against a bare SAX parse of the same transfer document. The declarations grow from 1/100
// and 1/10 to the maximum declaration: 999 owners, 9,999 parcel rows of the property annex in 100 blocks, the
// first row with 99 unbuilt and 99 built land parts, 99,999 buildings, the first with 99 separable parts and
// 99 reduction entries, 9,999 agricultural parcels with 8 uses each, the whole livestock annex and the
// header. After the runs the ratio to the bare parse, the growth per size and the peak heap of one check of
// each document are printed. Target: at most 4 times the bare parse, linear growth.

#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>

#include "CaseBench.h"
#include "FormDocuments.h"

#include "nuboapi/PluginRegistry.h"
#include "nuboapi/Services.h"
#include "standin/Factories.h"
#include "standin/ReferenceData.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInPluginRegistry.h"
#include "standin/StandInResultList.h"
#include "standin/StandInTransfer.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace iface = nubo::plugin2::iface;

namespace {

using bench::Plugin;

Plugin& gsby() {
    static Plugin p("libgsby.so", "grundsteuerby");
    return p;
}

const std::vector<bench::Case>& allCases() {
    static const std::vector<bench::Case> all{
        {"BY 1/100: 10 owners, 99 parcel rows in 1 block, 999 buildings, 99 agricultural parcels", gsby,
         [] {
             return bench::documents::bavaria({10, 1, 99, 999, 99});
         }},
        {"BY 1/10: 100 owners, 999 parcel rows in 10 blocks, 9999 buildings, 999 agricultural parcels", gsby,
         [] {
             return bench::documents::bavaria({100, 10, 100, 9999, 999});
         },
         0},
        {"BY maximum: 999 owners, 9999 parcel rows in 100 blocks, 99999 buildings, 9999 agricultural parcels",
         gsby,
         [] {
             return bench::documents::bavaria({999, 100, 100, 99999, 9999});
         },
         1},
        {"BY maximum, one identification number at all owners, every parcel row's Gemarkung of another "
         "municipality, 99 reduced parts \"05\" under ownership \"4\"",
         gsby,
         [] {
             return bench::documents::bavaria({999, 100, 100, 99999, 9999, true});
         }},
        {"BY maximum, every parcel row of both annexes but the first with its number only (19,998 errors 96)",
         gsby,
         [] {
             return bench::documents::bavaria({999, 100, 100, 99999, 9999, false, true});
         }},
    };
    return all;
}

}  // namespace

const std::vector<bench::Case>& bench::cases() { return allCases(); }

int main(int argc, char** argv) { return bench::runCases(argc, argv); }
