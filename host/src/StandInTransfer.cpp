/*
 * Holds what the host hands to a transfer: the options read from the command line, and the user
 * data and data part kept in StandInHostData.
 */
#include "standin/StandInTransfer.h"

namespace nubo::plugin2::iface {

Steuerfall::~Steuerfall() = default;

}  // namespace nubo::plugin2::iface

namespace nubo::standin {

StandInSteuerfall::~StandInSteuerfall() = default;

nubo::plugin2::iface::Steuerfall* StandInTransferOptions::getSteuerfall() const {
    // The getter is const but the interface wants a mutable pointer, hence the cast. The object is
    // a member, so the caller must not delete it.
    return hasSteuerfall ? const_cast<StandInSteuerfall*>(&steuerfall) : nullptr;
}

// Applies the options it knows and returns the other arguments in their order. A repeated "--pdf="
// or "--hersteller=" overwrites the earlier value.
std::vector<std::string> StandInTransferOptions::parse(const std::vector<std::string>& arguments) {
    std::vector<std::string> rest;
    for (const std::string& argument : arguments) {
        if (argument == "--hinweise") {
            hinweisPruefung = true;
        } else if (argument == "--alle-regeln") {
            hinweisPruefung = true;
            fehlerPruefung = true;
        } else if (argument == "--druck") {
            druck = true;
        } else if (argument.rfind("--pdf=", 0) == 0) {
            // Six characters for "--pdf=": "--pdf=a.pdf" gives "a.pdf", and "--pdf=" alone an
            // empty name.
            pdfDateiName = argument.substr(6);
        } else if (argument == "--testfall") {
            testfall = true;
        } else if (argument == "--vorschau") {
            vorschau = true;
        } else if (argument == "--protokoll-druck") {
            druckModus = 1;
        } else if (argument.rfind("--hersteller=", 0) == 0) {
            header.herstellerId = argument.substr(13);
        } else if (argument == "--ohne-freigabedatum") {
            freigabedatumPruefung = false;
        } else {
            rest.push_back(argument);
        }
    }
    return rest;
}

void StandInHostData::setNutzdaten(nubo::plugin2::iface::INutzdaten* nutzdaten) {
    ++setNutzdatenCalls;
    // Takes ownership; an object set earlier is deleted. The call is counted even for null.
    nutzdaten_.reset(nutzdaten);
}

void StandInHostData::getDatenTeil(const char*& start, std::size_t& length) const {
    start = datenTeilStart;
    length = datenTeilLength;
}

// Keeps just the pointer and length, so the bytes must outlive their use through getDatenTeil.
void StandInHostData::setDatenTeilRange(const char* start, std::size_t length) {
    datenTeilStart = start;
    datenTeilLength = length;
}

}  // namespace nubo::standin
