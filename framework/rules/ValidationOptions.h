#pragma once

#include "rules/DarstellungsInformation.h"

#include <boost/date_time/posix_time/ptime.hpp>

namespace quarinrules_54_0 {

class IDefdatenSteuernummer;

// The record of one check run, copied by the check command.
struct ValidationOptions {
    // Tax-number reference data for the verifiers; may be null.
    IDefdatenSteuernummer* defdaten = nullptr;
    // The caller's presentation information.
    DarstellungsInformation darstellungsInformation;
    // 0 formal check only, 1 stop after formal findings, any other value run the rules in any case.
    int checkMode = 2;
    // 0 error rules, 1 hint rules, 2 none, 3 both.
    int regelart = 0;
    // The run's reference time (the rules' current date).
    boost::posix_time::ptime now;
};

} // namespace quarinrules_54_0
