#pragma once

// The sections of the property annex GW2 that the form's own rules check, each described once: the one list
// of land with its municipality (fields at (-2, 1, 1, 1, 1, 1)), its parcel rows (every present row, fields
// at (-2, 1, 1, 1, 1, e, 1)) and their unbuilt and built parts.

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
inline const Section kBebaut{
    "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Bebautes_Grundstueck", "@-2@1@1@1@1@e@1..99",
    "@-2@1@1@1@1@e@1..99@1", kGemarkungFlur.space};

// The one state of a group directly below the annex, and one level further down.
inline const Space kOnce = Space::single({-2, 1, 1, 1});
inline const Space kOnceBelow = Space::single({-2, 1, 1, 1, 1});

// Land and buildings owned by different parties: the three boxes and the other party's name and address.
inline const Section kErbbaurecht{"/GW2/Erbbaurecht", "@-2@1@1", "@-2@1@1@1", kOnce};
inline const Section kAnschrErbauverpflicht{"/GW2/Erbbaurecht/Anschr_Erbauverpflicht", "@-2@1@1@1",
                                            "@-2@1@1@1@1", kOnceBelow};

// Every present unbuilt and built row (up to 99 of each kind) of every present parcel, restricted (fields at
// (-2, 1, 1, 1, 1, e, e, 1)).
inline const Space kPerParcelRow =
    Space::present({-2, 1, 1, 1, 1, 1, 1, 1}, {Iterated{5, 99999}, Iterated{6, 99}});
inline const Section kUnbebautRow{
    "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Unbebautes_Grundstueck", "@-2@1@1@1@1@e@e",
    "@-2@1@1@1@1@e@e@1", kPerParcelRow};
inline const Section kBebautRow{
    "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Bebautes_Grundstueck", "@-2@1@1@1@1@e@e",
    "@-2@1@1@1@1@e@e@1", kPerParcelRow};
// The one state of a field of the first row of the first parcel.
inline const Space kOnceFirstParcelRow = Space::single({-2, 1, 1, 1, 1, 1, 1, 1});

// Every present building (up to 99,999) and every present partial reduction of one (up to 99), restricted.
inline const Section kWohnEinz{"/GW2/Ang_Wohn/Ang_WohnEinz", "@-2@1@1@e", "@-2@1@1@e@1",
                               Space::present({-2, 1, 1, 1, 1}, {Iterated{3, 99999}})};
inline const Section kTeilErmaessigung{
    "/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung", "@-2@1@1@e@e", "@-2@1@1@e@e@1",
    Space::present({-2, 1, 1, 1, 1, 1}, {Iterated{3, 99999}, Iterated{4, 99}})};

// The single exemption entries: the unbuilt and the built rows of every parcel and the delimitable exempt
// parts of every building, in this order.
inline const quarinrules_54_0::FieldReferences& singleExemptionEntries() {
    static const quarinrules_54_0::FieldReferences entries{
        nubo::forms::ref("/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/"
                         "Unbebautes_Grundstueck@-2@1@1@1@1@1..99999@1..99"),
        nubo::forms::ref("/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/"
                         "Bebautes_Grundstueck@-2@1@1@1@1@1..99999@1..99"),
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_WohnEinz/Abgrenzbar@-2@1@1@1..99999@1..99")};
    return entries;
}

}  // namespace nubo_grundsteuerhh_2::gw2
