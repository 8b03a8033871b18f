// A whole check of generated declarations (read, formal check and rules through the plug-in, as the host
// calls it) against a bare SAX parse of the same transfer document. Federal declarations (gswert) grow from
// 10 owners and 99 parcel rows to 999 owners and 9,999 parcel rows, plus the largest size with all owners
// giving one identification number (the repetition rule reports every owner). Lower Saxony declarations
// (gsni) grow from 1/100 and 1/10 to the maximum declaration, plus two variants of it: the buildings beside
// one block of parcel rows (blocks and buildings share one level, so its largest occurrence is the
// buildings'), and one identification number and one running number per block everywhere, at a tenth and at
// the maximum size. After the runs the
// ratio to the bare parse, the growth per size and the peak heap of one check of each document are printed.
// Targets: at most 4 times the bare parse, linear growth, peak memory at most 10 times the document.

#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>

#include "CaseBench.h"
#include "GeneratedDeclarations.h"
#include "PluginUnderTest.h"

#include "nuboapi/Services.h"
#include "standin/Factories.h"
#include "standin/ReferenceData.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInResultList.h"
#include "standin/StandInTransfer.h"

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

Plugin& gswert() {
    static Plugin p("libgswert.so", "grundsteuerwert");
    return p;
}

Plugin& gsni() {
    static Plugin p("libgsni.so", "grundsteuerni");
    return p;
}

const std::vector<bench::Case>& allCases() {
    static const std::vector<bench::Case> all{
        {"federal: 10 owners, 99 parcels", gswert, [] { return bench::makeTransfer(10, 99, false); }},
        {"federal: 100 owners, 999 parcels", gswert, [] { return bench::makeTransfer(100, 999, false); }, 0},
        {"federal: 999 owners, 9999 parcels", gswert, [] { return bench::makeTransfer(999, 9999, false); },
         1},
        {"federal: 999 owners sharing one identification number, 9999 parcels", gswert,
         [] { return bench::makeTransfer(999, 9999, true); }},
        {"NI 1/100: 10 owners, 99 parcel rows in 1 block, 999 buildings, 99 agricultural parcels", gsni,
         [] {
             return bench::documents::lowerSaxony({10, 1, 99, 999, 99, false});
         }},
        {"NI 1/10: 100 owners, 999 parcel rows in 10 blocks, 9999 buildings, 999 agricultural parcels", gsni,
         [] {
             return bench::documents::lowerSaxony({100, 10, 100, 9999, 999, false});
         },
         4},
        {"NI maximum: 999 owners, 9999 parcel rows in 100 blocks, 99999 buildings, 9999 agricultural parcels",
         gsni,
         [] {
             return bench::documents::lowerSaxony({999, 100, 100, 99999, 9999, false});
         },
         5},
        {"NI (a): 99999 buildings beside one block of 9999 parcel rows", gsni,
         [] {
             return bench::documents::lowerSaxony({999, 1, 9999, 99999, 9999, false});
         }},
        {"NI (b) 1/10: one identification number at all 100 owners, one running number at the rows of each "
         "of "
         "10 blocks",
         gsni,
         [] {
             return bench::documents::lowerSaxony({100, 10, 100, 9999, 999, true});
         }},
        {"NI (b): one identification number at all owners, one running number at the rows of each block",
         gsni,
         [] {
             return bench::documents::lowerSaxony({999, 100, 100, 99999, 9999, true});
         },
         8},
    };
    return all;
}

}  // namespace

const std::vector<bench::Case>& bench::cases() { return allCases(); }

int main(int argc, char** argv) { return bench::runCases(argc, argv); }
