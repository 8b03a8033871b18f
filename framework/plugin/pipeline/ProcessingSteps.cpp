/*
 * Implements the composites and adapters from which a processing pipeline is built. Steps over the
 * whole transfer sit at the top; LoopNutzdaten leads from there to the steps of each data block,
 * and ErklProcessingStepAdapter from a block to its declaration steps. Result codes travel back
 * up: each level merges them with combineResult and stops once isContinuable rejects the merged
 * code. The steps share no state beyond the objects passed to them.
 */
#include "plugin/pipeline/ProcessingSteps.h"

#include "nuboapi/FactoryFunctions.h"
#include "nuboapi/HostData.h"
#include "nuboapi/ProgressReporter.h"
#include "nuboapi/PublicKeyChecker.h"
#include "plugin/datablocks/JUXErklDaten.h"
#include "plugin/datablocks/JUXNutzdatenListe.h"
#include "plugin/pipeline/StepResults.h"
#include "plugin/shell/HostLoggerAccess.h"
#include "util/ErrorCodeNames.h"

#include <boost/core/demangle.hpp>
#include <locale>
#include <sstream>

namespace nubo::jux2 {

namespace iface = nubo::plugin2::iface;

namespace {

constexpr int32_t ILLEGAL_STATE = 610001017;
constexpr int32_t INTERNER_FEHLER = 610001032;

JUXNutzdatenListe* nutzdatenListe(iface::HostData* data) {
    // Null data, missing payload and payload of another type all end as null here. Both callers
    // turn that into 610001017.
    JUXNutzdatenListe* liste = data ? dynamic_cast<JUXNutzdatenListe*>(data->getNutzdaten()) : nullptr;
    if (!liste)
        logLine(4, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
    return liste;
}

uint32_t ownCount(const std::type_info& type, const std::string& typeName) {
    // Exact comparison of the full name: a step derived from the named class does not count.
    return stepTypeName(type) == typeName ? 1 : 0;
}

// Runs the children until the combined code forbids going on.
template <class Children, class Call>
int32_t runChildren(const Children& children, Call call) {
    // Stays 0 when there are no children. The merged code decides, not the child's own, and the
    // child that makes it non-continuable is the last one called.
    int32_t r = 0;
    for (const auto& child : children) {
        r = combineResult(r, call(*child));
        if (!isContinuable(r))
            break;
    }
    return r;
}

}  // namespace

// The name includes the namespaces and its spelling depends on the compiler, so a text to compare
// with is best obtained from this function.
std::string stepTypeName(const std::type_info& type) { return boost::core::demangle(type.name()); }

uint32_t IProcessingStep::countStepsOfType(const std::string& typeName) const {
    // typeid on a polymorphic object gives the run-time class, so derived steps report their own
    // name without overriding this method.
    return ownCount(typeid(*this), typeName);
}
uint32_t INutzdatenProcessingStep::countStepsOfType(const std::string& typeName) const {
    return ownCount(typeid(*this), typeName);
}
uint32_t IErklProcessingStep::countStepsOfType(const std::string& typeName) const {
    return ownCount(typeid(*this), typeName);
}
uint32_t INutzdatenComparison::countStepsOfType(const std::string& typeName) const {
    return ownCount(typeid(*this), typeName);
}

int32_t ProcessingSteps::process(iface::HostData* data, ProcessingContext& context,
                                 iface::ResultList* results) {
    logLine(1, "Beginne Verarbeitung von " + name_);
    const int32_t r =
        runChildren(children(), [&](IProcessingStep& s) { return s.process(data, context, results); });
    logLine(1, "Beende Verarbeitung von " + name_);
    return r;
}

int32_t NutzdatenProcessingSteps::process(iface::TransferOptions* options, JUXDaten& block,
                                          ProcessingContext& context, iface::ResultList* results) {
    // An empty name suppresses both log lines, which keeps an unnamed group silent for every
    // block.
    if (!name_.empty())
        logLine(1, "Beginne Verarbeitung von " + name_);
    const int32_t r = runChildren(
        children(), [&](INutzdatenProcessingStep& s) { return s.process(options, block, context, results); });
    if (!name_.empty())
        logLine(1, "Beende Verarbeitung von " + name_);
    return r;
}

int32_t ErklProcessingSteps::process(iface::TransferOptions* options, JUXErklDaten& block,
                                     ProcessingContext& context, iface::ResultList* results) {
    logLine(1, "Beginne Verarbeitung von " + name_);
    const int32_t r = runChildren(
        children(), [&](IErklProcessingStep& s) { return s.process(options, block, context, results); });
    logLine(1, "Beende Verarbeitung von " + name_);
    return r;
}

int32_t NutzdatenComparisons::compare(ProcessingContext& context, JUXDaten& first, JUXDaten& other) {
    logLine(1, "Beginne " + name_);
    const int32_t r =
        runChildren(children(), [&](INutzdatenComparison& c) { return c.compare(context, first, other); });
    logLine(1, "Beende " + name_ + ", Ergebnis: " + nubo::util::getErrorCodeName(r));
    return r;
}

int32_t LoopNutzdaten::process(iface::HostData* data, ProcessingContext& context,
                               iface::ResultList* results) {
    JUXNutzdatenListe* liste = nutzdatenListe(data);
    if (!liste)
        return ILLEGAL_STATE;
    iface::TransferOptions* options = data->getOptions();
    const auto n = static_cast<uint32_t>(liste->size());
    const auto factory =
        iface::getFactoryById<iface::ProgressReporterFactory>(iface::FACTORY_PROGRESS_REPORTER);
    // Owned here and released on return. Without a factory the loop runs the same way but reports
    // nothing.
    const std::unique_ptr<iface::ProgressReporter> progress(factory ? factory(context.getHostContext())
                                                                    : nullptr);
    int32_t r = 0;
    for (uint32_t i = 0; i < n; ++i) {
        if (progress)
            progress->reportProgress(iface::PROGRESS_PROCESS, i, n);
        // The code carries over from block to block, so an earlier block's result still counts at
        // the end. An empty list skips the loop and gives 0.
        r = combineResult(r, steps_->process(options, liste->at(i), context, results));
        if (!isContinuable(r))
            break;
    }
    // Also reported after an early stop: with three blocks and a stop at the second, the host sees
    // 0, 1 and then 3 of 3.
    if (progress)
        progress->reportProgress(iface::PROGRESS_PROCESS, n, n);
    return r;
}

uint32_t LoopNutzdaten::countStepsOfType(const std::string& typeName) const {
    // Unlike a plain composite, the loop counts itself as well. The inner steps count once,
    // however many blocks they run on.
    return steps_->countStepsOfType(typeName) + ownCount(typeid(*this), typeName);
}

int32_t ErklProcessingStepAdapter::process(iface::TransferOptions* options, JUXDaten& block,
                                           ProcessingContext& context, iface::ResultList* results) {
    // The cast selects blocks with declaration data. Any other block is an error with 610001017,
    // not a step to be skipped.
    if (auto* erkl = dynamic_cast<JUXErklDaten*>(&block))
        return steps_->process(options, *erkl, context, results);
    logLine(4, "Inkonsistenter Zustand: Es liegen keine Erklaerungssteuerdaten zur Validierung vor");
    return ILLEGAL_STATE;
}

uint32_t ErklProcessingStepAdapter::countStepsOfType(const std::string& typeName) const {
    return steps_->countStepsOfType(typeName) + ownCount(typeid(*this), typeName);
}

int32_t CheckSammeldaten::process(iface::HostData* data, ProcessingContext& context, iface::ResultList*) {
    JUXNutzdatenListe* liste = nutzdatenListe(data);
    if (!liste)
        return ILLEGAL_STATE;
    const std::size_t n = liste->size();
    // An empty list is an error here, whereas LoopNutzdaten accepts it with 0.
    if (n == 0)
        return INTERNER_FEHLER;
    logLine(1, "Beginne Sammeldaten-Checks");
    int32_t r = 0;
    // Block 0 is the reference, so three blocks give the pairs 0-1 and 0-2. A single block needs
    // no comparison and yields 0.
    for (std::size_t i = 1; i < n; ++i) {
        r = combineResult(r, comparisons_->compare(context, liste->at(0), liste->at(i)));
        if (!isContinuable(r))
            break;
    }
    std::ostringstream line;
    // Keeps a global locale from putting digit grouping into numbers written to this line.
    line.imbue(std::locale::classic());
    line << "Beende Sammeldaten-Checks, Rueckgabe: ";
    nubo::util::writeErrorCodeName(line, r);
    logLine(1, line.str());
    return r;
}

uint32_t CheckSammeldaten::countStepsOfType(const std::string& typeName) const {
    return comparisons_->countStepsOfType(typeName) + ownCount(typeid(*this), typeName);
}

iface::PublicKeyChecker* createPublicKeyChecker(iface::HostContext* hostContext) {
    const auto factory =
        iface::getFactoryById<iface::PublicKeyCheckerFactory>(iface::FACTORY_PUBLIC_KEY_CHECKER);
    // Null can come from a missing factory or from the factory itself, so callers must test the
    // result before using it.
    return factory ? factory(hostContext) : nullptr;
}

}  // namespace nubo::jux2
