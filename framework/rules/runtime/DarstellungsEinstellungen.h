/*
 * Keeps the settings by which values are written in the caller's presentation, and declares the
 * date conversions between an intern pattern and that presentation. DarstellungsEinstellungen
 * holds the presentation information and a DatumDarstellungsOptionen as members of its own. It
 * repeats the date operations of DatumDarstellungsOptionen in its own interface, so a caller can
 * work with one object. The public methods of both settings classes are const and there are no
 * setters, so the values come from construction or from assigning a whole object.
 */
#pragma once

#include "rules/runtime/DarstellungsInformation.h"
#include "rules/values/DatumTeil.h"
#include "rules/values/DatumText.h"

#include <exception>
#include <string>
#include <vector>

namespace quarinrules_54_0 {

// Invalid presentation information.
class UngueltigeDarstellungsInformationException : public std::exception {
public:
    // The text comes by value and is moved into place, so a temporary message is not copied a
    // second time.
    explicit UngueltigeDarstellungsInformationException(std::string message) : message_(std::move(message)) {}
    ~UngueltigeDarstellungsInformationException() override = default;
    // The pointer leads into message_ and is valid only while this exception object lives; copy
    // the text if it must outlast the catch block.
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Date layout of the presentation: separators, order of the parts, optional leading zeros.
class DatumDarstellungsOptionen {
public:
    DatumDarstellungsOptionen(const DarstellungsInformation& info, int basisJahr);

    std::string toDarstellungsMuster(const std::string& internPattern) const;
    bool isDayMonthDotPattern(const std::string& pattern) const;
    // The date is a copy, so whatever happens to it here does not show in the caller's object.
    std::string reformatDate(DatumText date, const std::string& targetPattern, int year) const;
    std::string datumToIntern(const std::string& value, const std::string& internPattern,
                              bool teilbekannt) const;
    std::string datumToDarstellung(const std::string& value, const std::string& internPattern,
                                   bool teilbekannt) const;
    std::string datumBereichToIntern(const std::string& value, const std::string& internPattern,
                                     const std::string& internSeparator, int mode) const;
    std::string datumBereichToDarstellung(const std::string& value, const std::string& internPattern,
                                          const std::string& internSeparator, int mode) const;
    std::string getDatumBereichTrenner(const std::string& defaultSeparator) const;
    int getDatumLaenge(const std::string& pattern) const;
    int getInternDatumLaenge(const std::string& pattern) const;
    int getDatumBereichLaenge(const std::string& pattern, const std::string& defaultSeparator) const;
    int getInternDatumBereichLaenge(const std::string& pattern, const std::string& defaultSeparator) const;

private:
    // Both patterns are arguments, so the same signature fits the way to the intern form and the
    // way back.
    std::string convertDate(const std::string& value, const std::string& fromPattern,
                            const std::string& toPattern, bool teilbekannt, int year) const;

    std::string datumTrenner_;
    std::string datumBereichTrenner_;
    std::vector<DatumTeil> reihenfolge_;
    // This flag and basisJahr_ have no default value, so every constructor has to set them.
    bool nullenOptional_;
    int basisJahr_;
};

// The presentation settings of a run, derived from the caller's presentation information.
class DarstellungsEinstellungen {
public:
    // Members are initialized in the order of their declaration, whatever the order of the
    // initializer list: the information first, the date options next, dezimalTrenner_ last. An
    // initializer may therefore read only members declared above its own.
    DarstellungsEinstellungen(char defaultDezimalTrenner, const DarstellungsInformation& info, int basisJahr);

    char getDezimalTrenner() const { return dezimalTrenner_; }
    char getDefaultDezimalTrenner() const { return defaultDezimalTrenner_; }
    bool hasDezimalTrenner() const { return hatDezimalTrenner_; }
    // Everything except '.' counts as a comma here, so a separator such as ';' also gives true.
    bool usesDezimalKomma() const { return dezimalTrenner_ != '.'; }
    const std::string& getWertWahr() const { return wertWahr_; }
    const std::string& getWertFalsch() const { return wertFalsch_; }
    // Looks under the empty sub-key only, so an entry stored with a sub-key is not found. A
    // missing entry comes back as the text "null", not as an empty string.
    const std::string& getWert(const std::string& key) const { return darstellungsInformation_.getWert(key); }
    bool konvertiereSteuernummer() const { return konvertiereSteuernummer_; }
    bool konvertiereEnumerationen() const { return konvertiereEnumerationen_; }
    const DarstellungsInformation& getDarstellungsInformation() const { return darstellungsInformation_; }
    // The reference leads into this object and must not be used after it is destroyed.
    const DatumDarstellungsOptionen& getDatumOptionen() const { return datumOptionen_; }

    std::string toDarstellungsMuster(const std::string& internPattern) const;
    std::string datumToIntern(const std::string& value, const std::string& internPattern,
                              bool teilbekannt) const;
    std::string datumToDarstellung(const std::string& value, const std::string& internPattern,
                                   bool teilbekannt) const;
    std::string datumBereichToIntern(const std::string& value, const std::string& internPattern,
                                     const std::string& internSeparator, int mode) const;
    std::string datumBereichToDarstellung(const std::string& value, const std::string& internPattern,
                                          const std::string& internSeparator, int mode) const;
    std::string getDatumBereichTrenner(const std::string& defaultSeparator) const;
    bool isDayMonthDotPattern(const std::string& pattern) const;
    int getDatumLaenge(const std::string& pattern) const;
    int getDatumBereichLaenge(const std::string& pattern, const std::string& defaultSeparator) const;
    int getInternDatumLaenge(const std::string& pattern) const;
    int getInternDatumBereichLaenge(const std::string& pattern, const std::string& defaultSeparator) const;

private:
    // Held by value, so a later setWert on the caller's object does not change these settings.
    DarstellungsInformation darstellungsInformation_;
    DatumDarstellungsOptionen datumOptionen_;
    bool konvertiereSteuernummer_ = false;
    bool konvertiereEnumerationen_ = false;
    bool hatDezimalTrenner_ = false;
    std::string wertWahr_;
    std::string wertFalsch_;
    char defaultDezimalTrenner_;
    char dezimalTrenner_;
};

// The decimal-separator piece of the number patterns: "\." for 0, "," for 1.
std::string numberPatternPart(int index);

}  // namespace quarinrules_54_0
