#pragma once

// The sections of the change notice's part "Aenderungsanzeige", each described once: the part itself (its
// fields at (-2, 1, 1)), the person obliged to notify, the location of the property and the description of
// the change, the receiving agent (one occurrence each, their fields at (-2, 1, 1, 1)), the participation
// block and the kind of change; the salutation keys the rules test.

#include "frame/RuleFrame.h"

#include <string>
#include <vector>

namespace nubo_grundsteueraendaz_2::aenderungsanzeige {

using nubo::forms::Section;
using nubo::forms::Space;

inline const Section kAenderungsanzeige{"/Aenderungsanzeige", "@-2@1", "@-2@1@1", Space::single({-2, 1, 1})};
inline const Section kAnzeigepflichtige{"/Aenderungsanzeige/Anzeigepflichtige_Entitaet", "@-2@1@1",
                                        "@-2@1@1@1", Space::single({-2, 1, 1, 1})};
inline const Section kLage{"/Aenderungsanzeige/Lage", "@-2@1@1", "@-2@1@1@1", Space::single({-2, 1, 1, 1})};
// The location's cadastral sub-section: its fields at (-2, 1, 1, 1, 1).
inline const Section kGemarkungFlurstueck{"/Aenderungsanzeige/Lage/Gemarkung_Flurstueck", "@-2@1@1@1",
                                          "@-2@1@1@1@1", Space::single({-2, 1, 1, 1, 1})};
inline const Section kEmpfangsv{"/Aenderungsanzeige/Empfangsv", "@-2@1@1", "@-2@1@1@1",
                                Space::single({-2, 1, 1, 1})};
// The participation block of the signature and the groups of the kind of change: their fields at (-2, 1, 1,
// 1, 1).
inline const Section kMitwirkung{"/Aenderungsanzeige/Unterschrift/Mitwirkung", "@-2@1@1@1", "@-2@1@1@1@1",
                                 Space::single({-2, 1, 1, 1, 1})};
inline const Section kAenderungsart{"/Aenderungsanzeige/Aenderungsart", "@-2@1@1", "@-2@1@1@1@1",
                                    Space::single({-2, 1, 1, 1, 1})};
// The reference text of one group of the kind of change (each at (-2, 1, 1, 1)).
inline std::string kindOfChange(const std::string& group) {
    return "/Aenderungsanzeige/Aenderungsart/" + group + "@-2@1@1@1";
}
inline const Section kAenderungsbeschreibung{"/Aenderungsanzeige/Aenderungsbeschreibung", "@-2@1@1",
                                             "@-2@1@1@1", Space::single({-2, 1, 1, 1})};

// The salutation keys of a natural single person ("ohne Anrede", Herrn, Frau), and those for which an address
// is optional ("ohne Anrede" and five kinds of community).
inline const std::vector<std::string> kNaturalPerson{"01", "02", "03"};
inline const std::vector<std::string> kAddressOptional{"01", "08", "09", "10", "11", "15"};

}  // namespace nubo_grundsteueraendaz_2::aenderungsanzeige
