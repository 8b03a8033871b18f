/*
 * Tests two attendants that work on the variables of the print state. PropertyPublisherAttendant
 * publishes a data item's properties as field variables, renamed or unchanged depending on its
 * export mode. BlockVariableAttendant keeps block contexts whose heading holds variables and, when
 * the next field begins, fills them in from the data set and from the field variables feld.kennung
 * and feld.index.N, the names the first attendant publishes. The tests set those variables by
 * hand, so each attendant is checked without the other.
 */
#include "PrintClassTestSupport.h"
#include "PrintTestSupport.h"

#include "print/PublisherAttendants.h"

#include <gtest/gtest.h>

namespace nubo::print_test {
namespace NUBO_TU {
namespace {

using Names = p2::DataItemSetNuboData2;

// Leaves the entry's type at its default; number() has to set the type because its value lies in
// intValue.
p2::PropertyEntry text(const std::string& name, const std::string& value) {
    p2::PropertyEntry e;
    e.name = name;
    e.textValue = value;
    return e;
}

p2::PropertyEntry number(const std::string& name, int value) {
    p2::PropertyEntry e;
    e.name = name;
    e.type = p2::ENTRY_TYPE_INT;
    e.intValue = value;
    return e;
}

// The publisher after onStart with the given "exportModus" (none when empty).
p2::BaseIntrusivePtr<p2::PropertyPublisherAttendant> publisher(const std::string& modus) {
    p2::BaseIntrusivePtr<p2::PropertyPublisherAttendant> a(new p2::PropertyPublisherAttendant());
    // An empty modus leaves the variable out altogether, so the tests see the default for a
    // missing parameter and not for an empty text.
    p2::BaseIntrusivePtr<p2::SimplyTypedMap> parameter(new p2::SimplyTypedMap());
    if (!modus.empty())
        parameter->setStringVariable("exportModus", modus);
    a->setParameters(parameter);
    a->onStart(nullptr, nullptr);
    return a;
}

TEST(PropertyPublisherAttendant, ModeByParameter) {
    // MAPPING is recognised in the three spellings tried and gives mode 2. The other rows give 1:
    // DURCHREICHEN, the missing parameter, and MAP, which shows that the beginning of the word is
    // not enough.
    for (const auto& [modus, mode] : std::vector<std::pair<std::string, int>>{
             {"MAPPING", 2}, {"mapping", 2}, {"Mapping", 2}, {"DURCHREICHEN", 1}, {"", 1}, {"MAP", 1}})
        EXPECT_EQ(publisher(modus)->exportMode(), mode) << modus;
}

TEST(PropertyPublisherAttendant, PropertyNames) {
    // One name to translate: known is the expected return value of mapPropertyName, published the
    // name it writes.
    struct Row {
        std::string modus, property;
        bool known;
        std::string published;
    };
    // In mapping mode the index suffix is carried over whole, so 12 gives feld.index.12. Names
    // that are known but not meant for publishing still succeed and yield the marker
    // wird.nicht.exportiert; an unknown name fails. In pass-through mode even an unknown name
    // succeeds and comes back unchanged.
    const std::vector<Row> rows{
        {"MAPPING", Names::getPropertyFeldkennung(), true, "feld.kennung"},
        {"MAPPING", Names::getPropertyWert(), true, "feld.wert"},
        {"MAPPING", Names::getPropertyAnzahlnachkommastellen(), true, "feld.anzahlNachkommastellen"},
        {"MAPPING", Names::getPropertyIndex() + "0", true, "feld.index.0"},
        {"MAPPING", Names::getPropertyIndex() + "12", true, "feld.index.12"},
        {"MAPPING", Names::getPropertyFeldformat(), true, "wird.nicht.exportiert"},
        {"MAPPING", Names::getPropertyReferenzId(), true, "wird.nicht.exportiert"},
        {"MAPPING", "Unbekannt", false, "<none>"},
        {"DURCHREICHEN", Names::getPropertyWert(), true, Names::getPropertyWert()},
        {"DURCHREICHEN", "Unbekannt", true, "Unbekannt"},
    };
    for (const Row& row : rows) {
        // Preset so that a refused name can be seen to leave the output untouched.
        std::string published = "<none>";
        EXPECT_EQ(publisher(row.modus)->mapPropertyName(row.property, published), row.known) << row.property;
        EXPECT_EQ(published, row.published) << row.property;
    }
    LoggerScope log;
    auto other = publisher("");
    // The rows above yield only modes 1 and 2 from the parameter, so an unknown mode has to be set
    // directly.
    other->setExportMode(7);
    std::string published;
    EXPECT_FALSE(other->mapPropertyName(Names::getPropertyWert(), published));
    EXPECT_TRUE(log.has(4, "Unbekannter Exportmodus: 7"));
}

TEST(PropertyPublisherAttendant, PublishesTheFieldsProperties) {
    LoggerScope log;
    DatenDouble daten;
    StateDouble state(&daten);
    p2::DataFieldEigenschaften e;
    e.id = "/GW1/Lage/E7401124";
    // Kennung, Wert and Index are published under their new names. Feldformat maps to the marker
    // and is left out; Fremd has no mapping and is left out with a log line.
    publisher("MAPPING")->onFieldBegin(
        &state.state, nullptr,
        dataField(e, -2,
                  {text(Names::getPropertyFeldkennung(), e.id), text(Names::getPropertyWert(), "Lindenallee"),
                   number(Names::getPropertyIndex() + "1", 3), text(Names::getPropertyFeldformat(), "String"),
                   text("Fremd", "x")}));
    std::string value;
    int index = 0;
    // The value is compared only when the variable was found, since a failed lookup could leave
    // the text of an earlier one in value.
    EXPECT_TRUE(state.feld->getStringVariable("feld.kennung", value) && value == e.id);
    EXPECT_TRUE(state.feld->getStringVariable("feld.wert", value) && value == "Lindenallee");
    EXPECT_TRUE(state.feld->getIntVariable("feld.index.1", index) && index == 3);
    // The marker is a signal to skip the property and must never become a variable itself.
    EXPECT_FALSE(state.feld->hasVariable("wird.nicht.exportiert"));
    EXPECT_FALSE(state.feld->hasVariable("Fremd"));
    EXPECT_TRUE(log.has(4,
                        "Fehlende Information, worunter die Property [Fremd] veroeffentlicht werden soll - "
                        "wird ignoriert"));
    // A field without data item publishes nothing.
    publisher("MAPPING")->onFieldBegin(&state.state, nullptr,
                                       p2::BaseIntrusivePtr<p2::DataField>(new p2::DataField(e)));
    EXPECT_TRUE(log.has(4,
                        "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit "
                        "dem neuen Data API benutzt werden!"));
}

// One heading: the block context's variables, the field's published index values and Kennung, and the block's
// values; the heading afterwards and a level-4 line when one is expected.
struct Heading {
    std::string name, text, kontext;
    std::map<int, int> indices;
    std::string kennung;
    std::string expected, log = "";
};

void expectHeadings(const std::vector<Heading>& rows) {
    for (const Heading& row : rows) {
        LoggerScope log;
        DatenDouble daten;
        // The keys hold a path and one index for each of its segments. feld.index.N supplies the
        // index at position N, counted from 0, and a level that is not set counts as 1. With level
        // 0 set to 2, /GW2/Anteil is looked up at {2, 1} and gives 1/2; with no level set it is
        // looked up at {1, 1} and gives 1/1.
        daten.werte[{"/GW2/Anteil", {2, 1}}] = "1/2";
        daten.werte[{"/GW2/Anteil", {1, 1}}] = "1/1";
        daten.werte[{"/GW1/Eigentuemer/E7404513", {1, 3, 1}}] = "Mustermann";
        daten.werte[{"/GW1/Eigentuemer/E7404511", {1, 3, 1}}] = "Erika";
        daten.werte[{"/GW1/Eigentuemer/E1", {1, 3, 1}}] = "$E7404511.Wert$";
        daten.werte[{"/GW1/Art", {1, 1}}] = "2";
        // Where a display text exists for a value, the heading shows it in place of the raw 2.
        daten.anzeige[{"/GW1/Art", "2"}] = "bebautes Grundstück";
        StateDouble state(&daten);
        for (const auto& [level, value] : row.indices)
            state.feld->setIntVariable("feld.index." + std::to_string(level), value);
        state.feld->setStringVariable("feld.kennung", row.kennung);
        p2::BaseIntrusivePtr<p2::FormatContext> context(new p2::FormatContext(9));
        context->setStringVariable("block.text", row.text);
        // Left unset for a row without kontext, so a relative path meets a missing variable.
        // Absolute paths resolve without it.
        if (!row.kontext.empty())
            context->setStringVariable("kontext", row.kontext);
        // A new attendant for each row, so no context waits over from the row before.
        p2::BaseIntrusivePtr<p2::BlockVariableAttendant> a(new p2::BlockVariableAttendant());
        // The first call hands over the context, the second fills it in with the field's
        // variables. The field variables must be set before the second call, and the result is
        // read back from the same context.
        a->onContextCreated(&state.state, context);
        a->onFieldBegin(&state.state, nullptr, nullptr);
        std::string text;
        context->getStringVariable("block.text", text);
        EXPECT_EQ(text, row.expected) << row.name;
        // Rows without a log text do not check that the log stayed empty.
        if (!row.log.empty()) {
            EXPECT_TRUE(log.has(4, row.log)) << row.name;
        }
    }
}

TEST(BlockVariableAttendant, Headings) {
    // A variable with # stands for the index at the last level of its path: /GW1/Eigentuemer has
    // two segments, so it takes feld.index.1, here 3. The field's Kennung must lie under that
    // path, otherwise the text stays as it is and a line is logged. The other variables are
    // replaced by values, with relative paths appended to kontext: Anteil under /GW2 becomes
    // /GW2/Anteil.
    expectHeadings({
        {"absolute path", "Anteil $/GW2/Anteil.Wert$", "/GW1", {{0, 2}}, "", "Anteil 1/2"},
        {"relative path", "Anteil $Anteil.Wert$", "/GW2", {{0, 2}}, "", "Anteil 1/2"},
        {"index missing", "Anteil $Anteil.Wert$", "/GW2", {}, "", "Anteil 1/1"},
        {"no kontext",
         "Anteil $Anteil.Wert$",
         "",
         {{0, 2}},
         "",
         "Anteil $Anteil.Wert$",
         "Kein Kontext für Variablenersetzung im Blocktext vorhanden! (Anteil)"},
        {"two variables",
         "Person: $E7404511.Wert$ $E7404513.Wert$",
         "/GW1/Eigentuemer",
         {{0, 1}, {1, 3}},
         "",
         "Person: Erika Mustermann"},
        {"display text", "Art: $/GW1/Art.Wert$", "", {}, "", "Art: bebautes Grundstück"},
        {"index variable",
         "Eigentümer $#/GW1/Eigentuemer$",
         "/GW1/Eigentuemer",
         {{0, 1}, {1, 3}},
         "/GW1/Eigentuemer/E7404513",
         "Eigentümer 3"},
        {"index variable unset",
         "Eigentümer $#/GW1/Eigentuemer$",
         "/GW1/Eigentuemer",
         {},
         "/GW1/Eigentuemer/E7404513",
         "Eigentümer 1"},
        {"mismatching Kennung",
         "Eigentümer $#/GW1/Eigentuemer$",
         "/GW1/Eigentuemer",
         {{1, 3}},
         "/GW2/Anteil",
         "Eigentümer $#/GW1/Eigentuemer$",
         "Indexkontext im Feld passt nicht zum Blockkontext (/GW1/Eigentuemer)"},
        {"value and index",
         "Person $#/GW1/Eigentuemer$: $E7404513.Wert$",
         "/GW1/Eigentuemer",
         {{0, 1}, {1, 3}},
         "/GW1/Eigentuemer/E7404513",
         "Person 3: Mustermann"},
        {"no value ends the value pass, not the index pass",
         "$E9.Wert$ $E7404513.Wert$ $#/GW1/Eigentuemer$",
         "/GW1/Eigentuemer",
         {{1, 3}},
         "/GW1/Eigentuemer/E1",
         "$E9.Wert$ $E7404513.Wert$ 3",
         "Kein Wert für Variablenersetzung im Blocktext vorhanden! (/GW1/Eigentuemer/E9)"},
        // A value that holds a variable pattern is inserted once and never searched again.
        {"value holding a variable",
         "Name $E1.Wert$ und $E7404513.Wert$",
         "/GW1/Eigentuemer",
         {{1, 3}},
         "",
         "Name $E7404511.Wert$ und Mustermann"},
    });
}

TEST(BlockVariableAttendant, KeepsOnlyHeadingsWithVariables) {
    DatenDouble daten;
    StateDouble state(&daten);
    state.feld->setStringVariable("feld.kennung", "/GW1/Eigentuemer/E1");
    state.feld->setIntVariable("feld.index.1", 2);
    p2::BaseIntrusivePtr<p2::BlockVariableAttendant> a(new p2::BlockVariableAttendant());
    p2::BaseIntrusivePtr<p2::FormatContext> ohne(new p2::FormatContext(1)), mit(new p2::FormatContext(2));
    // A single dollar sign does not form a variable, so this context is not kept.
    ohne->setStringVariable("block.text", "Eigentümer $ 5");
    mit->setStringVariable("block.text", "Eigentümer $#/GW1/Eigentuemer$");
    a->onContextCreated(&state.state, ohne);
    a->onContextCreated(&state.state, mit);
    // A count of 1 is the test's own pointer; a second reference means the attendant has stored
    // the context.
    EXPECT_EQ(ohne->getReferenceCount(), 1);
    EXPECT_EQ(mit->getReferenceCount(), 2);
    a->onFieldBegin(&state.state, nullptr, nullptr);
    // The attendant lets go of the context once it is filled in, so later fields no longer change
    // that heading.
    EXPECT_EQ(mit->getReferenceCount(), 1);
    std::string text;
    mit->getStringVariable("block.text", text);
    // The path ends at level 1, whose index is 2. Being absolute, it needs no kontext.
    EXPECT_EQ(text, "Eigentümer 2");
    // Without a data-set service the context is dropped unchanged.
    LoggerScope log;
    StateDouble ohneService(&daten, true, true, false);
    p2::BaseIntrusivePtr<p2::FormatContext> wartend(new p2::FormatContext(3));
    wartend->setStringVariable("block.text", "Eigentümer $#/GW1/Eigentuemer$");
    a->onContextCreated(&ohneService.state, wartend);
    a->onFieldBegin(&ohneService.state, nullptr, nullptr);
    // Released although nothing could be filled in, so the context does not wait for a later
    // field.
    EXPECT_EQ(wartend->getReferenceCount(), 1);
    EXPECT_TRUE(log.has(4, "Es kann kein Steuerfallobjekt im BasicIteratorAttendant ermittelt werden."));
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::print_test
