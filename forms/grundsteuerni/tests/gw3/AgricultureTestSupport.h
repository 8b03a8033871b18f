#pragma once

// Agriculture annexes of the Lower Saxony declaration for the tests: municipality blocks with their state,
// parcels with their running number and details, and the parcels' uses.

#include "../NiTestSupport.h"

#include <map>
#include <string>
#include <vector>

namespace nubo_grundsteuerni_2::test {

using Fields = std::map<std::string, std::string>;

inline const std::string kBlock = "/GW3/Ang_Grundsteuerwert/Ang_Gemeinde/";
inline const std::string kParcel = "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/";
inline const std::string kUse = "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/";

// The details of a complete parcel: district, district number, Flur, numerator, official area.
inline Fields completeParcel() {
    return {{"E7402119", "Braunschweig"},
            {"E7402111", "030101"},
            {"E7402112", "3"},
            {"E7402113", "17"},
            {"E7402115", "8000"}};
}

// Block a with its state (none when empty).
inline Values block(int a, const std::string& state) {
    return state.empty() ? Values{} : Values{{kBlock + "Bundesland_GW3", {1, a, 1, 1}, state}};
}
// Parcel r of block a with its running number (none when empty), its details and one use (unless noUse).
inline Values parcel(int a, int r, const std::string& number, const Fields& fields = completeParcel(),
                     bool noUse = false) {
    Values values;
    if (!number.empty())
        values.push_back({kParcel + "FlurstueckNr", {1, a, 1, r, 1}, number});
    for (const auto& [field, value] : fields)
        values.push_back({kParcel + field, {1, a, 1, r, 1}, value});
    if (!noUse)
        values.push_back({kUse + "E7402121", {1, a, 1, r, 1, 1}, "2"});
    return values;
}
// Use u of parcel r of block a.
inline Values use(int a, int r, int u, const Fields& fields) {
    Values values;
    for (const auto& [field, value] : fields)
        values.push_back({kUse + field, {1, a, 1, r, u, 1}, value});
    return values;
}
inline Values join(std::initializer_list<Values> parts) {
    Values all;
    for (const Values& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
// "kind id path[1,a,1,r,(u,)1]" of a parcel field or a use field.
inline std::string atParcel(const char* kind, const char* id, const char* field, int a, int r) {
    return std::string(kind) + " " + id + " " + kParcel + field + "[1," + std::to_string(a) + ",1," +
           std::to_string(r) + ",1]";
}
inline std::string atUse(const char* kind, const char* id, const char* field, int a, int r, int u) {
    return std::string(kind) + " " + id + " " + kUse + field + "[1," + std::to_string(a) + ",1," +
           std::to_string(r) + "," + std::to_string(u) + ",1]";
}

}  // namespace nubo_grundsteuerni_2::test
