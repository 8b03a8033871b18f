#pragma once

// gshost with the federal plug-in.

#include "testsupport/GshostRun.h"

#include <string>

namespace gswert_test {

using nubo::testsupport::GshostRun;
using nubo::testsupport::linesOf;
using nubo::testsupport::runGshost;

// "gshost check gswert" on a document of the tests' data folder with a rule-kind option.
inline GshostRun checkWithGshost(const std::string& document, const std::string& kind) {
    return runGshost("check gswert " + std::string(NUBO_TEST_DATA_DIR) + "/" + document + " " + kind);
}

}  // namespace gswert_test
