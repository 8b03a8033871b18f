/*
 * Adapts the host's tax-number reference data to the interface the rule verifiers expect. Plain
 * questions are passed straight to the host, while layouts, check-digit procedures and negative
 * patterns are copied into members of the adapter first. Callers therefore get pointers and
 * references into the adapter, and the next call of the same operation overwrites what they point
 * to. A layout or procedure the host does not have ends in a std::runtime_error, not in a null
 * pointer.
 */
#include "plugin/pipeline/DefdatenSteuernummerImpl.h"

#include "nuboapi/HostDefdaten.h"

#include <memory>

namespace iface = nubo::plugin2::iface;

namespace nubo::jux2 {

void FormatierungImpl::set(const int32_t (&stellen)[4], const std::string (&texte)[4]) {
    for (int i = 0; i < 4; ++i) {
        stellen_[i] = stellen[i];
        texte_[i] = texte[i];
    }
}

void PruefziffernverfahrenDefinitionImpl::set(std::string bezeichnung, std::vector<int32_t> faktoren,
                                              std::vector<int32_t> summanden) {
    bezeichnung_ = std::move(bezeichnung);
    faktoren_ = std::move(faktoren);
    summanden_ = std::move(summanden);
}

quarinrules_54_0::IFormatierung* DefdatenSteuernummerImpl::getFormatierung(int32_t praefix) {
    // The host object is owned here and freed on return, so its values must be copied out before
    // that.
    std::unique_ptr<iface::HostFormatierung> host(defdaten_->getFormatierung(praefix));
    if (!host)
        throw std::runtime_error("Keine Formatierung der Steuernummer fuer " + std::to_string(praefix));
    // The order must match the indexes used by the getters of FormatierungImpl: district, tax
    // office, total, distinguishing number.
    const int32_t stellen[4] = {host->getStellenBezirk(), host->getStellenFinanzamt(),
                                host->getStellenGesamt(), host->getStellenUnterscheidungsnummer()};
    const std::string texte[4] = {host->getPraefix(), host->getTrenner1(), host->getTrenner2(),
                                  host->getTrenner3()};
    formatierung_.set(stellen, texte);
    return &formatierung_;
}

bool DefdatenSteuernummerImpl::isFinanzamt(int32_t finanzamtsnummer) {
    return defdaten_->isFinanzamt(finanzamtsnummer);
}

quarinrules_54_0::IPruefziffernverfahrenDefinition* DefdatenSteuernummerImpl::getPruefziffernverfahren(
    int32_t praefix, int32_t finanzamtsnummer, int32_t bezirk) {
    std::unique_ptr<iface::HostPruefziffernverfahren> host(
        defdaten_->getPruefziffernverfahren(praefix, finanzamtsnummer, bezirk));
    // Callers get a usable pointer or an exception, so they need no null test.
    if (!host)
        throw std::runtime_error("Kein Pruefziffernverfahren fuer " + std::to_string(praefix));
    verfahren_.set(host->getBezeichnung(), host->getFaktoren(), host->getSummanden());
    return &verfahren_;
}

std::string DefdatenSteuernummerImpl::getLaenderkuerzel(int32_t praefix) {
    std::string kuerzel;
    // The host's return value is not passed on; if it writes nothing, the caller gets an empty
    // text.
    defdaten_->getLaenderkuerzel(kuerzel, praefix);
    return kuerzel;
}

const std::vector<std::string>& DefdatenSteuernummerImpl::getNegativmuster(int32_t praefix) {
    // Kept in a member because the method returns a reference, which must outlive the call.
    negativmuster_ = defdaten_->getNegativmuster(praefix);
    return negativmuster_;
}

bool DefdatenSteuernummerImpl::isLaenderkuerzel(const std::string& kuerzel) {
    return defdaten_->isLaenderkuerzel(kuerzel);
}

bool DefdatenSteuernummerImpl::isFinanzamtFuerAktenzeichen(int32_t finanzamtsnummer, int32_t art) {
    return defdaten_->isFinanzamtFuerAktenzeichen(finanzamtsnummer, art);
}

// Separators vanish without a trace, so "12/345" and "123/45" both give "12345".
std::string extractDigits(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    return digits;
}

}  // namespace nubo::jux2
