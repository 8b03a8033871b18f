#pragma once

#include "rules/runtime/DarstellungsInformation.h"

#include <boost/date_time/posix_time/ptime.hpp>

#include <cstdint>

namespace quarinrules_54_0 {

class IDefdatenSteuernummer;

// Options of one validation run.
struct ValidationOptions {
    // Tax-number definitions of the host; may be null.
    IDefdatenSteuernummer* defdaten = nullptr;
    DarstellungsInformation darstellungsInformation;
    // 0 formal check only, 1 stop after formal errors, any other value run the rules in any case.
    int32_t checkMode = 2;
    // 0 error rules, 1 hint rules, 2 none, 3 all.
    int32_t regelart = 0;
    // The run's reference time.
    boost::posix_time::ptime now;
};

}  // namespace quarinrules_54_0
