/*
 * Checks how PrintDaten answers questions about a data block and its form's meta data when it is
 * given foreign handles. Fixture joins a small made-up form, a block with four values and a
 * PrintDaten over both; the tests then ask by path, indices and usb, sometimes changing form or
 * block first, because PrintDaten reads them at the time of the call. Values come from the block,
 * properties and names from the meta model behind the validator, and Sachbereich and Kennzahl can
 * need both. Reading must leave the block unchanged, and a field without meta data gets defaults.
 */
#include "PrintTestSupport.h"

#include "plugin/datablocks/JUXErklDaten.h"
#include "plugin/datablocks/JUXIdentifier.h"
#include "print/PrintDaten.h"
#include "print2/PrintException.h"

#include <gtest/gtest.h>

#include <memory>

namespace nubo::print_test {
namespace NUBO_TU {
namespace {

using nubo::jux2::JUXDaten;
using nubo::jux2::JUXIdentifier;
using nubo::jux2::PrintDaten;

// A handle that is no identifier of the block's own kind.
class Handle final : public iface::IPrintIdentifier {
public:
    Handle(std::string path, std::vector<int> indices, int usb = -2)
        : path_(std::move(path)), indices_(std::move(indices)), usb_(usb) {}
    // The getters return references to the handle's members, so they are valid just as long as the
    // handle.
    const std::string& getPfadName() const override { return path_; }
    const std::vector<int>& getIndizes() const override { return indices_; }
    int getUsb() const override { return usb_; }
    const std::string& getIndexLieferung() const override { return path_; }

private:
    std::string path_;
    std::vector<int> indices_;
    int usb_;
};

// A small form: a number field, a text field without decimal places, an enumeration, a group field whose
// Sachbereich and Kennzahl depend on the group's index field, and the index field itself.
struct Form {
    // meta stores the addresses of these fields, so a Form must stay where it was built; a copy's
    // map would still point into the first object.
    FakeFeld betrag{"/A/Betrag"}, text{"/A/Text"}, art{"/A/Art"}, wert{"/G/Grp/Wert"}, index{"/G/Grp/Index"};
    FakeMeta meta;
    FakeValidator validator{meta};

    Form() {
        // The property map holds boost::any values, which keep their exact type; a bare literal
        // would not come back out as std::string.
        betrag.values["Feldtyp"] = std::string("Zahl");
        betrag.values["Nachkommastellen"] = 2;
        betrag.values["Format"] = std::string("ha/a/m");
        betrag.values["Sonderdruck"] = std::string("S");
        // The key is the index list and the text of the group's index field; betrag has no such
        // field, so that text is empty. The value is Sachbereich, then Kennzahl.
        betrag.sbKz[{{1, 1}, ""}] = {"11", "101"};
        text.values["Feldtyp"] = std::string("String");
        art.values["Feldtyp"] = std::string("Enumeration");
        art.display = {{"1", "Einfamilienhaus"}};
        wert.values["Feldtyp"] = std::string("Zahl");
        // The cast fixes the type the stored value has to a pointer to the interface; without it a
        // FakeFeld pointer would be stored.
        wert.values["IndexFieldRequired4SbKzQuery"] = static_cast<const qr::IMetaFeld*>(&index);
        wert.sbKz[{{1, 2, 1}, "B"}] = {"22", "202"};
        wert.sbKz[{{1}, ""}] = {"33", "303"};
        for (FakeFeld* f : {&betrag, &text, &art, &wert, &index})
            meta.felder[boost::any_cast<std::string>(f->values["PfadName"])] = f;
        meta.felder["E1"] = &betrag;
        meta.values["Z94DV"] = true;
    }
};

struct Fixture {
    Form form;
    JUXDaten block{""};
    // Declared last, so it is built after form and block and destroyed before them; it works on
    // both through pointers.
    std::unique_ptr<PrintDaten> daten;

