// The return-delivery choice through the validator.

#include "../HeaderRulesSupport.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace headertest;

// Runs variants of the return-delivery fields through the validator and compares the findings with
// the two expected texts below, one for a missing choice and one for a key or address given
// although delivery is not wanted.
const std::string kWanted =
    "E 10438 /Vorsatz/Rueckuebermittlung/Bescheid[1,1,1]: Im Feld "
    "$/Vorsatz[1]/Rueckuebermittlung[1]/Bescheid[1]$ ist "
    "anzugeben, ob die Bereitstellung der Bescheiddaten zur elektronischen Abholung gewünscht wird.";
const std::string kNotWanted =
    "E 10437 /Vorsatz/Rueckuebermittlung/Bescheid[1,1,1]: Es wurde im Feld "
    "$/Vorsatz[1]/Rueckuebermittlung[1]/Bescheid[1]$ angegeben, dass die Bereitstellung des Bescheids zur "
    "elektronischen Abholung nicht gewünscht wird. Daher dürfen auch keine Angaben zum Schlüssel für die "
    "Bescheidabholung und zur Adresse für die Benachrichtigung über zur Abholung bereitstehende Bescheide "
    "gemacht "
    "werden.";

TEST(RueckuebermittlungRules, ReturnDeliveryChoice) {
    // Neither value comes with a choice of its own, so a case that adds only these keeps the base
    // header's choice, which is not wanted.
    const Value key = delivery("SchluesselRueckuebermittlung", "12345");
    const Value address = delivery("AdresseRueckuebermittlung", "info@example.org");
    // Key and address together still give one 10437, and an emptied Bescheid gives 10438 alone
    // even when a key is present.
    runCases(
        {
            {"not wanted, nothing else", {}, {}},
            {"no choice, group present", {delivery("Bescheid", ""), key}, {kWanted}},
            {"no choice, no group", {delivery("Bescheid", "")}, {kWanted}},
            {"not wanted with a key", {key}, {kNotWanted}},
            {"not wanted with an address", {address}, {kNotWanted}},
            {"not wanted with both", {key, address}, {kNotWanted}},
            {"wanted with both", {delivery("Bescheid", "1"), key, address}, {}},
        },
        {"10437", "10438"});
}

}  // namespace

}  // namespace NUBO_TU
