// A whole check of generated Baden-Wuerttemberg declarations (read, formal check and rules through the gsbw
// plug-in, as the host calls it) against a bare SAX parse of the same transfer document. Declarations grow
// from 1/100 and 1/10 to the maximum declaration: 999 owners, 9,999 parcel entries of the main form, 9,999
// agricultural parcels of 8 uses each, 99 separable exempt parts (church fund, use number 6) and 99,999
// reduction parts of the state-law annex, the last without its reduction number; change notices to the office
// 2847 grow from 1 and 10 to 100 attachments of 100,000 base64 characters each; the maximum declaration
// without the state-law annex but with its exemption statement and one exemption number on the last
// agricultural use; declarations with parcel entries without their area and owners holding only their
// running number (1/10 and maximum); and the agricultural parcels alone from 2,500 to 10,000. After the runs
// the ratio to the bare parse, the growth per size and the peak heap of one check of each document are
// printed. Targets: at most 4 times the bare parse, linear growth.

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

std::string bwNotice(int attachments) {
    return bench::documents::notice(bench::documents::kBadenWuerttembergNotice, attachments,
                                    std::string(100000, 'A'));
}

Plugin& notices() {
    static Plugin p("libgsbw.so", "grundsteueraendazbw");
    return p;
}

Plugin& declarations() {
    static Plugin p("libgsbw.so", "grundsteuerbw");
    return p;
}

const std::vector<bench::Case>& allCases() {
    static const std::vector<bench::Case> all{
        {"BW 1/100: 10 owners, 99 parcel entries, 99 agricultural parcels, 1 separable part, 999 reduction "
         "parts",
         declarations,
         [] {
             return bench::documents::badenWuerttemberg({10, 99, 99, 1, 999});
         }},
        {"BW 1/10: 100 owners, 999 parcel entries, 999 agricultural parcels, 9 separable parts, 9999 "
         "reduction "
         "parts",
         declarations,
         [] {
             return bench::documents::badenWuerttemberg({100, 999, 999, 9, 9999});
         },
         0},
        {"BW maximum: 999 owners, 9999 parcel entries, 9999 agricultural parcels, 99 separable parts, 99999 "
         "reduction parts",
         declarations,
         [] {
             return bench::documents::badenWuerttemberg({999, 9999, 9999, 99, 99999});
         },
         1},
        {"BW notice: 1 attachment", notices, [] { return bwNotice(1); }},
        {"BW notice: 10 attachments", notices, [] { return bwNotice(10); }, 3},
        {"BW notice: 100 attachments", notices, [] { return bwNotice(100); }, 4},
        {"BW maximum without the state-law annex, its exemption statement and one exemption number on the "
         "last "
         "use",
         declarations,
         [] {
             return bench::documents::badenWuerttemberg({999, 9999, 9999, 99, 99999, false, true});
         }},
        {"BW 1/10, bare: 100 owners holding only Beteiligter, 999 parcel entries without Enthalten in under "
         "one area, 999 agricultural parcels, 9 separable parts, 9999 reduction parts",
         declarations,
         [] {
             return bench::documents::badenWuerttemberg({100, 999, 999, 9, 9999, true});
         }},
        {"BW maximum, bare: 999 owners holding only Beteiligter, 9999 parcel entries without Enthalten in "
         "under one area, 9999 agricultural parcels, 99 separable parts, 99999 reduction parts",
         declarations,
         [] {
             return bench::documents::badenWuerttemberg({999, 9999, 9999, 99, 99999, true});
         },
         7},
        // The agricultural parcels alone grow; the rest is the 1/100 declaration.
        {"BW 2500 agricultural parcels", declarations,
         [] {
             return bench::documents::badenWuerttemberg({10, 99, 2500, 1, 999});
         }},
        {"BW 5000 agricultural parcels", declarations,
         [] {
             return bench::documents::badenWuerttemberg({10, 99, 5000, 1, 999});
         },
         9},
        {"BW 10000 agricultural parcels", declarations,
         [] {
             return bench::documents::badenWuerttemberg({10, 99, 10000, 1, 999});
         },
         10},
    };
    return all;
}

}  // namespace

const std::vector<bench::Case>& bench::cases() { return allCases(); }

int main(int argc, char** argv) { return bench::runCases(argc, argv); }
