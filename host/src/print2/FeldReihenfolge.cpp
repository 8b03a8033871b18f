/*
 * Supplies the name "FeldReihenfolge" as one shared string, built on the first call.
 */
#include "print2/FeldReihenfolge.h"

namespace nubo::print2 {

FeldReihenfolge::~FeldReihenfolge() = default;

const std::string& FeldReihenfolge::getRegisteredName() {
    static const std::string name("FeldReihenfolge");
    return name;
}

}  // namespace nubo::print2
