#pragma once

// The generated declarations of the benchmarks and the gswert plug-in as the host loads it (the loader and
// the timing of runs in PluginUnderTest.h).

#include "FormDocuments.h"
#include "PluginUnderTest.h"

#include <map>
#include <string>
#include <vector>

namespace bench {

struct Size {
    int owners, parcels;
    bool sharedIdNumber;
};
inline const std::vector<Size> kSizes{
    {10, 99, false}, {100, 999, false}, {999, 9999, false}, {999, 9999, true}};

// A declaration without errors, so the run measures the check of valid data (its only findings are the hints
// on details a declaration may leave out, such as house numbers, about four per owner): land and forestry
// with its parcels in GW3. With sharedIdNumber every owner gives the same identification number, so GW1_1013
// reports each of them.
inline std::string makeTransfer(int owners, int parcels, bool sharedIdNumber) {
    return documents::federal({.owners = owners, .sharedIdNumber = sharedIdNumber, .farmParcels = parcels});
}

inline const std::string& transfer(std::size_t i) {
    static std::map<std::size_t, std::string> cache;
    auto it = cache.find(i);
    if (it == cache.end())
        it = cache.emplace(i, makeTransfer(kSizes[i].owners, kSizes[i].parcels, kSizes[i].sharedIdNumber))
                 .first;
    return it->second;
}

// The gswert plug-in as the host loads it.
inline Plugin& plugin() {
    static Plugin p("libgswert.so", "grundsteuerwert");
    return p;
}

}  // namespace bench
