// The host reaches data blocks and services through fixed virtual-table slots.
#include "plugin/datablocks/JUXErklDaten.h"
#include "plugin/datablocks/JUXNutzdatenListe.h"
#include "plugin/pipeline/ProcessingSteps.h"
#include "plugin/shell/ProcessingInfo.h"
#include "plugin/transfer/JuxAdapters.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>

namespace nubo::jux2 {
namespace NUBO_TU {
namespace {

// A pointer to a virtual member holds 1 + its byte offset in the table; slot 0's destructor takes two
// entries.
template <class F>
std::size_t slot(F member, bool destructorFirst = true) {
    // Assumes a two-word member pointer, as on 64-bit Linux. The first word carries the table
    // position and the second, the adjustment of this, is ignored. Copying the bytes is needed
    // because a member pointer cannot be cast to an integer.
    std::uintptr_t words[2];
    static_assert(sizeof(F) == sizeof words);
    std::memcpy(words, &member, sizeof words);
    // Worked example with 8-byte pointers: getIndexPfad stored as 25 gives (25 - 1) / 8 = entry 3,
    // and dropping the destructor's extra entry makes it slot 2. Entry 0 stays 0, so the
    // subtraction cannot wrap around.
    const std::size_t entry = (words[0] - 1) / sizeof(void*);
    return destructorFirst && entry > 0 ? entry - 1 : entry;
}

TEST(PluginSlots, DataBlocksAndAdapters) {
    using GetText = std::string (JUXDaten::*)(const quarinrules_54_0::IIdentifier&) const;
    // The cast to this type fixes the signature that is measured, so an overloaded name resolves
    // to the text getter.
    struct Case {
        const char* name;
        std::size_t actual;
        std::size_t expected;
    };
    // Numbering continues through inheritance: JUXDaten ends at 8 and JUXErklDaten starts at 9.
    // Each setter listed sits 13 slots after its getter, for example getStNr 12 and setStNr 25. A
    // virtual method inserted in the middle shifts every later slot. DataProcessingInfo passes
    // false because its first method already occupies entry 0.
    const std::vector<Case> cases = {
        {"getWert", slot(static_cast<GetText>(&JUXDaten::getWert)), 1},
        {"getIndexPfad", slot(static_cast<GetText>(&JUXDaten::getIndexPfad)), 2},
        {"iterator", slot(&JUXDaten::iterator), 3},
        {"addWert", slot(&JUXDaten::addWert), 4},
        {"createPrintIterator", slot(&JUXDaten::createPrintIterator), 5},
        {"logContents", slot(&JUXDaten::logContents), 6},
        {"getZusatzInfos", slot(&JUXDaten::getZusatzInfos), 7},
        {"addZusatzInfo", slot(&JUXDaten::addZusatzInfo), 8},
        {"getUnterfallart", slot(&JUXErklDaten::getUnterfallart), 9},
        {"getStNr", slot(&JUXErklDaten::getStNr), 12},
        {"getAbsOrt", slot(&JUXErklDaten::getAbsOrt), 21},
        {"setUnterfallart", slot(&JUXErklDaten::setUnterfallart), 22},
        {"setStNr", slot(&JUXErklDaten::setStNr), 25},
        {"setAbsOrt", slot(&JUXErklDaten::setAbsOrt), 34},
        {"getPrivateKennnummer", slot(&JUXErklDaten::getPrivateKennnummer), 35},
        {"JUXEErklDaten::getStNr", slot(&JUXEErklDaten::getStNr), 12},
        {"addInfo", slot(&JuxErgebnisAdapter::addInfo), 1},
        {"addFehler", slot(&JuxErgebnisAdapter::addFehler), 3},
        {"getAnzahl", slot(&JuxErgebnisAdapter::getAnzahl), 4},
        {"fatal", slot(&JuxLoggerAdapter::fatal), 6},
        {"isErrorEnabled", slot(&JuxLoggerAdapter::isErrorEnabled), 11},
        {"getEntries", slot(&DataProcessingInfo::getEntries, false), 0},
        {"getEntryList", slot(&DataProcessingInfo::getEntryList, false), 1},
        {"ProcessingInfoService::getValue", slot(&ProcessingInfoService::getValue), 1},
        {"ProcessingInfoService::getServiceContext", slot(&ProcessingInfoService::getServiceContext), 4},
        {"IProcessingStep::process", slot(&IProcessingStep::process), 1},
        {"IProcessingStep::countStepsOfType", slot(&IProcessingStep::countStepsOfType), 2},
        {"INutzdatenComparison::compare", slot(&INutzdatenComparison::compare), 1},
        {"JUXNutzdatenListe::logContents", slot(&JUXNutzdatenListe::logContents), 1},
    };
    // EXPECT_EQ carries on after a mismatch, so one inserted method shows up as a run of shifted
    // names.
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::jux2
