#pragma once

// The sections of the property annex GW2 that the form's own rules check, each described once: the one list
// of land with its municipality (fields at (-2, 1, 1, 1, 1, 1)), its parcel rows (every present row, fields
// at
// (-2, 1, 1, 1, 1, e, 1)) and their unbuilt and built parts.

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerhh_2::gw2 {

using nubo::forms::Iterated;
using nubo::forms::Section;
using nubo::forms::Space;

inline const Section kGemeinde{"/GW2/Ang_Grund/Aufstellung/Ang_Gemeinde", "@-2@1@1@1@1", "@-2@1@1@1@1@1",
                               Space::single({-2, 1, 1, 1, 1, 1})};
inline const Section kGemarkungFlur{"/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur",
                                    "@-2@1@1@1@1@e", "@-2@1@1@1@1@e@1",
                                    Space::present({-2, 1, 1, 1, 1, 1, 1}, {Iterated{5, 99999}})};
inline const Section kUnbebaut{
    "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Unbebautes_Grundstueck",
    "@-2@1@1@1@1@e@1..99", "@-2@1@1@1@1@e@1..99@1", kGemarkungFlur.space};
// Every present unbuilt row of every present parcel row (fields at (-2, 1, 1, 1, 1, e, e, 1)).
inline const Section kUnbebautRow{
    "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Unbebautes_Grundstueck", "@-2@1@1@1@1@e@e",
    "@-2@1@1@1@1@e@e@1", Space::present({-2, 1, 1, 1, 1, 1, 1, 1}, {Iterated{5, 99999}, Iterated{6, 99}})};
inline const Section kBebaut{
    "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Bebautes_Grundstueck", "@-2@1@1@1@1@e@1..99",
    "@-2@1@1@1@1@e@1..99@1", kGemarkungFlur.space};

}  // namespace nubo_grundsteuerhh_2::gw2