    Fixture() {
        block.setNutzdatenTicket("T1");
        block.addWert(JUXIdentifier("/A/Betrag", {1, 1}), "12345");
        block.addWert(JUXIdentifier("/G/Grp/Index", {1, 2, 1}), "B");
        block.addWert(JUXIdentifier("/G/Grp/Wert", {1, 2, 1}), "7");
        // Just the second occurrence has a value, which the test of the first-occurrence probe
        // relies on.
        block.addWert(JUXIdentifier("/L/Feld", {1, 2}), "spaet");
        daten = std::make_unique<PrintDaten>(&block, 0, 1, &form.validator, nullptr, "d.pdf", nullptr);
    }
};

TEST(PrintDaten, MetaDataOfFieldsWithAndWithoutMeta) {
    Fixture f;
    LoggerScope log;
    struct Case {
        const char* path;
        int nachkommastellen;
        const char* feldtyp;
        const char* format;
        const char* sonderdruck;
    };
    // -1 and 0 tell two cases apart: the field is known but has no decimal places set, or it is
    // not known at all.
    const std::vector<Case> cases{
        {"/A/Betrag", 2, "Zahl", "ha/a/m", "S"},
        {"/A/Text", -1, "String", "", ""},  // meta data without decimal places
        {"/X/Unbekannt", 0, "", "", ""},    // no meta data
        {"X", 0, "", "", ""},               // a path name too short for the '_' test
        {"", 0, "", "", ""},
    };
    for (const Case& c : cases) {
        const Handle h(c.path, {1, 1});
        EXPECT_EQ(f.daten->getNachkommastellen(h), c.nachkommastellen) << c.path;
        EXPECT_EQ(f.daten->getFeldtyp(h), c.feldtyp) << c.path;
        EXPECT_EQ(f.daten->getFormat(h), c.format) << c.path;
        EXPECT_EQ(f.daten->getSonderdruck(h), c.sonderdruck) << c.path;
    }
    EXPECT_TRUE(log.has(3, "Meta-Informationen zum Feld /X/Unbekannt nicht gefunden"));
    EXPECT_TRUE(log.has(3, "Meta-Informationen zum Feld X nicht gefunden"));
    // Path names whose second character is '_' are not reported.
    log.logger.lines.clear();
    EXPECT_EQ(f.daten->getFeldtyp(Handle("/_Beteiligter_/Name", {1, 1, 1})), "");
    EXPECT_TRUE(log.logger.lines.empty());
}

TEST(PrintDaten, KennzahlAndSachbereichUntilThePrintOptionIsSet) {
    Fixture f;
    struct Case {
        Handle handle;
        const char* sachbereich;
        const char* kennzahl;
    };
    const std::vector<Case> cases{
        {Handle("/A/Betrag", {1, 1}), "11", "101"},
        // The group's index value is read at the handle's occurrence: its indices above the field, then 1.
        {Handle("/G/Grp/Wert", {1, 2, 1}), "22", "202"},
        // A handle with fewer indices than the index field's levels: the missing levels count as 1, so the
        // index value of occurrence (1, 1, 1) is read, which is empty.
        {Handle("/G/Grp/Wert", {1}), "33", "303"},
        {Handle("/A/Text", {1, 1}), "", ""},
        {Handle("/X/Unbekannt", {1, 1}), "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f.daten->getSachbereich(c.handle), c.sachbereich) << c.handle.getPfadName();
        EXPECT_EQ(f.daten->getKennzahl(c.handle), c.kennzahl) << c.handle.getPfadName();
    }
    // Set between two passes over the same handles: it blanks Sachbereich and Kennzahl, while
    // decimal places and values are still answered.
    f.daten->setPrintOption(true);
    for (const Case& c : cases) {
        EXPECT_EQ(f.daten->getSachbereich(c.handle), "");
        EXPECT_EQ(f.daten->getKennzahl(c.handle), "");
    }
    EXPECT_EQ(f.daten->getNachkommastellen(Handle("/A/Betrag", {1, 1})), 2);
    EXPECT_EQ(f.daten->getWert(Handle("/A/Betrag", {1, 1})), "12345");
}

TEST(PrintDaten, ReadsTheBlockByTheHandlesFields) {
    Fixture f;
    // Added after PrintDaten was built and still found. The usb number is part of the address: 4
    // finds the text, the handle with the default -2 does not.
    f.block.addWert(JUXIdentifier("/U/Feld", {1, 1}, 4), "mit Usb");
    f.block.getMivoDaten().setReferenzId(JUXIdentifier("/A/Betrag", {1, 1}), "R-7");
    EXPECT_EQ(f.daten->getWert(Handle("/A/Betrag", {1, 1})), "12345");
    EXPECT_EQ(f.daten->getWert(Handle("/U/Feld", {1, 1}, 4)), "mit Usb");
    EXPECT_EQ(f.daten->getWert(Handle("/U/Feld", {1, 1})), "");
    EXPECT_EQ(f.daten->getWert(Handle("/A/Betrag", {})), "");  // no indices: no value, no exception
    EXPECT_EQ(f.daten->getMivoReferenzId(Handle("/A/Betrag", {1, 1})), "R-7");
    EXPECT_EQ(f.daten->getMivoReferenzId(Handle("/A/Betrag", {1, 2})), "");
    EXPECT_TRUE(f.daten->hasMivoReferenzIds());
    EXPECT_EQ(f.daten->getNutzdatenblock()->getNutzdatenTicket(), "T1");
    EXPECT_EQ(f.daten->getPdfFileName(), "d.pdf");
    EXPECT_FALSE(f.daten->getFirstFlag());
    EXPECT_FALSE(f.daten->getSecondFlag());
    std::unique_ptr<iface::IPrintDatenIterator> it(f.daten->createIterator());
    std::vector<std::string> values;
    for (; it->isValid(); it->next())
        values.push_back(it->getWert());
    EXPECT_EQ(values, (std::vector<std::string>{"12345", "B", "7", "spaet", "mit Usb"}));
}

TEST(PrintDaten, ProbesTheFirstOccurrenceOfAPath) {
    Fixture f;
    // The first occurrence of /L/Feld, (1, 1), has no value; the later one does not count.
    EXPECT_FALSE(f.daten->containsFeld("/L/Feld"));
    std::shared_ptr<iface::IPrintDatenIterator> it;
    EXPECT_FALSE(f.daten->findIterator("/L/Feld", it));
    EXPECT_EQ(it, nullptr);

    EXPECT_FALSE(f.daten->findIterator("/G/Grp/Index", it));  // its value is at (1, 2, 1)
    ASSERT_TRUE(f.daten->findIterator("/A/Betrag", it));
    // From the path's first value to the end of the whole block.
    std::vector<std::string> rest;
    for (; it->isValid(); it->next())
        rest.push_back(it->getIdentifier().getPfadName());
    EXPECT_EQ(rest, (std::vector<std::string>{"/A/Betrag", "/G/Grp/Index", "/G/Grp/Wert", "/L/Feld"}));

    // Outside the Z94DV model the probe has two indices whatever the depth.
    f.form.meta.values["Z94DV"] = false;
    // /Tief/Weiter/Feld has three path levels. With Z94DV false the probe is (1, 1) and finds
    // zwei; with true it has one index per level, (1, 1, 1), and finds drei under Ebene instead.
    // Switching the value between calls works because it is read again for each probe.
    f.block.addWert(JUXIdentifier("/Tief/Weiter/Feld", {1, 1}), "zwei");
    f.block.addWert(JUXIdentifier("/Tief/Weiter/Ebene", {1, 1, 1}), "drei");
    EXPECT_TRUE(f.daten->containsFeld("/Tief/Weiter/Feld"));
    EXPECT_FALSE(f.daten->containsFeld("/Tief/Weiter/Ebene"));
    f.form.meta.values["Z94DV"] = true;
    EXPECT_FALSE(f.daten->containsFeld("/Tief/Weiter/Feld"));
    EXPECT_TRUE(f.daten->containsFeld("/Tief/Weiter/Ebene"));
}

TEST(PrintDaten, ValueByFieldName) {
    Fixture f;
    EXPECT_EQ(f.daten->getWertByFeldName("E1"), "12345");
    // A marker text: a failed lookup must not write to its output.
    std::string path = "unveraendert";
    EXPECT_FALSE(f.daten->findPfadName("E9", path));
    EXPECT_EQ(path, "unveraendert");
    try {
        f.daten->getWertByFeldName("E9");
        FAIL() << "no exception";
    } catch (const nubo::print2::AbortPrintException& e) {
        EXPECT_EQ(e.getMessage(), "Feld \"E9\" ist nicht in Daten vorhanden oder ist nicht eindeutig.");
        EXPECT_GT(e.getLine(), 0);
    }
    // A known field without a value gives the empty text.
    f.form.meta.felder["E2"] = &f.form.text;
    EXPECT_EQ(f.daten->getWertByFeldName("E2"), "");
}

TEST(PrintDaten, DisplayTextsOfEnumerationKeys) {
    Fixture f;
    LoggerScope log;
    EXPECT_EQ(f.daten->getOberflaechenwert("/A/Art", "1"), "Einfamilienhaus");
    // Key 9 is missing from the display table and /A/Text is no enumeration: both return the raw
    // key, but the first is logged at level 3 and the second at level 2.
    EXPECT_EQ(f.daten->getOberflaechenwert("/A/Art", "9"), "9");
    EXPECT_TRUE(log.has(3, "Schluesselwert '9' ist fuer /A/Art nicht definiert"));
    EXPECT_EQ(f.daten->getOberflaechenwert("/A/Text", "x"), "x");
    EXPECT_TRUE(log.has(2, "Oberflaechenwert konnte nicht bestimmt werden, Feldname: /A/Text"));
    EXPECT_EQ(f.daten->getOberflaechenwert("/X/Unbekannt", "y"), "y");
}

TEST(PrintDaten, NeverChangesTheBlockAndWorksWithoutValidator) {
    Fixture f;
    // A copy taken before the queries; looking up a value, such as the index value for the
    // Kennzahl, must not insert an entry in the block.
    const JUXDaten before(f.block);
    f.daten->getKennzahl(Handle("/G/Grp/Wert", {1, 2, 1}));
    f.daten->containsFeld("/A/Betrag");
    EXPECT_TRUE(f.block == before);

    // Without a validator values are still read from the block, but questions to the meta model
    // get defaults: no Kennzahl, 0 decimal places, Z94DV false. A field name cannot be turned into
    // a path then, so reading by name throws.
    const PrintDaten bare(&f.block, 1, 2, nullptr, nullptr, "", nullptr);
    const Handle h("/A/Betrag", {1, 1});
    EXPECT_EQ(bare.getWert(h), "12345");
    EXPECT_EQ(bare.getKennzahl(h), "");
    EXPECT_EQ(bare.getNachkommastellen(h), 0);
    EXPECT_FALSE(bare.isZ94DV());
    std::string path;
    EXPECT_FALSE(bare.findPfadName("E1", path));
    EXPECT_THROW(bare.getWertByFeldName("E1"), nubo::print2::AbortPrintException);
    EXPECT_EQ(bare.getBlockIndex(), 1);
    EXPECT_EQ(bare.getBlockCount(), 2);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::print_test
