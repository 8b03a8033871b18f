/*
 * Sorts step codes into those that let processing go on and hard failures, and folds them into one
 * running code.
 */
#include "plugin/pipeline/StepResults.h"

namespace nubo::jux2 {

namespace {
constexpr int32_t OK = 0;
constexpr int32_t PRUEF_FEHLER = 610001002;
constexpr int32_t HINWEISE = 610001003;
}  // namespace

bool isContinuable(int32_t code) { return code == OK || code == PRUEF_FEHLER || code == HINWEISE; }

// Running 610001003 and step 610001002 give 610001002, and so does the reverse order.
int32_t combineResult(int32_t running, int32_t step) {
    switch (running) {
        case OK:
            return step;
        case HINWEISE:
            return step == OK ? running : step;
        case PRUEF_FEHLER:
            return step == OK || step == HINWEISE ? running : step;
        default:
            return running;
    }
}

}  // namespace nubo::jux2
