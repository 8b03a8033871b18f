/*
 * Pins the content of both processing-information lists and the behaviour of the code that reads
 * them. The lists are compared by size, by first and last entry, and key by key through a filled
 * service. Further tests cover repeated keys, a null service, and the two number readers, which
 * treat a malformed value differently.
 */
#include "plugin/shell/ProcessingInfo.h"
#include "standin/StandInHostContext.h"

#include <gtest/gtest.h>
#include <boost/lexical_cast.hpp>
#include <memory>

namespace nubo::jux2 {
namespace NUBO_TU {
namespace {

// The service takes ownership of the raw context and deletes it. The returned pointer is compared
// because filling must hand back the very service it was given.
std::unique_ptr<ProcessingInfoService> serviceWith(const ProcessingInfoList& list) {
    auto service = std::make_unique<ProcessingInfoService>(new nubo::standin::StandInHostContext());
    EXPECT_EQ(fillProcessingInfoService(service.get(), list), service.get());
    return service;
}

TEST(ProcessingInfo, ListsOfBothForms) {
    const ProcessingInfoList erkl = erklaerungProcessingInfo("Grundsteuerwert");
    const ProcessingInfoList aend = aenderungProcessingInfo("GrundsteuerAendAZ");
    // Nine shared entries plus one for declarations and plus three for change notices. ASSERT
    // stops the test here, before front() and back() are used on a list of the wrong size.
    ASSERT_EQ(erkl.size(), 10u);
    ASSERT_EQ(aend.size(), 12u);
    EXPECT_EQ(erkl.front(), std::make_pair(std::string("isBetaVersion"), std::string("false")));
    EXPECT_EQ(aend.front(), std::make_pair(std::string("isBetaVersion"), std::string("false")));
    EXPECT_EQ(erkl.back(), std::make_pair(std::string("allowMultipleData"), std::string("4294967295")));
    EXPECT_EQ(aend.back(), std::make_pair(std::string("allowMultipleData"), std::string("1")));

    struct Case {
        std::string key;
        bool erklFound;
        std::string erklValue;
        bool aendFound;
        std::string aendValue;
    };
    // The two size limits exist for change notices only, and "unbekannt" is in neither list.
    const std::vector<Case> cases = {
        {"isBetaVersion", true, "false", true, "false"},
        {"verfahren", true, "QuarinErklaerung", true, "QuarinNachricht"},
        {"datenArt", true, "Grundsteuerwert", true, "GrundsteuerAendAZ"},
        {"allowNonAuthenticatedTransmission", true, "false", true, "false"},
        {"allowAuthenticatedTransmission", true, "true", true, "true"},
        {"allowPrinting", true, "true", true, "true"},
        {"transformNutzdaten", true, "true", true, "true"},
        {"allowTransportSchluessel", true, "false", true, "false"},
        {"validateXmlFull", true, "true", true, "true"},
        {"maxInputSize", false, "", true, "52428800"},
        {"maxCompressedSize", false, "", true, "104857600"},
        {"allowMultipleData", true, "4294967295", true, "1"},
        {"unbekannt", false, "", false, ""},
    };
    const auto erklService = serviceWith(erkl);
    const auto aendService = serviceWith(aend);
    for (const Case& c : cases) {
        // A marker text: after a miss it must still be there, which shows that getValue does not
        // touch the output.
        std::string value = "unveraendert";
        EXPECT_EQ(erklService->getValue(c.key, value), c.erklFound) << c.key;
        EXPECT_EQ(value, c.erklFound ? c.erklValue : "unveraendert") << c.key;
        // Reset, as the first lookup may have overwritten it.
        value = "unveraendert";
        EXPECT_EQ(aendService->getValue(c.key, value), c.aendFound) << c.key;
        EXPECT_EQ(value, c.aendFound ? c.aendValue : "unveraendert") << c.key;
    }
}

TEST(ProcessingInfo, FirstValueOfAKeyStays) {
    const auto service = serviceWith(erklaerungProcessingInfo("GrundsteuerBY"));
    // Has no effect, because the key was already set from the list.
    service->setValue("datenArt", "anders");
    std::string value;
    ASSERT_TRUE(service->getValue("datenArt", value));
    EXPECT_EQ(value, "GrundsteuerBY");
    EXPECT_EQ(fillProcessingInfoService(nullptr, erklaerungProcessingInfo("X")), nullptr);
    EXPECT_EQ(service->getHostContext(), service->getServiceContext());
    EXPECT_NE(service->getHostContext(), nullptr);
}

TEST(ProcessingInfo, Readers) {
    const DataProcessingInfo erkl(erklaerungProcessingInfo("Grundsteuerwert"));
    const DataProcessingInfo aend(aenderungProcessingInfo("GrundsteuerAendAZ"));
    const DataProcessingInfo leer(ProcessingInfoList{});
    // One list for two bad values: a negative number, which an unsigned reader has to refuse
    // instead of wrapping round, and a text that is no number.
    const DataProcessingInfo negativ(
        ProcessingInfoList{{"maxCompressedSize", "-5"}, {"allowMultipleData", "x"}});
    const DataProcessingInfo doppelt(ProcessingInfoList{{"k", "7"}, {"k", "8"}});
    EXPECT_EQ(getAllowMultipleData(erkl), 4294967295u);
    EXPECT_EQ(getAllowMultipleData(aend), 1u);
    EXPECT_EQ(getAllowMultipleData(leer), 1u);
    // The same entry "x" throws here but gives 0 and not found through getUnsignedEntry in the
    // table below.
    EXPECT_THROW(getAllowMultipleData(negativ), boost::bad_lexical_cast);

    struct Case {
        // Points to the infos above, which outlive the table.
        const DataProcessingInfo* info;
        std::string key;
        uint32_t value;
        bool found;
    };
    // For the repeated key "k" the first value, 7, is expected, not 8.
    const std::vector<Case> cases = {
        {&aend, "maxCompressedSize", 104857600u, true},
        {&erkl, "maxCompressedSize", 0, false},
        {&negativ, "maxCompressedSize", 0, false},
        {&aend, "maxInputSize", 52428800u, true},
        {&doppelt, "k", 7, true},
        {&negativ, "allowMultipleData", 0, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected flag, so the check fails if the reader leaves it
        // unwritten.
        bool found = !c.found;
        EXPECT_EQ(getUnsignedEntry(*c.info, c.key, found), c.value) << c.key;
        EXPECT_EQ(found, c.found) << c.key;
    }
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::jux2
