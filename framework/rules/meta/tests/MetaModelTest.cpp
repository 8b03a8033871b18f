/*
 * Checks the metadata model built from the test form through two routes: lookups by string key on
 * the application, its containers and its fields, and the typed view that answers questions about
 * names, paths and limits. Each test builds its own objects, so no state passes between tests. The
 * untyped lookups return boost::any, so an expectation fixes the stored type as well as the value,
 * and it tells a known key without a value from an unknown key. The last test skips the form and
 * constructs the application from tiny tables to reach the limits of construction.
 */
#include <gtest/gtest.h>

#include "rules/meta/MetaContainer.h"
#include "rules/meta/MetaFeld.h"
#include "rules/verifiers/FehlerLookup.h"
#include "testsupport/MetaTestForm.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;
using metatest::Form;

namespace {
// The cast converts nothing: T must be exactly the stored type, and an empty any or another type
// throws boost::bad_any_cast, which fails the calling test.
template <typename T>
T valueOf(const IMetaEntity& entity, const std::string& key) {
    return boost::any_cast<T>(entity.getWert(key));
}

// A call that returns normally yields "no exception", so comparing with an expected message also
// fails when nothing was thrown.
std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no exception";
}

// The name travels as a std::string inside the any; other parameter types are refused, as
// FormProperties shows with an int. The returned pointer may be null.
const IMetaFeld* field(const MetaDatenartVZApp& app, const std::string& name) {
    return boost::any_cast<const IMetaFeld*>(app.getWertParams("MetaFeld", {name}));
}
}  // namespace

TEST(MetaDatenartVZApp, FormProperties) {
    Form form;
    const MetaDatenartVZApp& app = form.app;
    EXPECT_EQ(app.getName(), "nubo_Grundsteuerwert_2_54.0.1");
    EXPECT_EQ(valueOf<std::string>(app, "Datenart"), "Grundsteuerwert");
    EXPECT_EQ(valueOf<std::string>(app, "Version"), "53.0");
    EXPECT_EQ(valueOf<char>(app, "Dezimaltrenner"), ',');
    EXPECT_TRUE(valueOf<bool>(app, "Z94DV"));
    EXPECT_TRUE(valueOf<bool>(app, "IndexFields"));
    // A known key without a value gives an empty any, while the unknown key below throws.
    EXPECT_TRUE(app.getWert("VZ").empty());
    EXPECT_EQ(app.getSchluessel().size(), 23u);
    EXPECT_EQ(valueOf<std::vector<const IMetaContainer*>>(app, "ContainerListe").size(), 4u);
    EXPECT_THROW(app.getWert("Unbekannt"), SchluesselNichtDefiniertException);
    EXPECT_EQ(messageOf([&] { app.getWert("Unbekannt"); }),
              "Unbekannter Schluessel 'Unbekannt' beim Zugriff auf die Metadatenschnittstelle.");
    // The message names the key as 'KEY_MetaFeldUnique' although the call passes
    // "MetaFeldEindeutig", so the text cannot be built from the argument alone.
    EXPECT_EQ(
        messageOf([&] { app.getWert("MetaFeldEindeutig"); }),
        "Fuer den Schluessel 'KEY_MetaFeldUnique' muss ein Parameter angegeben werden. Dies erfolgt mit "
        "getWertParams().");
    // The number of parameters and their type are reported separately: no parameter gives the
    // count message, one int gives the type message.
    EXPECT_EQ(messageOf([&] { app.getWertParams("MetaContainer", {}); }), "Anzahl der Parameter muss 1 sein");
    EXPECT_EQ(messageOf([&] { app.getWertParams("MetaContainer", {1}); }),
              "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname).");
    // Pointers are compared here: the full path and the short name must lead to the same field
    // object, not to two equal ones.
    EXPECT_EQ(field(app, "/GW2/E7401311"), field(app, "E7401311"));
    EXPECT_EQ(field(app, ""), nullptr);
    const auto annotated = boost::any_cast<std::map<std::string, std::string>>(
        app.getWertParams("ALL_AnnotatedEntities", {std::string("Z94_TDG_UNFILLABLE_OK")}));
    EXPECT_EQ(annotated, (std::map<std::string, std::string>{{"/Vorsatz/ID", ""}}));
    // Asked about itself, the application has no such annotation; the query above finds it on
    // /Vorsatz/ID.
    EXPECT_TRUE(app.getWertParams("Annotation", {std::string("Z94_TDG_UNFILLABLE_OK")}).empty());
}

