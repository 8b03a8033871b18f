/*
 * Owns the data blocks of a transfer, hands them out by position and logs them one after the
 * other.
 */
#include "plugin/datablocks/JUXNutzdatenListe.h"

#include "plugin/shell/HostLoggerAccess.h"

#include <stdexcept>

namespace nubo::jux2 {

JUXNutzdatenListe::~JUXNutzdatenListe() = default;

void JUXNutzdatenListe::add(JUXDaten* block) {
    // Wrapped before the append, so that an exception from push_back still frees the block.
    std::unique_ptr<JUXDaten> owned(block);
    blocks_.push_back(std::move(owned));
}

JUXDaten& JUXNutzdatenListe::at(std::size_t i) const {
    if (i >= blocks_.size())
        throw std::out_of_range("invalid vector subscript");
    return *blocks_[i];
}

void JUXNutzdatenListe::logContents() const {
    logLine(2,
            "JUXNutzdatenListe  Nutzdatenliste mit " + std::to_string(blocks_.size()) + " Nutzdatensaetzen");
    nubo::plugin2::iface::HostLogger* logger = getLogger();
    // The total above has level 2; the lines per block are skipped when level 1 is off.
    if (logger && !logger->isEnabled(1))
        return;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        logLine(1, "JUXNutzdatenListe  - " + std::to_string(i + 1) + ". Nutzdatensatz:");
        blocks_[i]->logContents();
    }
}

}  // namespace nubo::jux2
