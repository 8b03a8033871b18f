/*
 * Assembles the processing pipelines for property-tax declarations and change notices. The
 * constructors do the work: they build a list of transfer-wide steps, with a nested list that
 * LoopNutzdaten applies to the blocks, and process merely runs the finished list. The order of the
 * add calls is the order of the pipeline, and several steps depend on it because checks of the
 * sender's data must come before enrichments that change it.
 */
#include "plugin/pipeline/GrundsteuerProcessingSteps.h"

#include "plugin/datablocks/JUXDaten.h"
#include "plugin/pipeline/AreaSumConditions.h"
#include "plugin/pipeline/EnrichmentSteps.h"
#include "plugin/pipeline/HeaderChecks.h"
#include "plugin/pipeline/JuxValidator.h"
#include "plugin/pipeline/RecipientChecks.h"
#include "plugin/pipeline/ReturnDeliveryChecks.h"
#include "plugin/pipeline/TransferChecks.h"
#include "plugin/shell/ProcessingInfo.h"
#include "rules/formats/IJXValidator.h"

#include <memory>

namespace nubo::grundsteuer {

namespace iface = nubo::plugin2::iface;
using namespace nubo::jux2;

namespace {

// Registers the area-sum conditions under the names by which the rules ask for them; a name must
// therefore match the rules exactly. For other values of d nothing is added.
void addAreaSumConditions(JuxValidator& step, const std::string& d,
                          const quarinrules_54_0::IMetaDatenartVZApp* meta) {
    if (d == "GrundsteuerBW") {
        step.addApplikationsbedingung("Summe_AnteiligeFlaechenGrundvermoegen_Unstimmig_BW",
                                      std::make_unique<CheckSummenFlaechenGrundvermoegen>(meta));
    } else if (d == "Grundsteuerwert") {
        step.addApplikationsbedingung("Summe_AnteiligeFlaechenGrundvermoegen_Unstimmig_BUND",
                                      std::make_unique<CheckSummenFlaechenGrundvermoegen>(meta));
    } else if (d == "GrundsteuerHH" || d == "GrundsteuerNI" || d == "GrundsteuerBY") {
        // One class serves three conditions here; the number passed selects which one an instance
        // answers.
        step.addApplikationsbedingung("Summe_Flurstuecksflaechen_wE_kleiner_gleich_10000",
                                      std::make_unique<CheckSummeFlurstuecksflaechen>(meta, 0));
        step.addApplikationsbedingung("Summe_Flurstuecksflaechen_wE_groesser_10000",
                                      std::make_unique<CheckSummeFlurstuecksflaechen>(meta, 1));
        step.addApplikationsbedingung("Bebaut_Befestigt_groesser_Summe_Flurstuecksflaechen_wE",
                                      std::make_unique<CheckSummeFlurstuecksflaechen>(meta, 2));
    }
}

// 100 * 1024 * 1024 bytes, used when the processing info has no "maxCompressedSize" entry.
constexpr uint64_t kDefaultSizeLimit = 104857600;

}  // namespace

GrundsteuerProcessingSteps::GrundsteuerProcessingSteps(const quarinrules_54_0::IJXValidator* validator,
                                                       const std::string& d, const DataProcessingInfo& info)
    : steps_(d + "-Verarbeitung") {
    // The validator must not be null. The metadata is handed on as a plain pointer, so it has to
    // live as long as the steps that keep it.
    const quarinrules_54_0::IMetaDatenartVZApp* meta = validator->getMetaDatenartVZApp();
    steps_.add(std::make_unique<CheckMaxNumSammeldaten>(info));
    steps_.add(std::make_unique<CheckNutzdatenTickets>());
    steps_.add(std::make_unique<CheckPrintWriteAccess>());
    // Comparisons between the blocks of one transfer, each with the code it reports. They must all
    // be added before the move into CheckSammeldaten, which leaves this pointer empty.
    auto comparisons = std::make_unique<NutzdatenComparisons>(d + "-Sammeldaten-Vergleich");
    comparisons->add(std::make_unique<CompareBundesland>(610001867));
    comparisons->add(std::make_unique<CompareContent>("NutzdatenHeader/@version",
                                                      &JUXDaten::getNutzdatenHeaderVersion, 610001866));
    steps_.add(std::make_unique<CheckSammeldaten>(std::move(comparisons)));

    auto block = std::make_unique<NutzdatenProcessingSteps>("");
    // Must precede AnreichernMappingInfos: it rejects texts starting with "#!", which is just what
    // that step appends.
    block->add(std::make_unique<CheckNdhZusatzInfo>());
    block->add(std::make_unique<CheckMivoDaten>(meta));
    auto vorsatz = std::make_unique<ErklProcessingSteps>("Spezielle Vorsatz-Checks fuer die Datenart " + d);
    vorsatz->add(std::make_unique<CheckErklEmpfaenger>());
    vorsatz->add(std::make_unique<CheckRueckuebermittlungE>());
    vorsatz->add(std::make_unique<CheckSchluesselRueckuebermittlungE>());
    // The inner steps work on JUXErklDaten, so the adapter is needed to place them in a list of
    // JUXDaten steps.
    block->add(std::make_unique<ErklProcessingStepAdapter>(std::move(vorsatz)));
    // Placed before the enrichments so that it sees only fields the sender delivered, not those
    // the pipeline inserts.
    block->add(std::make_unique<CheckEingefuegtKennzeichen>(meta));
    // Runs before the validator, so the rules already find the tax office number in the payload.
    block->add(std::make_unique<AnreichernContent>(
        &JUXDaten::getEmpfaenger, JUXIdentifier("/Vorsatz/Bundesfinanzamtsnummer", std::vector<int>{1, 1})));
    auto validatorStep = std::make_unique<JuxValidator>(validator);
    // Needs the concrete JuxValidator, so it has to happen before ownership moves into the block
    // list.
    addAreaSumConditions(*validatorStep, d, meta);
    block->add(std::move(validatorStep));
    block->add(std::make_unique<AnreichernMappingInfos>(meta));
    auto anreicherungen = std::make_unique<ErklProcessingSteps>("Anreicherungen für die Datenart " + d);
    // Comes after the validator, so the rules do not see the generated number.
    anreicherungen->add(std::make_unique<AnreichernTeleNummer>());
    block->add(std::make_unique<ErklProcessingStepAdapter>(std::move(anreicherungen)));
    steps_.add(std::make_unique<LoopNutzdaten>(std::move(block)));
    // Stands outside the loop because it sets one recipient for the whole transfer.
    steps_.add(std::make_unique<AnreichernEmpfaenger>());
}

int32_t GrundsteuerProcessingSteps::process(iface::HostData* data, ProcessingContext& context,
                                            iface::ResultList* results) {
    return steps_.process(data, context, results);
}

// Unlike the declaration pipeline, this one starts with a size limit, handles attachments, and has
// neither block comparisons nor mapping information nor a TeleNummer.
GrundsteuerAendAZProcessingSteps::GrundsteuerAendAZProcessingSteps(
    const quarinrules_54_0::IJXValidator* validator, const std::string& d, const DataProcessingInfo& info)
    : steps_(d + "-Verarbeitung"), sizeLimit_(kDefaultSizeLimit) {
    const quarinrules_54_0::IMetaDatenartVZApp* meta = validator->getMetaDatenartVZApp();
    bool found = false;
    const uint32_t limit = getUnsignedEntry(info, "maxCompressedSize", found);
    // The flag separates a missing entry from an entry of 0; the latter does replace the default.
    if (found)
        sizeLimit_ = limit;
    steps_.add(std::make_unique<CheckCompressedSize>(sizeLimit_));
    steps_.add(std::make_unique<CheckMaxNumSammeldaten>(info));
    steps_.add(std::make_unique<CheckNutzdatenTickets>());
    steps_.add(std::make_unique<CheckPrintWriteAccess>());

    auto block = std::make_unique<NutzdatenProcessingSteps>("");
    block->add(std::make_unique<CheckNdhZusatzInfo>());
    block->add(std::make_unique<CheckEmpfaenger>());
    block->add(std::make_unique<CheckGrundsteuerEmpfaenger>(meta));
    block->add(std::make_unique<CheckEingefuegtKennzeichen>(meta));
    block->add(std::make_unique<CheckAnhaengeVersion>("3"));
    block->add(std::make_unique<CheckAnhaengeSchluesselRueckmeldung>());
    // Stores the attachment sizes before the validator runs, so the rules can use them.
    block->add(std::make_unique<AnreichernAnhaengeDateigroesse>());
    // Same source as in the declaration pipeline, but the target lies under the change notice's
    // own root element.
    block->add(std::make_unique<AnreichernContent>(
        &JUXDaten::getEmpfaenger,
        JUXIdentifier("/Aenderungsanzeige/Bundesfinanzamtsnummer", std::vector<int>{1, 1})));
    block->add(std::make_unique<JuxValidator>(validator));
    steps_.add(std::make_unique<LoopNutzdaten>(std::move(block)));
    steps_.add(std::make_unique<AnreichernEmpfaenger>());
}

int32_t GrundsteuerAendAZProcessingSteps::process(iface::HostData* data, ProcessingContext& context,
                                                  iface::ResultList* results) {
    return steps_.process(data, context, results);
}

}  // namespace nubo::grundsteuer
