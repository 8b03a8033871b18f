#pragma once

// The sections of the Lower Saxony property annex GW2, each described once: its container, the tails of its
// references and the states its rules walk; and the references that rules of several sections share. An index
// path has the running number (-2), the occurrence of GW2, one position per container below GW2 and the
// field's own occurrence last. Blocks of land (Aufstellung) and buildings (Ang_WohnEinz) both stand at
// position 3.

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerni_2::gw2 {

using nubo::forms::Eval;
using nubo::forms::Iterated;
using nubo::forms::NumValue;
using nubo::forms::Section;
using nubo::forms::Space;

// The one state of a group directly below the annex, one and two levels further down.
inline const Space kOnce = Space::single({-2, 1, 1, 1});
inline const Space kOnceBelow = Space::single({-2, 1, 1, 1, 1});
inline const Space kOnceTwoBelow = Space::single({-2, 1, 1, 1, 1, 1});

// The one state of a field of the first parcel row of the first block.
inline const Space kOnceFirstParcel = Space::single({-2, 1, 1, 1, 1, 1, 1});

// Every present block of land (up to 99,999), restricted; for a field of its municipality, and for a field of
// its first parcel row and of that row's first land part.
inline const Space kPerBlock = Space::present({-2, 1, 1, 1, 1, 1}, {Iterated{3, 99999}});
inline const Space kPerBlockFirstParcel = Space::present({-2, 1, 1, 1, 1, 1, 1}, {Iterated{3, 99999}});
inline const Space kPerBlockFirstLandPart = Space::present({-2, 1, 1, 1, 1, 1, 1, 1}, {Iterated{3, 99999}});
// Every present parcel row (up to 99,999) of every present block, restricted; for a field of the row, and for
// a field of the row's first land part.
inline const Space kPerParcel =
    Space::present({-2, 1, 1, 1, 1, 1, 1}, {Iterated{3, 99999}, Iterated{5, 99999}});
inline const Space kPerParcelFirstLandPart =
    Space::present({-2, 1, 1, 1, 1, 1, 1, 1}, {Iterated{3, 99999}, Iterated{5, 99999}});
// Every present land part (up to 99 of each kind) of every present parcel row.
inline const Space kPerLandPart =
    Space::present({-2, 1, 1, 1, 1, 1, 1, 1}, {Iterated{3, 99999}, Iterated{5, 99999}, Iterated{6, 99}});
// Every present building (up to 99,999), and every present part of one (up to 99 of each kind), restricted.
inline const Space kPerBuilding = Space::present({-2, 1, 1, 1, 1}, {Iterated{3, 99999}});
inline const Space kPerBuildingPart =
    Space::present({-2, 1, 1, 1, 1, 1}, {Iterated{3, 99999}, Iterated{4, 99}});

// Land: the blocks with their municipality, the parcel rows and their land parts of an undeveloped and of a
// developed plot.
inline const Section kAufstellung{"/GW2/Ang_Grund/Aufstellung", "@-2@1@1@e", "@-2@1@1@e@1@1", kPerBlock};
inline const Section kGemeinde{"/GW2/Ang_Grund/Aufstellung/Ang_Gemeinde", "@-2@1@1@e@1", "@-2@1@1@e@1@1",
                               kPerBlock};
inline const Section kGemarkungFlur{"/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur",
                                    "@-2@1@1@e@1@e", "@-2@1@1@e@1@e@1", kPerParcel};
inline const Section kUnbebaut{
    "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Unbebautes_Grundstueck", "@-2@1@1@e@1@e@e",
    "@-2@1@1@e@1@e@e@1", kPerLandPart};
inline const Section kBebaut{
    "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Bebautes_Grundstueck", "@-2@1@1@e@1@e@e",
    "@-2@1@1@e@1@e@e@1", kPerLandPart};

// Buildings and building parts, their delimitable exempt parts and their parts with a reduction of their own.
inline const Section kWohnEinz{"/GW2/Ang_Wohn/Ang_WohnEinz", "@-2@1@1@e", "@-2@1@1@e@1", kPerBuilding};
inline const Section kAbgrenzbar{"/GW2/Ang_Wohn/Ang_WohnEinz/Abgrenzbar", "@-2@1@1@e@e", "@-2@1@1@e@e@1",
                                 kPerBuildingPart};
inline const Section kTeilErmaessigung{"/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung", "@-2@1@1@e@e",
                                       "@-2@1@1@e@e@1", kPerBuildingPart};

// The heritable building right with the obligor's name and address, and the preparation for exempt purposes.
inline const Section kErbbaurecht{"/GW2/Erbbaurecht", "@-2@1@1", "@-2@1@1@1", kOnce};
inline const Section kAnschrErbauverpflicht{"/GW2/Erbbaurecht/Anschr_Erbauverpflicht", "@-2@1@1@1",
                                            "@-2@1@1@1@1", kOnceBelow};
inline const Section kHerrichtung{"/GW2/Herrichtung_Beguenstigt", "@-2@1@1", "@-2@1@1@1", kOnce};

// Supplementary data of a housing-subsidy reduction.
inline const Section kWohnraum{"/GW2/Zusatz_Angaben/Wohnraum", "@-2@1@1@1", "@-2@1@1@1@1", kOnceBelow};

// References many rules share: the annex itself, and the main form's kind of economic unit E7401310 (alone
// and as a list).
const quarinrules_54_0::FieldReference& annex();
const quarinrules_54_0::FieldReference& unitKind();
const quarinrules_54_0::FieldReferences& unitKinds();

// The declaration's reference date: 1 January of the year in /Vorsatz/Zeitraum (the period read first); a
// year 0 or outside 1400 to 9999 gives no date.
nubo::forms::DateValue referenceDate(const Eval& x);

// a + b, exact, with b read before a.
NumValue plusRightFirst(const Eval& x, const NumValue& a, const NumValue& b);

}  // namespace nubo_grundsteuerni_2::gw2
