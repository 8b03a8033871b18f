#pragma once

// The sections of the property annex GW2, each described once: its container, the tails of its references and
// the states its rules walk; and the references that rules of several sections share. An index path has the
// running number (-2), the occurrence of GW2, one position per container below GW2 and the field's own
// occurrence last.

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerwert_2::gw2 {

using nubo::forms::Iterated;
using nubo::forms::Section;
using nubo::forms::Space;

// The one state of a group directly below the annex, and of a group one level further down.
inline const Space kOnce = Space::single({-2, 1, 1, 1});
inline const Space kOnceBelow = Space::single({-2, 1, 1, 1, 1});
// Both (part) plots, visited whether present or not, restricted; for a plot's field and for a field of its
// partial exemption.
inline const Space kPerPlot = Space::dense({-2, 1, 1, 1, 1}, {Iterated{3, 2, false}});
inline const Space kPerPlotBelow = Space::dense({-2, 1, 1, 1, 1, 1}, {Iterated{3, 2, false}});
// Every present building (residential or non-residential, up to 99,999), restricted; for a field of the
// building and for a field two groups further down (a flat class, the sum of the further usable areas).
inline const Space kPerBuilding = Space::present({-2, 1, 1, 1}, {Iterated{2, 99999}});
inline const Space kPerBuildingTwoBelow = Space::present({-2, 1, 1, 1, 1, 1}, {Iterated{2, 99999}});
// Every single further usable area (up to 99) of every building.
inline const Space kPerSingleArea =
    Space::present({-2, 1, 1, 1, 1, 1, 1}, {Iterated{2, 99999}, Iterated{5, 99}});

// Property type, exemption of the whole property, land.
inline const Section kGrundstuecksart{"/GW2/Ang_Grundstuecksart", "@-2@1@1", "@-2@1@1@1", kOnce};
inline const Section kBefreiungGesamt{"/GW2/Ang_Befreiung/Gesamt", "@-2@1@1@1", "@-2@1@1@1@1", kOnceBelow};
inline const Section kBefreiungNichtAbgrenzbar{"/GW2/Ang_Befreiung/Nicht_abgrenzbar", "@-2@1@1@1",
                                               "@-2@1@1@1@1", kOnceBelow};
inline const Section kVerguenstigungGesamt{"/GW2/Ang_Verguenstigung/Gesamt", "@-2@1@1@1", "@-2@1@1@1@1",
                                           kOnceBelow};
inline const Section kFlaeche{"/GW2/Ang_Grund/Ang_Flaeche", "@-2@1@1@e", "@-2@1@1@e@1", kPerPlot};
inline const Section kFlaecheSteuerbefreiung{"/GW2/Ang_Grund/Ang_Flaeche/Steuerbefreiung", "@-2@1@1@e@1",
                                             "@-2@1@1@e@1@1", kPerPlotBelow};
inline const Section kEntwZust{"/GW2/Ang_Grund/Entw_Zust", "@-2@1@1@1", "@-2@1@1@1@1", kOnceBelow};

// Residential buildings, their flat classes and further usable areas.
inline const Section kWohn{"/GW2/Ang_Wohn", "@-2@1@e", "@-2@1@e@1", kPerBuilding};
inline const Section kGaragen{"/GW2/Ang_Wohn/Garagen", "@-2@1@e@1", "@-2@1@e@1@1",
                              Space::present({-2, 1, 1, 1, 1}, {Iterated{2, 99999}})};
inline const Section kWohnUnter60{"/GW2/Ang_Wohn/Ang_Durchschn/Wohn_unter60", "@-2@1@e@1@1", "@-2@1@e@1@1@1",
                                  kPerBuildingTwoBelow};
inline const Section kWohn60bis100{"/GW2/Ang_Wohn/Ang_Durchschn/Wohn_60bis100", "@-2@1@e@1@1",
                                   "@-2@1@e@1@1@1", kPerBuildingTwoBelow};
inline const Section kWohnAb100{"/GW2/Ang_Wohn/Ang_Durchschn/Wohn_ab100", "@-2@1@e@1@1", "@-2@1@e@1@1@1",
                                kPerBuildingTwoBelow};
inline const Section kWeitereWohn{"/GW2/Ang_Wohn/Ang_Durchschn/Weitere_Wohn", "@-2@1@e@1@1", "@-2@1@e@1@1@1",
                                  kPerBuildingTwoBelow};
inline const Section kNutzflaechenSumme{"/GW2/Ang_Wohn/Weitere_Nutzflaechen/Sum", "@-2@1@e@1@1",
                                        "@-2@1@e@1@1@1", kPerBuildingTwoBelow};
inline const Section kEinz{"/GW2/Ang_Wohn/Weitere_Nutzflaechen/Weitere_Nutzfl/Einz", "@-2@1@e@1@1@e",
                           "@-2@1@e@1@1@e@1", kPerSingleArea};

// The exemption and concession entries of the seven groups that carry them, one entry per occurrence, each
// walked over every entry of every building: garages, the four living-area classes, single further usable
// areas (9 exemptions, 6 concessions each) and non-residential buildings.
inline const Section kGaragenBefreiung{
    "/GW2/Ang_Wohn/Garagen/Befreiung", "@-2@1@e@1@e", "@-2@1@e@1@e@1",
    Space::present({-2, 1, 1, 1, 1, 1}, {Iterated{2, 99999}, Iterated{4, 99}})};
inline const Section kGaragenVerguenstigung{
    "/GW2/Ang_Wohn/Garagen/Verguenstigung", "@-2@1@e@1@e", "@-2@1@e@1@e@1",
    Space::present({-2, 1, 1, 1, 1, 1}, {Iterated{2, 99999}, Iterated{4, 99}})};
inline const Space kPerClassEntry =
    Space::present({-2, 1, 1, 1, 1, 1, 1}, {Iterated{2, 99999}, Iterated{5, 99}});
inline const Section kWohnUnter60Befreiung{"/GW2/Ang_Wohn/Ang_Durchschn/Wohn_unter60/Befreiung",
                                           "@-2@1@e@1@1@e", "@-2@1@e@1@1@e@1", kPerClassEntry};
inline const Section kWohnUnter60Verguenstigung{"/GW2/Ang_Wohn/Ang_Durchschn/Wohn_unter60/Verguenstigung",
                                                "@-2@1@e@1@1@e", "@-2@1@e@1@1@e@1", kPerClassEntry};
inline const Section kWohn60bis100Befreiung{"/GW2/Ang_Wohn/Ang_Durchschn/Wohn_60bis100/Befreiung",
                                            "@-2@1@e@1@1@e", "@-2@1@e@1@1@e@1", kPerClassEntry};
inline const Section kWohn60bis100Verguenstigung{"/GW2/Ang_Wohn/Ang_Durchschn/Wohn_60bis100/Verguenstigung",
                                                 "@-2@1@e@1@1@e", "@-2@1@e@1@1@e@1", kPerClassEntry};
inline const Section kWohnAb100Befreiung{"/GW2/Ang_Wohn/Ang_Durchschn/Wohn_ab100/Befreiung", "@-2@1@e@1@1@e",
                                         "@-2@1@e@1@1@e@1", kPerClassEntry};
inline const Section kWohnAb100Verguenstigung{"/GW2/Ang_Wohn/Ang_Durchschn/Wohn_ab100/Verguenstigung",
                                              "@-2@1@e@1@1@e", "@-2@1@e@1@1@e@1", kPerClassEntry};
inline const Section kWeitereWohnBefreiung{"/GW2/Ang_Wohn/Ang_Durchschn/Weitere_Wohn/Befreiung",
                                           "@-2@1@e@1@1@e", "@-2@1@e@1@1@e@1", kPerClassEntry};
inline const Section kWeitereWohnVerguenstigung{"/GW2/Ang_Wohn/Ang_Durchschn/Weitere_Wohn/Verguenstigung",
                                                "@-2@1@e@1@1@e", "@-2@1@e@1@1@e@1", kPerClassEntry};
inline const Section kEinzBefreiung{
    "/GW2/Ang_Wohn/Weitere_Nutzflaechen/Weitere_Nutzfl/Einz/Befreiung", "@-2@1@e@1@1@e@e",
    "@-2@1@e@1@1@e@e@1",
    Space::present({-2, 1, 1, 1, 1, 1, 1, 1}, {Iterated{2, 99999}, Iterated{5, 99}, Iterated{6, 9}})};
inline const Section kEinzVerguenstigung{
    "/GW2/Ang_Wohn/Weitere_Nutzflaechen/Weitere_Nutzfl/Einz/Verguenstigung", "@-2@1@e@1@1@e@e",
    "@-2@1@e@1@1@e@e@1",
    Space::present({-2, 1, 1, 1, 1, 1, 1, 1}, {Iterated{2, 99999}, Iterated{5, 99}, Iterated{6, 6}})};
inline const Section kNichtwohnBefreiung{
    "/GW2/AngabenNichtwohn/Befreiung", "@-2@1@e@e", "@-2@1@e@e@1",
    Space::present({-2, 1, 1, 1, 1}, {Iterated{2, 99999}, Iterated{3, 99}})};
inline const Section kNichtwohnVerguenstigung{
    "/GW2/AngabenNichtwohn/Verguenstigung", "@-2@1@e@e", "@-2@1@e@e@1",
    Space::present({-2, 1, 1, 1, 1}, {Iterated{2, 99999}, Iterated{3, 99}})};

// Non-residential buildings, the additional details on condominium, the heritable building right and the
// obliged party's name and address.
inline const Section kNichtwohn{"/GW2/AngabenNichtwohn", "@-2@1@e", "@-2@1@e@1", kPerBuilding};
inline const Section kZusAngaben{"/GW2/Zus_Angaben", "@-2@1@1", "@-2@1@1@1", kOnce};
inline const Section kErbbaurecht{"/GW2/Erbbaurecht", "@-2@1@1", "@-2@1@1@1", kOnce};
inline const Section kAnschrErbauverpflicht{"/GW2/Erbbaurecht/Anschr_Erbauverpflicht", "@-2@1@1@1",
                                            "@-2@1@1@1@1", kOnceBelow};

// The ten places where an exemption is claimed by the code of its legal ground ("Nutzungsart"), in their
// order: the whole property, a part that cannot be separated, the plots, then the exemption entries of
// garages, the four living-area classes, single further usable areas and non-residential buildings. Places 1
// to 3 and 10 admit the grounds 1 to 15, the others 1 to 7, 13 and 15. The space of a place visits its every
// occurrence.
struct ExemptionPlace {
    const Section* section;
    const char* codeField;
    bool everyGround;
};
inline const ExemptionPlace kExemptionPlaces[] = {
    {&kBefreiungGesamt, "E7401362", true},        {&kBefreiungNichtAbgrenzbar, "E7441101", true},
    {&kFlaecheSteuerbefreiung, "E7403014", true}, {&kGaragenBefreiung, "E7421003", false},
    {&kWohnUnter60Befreiung, "E7421103", false},  {&kWohn60bis100Befreiung, "E7421203", false},
    {&kWohnAb100Befreiung, "E7421303", false},    {&kWeitereWohnBefreiung, "E7421403", false},
    {&kEinzBefreiung, "E7421506", false},         {&kNichtwohnBefreiung, "E7422202", true},
};

// References many rules share: the annex itself, the property type E7401322 (alone and as a list), the
// header's assessment year Zeitraum (alone and as a list), and every residential and every non-residential
// building.
const quarinrules_54_0::FieldReference& annex();
const quarinrules_54_0::FieldReference& propertyType();
const quarinrules_54_0::FieldReferences& propertyTypes();
const quarinrules_54_0::FieldReference& period();
const quarinrules_54_0::FieldReferences& periods();
const quarinrules_54_0::FieldReferences& residentialBuildings();
const quarinrules_54_0::FieldReferences& nonResidentialBuildings();
const quarinrules_54_0::FieldReferences& allBuildings();

}  // namespace nubo_grundsteuerwert_2::gw2
