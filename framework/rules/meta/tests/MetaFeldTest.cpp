/*
 * Tests the meta data a form builds from generated tables, and the key handling of MetaEntity
 * beneath it. Small static tables describe containers, formats and fields; MetaDatenartVZApp turns
 * them into objects, and the tests read derived values back by key. The expected numbers follow
 * from the tables, so a changed row usually means changed expectations. The MetaEntity tests need
 * no form and work on bare key arrays.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules/meta/MetaContainer.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/MetaFeld.h"
#include "rules/runtime/FormatDefinitionString.h"

#include "testsupport/MetaTestForm.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

namespace {

// /A/B repeats up to 20 times and is indexed by field K. /A/C has 0 and so no "MaxIndex" of its
// own, but carries a MaxUSB of 3. The row of null pointers ends the table.
const ContainerEintrag CONTAINERS[] = {
    {"/A", 1, "", -1, "", nullptr},
    {"/A/B", 20, "K", -1, "", nullptr},
    {"/A/C", 0, "", 3, "/A/C/U", nullptr},
    {nullptr, -1, nullptr, -1, nullptr, nullptr},
};
const char* const K_VALUES[] = {"x", "y", nullptr};
const FormatDatenEnumeration K_FORMAT = {"", K_VALUES, nullptr, nullptr, nullptr, ""};
// The character counts are 2, 4, 10 and 1, which give the derived lengths of field W. The last
// word is a single character of two bytes.
const char* const WORDS[] = {"ja", "nein", "vielleicht", "\xC3\xBC", nullptr};
const FormatDatenEnumeration WORD_FORMAT = {"", WORDS, nullptr, nullptr, nullptr, ""};
const FormatDatenString TEXT = {-1, 10, 1, 10, "", "", false, false};
// Each row holds occurrence indices, padded with -1, then the code text and the additional text.
// The first two rows share the indices 7, 2 on purpose: the later one replaces the earlier.
const SbKzVorgabe ROWS[] = {
    {{7, 2, -1, -1, -1}, "13", "11"}, {{7, 2, -1, -1, -1}, "14", "12"}, {{1, 1, -1, -1, -1}, "33", "1"}};
// For a field with an index field, the first number is the position of the index value, counted
// from 1, so 2 stands for "y" in K_VALUES.
const SbKzVorgabe KEYED[] = {{{2, 1, -1, -1, -1}, "40", "4"}};
const int32_t REPEAT[] = {2};
// "n" has a null text, which must stay distinguishable from a key that is not there.
const AnnotationEintrag NOTES[] = {{"k", "v"}, {"n", nullptr}, {nullptr, nullptr}};

// F uses plain indices with ROWS. G names /A/B/K as its index field and adds REPEAT and KEYED. W
// has its own error text, and U sits in the group without "MaxIndex". The row with a null name
// ends the table.
const FeldEintrag FIELDS[] = {
    {0,     "F",     "/A/B/F", 3,  1, &TEXT,   "", "",   "", "",     false,
     false, nullptr, false,    -1, 0, nullptr, 3,  ROWS, "", nullptr},
    {1,     "K",     "/A/B/K", 1,  7, &K_FORMAT, "", "",      "", "",     false,
     false, nullptr, true,     -1, 0, nullptr,   0,  nullptr, "", nullptr},
    {2,     "G",      "/A/B/G", 3,  1, &TEXT,  "", "",    "", "",   false,
     false, "/A/B/K", false,    -1, 1, REPEAT, 1,  KEYED, "", NOTES},
    {3,  "W", "/A/W",  1, 7,       &WORD_FORMAT,   "",     "", "", "", false, true, nullptr, false,
     -1, 0,   nullptr, 0, nullptr, "Eigener Text", nullptr},
    {4,     "U",     "/A/C/U", 1,  1, &TEXT,   "", "",      "", "",     false,
     false, nullptr, false,    -1, 0, nullptr, 0,  nullptr, "", nullptr},
    {0,     nullptr, nullptr, 0,  10, nullptr, nullptr, nullptr, nullptr, nullptr, false,
     false, nullptr, false,   -1, 0,  nullptr, 0,       nullptr, nullptr, nullptr},
};
const FeldEintrag* const TABLES[] = {FIELDS, nullptr};

// The cast throws if the form answers with another type. The field belongs to the form, so the
// reference must not outlive app.
const IMetaFeld& field(const MetaDatenartVZApp& app, const std::string& name) {
    return *boost::any_cast<const IMetaFeld*>(app.getWertParams("MetaFeld", {name}));
}

}  // namespace

TEST(MetaFeld, SbKzEntries) {
    const MetaDatenartVZApp app(metatest::HEADER, TABLES, CONTAINERS, nullptr);
    const IMetaFeld& f = field(app, "F");
    // One maximum for each level from the outside in: 1 for /A, 20 for /A/B and 3 for the field
    // itself.
    EXPECT_EQ(boost::any_cast<MaxIndexVector>(f.getWert("MaxIndices")), (MaxIndexVector{1, 20, 3}));
    // The row indices 7, 2 leave out the level /A, whose maximum is 1, so the query 1, 7, 2 finds
    // them. The result is "14" from the later row, not "13".
    EXPECT_EQ(f.getSbKzEintrag({1, 7, 2}, ""), "14");
    EXPECT_EQ(f.getSbKzZusatz({1, 7, 2}, ""), "12");
    EXPECT_EQ(f.getSbKzEintrag({1, 1, 1}, ""), "33");
    // Queries that fit no row give an empty text instead of an exception: index 0, index 21 above
    // the maximum 20, too few indices, and an index value for a field that has no index field.
    EXPECT_EQ(f.getSbKzEintrag({1, 0, 1}, ""), "");
    EXPECT_EQ(f.getSbKzEintrag({1, 21, 1}, ""), "");
    EXPECT_EQ(f.getSbKzEintrag({1, 7}, ""), "");
    EXPECT_EQ(f.getSbKzEintrag({1, 7, 2}, "x"), "");

    const IMetaFeld& g = field(app, "G");
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(g.getWert("IndexFieldRequired4SbKzQuery")), &field(app, "K"));
    EXPECT_EQ(boost::any_cast<MaxIndexVector>(g.getWert("SbKzRepetition1")), (MaxIndexVector{2}));
    // "y" is value 2 of K and takes the place of the container index 5. Index 3 folds to 1 under
    // the repetition of 2, so the row 2, 1 is found.
    EXPECT_EQ(g.getSbKzEintrag({1, 5, 3}, "y"), "40");
    EXPECT_EQ(g.getSbKzZusatz({1, 5, 3}, "y"), "4");
    // "x" would need a row starting with 1, "z" is not a value of K, and "" names no value; none
    // of them finds a row.
    EXPECT_EQ(g.getSbKzEintrag({1, 5, 3}, "x"), "");
    EXPECT_EQ(g.getSbKzEintrag({1, 5, 3}, "z"), "");
    EXPECT_EQ(g.getSbKzEintrag({1, 5, 3}, ""), "");
    EXPECT_EQ(boost::any_cast<std::string>(g.getWertParams("Annotation", {std::string("k")})), "v");
    // A null text reads as an empty string, while an unknown key gives an empty any.
    EXPECT_EQ(boost::any_cast<std::string>(g.getWertParams("Annotation", {std::string("n")})), "");
    EXPECT_TRUE(g.getWertParams("Annotation", {std::string("none")}).empty());
    EXPECT_THROW(g.getWertParams("Annotation", {}), std::runtime_error);
}

TEST(MetaFeld, DerivedLengthsAndTexts) {
    const MetaDatenartVZApp app(metatest::HEADER, TABLES, CONTAINERS, nullptr);
    const IMetaFeld& w = field(app, "W");
    // "vielleicht" sets the maximum of 10. The minimum is 1 because the umlaut counts as one
    // character; counting bytes would give 2.
    EXPECT_EQ(boost::any_cast<int>(w.getWert("MaxLaenge")), 10);
    EXPECT_EQ(boost::any_cast<int>(w.getWert("MinLaenge")), 1);
    EXPECT_EQ(boost::any_cast<std::string>(w.getWert("CustomErrorMessageForRequired")), "Eigener Text");
    // An empty error text in the record leaves the property without a value instead of storing "".
    EXPECT_TRUE(field(app, "F").getWert("CustomErrorMessageForRequired").empty());
    EXPECT_EQ(boost::any_cast<std::string>(field(app, "F").getWert("Name")), "F");
    // A group without "MaxIndex" adds no level; its MaxUSB reaches its fields.
    EXPECT_EQ(boost::any_cast<MaxIndexVector>(field(app, "U").getWert("MaxIndices")), (MaxIndexVector{1, 1}));
    const MetaContainer* c = app.getMetaContainer("/A/C");
    EXPECT_TRUE(c->getWert("MaxIndex").empty());
    // The group's own list still shows its 0, although its field U above gets no level from it.
    EXPECT_EQ(boost::any_cast<MaxIndexVector>(c->getWert("MaxIndices")), (MaxIndexVector{1, 0}));
    EXPECT_EQ(boost::any_cast<int32_t>(c->getWert("MaxUSB")), 3);
    EXPECT_EQ(app.getValidierung().getMaxUsb("U"), -2);  // the top-level group has no MaxUSB
}

// Entities of one key table share its key set; a table whose texts changed in place gets its own, and the
// empty and the missing table give no keys.
TEST(MetaEntity, KeySetsPerTable) {
    // The spare null at the end lets the table grow by one key below and still be terminated.
    const char* keys[] = {"A", "B", nullptr, nullptr};
    MetaEntity first(keys);
    MetaEntity second(keys);
    // Compares addresses, since equal contents alone would not prove that the set is shared.
    EXPECT_EQ(&first.getSchluessel(), &second.getSchluessel());
    // The array keeps its address while its content changes, so the address alone must not decide
    // which key set is used.
    keys[1] = "C";
    MetaEntity changed(keys);
    keys[2] = "D";
    MetaEntity longer(keys);
    // Back to the first content; the set made at the start must be found again, as the address
    // comparison below checks.
    keys[1] = "B";
    keys[2] = nullptr;
    MetaEntity again(keys);
    const char* const empty[] = {nullptr};
    MetaEntity none(empty);
    MetaEntity missing(nullptr);
    const std::vector<std::pair<const MetaEntity*, std::set<std::string>>> cases{
        {&first, {"A", "B"}}, {&changed, {"A", "C"}}, {&longer, {"A", "C", "D"}}, {&again, {"A", "B"}},
        {&none, {}},          {&missing, {}}};
    for (const auto& [entity, expected] : cases)
        EXPECT_EQ(entity->getSchluessel(), expected);
    EXPECT_EQ(&again.getSchluessel(), &first.getSchluessel());
    first.setWert("B", 1);
    EXPECT_TRUE(second.getWert("B").empty());  // the values stay each entity's own
    // "B" was replaced before this entity was built, and the later return of "B" to the array does
    // not reach it.
    EXPECT_THROW(changed.setWert("B", 1), SchluesselNichtDefiniertException);
}

TEST(MetaEntity, KeysAndValues) {
    // A repeated key counts once, hence the size of 2.
    const char* const keys[] = {"A", "B", "A", nullptr};
    MetaEntity entity(keys);
    EXPECT_EQ(entity.getSchluessel().size(), 2u);
    EXPECT_EQ(entity.getName(), "MetaEntity");
    entity.setWert("A", std::string("x"));
    EXPECT_EQ(boost::any_cast<std::string>(entity.getWert("A")), "x");
    // Storing an empty any clears the value, but the key stays defined and can still be read.
    entity.setWert("A", boost::any());
    EXPECT_TRUE(entity.getWert("A").empty());
    EXPECT_THROW(entity.setWert("C", 1), SchluesselNichtDefiniertException);
    try {
        entity.getWert("Unbekannt");
        FAIL();
    } catch (const SchluesselNichtDefiniertException& e) {
        EXPECT_EQ(e.getKey(), "Unbekannt");
        // The exception carries the key and the very entity that was asked, so a handler can tell
        // where the lookup failed.
        EXPECT_EQ(e.getEntity(), &entity);
    }
    const char* const withAnnotation[] = {"Annotation", nullptr};
    MetaEntity annotated(withAnnotation);
    try {
        annotated.getAnnotation({});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein");
    }
    try {
        // The number of parameters is right here, so the type check is the one that fails.
        annotated.getAnnotation({1});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key).");
    }
    // A well-formed request for a missing annotation is no error and gives an empty any.
    EXPECT_TRUE(annotated.getAnnotation({std::string("k")}).empty());
}

}  // namespace NUBO_TU