TEST(MetaDatenartVZApp, ContainersAndFields) {
    Form form;
    const MetaDatenartVZApp& app = form.app;
    const MetaContainer* owners = app.getMetaContainer("/GW1/Eigentuemer");
    ASSERT_NE(owners, nullptr);
    // There is one maximum per path level: 1 for GW1 and 999 for Eigentuemer. The nested Anteil
    // keeps both and appends its own 9.
    EXPECT_EQ(valueOf<MaxIndexVector>(*owners, "MaxIndices"), (MaxIndexVector{1, 999}));
    EXPECT_EQ(valueOf<MaxIndexVector>(*app.getMetaContainer("/GW1/Eigentuemer/Anteil"), "MaxIndices"),
              (MaxIndexVector{1, 999, 9}));
    EXPECT_EQ(valueOf<int32_t>(*owners, "MaxIndex"), 999);
    EXPECT_TRUE(owners->getWert("MaxUSB").empty());
    // On a container this key holds a pointer to a list of fields, whereas the application stores
    // a bool under the same key.
    const auto* indexFields = valueOf<const std::vector<const IMetaFeld*>*>(*owners, "IndexFields");
    ASSERT_EQ(indexFields->size(), 1u);
    EXPECT_EQ(valueOf<std::string>(*indexFields->front(), "UniqueName"), "Beteiligter");
    EXPECT_EQ(valueOf<std::vector<const IMetaFeld*>>(*owners, "FelderListe").size(), 3u);
    EXPECT_EQ(valueOf<std::vector<const IMetaContainer*>>(*owners, "ContainerListe").size(), 1u);
    EXPECT_TRUE(owners->getWertParams("Annotation", {std::string("x")}).empty());

    const IMetaFeld* share = field(app, "E7404570");
    // A field has one entry more than a container: 1, 999, 9 as for Anteil above, then 1 for the
    // field itself.
    EXPECT_EQ(valueOf<MaxIndexVector>(*share, "MaxIndices"), (MaxIndexVector{1, 999, 9, 1}));
    EXPECT_EQ(valueOf<std::string>(*share, "Name"), "E7404570");
    EXPECT_EQ(valueOf<int>(*share, "Validierung"), 5);
    EXPECT_EQ(valueOf<int>(*share, "MinLaenge"), 2);
    EXPECT_EQ(valueOf<int>(*share, "MaxLaenge"), 10);
    EXPECT_EQ(valueOf<char>(*share, "DezimalTrenner"), ',');
    EXPECT_TRUE(share->getWert("InterneNr").empty());
    EXPECT_TRUE(share->getWert("SbKzRepetition1").empty());
    EXPECT_THROW(share->getWert("Unbekannt"), SchluesselNichtDefiniertException);
    EXPECT_EQ(share->getSchluessel().size(), 34u);
    // The extra parentheses keep the preprocessor from splitting the argument at the comma inside
    // the map type.
    EXPECT_TRUE((valueOf<std::map<std::string, std::string>>(*share, "EnumerationCategoryValues").empty()));
    // The any is filled with a null pointer; if it were empty, the cast would throw.
    EXPECT_EQ(valueOf<const IMetaFeld*>(*share, "IndexFieldRequired4SbKzQuery"), nullptr);

    const IMetaFeld* anrede = field(app, "E7404511");
    EXPECT_EQ(valueOf<std::string>(*anrede, "Feldtyp"), "Enumeration");
    EXPECT_EQ(valueOf<int>(*anrede, "MaxLaenge"), 2);
    EXPECT_EQ(valueOf<int>(*anrede, "MinLaenge"), 2);
    // This field answers with the text of lookup id 97, while E7401311 below has its own text,
    // returned with the placeholder still in it.
    EXPECT_EQ(valueOf<std::string>(*anrede, "Fehlertext"), defaultFehlerLookup.getFehlertextById(97));
    const IMetaFeld* art = field(app, "E7401311");
    EXPECT_EQ(valueOf<std::string>(*art, "Fehlertext"), "Die Art '$Feld.Wert$' ist unbekannt.");
    EXPECT_EQ(valueOf<std::string>(*art, "SValue"), "1");
    EXPECT_EQ(valueOf<int>(*art, "MaxLaenge"), 1);

    const IMetaFeld* gemeinde = field(app, "E7411002");
    EXPECT_EQ(valueOf<std::vector<std::string>>(*gemeinde, "EnumerationWerte"),
              (std::vector<std::string>{"Aasbüttel", "Agethorst", "Braunschweig"}));
    // The limits match the longest and shortest listed values: Braunschweig has 12 letters,
    // Agethorst 9.
    EXPECT_EQ(valueOf<int>(*gemeinde, "MaxLaenge"), 12);
    EXPECT_EQ(valueOf<int>(*gemeinde, "MinLaenge"), 9);
}

