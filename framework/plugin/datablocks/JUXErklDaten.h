#pragma once

#include "plugin/datablocks/JUXDaten.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace nubo::jux2 {

// A second private Kennnummer for one identifier.
class PrivateKennnummerFehler : public std::runtime_error {
public:
    explicit PrivateKennnummerFehler(const std::string& message) : std::runtime_error(message) {}
};

// A declaration's data block: the Vorsatz fields of the payload under "/Vorsatzdat/Vorsatzdaten", the texts
// copied from the payload, the generated TeleNummer, private Kennnummern and field texts.
class JUXErklDaten : public JUXDaten {
public:
    using FeldTexte = std::multimap<JUXIdentifier, std::string>;

    JUXErklDaten();
    JUXErklDaten(const JUXErklDaten& other);
    ~JUXErklDaten() override;

    // The key text of the value (formatFeldKey).
    std::string getIndexPfad(const quarinrules_54_0::IIdentifier& identifier) const override;
    void logContents() const override;

    virtual std::string getUnterfallart() const;
    virtual std::string getOrdNrArt() const;
    virtual std::string getVorgang() const;
    virtual std::string getStNr() const;
    virtual std::string getID() const;
    virtual std::string getIDEhefrau() const;
    virtual std::string getZeitraum() const;
    virtual std::string getErstelldatum() const;
    virtual std::string getErstellzeit() const;
    virtual std::string getAbsName() const;
    virtual std::string getAbsStr() const;
    virtual std::string getAbsPlz() const;
    virtual std::string getAbsOrt() const;
    virtual void setUnterfallart(const std::string& value);
    virtual void setOrdNrArt(const std::string& value);
    virtual void setVorgang(const std::string& value);
    virtual void setStNr(const std::string& value);
    virtual void setID(const std::string& value);
    virtual void setIDEhefrau(const std::string& value);
    virtual void setZeitraum(const std::string& value);
    virtual void setErstelldatum(const std::string& value);
    virtual void setErstellzeit(const std::string& value);
    virtual void setAbsName(const std::string& value);
    virtual void setAbsStr(const std::string& value);
    virtual void setAbsPlz(const std::string& value);
    virtual void setAbsOrt(const std::string& value);
    // The Kennnummer stored for exactly this identifier; empty when none.
    virtual std::string getPrivateKennnummer(const quarinrules_54_0::IIdentifier& identifier) const;

    using JUXDaten::getIndexPfad;

    const std::string& getCopyright() const { return copyright_; }
    void setCopyright(const std::string& v) { copyright_ = v; }
    const std::string& getBescheid() const { return bescheid_; }
    void setBescheid(const std::string& v) { bescheid_ = v; }
    const std::string& getArtRueckuebermittlung() const { return artRueckuebermittlung_; }
    void setArtRueckuebermittlung(const std::string& v) { artRueckuebermittlung_ = v; }
    const std::string& getSchluesselRueckuebermittlung() const { return schluesselRueckuebermittlung_; }
    void setSchluesselRueckuebermittlung(const std::string& v) { schluesselRueckuebermittlung_ = v; }
    const std::string& getAdresseRueckuebermittlung() const { return adresseRueckuebermittlung_; }
    void setAdresseRueckuebermittlung(const std::string& v) { adresseRueckuebermittlung_ = v; }
    const std::string& getTeleNummer() const { return teleNummer_; }
    void setTeleNummer(const std::string& v) { teleNummer_ = v; }
    const std::string& getWeitererText() const { return weitererText_; }
    void setWeitererText(const std::string& v) { weitererText_ = v; }

