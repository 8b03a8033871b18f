#pragma once

// The attachments of the change notice: /Anhaenge/Anhaenge/Anhang, up to 100, each visited where present, its
// fields at (-2, 1, 1, e, 1); and the single state of the attachment list, at which the rules over all
// attachments stand (their findings at attachment 1).

#include "frame/RuleFrame.h"

#include <string>

namespace nubo_grundsteueraendaz_2::anhaenge {

using nubo::forms::Iterated;
using nubo::forms::Section;
using nubo::forms::Space;

inline const Section kAnhang{"/Anhaenge/Anhaenge/Anhang", "@-2@1@1@e", "@-2@1@1@e@1",
                             Space::present({-2, 1, 1, 1, 1}, {Iterated{3, 100}})};
inline const Space kAnhaenge = Space::single({-2, 1, 1, 1, 1});

// A field of every attachment, 1 to 100, and every attachment itself.
inline std::string ofEveryAttachment(const std::string& field) { return field + "@-2@1@1@1..100@1"; }
inline const char* const kEveryAttachment = "/Anhaenge/Anhaenge/Anhang@-2@1@1@1..100";

}  // namespace nubo_grundsteueraendaz_2::anhaenge