TEST(MetaDataValidierungIntern, Answers) {
    Form form;
    const IMetaDataValidierung& view = form.view();
    // A field path is turned into the short name, while a short name or a container path comes
    // back unchanged.
    EXPECT_EQ(view.getUniqueName("/GW2/E7401311"), "E7401311");
    EXPECT_EQ(view.getUniqueName("E7401311"), "E7401311");
    EXPECT_EQ(view.getUniqueName("/GW1"), "/GW1");
    EXPECT_EQ(view.getPfadName("E7401311"), "/GW2/E7401311");
    EXPECT_EQ(view.getPfadName("/GW1/Eigentuemer"), "/GW1/Eigentuemer");
    // The reverse direction takes short names and container paths only, so a field path is
    // reported as an undefined container.
    EXPECT_EQ(messageOf([&] { view.getPfadName("/GW2/E7401311"); }),
              "Container </GW2/E7401311> in Regelmenge nicht definiert");
    EXPECT_EQ(messageOf([&] { view.getUniqueName("/GW9"); }), "Feld </GW9> in Regelmenge nicht definiert");
    EXPECT_EQ(messageOf([&] { view.getMetaFeld("X"); }), "The set of fields does not contain <X>.");
    EXPECT_THROW(view.getMaxIndices("X"), std::invalid_argument);
    // The same -2 comes back for a field, a container and an unknown name, so the result does not
    // show whether the name exists.
    EXPECT_EQ(view.getMaxUsb("E7401311"), -2);
    EXPECT_EQ(view.getMaxUsb("/GW1/Eigentuemer"), -2);
    EXPECT_EQ(view.getMaxUsb("unknown"), -2);
    EXPECT_EQ(view.getBasisJahr(), 2000);
    EXPECT_EQ(view.getValidierung("E7404510"), 3);
    EXPECT_TRUE(view.isIndexField("Beteiligter"));
    EXPECT_FALSE(view.isIndexField("nope"));
    EXPECT_TRUE(view.isExplicitlyMandatory("E7404510"));
    EXPECT_EQ(view.getCustomErrorMessageForRequired("Beteiligter"),
              defaultFehlerLookup.getFehlertextById(94));
    EXPECT_EQ(view.getCustomErrorMessageForRequired("E7404510"), defaultFehlerLookup.getFehlertextById(94));
    // E7404570 has no message that can be cast to text, and the boost exception reaches the caller
    // instead of a default text.
    EXPECT_THROW(view.getCustomErrorMessageForRequired("E7404570"), boost::bad_any_cast);
    EXPECT_FALSE(view.isLegalCharCheckDeactivated());
    EXPECT_FALSE(view.isHModel());
    // Child containers appear with their full path and fields with their short name, all in one
    // set.
    EXPECT_EQ(view.getElementNamen("/GW1/Eigentuemer"),
              (std::set<std::string>{"/GW1/Eigentuemer/Anteil", "Beteiligter", "E7404510", "E7404511"}));
    EXPECT_TRUE(view.getKindContainerPfade("/none").empty());
    EXPECT_EQ(view.getContainerMaxIndices("/GW3/Flurstueck"), (MaxIndexVector{1, 99999}));
    EXPECT_EQ(view.getMaxZeile("E7401311"), 1);
    EXPECT_EQ(view.getMaxZeile("x"), 0);
    EXPECT_EQ(view.getFormatDefinition("x"), nullptr);
    // "VZ" is an empty any in this form, and the typed getter lets the failed cast through.
    EXPECT_THROW(view.getVZ(), boost::bad_any_cast);
    EXPECT_EQ(view.getAppVersion(), "2");
}

TEST(MetaDatenartVZApp, EdgeTables) {
    // Both arrays consist of their end marker alone, which makes an application without containers
    // and fields.
    const ContainerEintrag noContainers[] = {{nullptr, -1, nullptr, -1, nullptr, nullptr}};
    const FeldEintrag* const noTables[] = {nullptr};
    MetaDatenartVZApp empty(metatest::HEADER, noTables, noContainers, nullptr);
    EXPECT_FALSE(boost::any_cast<bool>(empty.getWert("IndexFields")));
    EXPECT_THROW(empty.getTableCache(), std::runtime_error);
    // The year is changed in a copy, so the last check below still uses a valid header and can
    // fail only for want of the cache.
    DatenartKopf badYear = metatest::HEADER;
    badYear.basisJahr = 1399;
    EXPECT_THROW(MetaDatenartVZApp(badYear, noTables, noContainers, nullptr), std::out_of_range);
    // A table-backed field needs the cache.
    EXPECT_THROW(MetaDatenartVZApp(metatest::HEADER, metatest::FIELD_TABLES, metatest::CONTAINERS, nullptr),
                 std::runtime_error);
}

}  // namespace NUBO_TU
