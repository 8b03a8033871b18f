/*
 * Drives the iterator attendants through block, MZI, form and field events and checks which
 * variables they leave behind. Walk supplies the nested local stores that most tests need, and its
 * field helper runs each check between the begin and end events, while the field's own store is
 * still on the stack. Values published for a field, block or form are read from local scope, while
 * template texts and the last Sachbereich go through the global store. Several tests also compare
 * log messages, which show the path taken when a variable, a field attribute or a whole store is
 * missing.
 */
#include "PrintClassTestSupport.h"
#include "PrintTestSupport.h"

#include "print/IterationAttendants.h"
#include "print2/FormatTemplate.h"
#include "print2/PrintNames.h"

#include <gtest/gtest.h>

namespace nubo::print_test {
namespace NUBO_TU {
namespace {

// Yields "<unset>" both when the state has no local store and when the store lacks the name, so a
// test can tell a variable that was never written from one holding a real value.
std::string local(const p2::FormatState& state, const std::string& name) {
    p2::BaseIntrusivePtr<p2::FormatStateVariables> store;
    std::string value = "<unset>";
    if (state.getVariables(store, p2::FormatState::SCOPE_LOCAL))
        store->getStringVariable(name, value);
    return value;
}

// A null sachbereich or kennzahl means the field has none: the has flag becomes false and the text
// falls back to "", because a std::string must not be built from a null pointer. Passing ""
// instead would set the flag and describe a present but empty attribute.
p2::BaseIntrusivePtr<p2::DataItemDataField> feld(const std::string& id, const std::string& value,
                                                 const char* sachbereich, const char* kennzahl,
                                                 const std::string& format = "String") {
    p2::DataFieldEigenschaften e;
    e.id = id;
    e.value = value;
    e.feldformat = format;
    e.hasSachbereich = sachbereich != nullptr;
    e.sachbereich = sachbereich ? sachbereich : "";
    e.hasKennzahl = kennzahl != nullptr;
    e.kennzahl = kennzahl ? kennzahl : "";
    return dataField(e);
}

// The renderer's walk over one block: a field store per field inside the block's store.
struct Walk {
    // The member order matters: s takes the address of daten, and blockStore is pushed onto
    // s.state, so each must be constructed after the one it depends on.
    DatenDouble daten;
    StateDouble s{&daten, true, false};
    // Pushed on construction, so block, MZI and form events fired outside a field already find a
    // local store to write to.
    p2::BaseIntrusivePtr<p2::FormatStateVariables> blockStore = s.state.pushLocalVariables();

