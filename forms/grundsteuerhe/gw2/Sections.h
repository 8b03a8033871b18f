#pragma once

// The groups of the area-based property annex GW2, each described once: its container, the tails of its
// references and the states its rules walk. An index path has the running number (-2), the occurrence of GW2,
// one position per container below GW2 and the field's own occurrence last.

#include "frame/RuleFrame.h"

#include <string>
#include <vector>

namespace nubo_grundsteuerhe_2::gw2 {

using nubo::forms::Iterated;
using nubo::forms::Section;
using nubo::forms::Space;

inline constexpr int kParcels = 99999;
inline constexpr int kLandParts = 15;
inline constexpr int kBuildings = 99999;

// The one state of a group directly below the annex, and of a group one level further down.
inline const Space kOnce = Space::single({-2, 1, 1, 1});
inline const Space kOnceBelow = Space::single({-2, 1, 1, 1, 1});

// Exemption and reduction of the whole property, exemption of a part that cannot be delimited.
inline const Section kBefreiungGesamt{"/GW2/Ang_Befreiung/Gesamt", "@-2@1@1@1", "@-2@1@1@1@1", kOnceBelow};
inline const Section kBefreiungNichtAbgrenzbar{"/GW2/Ang_Befreiung/Nicht_abgrenzbar", "@-2@1@1@1",
                                               "@-2@1@1@1@1", kOnceBelow};
inline const Section kErmaessigungGesamt{"/GW2/Ang_Ermaessigung/Gesamt", "@-2@1@1@1", "@-2@1@1@1@1",
                                         kOnceBelow};

// Every present parcel, and every present exempt part of the land, of the annex the outer index names.
inline const Section kGemarkungen{"/GW2/Ang_Grund/Gemarkungen", "@-2@1@1@e", "@-2@1@1@e@1",
                                  Space::present({-2, 1, 1, 1, 1}, {Iterated{3, kParcels}})};
inline const Section kEinz{"/GW2/Ang_Grund/Abgrenzbar/Einz", "@-2@1@1@1@e", "@-2@1@1@1@e@1",
                           Space::present({-2, 1, 1, 1, 1, 1}, {Iterated{4, kLandParts}})};

// Every present building, its exempt part and its reduced parts.
inline const Section kWohn{"/GW2/Ang_Wohn", "@-2@1@e", "@-2@1@e@1",
                           Space::present({-2, 1, 1, 1}, {Iterated{2, kBuildings}})};
inline const Space kPerBuildingBelow = Space::present({-2, 1, 1, 1, 1}, {Iterated{2, kBuildings}});
inline const Section kWohnAbgrenzbar{"/GW2/Ang_Wohn/Abgrenzbar", "@-2@1@e@1", "@-2@1@e@1@1",
                                     kPerBuildingBelow};
inline const Section kWohnTeile{"/GW2/Ang_Wohn/Teile", "@-2@1@e@1", "@-2@1@e@1@1", kPerBuildingBelow};

// Civil defence, the land-register application, buildings on others' land.
inline const Section kZivilschutz{"/GW2/Zivilschutz", "@-2@1@1", "@-2@1@1@1", kOnce};
inline const Section kZusAngaben{"/GW2/Zus_Angaben", "@-2@1@1", "@-2@1@1@1", kOnce};
inline const Section kErbbaurecht{"/GW2/Erbbaurecht", "@-2@1@1", "@-2@1@1@1", kOnce};

// Every reduction key but "6" (the cultural monument), the one that does not rest on living space.
inline const std::vector<std::string> kReductionsOnLivingSpace{"1", "2", "3", "4",  "5",
                                                               "7", "8", "9", "10", "11"};

// The first annex occurrence, every building of it (as groups), and every parcel of it (as groups).
const quarinrules_54_0::FieldReference& annex();
const quarinrules_54_0::FieldReferences& allBuildings();
const quarinrules_54_0::FieldReferences& allParcels();

}  // namespace nubo_grundsteuerhe_2::gw2
