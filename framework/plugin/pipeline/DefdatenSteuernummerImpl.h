/*
 * Holds value copies of the host's tax-number layouts and check-digit procedures, and the adapter
 * that serves them to the rule verifiers. The adapter fills its single layout object and its
 * single procedure object through set and returns their addresses. Asking for a second prefix thus
 * changes the object received for the first, so callers must read what they need before asking
 * again. For the same reason one adapter must not be shared by concurrent callers.
 */
#pragma once

#include "rules/verifiers/IDefdatenSteuernummer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nubo::plugin2::iface {
// Only a pointer is stored, so a declaration is enough and includers do not need the host header.
class HostDefdaten;
}

namespace nubo::jux2 {

// A state's tax-number layout, copied from the host.
class FormatierungImpl : public quarinrules_54_0::IFormatierung {
public:
    // The getters read fixed array positions, which must stay in step with the order in which
    // DefdatenSteuernummerImpl::getFormatierung fills them.
    int32_t getStellenBezirk() const override { return stellen_[0]; }
    int32_t getStellenFinanzamt() const override { return stellen_[1]; }
    int32_t getStellenGesamt() const override { return stellen_[2]; }
    int32_t getStellenUnterscheidungsnummer() const override { return stellen_[3]; }
    std::string getPraefix() const override { return texte_[0]; }
    std::string getTrenner1() const override { return texte_[1]; }
    std::string getTrenner2() const override { return texte_[2]; }
    std::string getTrenner3() const override { return texte_[3]; }

    // References to arrays of four let the compiler reject arrays of another length.
    void set(const int32_t (&stellen)[4], const std::string (&texte)[4]);

private:
    // Zeroed so that the getters have defined results before the first set.
    int32_t stellen_[4] = {0, 0, 0, 0};
    std::string texte_[4];
};

// One check-digit procedure, copied from the host.
class PruefziffernverfahrenDefinitionImpl : public quarinrules_54_0::IPruefziffernverfahrenDefinition {
public:
    // These getters return copies, which remain valid after a later set, unlike the object's own
    // content.
    std::string getBezeichnung() const override { return bezeichnung_; }
    std::vector<int32_t> getFaktoren() const override { return faktoren_; }
    std::vector<int32_t> getSummanden() const override { return summanden_; }

    void set(std::string bezeichnung, std::vector<int32_t> faktoren, std::vector<int32_t> summanden);

private:
    std::string bezeichnung_;
    std::vector<int32_t> faktoren_;
    std::vector<int32_t> summanden_;
};

// The host's tax-number reference data for the rule runtime's verifiers. Returned pointers and references
// point into the adapter and stay valid until the same operation is called again.
class DefdatenSteuernummerImpl : public quarinrules_54_0::IDefdatenSteuernummer {
public:
    // The host object is not owned: it must not be null, since the methods use it without a test,
    // and it must outlive the adapter.
    explicit DefdatenSteuernummerImpl(nubo::plugin2::iface::HostDefdaten* defdaten) : defdaten_(defdaten) {}

    quarinrules_54_0::IFormatierung* getFormatierung(int32_t praefix) override;
    bool isFinanzamt(int32_t finanzamtsnummer) override;
    quarinrules_54_0::IPruefziffernverfahrenDefinition* getPruefziffernverfahren(int32_t praefix,
                                                                                 int32_t finanzamtsnummer,
                                                                                 int32_t bezirk) override;
    std::string getLaenderkuerzel(int32_t praefix) override;
    const std::vector<std::string>& getNegativmuster(int32_t praefix) override;
    bool isLaenderkuerzel(const std::string& kuerzel) override;
    bool isFinanzamtFuerAktenzeichen(int32_t finanzamtsnummer, int32_t art) override;

private:
    nubo::plugin2::iface::HostDefdaten* defdaten_;
    // Backing store for the reference returned by getNegativmuster.
    std::vector<std::string> negativmuster_;
    FormatierungImpl formatierung_;
    PruefziffernverfahrenDefinitionImpl verfahren_;
};

// The characters "0" to "9" of the text, in their order.
std::string extractDigits(const std::string& text);

}  // namespace nubo::jux2
