#include "grundsteuerwert/FormProperties.h"

#include <stdexcept>

namespace nubo_grundsteuerwert_2 {

boost::any getFormProperty(const std::string& key) {
    if (key == "Datenart")
        return std::string("Grundsteuerwert");
    if (key == "AppVersion")
        return std::string("2");
    if (key == "Version")
        return std::string("53.0");
    if (key == "Anwendung")
        return std::string("nubo");
    if (key == "BranchUrsprung")
        return std::string();
    if (key == "Dezimaltrenner")
        return ',';
    if (key == "VZbasiert")
        return false;
    if (key == "Z94DV")
        return true;
    if (key == "VZ")
        return boost::any();
    throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

}  // namespace nubo_grundsteuerwert_2
