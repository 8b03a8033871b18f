// The largest documents of every form: for each plug-in its declaration with every list the rules walk filled
// to its maximum (999 owners; 99,999 buildings of each kind, unit rows or parcel rows in each annex list;
// 99,999 agricultural parcels with their uses; the largest share and reduction rows the form allows), the
// same at a fifth of that size, and its change notice with 100 attachments of 387,000 bytes (together the
// limit of all attachments, the document near the input limit). Each whole check (read, formal check, error
// and hint rules through the plug-in, as the host calls it) is timed against a bare SAX parse of the same
// bytes; after the runs the ratio, the growth from the fifth and the peak heap are printed. Targets: at most
// 4 times the bare parse with errors only, 5 with hints, five times the document at most five times the time
// and memory, peak memory at most 10 times the document.
//
// bench_EveryFormBench --write-documents=DIR writes the documents (PLUGIN-maximum.xml, PLUGIN-fifth.xml,
// PLUGIN-notice.xml) for scripts/wholecheck-vs-sax.sh.

#include "CaseBench.h"
#include "FormDocuments.h"

#include <string>
#include <vector>

namespace {

namespace docs = bench::documents;
using bench::Plugin;

// A maximum list and its fifth.
constexpr int kAll = 99999;
constexpr int kFifth = 20000;

std::string federalDeclaration(int owners, int rows, int buildings, int parcels) {
    return docs::federal({.owners = owners,
                          .agriculture = docs::Agriculture::full,
                          .agricultureParcels = parcels,
                          .buildings = buildings,
                          .mainFormParcels = rows});
}

std::string noticeAtTheLimit(const docs::NoticeForm& form) {
    return docs::notice(form, 100, docs::base64Content(387000));
}

const std::vector<bench::Case>& allCases() {
    using P = Plugin& (*)();
    static const P gswert = []() -> Plugin& {
        static Plugin p("libgswert.so", "grundsteuerwert");
        return p;
    };
    static const P gswertNotice = []() -> Plugin& {
        static Plugin p("libgswert.so", "grundsteueraendaz");
        return p;
    };
    static const P gsni = []() -> Plugin& {
        static Plugin p("libgsni.so", "grundsteuerni");
        return p;
    };
    static const P gsniNotice = []() -> Plugin& {
        static Plugin p("libgsni.so", "grundsteueraendazni");
        return p;
    };
    static const P gshe = []() -> Plugin& {
        static Plugin p("libgshe.so", "grundsteuerhe");
        return p;
    };
    static const P gsheNotice = []() -> Plugin& {
        static Plugin p("libgshe.so", "grundsteueraendazhe");
        return p;
    };
    static const P gsby = []() -> Plugin& {
        static Plugin p("libgsby.so", "grundsteuerby");
        return p;
    };
    static const P gsbyNotice = []() -> Plugin& {
        static Plugin p("libgsby.so", "grundsteueraendazby");
        return p;
    };
    static const P gshh = []() -> Plugin& {
        static Plugin p("libgshh.so", "grundsteuerhh");
        return p;
    };
    static const P gshhNotice = []() -> Plugin& {
        static Plugin p("libgshh.so", "grundsteueraendazhh");
        return p;
    };
    static const P gsbw = []() -> Plugin& {
        static Plugin p("libgsbw.so", "grundsteuerbw");
        return p;
    };
    static const P gsbwNotice = []() -> Plugin& {
        static Plugin p("libgsbw.so", "grundsteueraendazbw");
        return p;
    };
    static const std::vector<bench::Case> all{
        {"gswert fifth: 200 owners, 2000 main-form parcel rows, 20000 buildings of each kind, 20000 "
         "agricultural parcels",
         gswert, [] { return federalDeclaration(200, 2000, kFifth, kFifth); }, -1, "gswert-fifth.xml"},
        {"gswert maximum: 999 owners, 9999 main-form parcel rows, 99999 buildings of each kind, 99999 "
         "agricultural parcels",
         gswert, [] { return federalDeclaration(999, 9999, kAll, kAll); }, 0, "gswert-maximum.xml"},
        {"gswert change notice, 100 attachments of 387000 bytes", gswertNotice,
         [] { return noticeAtTheLimit(docs::kFederalNotice); }, -1, "gswert-notice.xml"},
        {"gsni fifth: 200 owners, 20000 parcel rows, 20000 buildings, 20000 agricultural parcels", gsni,
         [] {
             return docs::lowerSaxony({200, 1, kFifth, kFifth, kFifth, false});
         },
         -1, "gsni-fifth.xml"},
        {"gsni maximum: 999 owners, 99999 parcel rows, 99999 buildings, 99999 agricultural parcels", gsni,
         [] {
             return docs::lowerSaxony({999, 1, kAll, kAll, kAll, false});
         },
         3, "gsni-maximum.xml"},
        {"gsni change notice, 100 attachments of 387000 bytes", gsniNotice,
         [] { return noticeAtTheLimit(docs::kLowerSaxonyNotice); }, -1, "gsni-notice.xml"},
        {"gshe fifth: 200 owners, 20000 parcel rows, 20000 buildings, 20000 agricultural parcels", gshe,
         [] {
             return docs::hesse({200, kFifth, kFifth, kFifth});
         },
         -1, "gshe-fifth.xml"},
        {"gshe maximum: 999 owners, 99999 parcel rows, 99999 buildings, 99999 agricultural parcels", gshe,
         [] {
             return docs::hesse({999, kAll, kAll, kAll});
         },
         6, "gshe-maximum.xml"},
        {"gshe change notice, 100 attachments of 387000 bytes", gsheNotice,
         [] { return noticeAtTheLimit(docs::kHesseNotice); }, -1, "gshe-notice.xml"},
        {"gsby fifth: 200 owners, 20000 parcel rows, 20000 buildings, 20000 agricultural parcels", gsby,
         [] {
             return docs::bavaria({200, 1, kFifth, kFifth, kFifth});
         },
         -1, "gsby-fifth.xml"},
        {"gsby maximum: 999 owners, 99999 parcel rows, 99999 buildings, 99999 agricultural parcels", gsby,
         [] {
             return docs::bavaria({999, 1, kAll, kAll, kAll});
         },
         9, "gsby-maximum.xml"},
        {"gsby change notice, 100 attachments of 387000 bytes", gsbyNotice,
         [] { return noticeAtTheLimit(docs::kBavariaNotice); }, -1, "gsby-notice.xml"},
        {"gshh fifth: 200 owners, 20000 parcel rows, 20000 buildings, 20000 agricultural parcels", gshh,
         [] {
             return docs::hamburg({200, kFifth, kFifth, kFifth});
         },
         -1, "gshh-fifth.xml"},
        {"gshh maximum: 999 owners, 99999 parcel rows, 99999 buildings, 99999 agricultural parcels", gshh,
         [] {
             return docs::hamburg({999, kAll, kAll, kAll});
         },
         12, "gshh-maximum.xml"},
        {"gshh change notice, 100 attachments of 387000 bytes", gshhNotice,
         [] { return noticeAtTheLimit(docs::kHamburgNotice); }, -1, "gshh-notice.xml"},
        {"gsbw fifth: 200 owners, 2000 parcel entries, 20000 agricultural parcels, 20 separable parts, 20000 "
         "reduction parts",
         gsbw,
         [] {
             return docs::badenWuerttemberg({200, 2000, kFifth, 20, kFifth});
         },
         -1, "gsbw-fifth.xml"},
        {"gsbw maximum: 999 owners, 9999 parcel entries, 99999 agricultural parcels, 99 separable parts, "
         "99999 "
         "reduction parts",
         gsbw,
         [] {
             return docs::badenWuerttemberg({999, 9999, kAll, 99, kAll});
         },
         15, "gsbw-maximum.xml"},
        {"gsbw change notice, 100 attachments of 387000 bytes", gsbwNotice,
         [] { return noticeAtTheLimit(docs::kBadenWuerttembergNotice); }, -1, "gsbw-notice.xml"},
    };
    return all;
}

}  // namespace

const std::vector<bench::Case>& bench::cases() { return allCases(); }

int main(int argc, char** argv) { return bench::runCases(argc, argv); }
