// Test main shared by every test executable: the host initialises Xerces-C,
// so the tests do it before any plug-in code runs.
#include <gtest/gtest.h>
#include <xercesc/util/PlatformUtils.hpp>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    xercesc::XMLPlatformUtils::Initialize();
    const int rc = RUN_ALL_TESTS();
    xercesc::XMLPlatformUtils::Terminate();
    return rc;
}
