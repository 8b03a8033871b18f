/*
 * Backs the declaration data blocks, whose Vorsatz accessors pair a fixed identifier with the
 * value store in JUXDaten: a getter or setter picks the identifier and hands it to vorsatzWert or
 * setVorsatzWert. JUXErklDaten takes its identifiers from one static table shared by its objects,
 * while JUXEErklDaten carries a set of its own under "/Vorsatz". Copied texts, private Kennnummern
 * and field texts live in separate members beside that store, so a copy without values still has
 * them. The TeleNummer search at the end touches no block and works only on the set passed in.
 */
#include "plugin/datablocks/JUXErklDaten.h"

#include "plugin/shell/HostLoggerAccess.h"
#include "util/RandomGenerator.h"

#include <array>

namespace nubo::jux2 {

using quarinrules_54_0::IIdentifier;

namespace {

// A Vorsatz identifier: the path with indices (1, 1) and Usb -2.
JUXIdentifier vorsatz(const char* path) { return JUXIdentifier(path, false); }

// Maps a Feld value to its identifier. The index is not range-checked, so pass only Feld
// constants.
const JUXIdentifier& vorsatzdaten(int field) {
    // Built once, on the first call, and kept until the program ends, so the returned references
    // stay valid.
    static const std::array<JUXIdentifier, 13> identifiers = {
        vorsatz("/Vorsatzdat/Vorsatzdaten/unterfallart"), vorsatz("/Vorsatzdat/Vorsatzdaten/ordNrArt"),
        vorsatz("/Vorsatzdat/Vorsatzdaten/vorgang"),      vorsatz("/Vorsatzdat/Vorsatzdaten/StNr"),
        vorsatz("/Vorsatzdat/Vorsatzdaten/ID"),           vorsatz("/Vorsatzdat/Vorsatzdaten/IDEhefrau"),
        vorsatz("/Vorsatzdat/Vorsatzdaten/Zeitraum"),     vorsatz("/Vorsatzdat/Vorsatzdaten/Erstelldatum"),
        vorsatz("/Vorsatzdat/Vorsatzdaten/Erstellzeit"),  vorsatz("/Vorsatzdat/Vorsatzdaten/AbsName"),
        vorsatz("/Vorsatzdat/Vorsatzdaten/AbsStr"),       vorsatz("/Vorsatzdat/Vorsatzdaten/AbsPlz"),
        vorsatz("/Vorsatzdat/Vorsatzdaten/AbsOrt")};
    return identifiers[static_cast<std::size_t>(field)];
}

// The constants count up from 0 and are positions in the table above: STNR is 3 and selects the
// fourth path, ".../StNr". A new field needs the same position in both lists and a larger array
// size.
enum Feld {
    UNTERFALLART,
    ORDNRART,
    VORGANG,
    STNR,
    ID,
    IDEHEFRAU,
    ZEITRAUM,
    ERSTELLDATUM,
    ERSTELLZEIT,
    ABSNAME,
    ABSSTR,
    ABSPLZ,
    ABSORT
};

}  // namespace

JUXErklDaten::JUXErklDaten() : JUXDaten(std::string()) {}

JUXErklDaten::JUXErklDaten(const JUXErklDaten& other) = default;

// Hands the tag on to JUXDaten, which deals with the values, and copies the members of this class
// one by one. A member added later must be listed here too; the defaulted copy constructor picks
// it up by itself.
JUXErklDaten::JUXErklDaten(const JUXErklDaten& other, WithoutValues)
    : JUXDaten(other, WithoutValues{}),
      copyright_(other.copyright_),
      bescheid_(other.bescheid_),
      artRueckuebermittlung_(other.artRueckuebermittlung_),
      schluesselRueckuebermittlung_(other.schluesselRueckuebermittlung_),
      adresseRueckuebermittlung_(other.adresseRueckuebermittlung_),
      teleNummer_(other.teleNummer_),
      weitererText_(other.weitererText_),
      privateKennnummern_(other.privateKennnummern_),
      feldTexte_(other.feldTexte_) {}

JUXErklDaten::~JUXErklDaten() = default;

// For StNr with indices (1, 1) and Usb -2 this gives "StNr/1.1"; the parent segments do not appear
// in the key.
std::string JUXErklDaten::getIndexPfad(const IIdentifier& identifier) const {
    return formatFeldKey(identifier);
}

void JUXErklDaten::logContents() const {
    logLine(2, "JUXErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
    JUXDaten::logContents();
}

// The getters resolve their constant through the table and read with JUXDaten::getWert, for
// example getStNr with STNR at "/Vorsatzdat/Vorsatzdaten/StNr". They are virtual because the jXML
// block keeps the same fields under other paths.
std::string JUXErklDaten::getUnterfallart() const { return vorsatzWert(vorsatzdaten(UNTERFALLART)); }
std::string JUXErklDaten::getOrdNrArt() const { return vorsatzWert(vorsatzdaten(ORDNRART)); }
std::string JUXErklDaten::getVorgang() const { return vorsatzWert(vorsatzdaten(VORGANG)); }
std::string JUXErklDaten::getStNr() const { return vorsatzWert(vorsatzdaten(STNR)); }
std::string JUXErklDaten::getID() const { return vorsatzWert(vorsatzdaten(ID)); }
std::string JUXErklDaten::getIDEhefrau() const { return vorsatzWert(vorsatzdaten(IDEHEFRAU)); }
std::string JUXErklDaten::getZeitraum() const { return vorsatzWert(vorsatzdaten(ZEITRAUM)); }
std::string JUXErklDaten::getErstelldatum() const { return vorsatzWert(vorsatzdaten(ERSTELLDATUM)); }
std::string JUXErklDaten::getErstellzeit() const { return vorsatzWert(vorsatzdaten(ERSTELLZEIT)); }
std::string JUXErklDaten::getAbsName() const { return vorsatzWert(vorsatzdaten(ABSNAME)); }
std::string JUXErklDaten::getAbsStr() const { return vorsatzWert(vorsatzdaten(ABSSTR)); }
std::string JUXErklDaten::getAbsPlz() const { return vorsatzWert(vorsatzdaten(ABSPLZ)); }
std::string JUXErklDaten::getAbsOrt() const { return vorsatzWert(vorsatzdaten(ABSORT)); }
// The setters use the same table entries as the getters and write through addWert.
void JUXErklDaten::setUnterfallart(const std::string& v) { setVorsatzWert(vorsatzdaten(UNTERFALLART), v); }
void JUXErklDaten::setOrdNrArt(const std::string& v) { setVorsatzWert(vorsatzdaten(ORDNRART), v); }
void JUXErklDaten::setVorgang(const std::string& v) { setVorsatzWert(vorsatzdaten(VORGANG), v); }
void JUXErklDaten::setStNr(const std::string& v) { setVorsatzWert(vorsatzdaten(STNR), v); }
void JUXErklDaten::setID(const std::string& v) { setVorsatzWert(vorsatzdaten(ID), v); }
void JUXErklDaten::setIDEhefrau(const std::string& v) { setVorsatzWert(vorsatzdaten(IDEHEFRAU), v); }
void JUXErklDaten::setZeitraum(const std::string& v) { setVorsatzWert(vorsatzdaten(ZEITRAUM), v); }
void JUXErklDaten::setErstelldatum(const std::string& v) { setVorsatzWert(vorsatzdaten(ERSTELLDATUM), v); }
void JUXErklDaten::setErstellzeit(const std::string& v) { setVorsatzWert(vorsatzdaten(ERSTELLZEIT), v); }
void JUXErklDaten::setAbsName(const std::string& v) { setVorsatzWert(vorsatzdaten(ABSNAME), v); }
void JUXErklDaten::setAbsStr(const std::string& v) { setVorsatzWert(vorsatzdaten(ABSSTR), v); }
void JUXErklDaten::setAbsPlz(const std::string& v) { setVorsatzWert(vorsatzdaten(ABSPLZ), v); }
void JUXErklDaten::setAbsOrt(const std::string& v) { setVorsatzWert(vorsatzdaten(ABSORT), v); }

// The lookup compares path, Usb and indices, so the same path with another index finds nothing. An
// empty result can also mean that an empty Kennnummer was stored. An identifier without indices
// throws std::invalid_argument when the key is built.
std::string JUXErklDaten::getPrivateKennnummer(const IIdentifier& identifier) const {
    const auto it = privateKennnummern_.find(JUXIdentifier(identifier));
    return it == privateKennnummern_.end() ? std::string() : it->second;
}

void JUXErklDaten::addPrivateKennnummer(const IIdentifier& identifier, const std::string& kennnummer) {
    // emplace leaves an existing entry untouched and reports false, so the check and the insertion
    // need only one lookup.
    if (!privateKennnummern_.emplace(JUXIdentifier(identifier), kennnummer).second)
        throw PrivateKennnummerFehler("Unter " + identifier.getPfadName() +
                                      " ist bereits eine private Kennnummer hinterlegt worden");
}

void JUXErklDaten::addFeldText(const IIdentifier& identifier, const std::string& text) {
    // A multimap places a new entry behind those with an equal key, so the texts of one identifier
    // stay in the order they were added.
    feldTexte_.emplace(JUXIdentifier(identifier), text);
}

// Sets up one identifier for each field of the base class plus the Ordnungsbegriff, which only
// getStNr reads. They are members, not statics, so each block holds its own copies.
JUXEErklDaten::JUXEErklDaten()
    : ordNrArt_(vorsatz("/Vorsatz/OrdNrArt")),
      unterfallart_(vorsatz("/Vorsatz/Unterfallart")),
      vorgang_(vorsatz("/Vorsatz/Vorgang")),
      erstelldatum_(vorsatz("/Vorsatz/Erstelldatum")),
      erstellzeit_(vorsatz("/Vorsatz/Erstellzeit")),
      stNr_(vorsatz("/Vorsatz/StNr")),
      ordnungsbegriff_(vorsatz("/Vorsatz/Ordnungsbegriff")),
      id_(vorsatz("/Vorsatz/ID")),
      idEhefrau_(vorsatz("/Vorsatz/IDEhefrau")),
      zeitraum_(vorsatz("/Vorsatz/Zeitraum")),
      absName_(vorsatz("/Vorsatz/AbsName")),
      absStr_(vorsatz("/Vorsatz/AbsStr")),
      absPlz_(vorsatz("/Vorsatz/AbsPlz")),
      absOrt_(vorsatz("/Vorsatz/AbsOrt")) {}

JUXEErklDaten::~JUXEErklDaten() = default;

// For StNr this gives "/Vorsatz[1]/StNr[1]", the full path where the base class gives only the
// short key.
std::string JUXEErklDaten::getIndexPfad(const IIdentifier& identifier) const {
    return formatIndexedPath(identifier);
}

void JUXEErklDaten::logContents() const {
    logLine(2, "JUXEErklDaten  Nutzdaten eines jXML-Erklaerungssteuerfalls inklusive Vorsatzdaten");
    JUXDaten::logContents();
}

std::string JUXEErklDaten::getStNr() const {
    // The comparison is exact: an empty OrdNrArt or "s" also leads to the Ordnungsbegriff.
    return vorsatzWert(getOrdNrArt() == "S" ? stNr_ : ordnungsbegriff_);
}

namespace {

// What makeRandomId accepts: no id of the set occurs in the candidate.
bool isFree(const std::string& candidate, const std::set<std::string>& used) {
    // Looks up each substring of the candidate: for "A1B" these are "A", "A1", "A1B", "1", "1B"
    // and "B". A used id "1" therefore rules out every candidate containing a 1. Lengths start at
    // 1, so an empty id in the set blocks nothing, and ids longer than the candidate cannot match.
    for (std::size_t start = 0; start < candidate.size(); ++start)
        for (std::size_t length = 1; start + length <= candidate.size(); ++length)
            if (used.count(candidate.substr(start, length)))
                return false;
    return true;
}

// Limits the random phase, so that a nearly full set leads to the ordered search and not to an
// endless loop.
constexpr int RANDOM_DRAWS = 256;

}  // namespace

// Tries random candidates first and then walks through all combinations. The set is only read: the
// caller must add the returned id before the next call, or the same id may come back.
std::string generateTeleNummer(const std::set<std::string>& vergebeneTeleNummern) {
    nubo::util::RandomGenerator generator;
    for (int draw = 0; draw < RANDOM_DRAWS; ++draw) {
        std::string candidate = generator.makeRandomId(3);
        if (isFree(candidate, vergebeneTeleNummern))
            return candidate;
    }
    // Nearly every id is taken: the first free one in alphabet order, if any.
    const std::string alphabet = nubo::util::RandomGenerator::ID_ALPHABET;
    // The blanks are placeholders; the loops overwrite all three positions before each test.
    std::string candidate(3, ' ');
    // The last position changes fastest, so an alphabet beginning "123" is tried as "111", "112",
    // "113" and so on.
    for (char a : alphabet)
        for (char b : alphabet)
            for (char c : alphabet) {
                candidate[0] = a;
                candidate[1] = b;
                candidate[2] = c;
                if (isFree(candidate, vergebeneTeleNummern))
                    return candidate;
            }
    // Reached only after every combination has failed. Short ids can cause this early: if each
    // character of the alphabet is itself a used id, no candidate passes.
    throw std::runtime_error("Es ist keine freie TeleNummer mehr vorhanden");
}

}  // namespace nubo::jux2