    // Throws PrivateKennnummerFehler when the identifier has one already (the stored one stays).
    void addPrivateKennnummer(const quarinrules_54_0::IIdentifier& identifier, const std::string& kennnummer);
    const std::map<JUXIdentifier, std::string>& getPrivateKennnummern() const { return privateKennnummern_; }
    // Adds an entry, also when the identifier has entries already.
    void addFeldText(const quarinrules_54_0::IIdentifier& identifier, const std::string& text);
    const FeldTexte& getFeldTexte() const { return feldTexte_; }

protected:
    // Copies everything but the values.
    JUXErklDaten(const JUXErklDaten& other, WithoutValues);
    // Value and setter at a Vorsatz path with indices (1, 1) and Usb -2.
    std::string vorsatzWert(const JUXIdentifier& identifier) const { return JUXDaten::getWert(identifier); }
    void setVorsatzWert(const JUXIdentifier& identifier, const std::string& value) {
        addWert(identifier, value);
    }

private:
    std::string copyright_;
    std::string bescheid_;
    std::string artRueckuebermittlung_;
    std::string schluesselRueckuebermittlung_;
    std::string adresseRueckuebermittlung_;
    std::string teleNummer_;
    std::string weitererText_;
    std::map<JUXIdentifier, std::string> privateKennnummern_;
    FeldTexte feldTexte_;
};

// The declaration block of jXML payloads, whose Vorsatz lies under "/Vorsatz"; the block class of the reader.
class JUXEErklDaten : public JUXErklDaten {
public:
    JUXEErklDaten();
    JUXEErklDaten(const JUXEErklDaten& other) = default;
    ~JUXEErklDaten() override;

    // The indexed path of the value (formatIndexedPath), without a location prefix.
    std::string getIndexPfad(const quarinrules_54_0::IIdentifier& identifier) const override;
    void logContents() const override;

    std::string getUnterfallart() const override { return vorsatzWert(unterfallart_); }
    std::string getOrdNrArt() const override { return vorsatzWert(ordNrArt_); }
    std::string getVorgang() const override { return vorsatzWert(vorgang_); }
    // StNr when OrdNrArt is "S", else the Ordnungsbegriff.
    std::string getStNr() const override;
    std::string getID() const override { return vorsatzWert(id_); }
    std::string getIDEhefrau() const override { return vorsatzWert(idEhefrau_); }
    std::string getZeitraum() const override { return vorsatzWert(zeitraum_); }
    std::string getErstelldatum() const override { return vorsatzWert(erstelldatum_); }
    std::string getErstellzeit() const override { return vorsatzWert(erstellzeit_); }
    std::string getAbsName() const override { return vorsatzWert(absName_); }
    std::string getAbsStr() const override { return vorsatzWert(absStr_); }
    std::string getAbsPlz() const override { return vorsatzWert(absPlz_); }
    std::string getAbsOrt() const override { return vorsatzWert(absOrt_); }
    void setUnterfallart(const std::string& v) override { setVorsatzWert(unterfallart_, v); }
    void setOrdNrArt(const std::string& v) override { setVorsatzWert(ordNrArt_, v); }
    void setVorgang(const std::string& v) override { setVorsatzWert(vorgang_, v); }
    void setStNr(const std::string& v) override { setVorsatzWert(stNr_, v); }
    void setID(const std::string& v) override { setVorsatzWert(id_, v); }
    void setIDEhefrau(const std::string& v) override { setVorsatzWert(idEhefrau_, v); }
    void setZeitraum(const std::string& v) override { setVorsatzWert(zeitraum_, v); }
    void setErstelldatum(const std::string& v) override { setVorsatzWert(erstelldatum_, v); }
    void setErstellzeit(const std::string& v) override { setVorsatzWert(erstellzeit_, v); }
    void setAbsName(const std::string& v) override { setVorsatzWert(absName_, v); }
    void setAbsStr(const std::string& v) override { setVorsatzWert(absStr_, v); }
    void setAbsPlz(const std::string& v) override { setVorsatzWert(absPlz_, v); }
    void setAbsOrt(const std::string& v) override { setVorsatzWert(absOrt_, v); }

    using JUXDaten::getIndexPfad;

private:
    JUXIdentifier ordNrArt_, unterfallart_, vorgang_, erstelldatum_, erstellzeit_, stNr_, ordnungsbegriff_,
        id_, idEhefrau_, zeitraum_, absName_, absStr_, absPlz_, absOrt_;
};

// A new TeleNummer: 3 characters of "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ" in which no id of the set occurs.
// Throws std::runtime_error when no such id is left.
std::string generateTeleNummer(const std::set<std::string>& vergebeneTeleNummern);

}  // namespace nubo::jux2
