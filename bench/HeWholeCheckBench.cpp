// A whole check of generated Hesse declarations and change notices (read, formal check and rules through the
// gshe plug-in, as the host calls it) against a bare SAX parse of the same transfer document. Declarations
// grow from 1/100 and 1/10 to the maximum declaration: 999 owners with their legal representatives (every
// share above 1, every name given by its continuation line only, so that the owner rules report for each),
// 9,999 parcel rows of the property annex with its 15 land parts, 99,999 buildings with both part groups,
// 9,999 agricultural parcels of 8 uses each. Change notices carry 1, 10 and 100 attachments of 387,000 bytes
// (100 of them together the limit of all attachments). After the runs the ratio to the bare parse, the growth
// per size and the peak heap of one check of each document are printed. The declarations come again with the
// postcode and town left out of every owner's and representative's address. Targets: at most 4 times the bare
// parse, linear growth.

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

std::string heNotice(int attachments, std::size_t bytes) {
    return bench::documents::notice(bench::documents::kHesseNotice, attachments,
                                    bench::documents::base64Content(bytes));
}

Plugin& declarations() {
    static Plugin p("libgshe.so", "grundsteuerhe");
    return p;
}

Plugin& notices() {
    static Plugin p("libgshe.so", "grundsteueraendazhe");
    return p;
}

const std::vector<bench::Case>& allCases() {
    static const std::vector<bench::Case> all{
        {"HE 1/100: 10 owners, 99 parcel rows, 999 buildings, 99 agricultural parcels", declarations,
         [] {
             return bench::documents::hesse({10, 99, 999, 99});
         }},
        {"HE 1/10: 100 owners, 999 parcel rows, 9999 buildings, 999 agricultural parcels", declarations,
         [] {
             return bench::documents::hesse({100, 999, 9999, 999});
         },
         0},
        {"HE maximum: 999 owners, 9999 parcel rows, 99999 buildings, 9999 agricultural parcels", declarations,
         [] {
             return bench::documents::hesse({999, 9999, 99999, 9999});
         },
         1},
        {"HE change notice, 1 attachment of 387000 bytes", notices, [] { return heNotice(1, 387000); }},
        {"HE change notice, 10 attachments of 387000 bytes", notices, [] { return heNotice(10, 387000); }, 3},
        {"HE change notice maximum, 100 attachments of 387000 bytes", notices,
         [] { return heNotice(100, 387000); }, 4},
        {"HE 1/100, addresses of owners and representatives incomplete", declarations,
         [] {
             return bench::documents::hesse({10, 99, 999, 99, true});
         }},
        {"HE 1/10, addresses of owners and representatives incomplete", declarations,
         [] {
             return bench::documents::hesse({100, 999, 9999, 999, true});
         },
         6},
        {"HE maximum, addresses of its 999 owners and representatives incomplete", declarations,
         [] {
             return bench::documents::hesse({999, 9999, 99999, 9999, true});
         },
         7},
    };
    return all;
}

}  // namespace

const std::vector<bench::Case>& bench::cases() { return allCases(); }

int main(int argc, char** argv) { return bench::runCases(argc, argv); }
