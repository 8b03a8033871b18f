/*
 * Gives the annex rules one common signature in the form's namespace, so that code including it
 * can call them or take their addresses without seeing their bodies. It holds no data and fixes no
 * order of calls. The three using-declarations also reach every includer: Schluesselfelder.cpp and
 * AddressHints.cpp write these type names unqualified in their own rule definitions. Repeating
 * them, as the other rule headers do, is allowed at namespace scope.
 */
#pragma once

// Declarations of the agriculture and livestock annex rules (until the form's rule lists generate them).

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerwert_2 {

using nubo::forms::OuterIndices;
using nubo::forms::RuleObject;
using quarinrules_54_0::MainValidatorController;

// The return type is void, so a caller gets no verdict back; a rule has to work through the
// controller, which is why c is the one parameter that is not const. The rule object has no
// parameter name here, which does not affect the type, so a definition may name it or leave it
// unnamed.
void mvk_GW3A_001(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
// A definition must repeat this parameter list exactly and stand in the same namespace. With
// another parameter type, say OuterIndices by value, it would compile as a separate overload, and
// a caller of the declared function would fail only at link time.
void mvk_GW3A_002(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3A_003(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3A_004(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3A_005(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3A_006(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3A_007(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3A_008(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3A_009(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3A_010(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
// The number jumps from 010 to 020, so names in this series cannot be produced by counting
// upwards.
void mvk_GW3A_020(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
// This name ends in words instead of a number. Anything that pairs rules with their ids has to
// carry the whole name.
void mvk_GW3A_Ferkelzukauf_kleiner_Ferkelverkauf_HW(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
// From here the prefix is GW3 without the A. Both series contain 001 to 005 and 007 to 010 with
// identical signatures, so writing mvk_GW3_001 where mvk_GW3A_001 is meant compiles without
// complaint and runs the other rule.
void mvk_GW3_001(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_002(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
// Stands between 002 and 003 but has neither the GW3 prefix nor a number, so a search for mvk_GW3_
// does not find it.
void mvk_Angabe_Gemeinde_Gemarkung_Gemarkungsnummer_falsch_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_003(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_004(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_005(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
// The number goes from 005 straight to 007; from here to 072 it runs without a gap, which makes 66
// declarations.
void mvk_GW3_007(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_008(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_009(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_010(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_011(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_012(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_013(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_014(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_015(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_016(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_017(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_018(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_019(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_020(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_021(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_022(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_023(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_024(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_025(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_026(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_027(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_028(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_029(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_030(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_031(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_032(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_033(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_034(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_035(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_036(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_037(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_038(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_039(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_040(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_041(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_042(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_043(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_044(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_045(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_046(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_047(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_048(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_049(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_050(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_051(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_052(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_053(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_054(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_055(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_056(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_057(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_058(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_059(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_060(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_061(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_062(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_063(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_064(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_065(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_066(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_067(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_068(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_069(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_070(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW3_071(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
// Further rules belong above the closing brace, since a declaration after it would name a
// different function in the global namespace. Declaring the same rule again in another header is
// allowed as long as the signatures agree; a copy that differs only in its return type is a
// compile error.
void mvk_GW3_072(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);

}  // namespace nubo_grundsteuerwert_2
