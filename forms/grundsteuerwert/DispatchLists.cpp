#include "grundsteuerwert/DispatchLists.h"

#include "grundsteuerwert/MainFormRules1.h"
#include "grundsteuerwert/HeaderRules.h"
#include "grundsteuerwert/MainFormRules2.h"
#include "grundsteuerwert/Rules.h"

#include <array>

namespace nubo_grundsteuerwert_2 {

using nubo::forms::RuleList;
using nubo::forms::RuleListEntry;

namespace {

constexpr std::array kFormebeneFehlerRules{
    RuleListEntry{"mvk_GW1_001", &mvk_GW1_001},
    RuleListEntry{"mvk_GW1_002", &mvk_GW1_002},
    RuleListEntry{"mvk_GW1_003", &mvk_GW1_003},
    RuleListEntry{"mvk_GW1_004", &mvk_GW1_004},
    RuleListEntry{"mvk_GW1_005", &mvk_GW1_005},
    RuleListEntry{"mvk_GW1_017", &mvk_GW1_017},
    RuleListEntry{"mvk_GW1_019", &mvk_GW1_019},
    RuleListEntry{"mvk_GW1_020", &mvk_GW1_020},
    RuleListEntry{"mvk_NRW_Aktenzeichen_unstimmig_zu_Art_wirtschaftliche_Einheit", &mvk_NRW_Aktenzeichen_unstimmig_zu_Art_wirtschaftliche_Einheit},
    RuleListEntry{"mvk_GW1_904", &mvk_GW1_904},
    RuleListEntry{"mvk_GW1_092", &mvk_GW1_092},
    RuleListEntry{"mvk_GW1_015", &mvk_GW1_015},
    RuleListEntry{"mvk_GW1_1011", &mvk_GW1_1011},
    RuleListEntry{"mvk_GW1_1012", &mvk_GW1_1012},
    RuleListEntry{"mvk_GW1_201", &mvk_GW1_201},
    RuleListEntry{"mvk_GW1_202", &mvk_GW1_202},
    RuleListEntry{"mvk_GW1_203", &mvk_GW1_203},
    RuleListEntry{"mvk_GW1_NRW_01", &mvk_GW1_NRW_01},
    RuleListEntry{"mvk_GW1_032", &mvk_GW1_032},
    RuleListEntry{"mvk_GW1_701", &mvk_GW1_701},
    RuleListEntry{"mvk_GW1_010", &mvk_GW1_010},
    RuleListEntry{"mvk_GW1_011", &mvk_GW1_011},
    RuleListEntry{"mvk_GW1_012", &mvk_GW1_012},
    RuleListEntry{"mvk_GW1_210_nur1Eigentuemer", &mvk_GW1_210_nur1Eigentuemer},
    RuleListEntry{"mvk_Vorsatzdaten_AbsName_Pflichtfeld_nubo", &mvk_Vorsatzdaten_AbsName_Pflichtfeld_nubo},
    RuleListEntry{"mvk_Vorsatzdaten_AbsStr_Pflichtfeld_nubo", &mvk_Vorsatzdaten_AbsStr_Pflichtfeld_nubo},
    RuleListEntry{"mvk_Vorsatzdaten_AbsOrt_Pflichtfeld_nubo", &mvk_Vorsatzdaten_AbsOrt_Pflichtfeld_nubo},
    RuleListEntry{"mvk_Vorsatzdaten_Unterfallart_Pflichtfeld", &mvk_Vorsatzdaten_Unterfallart_Pflichtfeld},
    RuleListEntry{"mvk_Vorsatzdaten_Vorgang_Pflichtfeld", &mvk_Vorsatzdaten_Vorgang_Pflichtfeld},
    RuleListEntry{"mvk_Vorsatzdaten_Zeitraum_Pflichtfeld", &mvk_Vorsatzdaten_Zeitraum_Pflichtfeld},
    RuleListEntry{"mvk_Vorsatzdaten_Copyright_Pflichtfeld", &mvk_Vorsatzdaten_Copyright_Pflichtfeld},
    RuleListEntry{"mvk_Vorsatzdaten_OrdNrArt_Pflichtfeld", &mvk_Vorsatzdaten_OrdNrArt_Pflichtfeld},
    RuleListEntry{"mvk_Bundesfinanzamtsnummer_Pflicht", &mvk_Bundesfinanzamtsnummer_Pflicht},
    RuleListEntry{"mvk_Rueckuebermittlung_Bescheid_Pflichtfeld", &mvk_Rueckuebermittlung_Bescheid_Pflichtfeld},
};

constexpr std::array kGW1FehlerRules{
    RuleListEntry{"mvk_GW1_1013", &mvk_GW1_1013},
    RuleListEntry{"mvk_GW1_118", &mvk_GW1_118},
    RuleListEntry{"mvk_GW1_007", &mvk_GW1_007},
    RuleListEntry{"mvk_GW1_920", &mvk_GW1_920},
    RuleListEntry{"mvk_GW1_008", &mvk_GW1_008},
    RuleListEntry{"mvk_GW1_090", &mvk_GW1_090},
    RuleListEntry{"mvk_GW1_009_Gemarkung", &mvk_GW1_009_Gemarkung},
    RuleListEntry{"mvk_GW1_009_Flurstueck_Zaehler", &mvk_GW1_009_Flurstueck_Zaehler},
    RuleListEntry{"mvk_GW1_009_Flurstueckflaeche", &mvk_GW1_009_Flurstueckflaeche},
    RuleListEntry{"mvk_GW1_009_Anteil_Zaehler", &mvk_GW1_009_Anteil_Zaehler},
    RuleListEntry{"mvk_GW1_009_Anteil_Nenner", &mvk_GW1_009_Anteil_Nenner},
    RuleListEntry{"mvk_GW1_021", &mvk_GW1_021},
    RuleListEntry{"mvk_GW1_602", &mvk_GW1_602},
    RuleListEntry{"mvk_GW1_023", &mvk_GW1_023},
    RuleListEntry{"mvk_GW1_025", &mvk_GW1_025},
    RuleListEntry{"mvk_GW1_027", &mvk_GW1_027},
    RuleListEntry{"mvk_GW1_028", &mvk_GW1_028},
    RuleListEntry{"mvk_GW1_029", &mvk_GW1_029},
    RuleListEntry{"mvk_GW1_030", &mvk_GW1_030},
    RuleListEntry{"mvk_GW1_031", &mvk_GW1_031},
    RuleListEntry{"mvk_GW1_302", &mvk_GW1_302},
    RuleListEntry{"mvk_GW1_014", &mvk_GW1_014},
    RuleListEntry{"mvk_GW1_210_Gemeinschaft", &mvk_GW1_210_Gemeinschaft},
    RuleListEntry{"mvk_GW1_210_keineEigentuemer", &mvk_GW1_210_keineEigentuemer},
    RuleListEntry{"mvk_GW1_211", &mvk_GW1_211},
    RuleListEntry{"mvk_GW1_100", &mvk_GW1_100},
    RuleListEntry{"mvk_GW1_033", &mvk_GW1_033},
    RuleListEntry{"mvk_GW1_034", &mvk_GW1_034},
    RuleListEntry{"mvk_GW1_036", &mvk_GW1_036},
    RuleListEntry{"mvk_GW1_037", &mvk_GW1_037},
    RuleListEntry{"mvk_GW1_038", &mvk_GW1_038},
    RuleListEntry{"mvk_GW1_039", &mvk_GW1_039},
    RuleListEntry{"mvk_GW1_040", &mvk_GW1_040},
    RuleListEntry{"mvk_GW1_807", &mvk_GW1_807},
    RuleListEntry{"mvk_GW1_041", &mvk_GW1_041},
    RuleListEntry{"mvk_GW1_042", &mvk_GW1_042},
    RuleListEntry{"mvk_GW1_044", &mvk_GW1_044},
    RuleListEntry{"mvk_GW1_045", &mvk_GW1_045},
    RuleListEntry{"mvk_GW1_046", &mvk_GW1_046},
    RuleListEntry{"mvk_GW1_047", &mvk_GW1_047},
    RuleListEntry{"mvk_GW1_048", &mvk_GW1_048},
    RuleListEntry{"mvk_GW1_049", &mvk_GW1_049},
    RuleListEntry{"mvk_GW1_050", &mvk_GW1_050},
    RuleListEntry{"mvk_GW1_069", &mvk_GW1_069},
    RuleListEntry{"mvk_GW1_130", &mvk_GW1_130},
    RuleListEntry{"mvk_GW1_1030", &mvk_GW1_1030},
    RuleListEntry{"mvk_GW1_052", &mvk_GW1_052},
    RuleListEntry{"mvk_GW1_601", &mvk_GW1_601},
    RuleListEntry{"mvk_GW1_054", &mvk_GW1_054},
    RuleListEntry{"mvk_GW1_055", &mvk_GW1_055},
    RuleListEntry{"mvk_GW1_057", &mvk_GW1_057},
    RuleListEntry{"mvk_GW1_058", &mvk_GW1_058},
    RuleListEntry{"mvk_GW1_059", &mvk_GW1_059},
    RuleListEntry{"mvk_GW1_060", &mvk_GW1_060},
    RuleListEntry{"mvk_GW1_061", &mvk_GW1_061},
    RuleListEntry{"mvk_GW1_062", &mvk_GW1_062},
    RuleListEntry{"mvk_GW1_064", &mvk_GW1_064},
    RuleListEntry{"mvk_GW1_066", &mvk_GW1_066},
    RuleListEntry{"mvk_GW1_711", &mvk_GW1_711},
};

constexpr std::array kFormebeneHinweiseRules{
    RuleListEntry{"mvk_GW1_1200", &mvk_GW1_1200},
    RuleListEntry{"mvk_GW1_1100", &mvk_GW1_1100},
    RuleListEntry{"mvk_GW1_BE_801", &mvk_GW1_BE_801},
    RuleListEntry{"mvk_GW1_BB_801", &mvk_GW1_BB_801},
    RuleListEntry{"mvk_GW1_HB_801", &mvk_GW1_HB_801},
    RuleListEntry{"mvk_GW1_MV_801", &mvk_GW1_MV_801},
    RuleListEntry{"mvk_GW1_NW_801", &mvk_GW1_NW_801},
    RuleListEntry{"mvk_GW1_RP_801", &mvk_GW1_RP_801},
    RuleListEntry{"mvk_GW1_SL_801", &mvk_GW1_SL_801},
    RuleListEntry{"mvk_GW1_SH_801", &mvk_GW1_SH_801},
    RuleListEntry{"mvk_GW1_SN_801", &mvk_GW1_SN_801},
    RuleListEntry{"mvk_GW1_ST_801", &mvk_GW1_ST_801},
    RuleListEntry{"mvk_GW1_TH_801", &mvk_GW1_TH_801},
    RuleListEntry{"mvk_GW1_1102", &mvk_GW1_1102},
    RuleListEntry{"mvk_GW1_1020", &mvk_GW1_1020},
    RuleListEntry{"mvk_GW1_1101_nubo", &mvk_GW1_1101_nubo},
};

constexpr std::array kGW1HinweiseRules{
    RuleListEntry{"mvk_GW1_901", &mvk_GW1_901},
    RuleListEntry{"mvk_GW1_902", &mvk_GW1_902},
    RuleListEntry{"mvk_GW1_903", &mvk_GW1_903},
    RuleListEntry{"mvk_GW1_070", &mvk_GW1_070},
    RuleListEntry{"mvk_GW1_024", &mvk_GW1_024},
    RuleListEntry{"mvk_GW1_119", &mvk_GW1_119},
    RuleListEntry{"mvk_GW1_905", &mvk_GW1_905},
    RuleListEntry{"mvk_GW1_906", &mvk_GW1_906},
    RuleListEntry{"mvk_GW1_907", &mvk_GW1_907},
    RuleListEntry{"mvk_GW1_403_Schluessel_5", &mvk_GW1_403_Schluessel_5},
    RuleListEntry{"mvk_GW1_403_Schluessel_6", &mvk_GW1_403_Schluessel_6},
    RuleListEntry{"mvk_GW1_403_Schluessel_7", &mvk_GW1_403_Schluessel_7},
    RuleListEntry{"mvk_GW1_403_Schluessel_8", &mvk_GW1_403_Schluessel_8},
    RuleListEntry{"mvk_GW1_403_Schluessel_9", &mvk_GW1_403_Schluessel_9},
    RuleListEntry{"mvk_GW1_404", &mvk_GW1_404},
    RuleListEntry{"mvk_GW1_301_HW", &mvk_GW1_301_HW},
    RuleListEntry{"mvk_GW1_908", &mvk_GW1_908},
    RuleListEntry{"mvk_GW1_909", &mvk_GW1_909},
    RuleListEntry{"mvk_GW1_051", &mvk_GW1_051},
    RuleListEntry{"mvk_GW1_131_HW", &mvk_GW1_131_HW},
    RuleListEntry{"mvk_GW1_910", &mvk_GW1_910},
    RuleListEntry{"mvk_GW1_911", &mvk_GW1_911},
    RuleListEntry{"mvk_GW1_912", &mvk_GW1_912},
    RuleListEntry{"mvk_GW1_1002", &mvk_GW1_1002},
    RuleListEntry{"mvk_GW1_913", &mvk_GW1_913},
    RuleListEntry{"mvk_GW1_914", &mvk_GW1_914},
    RuleListEntry{"mvk_GW1_915", &mvk_GW1_915},
    RuleListEntry{"mvk_GW1_063", &mvk_GW1_063},
    RuleListEntry{"mvk_GW1_065", &mvk_GW1_065},
    RuleListEntry{"mvk_GW1_067", &mvk_GW1_067},
};

constexpr std::array kVorsatzFehlerRules{
    RuleListEntry{"mvk_Vorsatzdaten_ID_nicht_erlaubt", &mvk_Vorsatzdaten_ID_nicht_erlaubt},
    RuleListEntry{"mvk_Vorsatzdaten_IDEhefrau_nicht_erlaubt", &mvk_Vorsatzdaten_IDEhefrau_nicht_erlaubt},
    RuleListEntry{"mvk_Vorsatzdaten_OrdNrArt_Steuernummer", &mvk_Vorsatzdaten_OrdNrArt_Steuernummer},
    RuleListEntry{"mvk_Vorsatzdaten_OrdNrArt_Aktenzeichen", &mvk_Vorsatzdaten_OrdNrArt_Aktenzeichen},
    RuleListEntry{"mvk_Vorsatzdaten_OrdNrArt_S_aber_Aktenzeichen", &mvk_Vorsatzdaten_OrdNrArt_S_aber_Aktenzeichen},
    RuleListEntry{"mvk_Vorsatzdaten_OrdNrArt_A_aber_Steuernummer", &mvk_Vorsatzdaten_OrdNrArt_A_aber_Steuernummer},
    RuleListEntry{"mvk_Unterstuetzte_Laender_EWAz_Grundsteuerwert", &mvk_Unterstuetzte_Laender_EWAz_Grundsteuerwert},
    RuleListEntry{"mvk_Unterstuetzte_Laender_StNr_Grundsteuerwert", &mvk_Unterstuetzte_Laender_StNr_Grundsteuerwert},
    RuleListEntry{"mvk_GrundsteuerFANr_Bremen", &mvk_GrundsteuerFANr_Bremen},
    RuleListEntry{"mvk_GrundsteuerFANr_Schleswig_Holstein", &mvk_GrundsteuerFANr_Schleswig_Holstein},
    RuleListEntry{"mvk_Vorsatzdaten_Zeitraum_gueltigeZeitraeume", &mvk_Vorsatzdaten_Zeitraum_gueltigeZeitraeume},
    RuleListEntry{"mvk_Grundsteuerwert_falschesProgrammmodul", &mvk_Grundsteuerwert_falschesProgrammmodul},
    RuleListEntry{"mvk_Berlin_BUFA_EmpfaengerFA_ungleich_BUFA_StNr_nubo", &mvk_Berlin_BUFA_EmpfaengerFA_ungleich_BUFA_StNr_nubo},
    RuleListEntry{"mvk_Brandenburg_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo", &mvk_Brandenburg_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo},
    RuleListEntry{"mvk_Bremen_BUFA_EmpfaengerFA_ungleich_BUFA_StNr_nubo", &mvk_Bremen_BUFA_EmpfaengerFA_ungleich_BUFA_StNr_nubo},
    RuleListEntry{"mvk_Mecklenburg_Vorpommern_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo", &mvk_Mecklenburg_Vorpommern_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo},
    RuleListEntry{"mvk_NRW_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo", &mvk_NRW_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo},
    RuleListEntry{"mvk_Rheinland_Pfalz_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo", &mvk_Rheinland_Pfalz_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo},
    RuleListEntry{"mvk_Saarland_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo", &mvk_Saarland_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo},
    RuleListEntry{"mvk_Sachsen_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo", &mvk_Sachsen_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo},
    RuleListEntry{"mvk_Sachsen_Anhalt_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo", &mvk_Sachsen_Anhalt_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo},
    RuleListEntry{"mvk_Schleswig_Holstein_Anhalt_BUFA_EmpfaengerFA_ungleich_BUFA_StNr_nubo", &mvk_Schleswig_Holstein_Anhalt_BUFA_EmpfaengerFA_ungleich_BUFA_StNr_nubo},
    RuleListEntry{"mvk_Thueringen_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo", &mvk_Thueringen_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo},
    RuleListEntry{"mvk_Berlin_BUFA_EmpfaengerFA_aber_Aktenzeichen", &mvk_Berlin_BUFA_EmpfaengerFA_aber_Aktenzeichen},
    RuleListEntry{"mvk_Bremen_BUFA_EmpfaengerFA_aber_Aktenzeichen", &mvk_Bremen_BUFA_EmpfaengerFA_aber_Aktenzeichen},
    RuleListEntry{"mvk_Schleswig_Holstein_BUFA_EmpfaengerFA_aber_Aktenzeichen", &mvk_Schleswig_Holstein_BUFA_EmpfaengerFA_aber_Aktenzeichen},
    RuleListEntry{"mvk_Brandenburg_BUFA_EmpfaengerFA_aber_Steuernummer", &mvk_Brandenburg_BUFA_EmpfaengerFA_aber_Steuernummer},
    RuleListEntry{"mvk_Mecklenburg_Vorpommern_BUFA_EmpfaengerFA_aber_Steuernummer", &mvk_Mecklenburg_Vorpommern_BUFA_EmpfaengerFA_aber_Steuernummer},
    RuleListEntry{"mvk_NRW_BUFA_EmpfaengerFA_aber_Steuernummer", &mvk_NRW_BUFA_EmpfaengerFA_aber_Steuernummer},
    RuleListEntry{"mvk_Rheinland_Pfalz_BUFA_EmpfaengerFA_aber_Steuernummer", &mvk_Rheinland_Pfalz_BUFA_EmpfaengerFA_aber_Steuernummer},
    RuleListEntry{"mvk_Saarland_BUFA_EmpfaengerFA_aber_Steuernummer", &mvk_Saarland_BUFA_EmpfaengerFA_aber_Steuernummer},
    RuleListEntry{"mvk_Sachsen_BUFA_EmpfaengerFA_aber_Steuernummer", &mvk_Sachsen_BUFA_EmpfaengerFA_aber_Steuernummer},
    RuleListEntry{"mvk_Sachsen_Anhalt_BUFA_EmpfaengerFA_aber_Steuernummer", &mvk_Sachsen_Anhalt_BUFA_EmpfaengerFA_aber_Steuernummer},
    RuleListEntry{"mvk_Thueringen_BUFA_EmpfaengerFA_aber_Steuernummer", &mvk_Thueringen_BUFA_EmpfaengerFA_aber_Steuernummer},
    RuleListEntry{"mvk_Rueckuebermittlung_Bescheid_nicht_gewuenscht", &mvk_Rueckuebermittlung_Bescheid_nicht_gewuenscht},
};

constexpr std::array kVorkommenEigentuemerRules{
    RuleListEntry{"mvk_vk_vkEigentuemer_vk_grp_Beteiligter_unq", &mvk_vk_vkEigentuemer_vk_grp_Beteiligter_unq},
    RuleListEntry{"mvk_vk_vkBeteiligter_req", &mvk_vk_vkBeteiligter_req},
    RuleListEntry{"mvk_vk_vkBeteiligter_solo", &mvk_vk_vkBeteiligter_solo},
};

constexpr std::array kVorkommenFlurstueckeRules{
    RuleListEntry{"mvk_vk_vkFlurstueck_vk_grp_FlurstueckNr_unq", &mvk_vk_vkFlurstueck_vk_grp_FlurstueckNr_unq},
    RuleListEntry{"mvk_vk_vkFlurstueckNr_req", &mvk_vk_vkFlurstueckNr_req},
    RuleListEntry{"mvk_vk_vkFlurstueckNr_solo", &mvk_vk_vkFlurstueckNr_solo},
};

}  // namespace

const RuleList kFormebeneFehler{kFormebeneFehlerRules};
const RuleList kGW1Fehler{kGW1FehlerRules};
const RuleList kGW2Fehler{};
const RuleList kGW3Fehler{};
const RuleList kGW3AFehler{};
const RuleList kVorsatzFehler{kVorsatzFehlerRules};
const RuleList kFormebeneHinweise{kFormebeneHinweiseRules};
const RuleList kGW1Hinweise{kGW1HinweiseRules};
const RuleList kGW2Hinweise{};
const RuleList kGW3Hinweise{};
const RuleList kGW3AHinweise{};
const RuleList kVorkommenEigentuemer{kVorkommenEigentuemerRules};
const RuleList kVorkommenFlurstuecke{kVorkommenFlurstueckeRules};

std::span<const NamedRuleList> namedRuleLists() {
    static const NamedRuleList lists[] = {
        {"Formebene.Fehler", &kFormebeneFehler},     {"GW1.Fehler", &kGW1Fehler},
        {"GW2.Fehler", &kGW2Fehler},                 {"GW3.Fehler", &kGW3Fehler},
        {"GW3A.Fehler", &kGW3AFehler},               {"Vorsatz.Fehler", &kVorsatzFehler},
        {"Formebene.Hinweise", &kFormebeneHinweise}, {"GW1.Hinweise", &kGW1Hinweise},
        {"GW2.Hinweise", &kGW2Hinweise},             {"GW3.Hinweise", &kGW3Hinweise},
        {"GW3A.Hinweise", &kGW3AHinweise},           {"Vorkommen.Eigentuemer", &kVorkommenEigentuemer},
        {"Vorkommen.Flurstuecke", &kVorkommenFlurstuecke},
    };
    return lists;
}

}  // namespace nubo_grundsteuerwert_2