    // The check has to run before the pop, because the variables written by onFieldBegin go away
    // with the field's store. Each call pushes and pops exactly one store, leaving the block's
    // store current again for the next event.
    void field(p2::IteratorAttendant& a, const p2::BaseIntrusivePtr<p2::DataField>& f,
               const std::function<void(const p2::FormatState&)>& check) {
        s.state.pushLocalVariables();
        s.service->setCurrentDataField(f);
        a.onFieldBegin(&s.state, nullptr, f);
        check(s.state);
        a.onFieldEnd(&s.state, nullptr, f);
        s.state.popLocalVariables();
    }
};

TEST(IterationAttendants, SpaceBeforeTheFirstFieldOfABlockAndOfAnMziGroup) {
    Walk w;
    w.s.global->setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "2");
    p2::BaseIntrusivePtr<p2::ErklIteratorAttendant> a(new p2::ErklIteratorAttendant());
    a->onBlockBegin(&w.s.state);
    // The same field is walked four times, so any difference in spacing comes from the attendant's
    // own state and not from the field.
    const auto f = feld("/GW1/Lage/E1", "x", nullptr, nullptr);
    w.field(*a, f, [](const p2::FormatState& s) { EXPECT_EQ(local(s, "haru.platzDavor"), "2"); });
    // The first field used up the pending space, so the second gets no variable at all, not a
    // zero.
    w.field(*a, f, [](const p2::FormatState& s) { EXPECT_EQ(local(s, "haru.platzDavor"), "<unset>"); });
    // Starting an MZI group arms the space again: the next field gets "2" and the one after it
    // nothing, just as after onBlockBegin.
    a->onMziBegin(&w.s.state, nullptr, 2);
    EXPECT_EQ(local(w.s.state, "mzibereich.aktuellerMZI"), "2");
    w.field(*a, f, [](const p2::FormatState& s) { EXPECT_EQ(local(s, "haru.platzDavor"), "2"); });
    w.field(*a, f, [](const p2::FormatState& s) { EXPECT_EQ(local(s, "haru.platzDavor"), "<unset>"); });
}

// The global spacing variable is deliberately left undefined here, so the first field receives the
// built-in "5" and the fallback is logged. The field also has neither Kennzahl nor Sachbereich,
// which accounts for the other two messages.
TEST(IterationAttendants, DefaultSpaceWithoutTheTemplateVariable) {
    LoggerScope log(1);
    Walk w;
    p2::BaseIntrusivePtr<p2::BasicIteratorAttendant> a(new p2::BasicIteratorAttendant());
    a->onBlockBegin(&w.s.state);
    w.field(*a, feld("/A/B", "x", nullptr, nullptr),
            [](const p2::FormatState& s) { EXPECT_EQ(local(s, "haru.platzDavor"), "5"); });
    EXPECT_TRUE(log.has(1,
                        "Abstandswert nicht als Variable 'layout.pdf.zeilenabstand.erstesFeldImBlock' in der "
                        "Seitenbeschreibung definiert - ignoriere und benutze Default: 5"));
    EXPECT_TRUE(log.has(1, "Keine Kennzahl fuer Feld mit ID=/A/B gesetzt"));
    EXPECT_TRUE(log.has(1, "Kein Sachbereich fuer Feld mit ID=/A/B gesetzt"));
}

TEST(IterationAttendants, PublishesValueKennzahlSachbereichAndMarking) {
    LoggerScope log;
    Walk w;
    w.s.global->setStringVariable("k_true_drucktext", "Ja");
    w.s.global->setStringVariable("k_true_kennzahltext", "X");
    p2::BaseIntrusivePtr<p2::BasicIteratorAttendant> a(new p2::BasicIteratorAttendant());
    // With format "Ja" the raw value "1" is not printed. The value variable takes the text of
    // k_true_drucktext, "Ja", and the Kennzahl value takes k_true_kennzahltext, "X".
    w.field(*a, feld("/A/Ja", "1", "13", "40", "Ja"), [](const p2::FormatState& s) {
        EXPECT_EQ(local(s, p2::getPrintOutput_VAR_FIELD_VALUE()), "Ja");
        EXPECT_EQ(local(s, p2::getPrintOutput_VAR_FIELD_KZ()), "40");
        EXPECT_EQ(local(s, p2::getPrintOutput_VAR_FIELD_KZVALUE()), "X");
        EXPECT_EQ(local(s, p2::getPrintOutput_VAR_FIELD_SB()), "13");
        EXPECT_EQ(local(s, p2::getPrintOutput_VAR_FIELD_SBKEY()), "99");
        EXPECT_EQ(local(s, p2::getPrintOutput_VAR_FIELD_MIVOMARKIERUNG()), "");
    });
    // A "String" field passes its value through unchanged. Without a Kennzahl, the Kennzahl value
    // stays unset too, although the field does have a value.
    w.field(*a, feld("/A/Text", "abc", nullptr, nullptr), [](const p2::FormatState& s) {
        EXPECT_EQ(local(s, p2::getPrintOutput_VAR_FIELD_VALUE()), "abc");
        EXPECT_EQ(local(s, p2::getPrintOutput_VAR_FIELD_KZ()), "<unset>");
        EXPECT_EQ(local(s, p2::getPrintOutput_VAR_FIELD_KZVALUE()), "<unset>");
        EXPECT_EQ(local(s, p2::getPrintOutput_VAR_FIELD_SB()), "<unset>");
    });
    // A marked field while the template defines no marking text.
    p2::DataFieldEigenschaften e;
    // Filled in by hand because feld has no parameter for the marking.
    e.id = "/A/M";
    e.hasMivoMarkierung = true;
    w.field(*a, dataField(e), [](const p2::FormatState& s) {
        EXPECT_EQ(local(s, p2::getPrintOutput_VAR_FIELD_MIVOMARKIERUNG()), "");
    });
    EXPECT_TRUE(log.has(4, "Keine Definition fuer \"k_mivo_markierung\" gefunden"));
    // Defined only after the attendant has already missed it once. The next field picks it up, so
    // the text must be looked up per field and a failed lookup must not be remembered.
    w.s.global->setStringVariable("k_mivo_markierung", " *");
    w.field(*a, dataField(e), [](const p2::FormatState& s) {
        EXPECT_EQ(local(s, p2::getPrintOutput_VAR_FIELD_MIVOMARKIERUNG()), " *");
    });
}

TEST(IterationAttendants, VordruckAndUsbNumbers) {
    Walk w;
    p2::BaseIntrusivePtr<p2::BasicIteratorAttendant> a(new p2::BasicIteratorAttendant());
    p2::FormatTemplateInstanceAbstract instance(
        p2::BaseIntrusivePtr<p2::FormatTemplate>(new p2::FormatTemplate("Anlage Grundstück GW2")));
    // Both events come without a surrounding field, so their variables land in the block's store.
    // The numbers are stored as text, and the form name is taken from the instance's template.
    a->onVordruckBegin(&w.s.state, &instance, 12);
    a->onUntersachbereichBegin(&w.s.state, nullptr, 7);
    EXPECT_EQ(local(w.s.state, "vordrucknr"), "12");
    EXPECT_EQ(local(w.s.state, "vordruck.name"), "Anlage Grundstück GW2");
    EXPECT_EQ(local(w.s.state, "untersachbereich.aktuellerUSB"), "7");
    // Without a local store the events log and do nothing.
    LoggerScope log;
    DatenDouble daten;
    // Built without Walk, so no local store has been pushed for the two events below.
    StateDouble ohne(&daten, true, false);
    a->onMziBegin(&ohne.state, nullptr, 1);
    a->onBlockBegin(&ohne.state);
    EXPECT_TRUE(log.has(4,
                        "Kann auf den Variablenspeicher mit Gueltigkeitsbereich 2 nicht zugreifen - wird "
                        "ignoriert!"));
    EXPECT_TRUE(log.has(4, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch"));
}

// The global entry changes only once a field has ended, so while a field is being processed it
// still names the Sachbereich of an earlier one. Traced through: during /A/1 it is unset, then
// becomes "A"; /A/2 has no Sachbereich and leaves "A" standing; /A/3 still sees "A" and replaces
// it with "B" afterwards.
TEST(IterationAttendants, TheValueFormRemembersTheLastSachbereich) {
    Walk w;
    p2::BaseIntrusivePtr<p2::ErklIteratorAttendant> a(new p2::ErklIteratorAttendant());
    // Reads the global store anew on each call, so the same lambda serves both inside a field and
    // after it.
    auto letzter = [&] {
        std::string value = "<unset>";
        w.s.global->getStringVariable(p2::getContext_KEY_LETZTER_SB(), value);
        return value;
    };
    w.field(*a, feld("/A/1", "x", "A", "1"),
            [&](const p2::FormatState&) { EXPECT_EQ(letzter(), "<unset>"); });
    w.field(*a, feld("/A/2", "x", nullptr, nullptr),
            [&](const p2::FormatState&) { EXPECT_EQ(letzter(), "A"); });
    w.field(*a, feld("/A/3", "x", "B", "2"), [&](const p2::FormatState&) { EXPECT_EQ(letzter(), "A"); });
    EXPECT_EQ(letzter(), "B");
    // The change notice's attendant leaves it alone.
    p2::BaseIntrusivePtr<p2::BasicIteratorAttendant> basic(new p2::BasicIteratorAttendant());
    w.field(*basic, feld("/A/4", "x", "C", "3"), [](const p2::FormatState&) {});
    EXPECT_EQ(letzter(), "B");
}

TEST(IterationAttendants, KeyTextsOfTheUnusedSlots) {
    p2::BaseIntrusivePtr<p2::BasicIteratorAttendant> a(new p2::BasicIteratorAttendant());
    EXPECT_EQ(a->getRechtsformText(feld("/A", "35", nullptr, nullptr)),
              "Gesellschaft mit beschränkter Haftung");
    // A key without an entry and one that is not a number both give the fallback text instead of
    // an error.
    EXPECT_EQ(a->getRechtsformText(feld("/A", "17", nullptr, nullptr)), "Schlüssel unbekannt");
    EXPECT_EQ(a->getRechtsformText(feld("/A", "x", nullptr, nullptr)), "Schlüssel unbekannt");
    Walk w;
    // The wording depends on the year passed in: key "03" is lower case for 2011 and capitalised
    // for 2012.
    EXPECT_EQ(a->getReligionText(&w.s.state, feld("/B/0100402", "03", nullptr, nullptr), 2011),
              "römisch-katholisch");
    EXPECT_EQ(a->getReligionText(&w.s.state, feld("/B/0100402", "03", nullptr, nullptr), 2012),
              "Römisch-katholisch");
    EXPECT_EQ(a->getReligionText(&w.s.state, feld("/B/0100402", "06", nullptr, nullptr), 2012),
              "Schlüssel unbekannt");
    EXPECT_EQ(a->getReligionText(&w.s.state, feld("/B/0100402", "10", nullptr, nullptr), 2012), "Sonstige");
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::print_test
