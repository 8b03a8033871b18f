// A whole check of generated Hamburg declarations (read, formal check and rules through the gshh plug-in, as
// the host calls it) against a bare SAX parse of the same transfer document. Declarations grow from 1/100 and
// 1/10 to the maximum declaration: 999 owners, 9,999 parcel rows of the property annex with one built row
// each (the first with 99 rows of each kind), 99,999 buildings with a partial reduction for subsidised
// housing each (the last with 99), 9,999 agricultural parcels of 8 uses each; the maximum also with one
// running number at all parcel rows of the property annex and an exemption number on the last use of the last
// agricultural parcel, and with the parcel rows numbered 1 to 9,999 but one repeated, each with an unbuilt
// row (both also at 1/10). After the runs the ratio to the bare parse, the growth per size and the peak heap
// of one check of each document are printed. Targets: at most 4 times the bare parse, linear growth.

#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>

#include "CaseBench.h"
#include "FormDocuments.h"
#include "GeneratedDeclarations.h"

#include "standin/Factories.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInResultList.h"
#include "standin/StandInTransfer.h"

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::Plugin;
using bench::timed;

Plugin& declarations() {
    static Plugin p("libgshh.so", "grundsteuerhh");
    return p;
}

const std::vector<bench::Case>& allCases() {
    static const std::vector<bench::Case> all{
        {"HH 1/100: 10 owners, 99 parcel rows, 999 buildings, 99 agricultural parcels", declarations,
         [] {
             return bench::documents::hamburg({10, 99, 999, 99});
         }},
        {"HH 1/10: 100 owners, 999 parcel rows, 9999 buildings, 999 agricultural parcels", declarations,
         [] {
             return bench::documents::hamburg({100, 999, 9999, 999});
         },
         0},
        {"HH maximum: 999 owners, 9999 parcel rows, 99999 buildings, 9999 agricultural parcels", declarations,
         [] {
             return bench::documents::hamburg({999, 9999, 99999, 9999});
         },
         1},
        // The parcel rows' numbers all repeated (a formal error at each row) and exemption data at the very
        // end of the agriculture annex, which the main form's exemption rules look for.
        {"HH 1/10, one parcel number at all 999 parcel rows, an exemption number on the last use",
         declarations,
         [] {
             return bench::documents::hamburg({100, 999, 9999, 999, true, true});
         }},
        {"HH maximum, one parcel number at all 9999 parcel rows, an exemption number on the last use",
         declarations,
         [] {
             return bench::documents::hamburg({999, 9999, 99999, 9999, true, true});
         },
         3},
        {"HH 1/10, 999 parcel rows numbered 1 to 999 but one repeated, each with an unbuilt row",
         declarations,
         [] {
             return bench::documents::hamburg({100, 999, 9999, 999, false, false, true});
         }},
        {"HH maximum, 9999 parcel rows numbered 1 to 9999 but one repeated, each with an unbuilt row",
         declarations,
         [] {
             return bench::documents::hamburg({999, 9999, 99999, 9999, false, false, true});
         },
         5},
    };
    return all;
}

}  // namespace

const std::vector<bench::Case>& bench::cases() { return allCases(); }

int main(int argc, char** argv) { return bench::runCases(argc, argv); }
