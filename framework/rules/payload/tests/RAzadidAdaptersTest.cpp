/*
 * Checks the adapters that let rules work with generated names, where point and colon are spelled
 * out, while data, findings and metadata keep the external names. Identifiers pass through a map
 * that translates in both directions and is shared by the data and the result adapter, so an
 * identifier read from one can be reported through the other. The metadata tests go the opposite
 * way: a form built with generated names is wrapped and has to answer with external ones. Several
 * checks compare addresses, because entries and wrappers must stay the same objects between calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "rules/payload/DatenImpl.h"
#include "rules/payload/RAzadidAdapters.h"
#include "rules/runtime/RtExternalIdentifier.h"
#include "testsupport/WriterTestMeta.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

namespace {

// Holds copies of the identifier's parts, so a finding stays readable after the identifier passed
// to the add call is gone.
struct Finding {
    std::string kind, rule, id, path;
    std::vector<int> indices;
    int lfd;
};

// Stands behind the result adapter and keeps what reaches it in call order, which lets the tests
// see the names after translation. The message text is dropped.
class RecordingErgebnis : public IErgebnis {
public:
    void addInfo(const std::string& r, const std::string& i, const IIdentifier& id,
                 const std::string&) override {
        add("info", r, i, id);
    }
    void addHinweis(const std::string& r, const std::string& i, const IIdentifier& id,
                    const std::string&) override {
        add("hinweis", r, i, id);
    }
    void addFehler(const std::string& r, const std::string& i, const IIdentifier& id,
                   const std::string&) override {
        add("fehler", r, i, id);
    }
    int getAnzahl() override { return static_cast<int>(findings.size()); }
    std::vector<Finding> findings;

private:
    void add(const std::string& kind, const std::string& r, const std::string& i, const IIdentifier& id) {
        findings.push_back({kind, r, i, id.getPfadName(), id.getIndizes(), id.getLfdNr()});
    }
};

TEST(RAzadidNames, SubstituteAndRestore) {
    struct Case {
        std::string external, generated;
    };
    // A point becomes "__pt" and a colon "__co", so "a:b.c" turns into "a__cob__ptc". The row
    // "..::" shows that neighbouring replacements can still be told apart on the way back.
    const std::vector<Case> cases = {
        {"a:b.c", "a__cob__ptc"},       {"plain", "plain"},           {"", ""},
        {"/G.1/F:2", "/G__pt1/F__co2"}, {"..::", "__pt__pt__co__co"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(substitutePointColon(c.external), c.generated);
        EXPECT_EQ(restorePointColon(c.generated), c.external);
        // Both directions leave a name alone that already has the target form. Callers may
        // therefore pass either form without knowing which one they hold.
        EXPECT_EQ(substitutePointColon(c.generated), c.generated);
        EXPECT_EQ(restorePointColon(c.external), c.external);
    }
}

TEST(RAzadidIdentifiers, MapAndOrder) {
    RAzadidIdentifierMap map;
    RtExternalIdentifier a("/G.1/F:2", {1, 2}, -2);
    // g refers to the entry inside the map and is used again after another entry was added below,
    // so entries must keep their address while the map grows.
    const RAzadidIdentifier& g = map.toGeneratedIdentifier(a);
    EXPECT_EQ(g.getPfadName(), "/G__pt1/F__co2");
    EXPECT_EQ(g.getIndizes(), (std::vector<int>{1, 2}));
    EXPECT_EQ(g.getLfdNr(), -2);
    EXPECT_EQ(map.toExternalIdentifier(g).getPfadName(), "/G.1/F:2");
    // The generated form of the same instance is the same entry.
    RtExternalIdentifier generated("/G__pt1/F__co2", {1, 2}, -2);
    EXPECT_EQ(&map.toGeneratedIdentifier(generated), &g);
    EXPECT_EQ(map.size(), 1u);
    // Another running number makes another instance, although path and indices are equal.
    map.toGeneratedIdentifier(RtExternalIdentifier("/G.1/F:2", {1, 2}, 3));
    EXPECT_EQ(map.size(), 2u);
    // clone hands over ownership, so the copy is put into a unique_ptr at once.
    std::unique_ptr<IIdentifier> copy(g.clone());
    EXPECT_EQ(copy->getPfadName(), "/G__pt1/F__co2");

    RAzadidExternalIdentifier x(RtExternalIdentifier("/A", {1, 2}, 5));
    RAzadidExternalIdentifier y(RtExternalIdentifier("/AB", {1}, 0));
    RAzadidExternalIdentifier z(RtExternalIdentifier("/A", {1, 2, 0}, 0));
    RAzadidExternalIdentifier w(RtExternalIdentifier("/A", {1, 2}, 6));
    // Path decides first, then the indices, then the running number. x comes before y although its
    // indices and number are larger, before z because {1, 2} is a prefix of {1, 2, 0} although 5
    // is above 0, and before w only through 5 against 6.
    EXPECT_TRUE(x < y);
    EXPECT_TRUE(x < z);
    EXPECT_TRUE(x < w);
    EXPECT_FALSE(x < x);
}

TEST(RAzadidDaten, ReadsAndReportsInExternalNames) {
    DatenImpl inner;
    inner.addWert(RtExternalIdentifier("/G.1/F:2", {1, 2}, 4), "v");
    inner.addWert(RtExternalIdentifier("/G.1/Plain", {1, 1}, -2), "w");
    // Both adapters get the same map; an identifier handed out by the data side can then be
    // resolved by the result side.
    RAzadidIdentifierMap map;
    RAzadidDaten daten(inner, map);
    RecordingErgebnis sink;
    RAzadidErgebnis ergebnis(sink, map);

    RtExternalIdentifier generated("/G__pt1/F__co2", {1, 2}, 4);
    EXPECT_EQ(daten.getWert(generated), "v");
    EXPECT_EQ(daten.getWert(generated), "v");
    // The repeated read must find the existing entry rather than add a second one.
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(daten.getIndexPfad(generated), inner.getIndexPfad(RtExternalIdentifier("/G.1/F:2", {1, 2}, 4)));

    std::unique_ptr<IDatenIterator> it(daten.iterator());
    std::vector<std::string> seen;
    for (; it->isValid(); it->next()) {
        const IIdentifier& id = it->getIdentifier();
        seen.push_back(id.getPfadName() + "=" + it->getWert());
        // Handing the adapter's identifier back needs no lookup.
        std::size_t before = map.size();
        EXPECT_EQ(daten.getWert(id), it->getWert());
        EXPECT_EQ(map.size(), before);
        ergebnis.addFehler("/R", "R1", id, "t");
    }
    // The iterator answers generated names, although the store below holds external ones, and
    // follows the order of the store.
    EXPECT_EQ(seen, (std::vector<std::string>{"/G__pt1/F__co2=v", "/G__pt1/Plain=w"}));
    ergebnis.addHinweis("/R", "R2", generated, "t");
    ergebnis.addInfo("/R", "R3", generated, "t");
    // The loop reported one finding for each of the two values, so these are entries 0 and 1; the
    // hint and the info after it are entries 2 and 3.
    ASSERT_EQ(sink.findings.size(), 4u);
    EXPECT_EQ(sink.findings[0].path, "/G.1/F:2");
    EXPECT_EQ(sink.findings[0].indices, (std::vector<int>{1, 2}));
    EXPECT_EQ(sink.findings[0].lfd, 4);
    EXPECT_EQ(sink.findings[2].kind, "hinweis");
    EXPECT_EQ(sink.findings[3].kind, "info");
    EXPECT_EQ(ergebnis.getAnzahl(), 4);
    try {
        // The adapter only reads: writing through it must throw and not reach the inner store.
        daten.addWert(generated, "x");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "RAzadidDaten::addWert(): not allowed");
    }
}

TEST(RAzadidMeta, WrappersAnswerExternalNames) {
    writertest::Form form;
    // group and field stay in use after more nodes are added, which relies on the form keeping its
    // nodes in place.
    auto& group = form.container("/G__pt1");
    form.container("/G__pt1/Sub__coA");
    auto& field = form.field("/G__pt1/F__co2");
    form.field("/G__pt1/Sub__coA/X");
    group.indexFields.push_back(&field);
    form.annotations["_Cpp_point_colon_instead_substitute"] = "";

    RAzadidMetaDatenartVZApp meta(form);
    // Casting to a const reference gives the list inside the any without copying it, so top is
    // usable only as long as that any exists and is unchanged.
    const auto& top =
        boost::any_cast<const std::vector<const IMetaContainer*>&>(meta.getWert(KEY_ContainerListe));
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(boost::any_cast<std::string>(top[0]->getWert(KEY_PfadName)), "/G.1");
    EXPECT_EQ(top[0]->getName(), "G.1");
    const auto& children =
        boost::any_cast<const std::vector<const IMetaContainer*>&>(top[0]->getWert(KEY_ContainerListe));
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(boost::any_cast<std::string>(children[0]->getWert(KEY_PfadName)), "/G.1/Sub:A");
    const auto& fields =
        boost::any_cast<const std::vector<const IMetaFeld*>&>(top[0]->getWert(KEY_FelderListe));
    // X lies below Sub__coA and must not show up here, since the list holds only the direct fields
    // of the container.
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(boost::any_cast<std::string>(fields[0]->getWert(KEY_PfadName)), "/G.1/F:2");
    EXPECT_EQ(boost::any_cast<std::string>(fields[0]->getWert(KEY_UniqueName)), "F:2");
    EXPECT_EQ(fields[0]->getName(), "F:2");
    // This key holds a pointer to the list, unlike the two list keys above, and any_cast needs the
    // exact type. The element must be the very wrapper found in the field list, not a second one
    // for the same field.
    const auto* indexFields =
        boost::any_cast<const std::vector<const IMetaFeld*>*>(top[0]->getWert(KEY_IndexFields));
    ASSERT_EQ(indexFields->size(), 1u);
    EXPECT_EQ((*indexFields)[0], fields[0]);
    EXPECT_EQ(boost::any_cast<bool>(fields[0]->getWert(KEY_TransientField)), false);
    EXPECT_EQ(fields[0]->convertFromDarstellung("v", nullptr, false, nullptr), "converted:v");

    // Lookups by external name answer the same wrapper every time.
    boost::any first = meta.getWertParams(KEY_MetaFeld, {boost::any(std::string("/G.1/F:2"))});
    boost::any second = meta.getWertParams(KEY_MetaFeld, {boost::any(std::string("/G.1/F:2"))});
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(first), fields[0]);
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(second), fields[0]);
    boost::any container = meta.getWertParams(KEY_MetaContainer, {boost::any(std::string("/G.1"))});
    EXPECT_EQ(boost::any_cast<const IMetaContainer*>(container), top[0]);
    boost::any missing = meta.getWertParams(KEY_MetaFeld, {boost::any(std::string("/G.1/None"))});
    // An unknown name gives an any that holds a null pointer of the field type. An empty any would
    // make this cast throw instead.
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(missing), nullptr);
    try {
        meta.getWertParams(KEY_MetaFeld, {});
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Anzahl der Parameter muss 1 sein");
    }
    // The parameter must be a std::string; an int is not converted and ends in a failed cast.
    EXPECT_THROW(meta.getWertParams(KEY_MetaContainer, {boost::any(7)}), boost::bad_any_cast);
    EXPECT_FALSE(
        meta.getWertParams(KEY_Annotation, {boost::any(std::string("_Cpp_point_colon_instead_substitute"))})
            .empty());
    EXPECT_EQ(boost::any_cast<std::string>(meta.getWert(KEY_jXMLRootElementName)), "E88");

    // A container wrapper hands key and parameters to its inner container unchanged.
    std::vector<boost::any> params = {boost::any(std::string("a.b"))};
    top[0]->getWertParams(KEY_Annotation, params);
    ASSERT_EQ(group.lastParams.size(), 1u);
    // Had the wrapper translated the parameter, "a__ptb" would have arrived here.
    EXPECT_EQ(boost::any_cast<std::string>(group.lastParams[0]), "a.b");
}

TEST(RAzadidMeta, ListOfAnotherKindLeavesNoList) {
    writertest::Form form;
    // An int stands where a list of containers is expected. The wrapper must cope with this and
    // answer an empty any, not throw.
    form.v.values[KEY_ContainerListe] = 5;
    RAzadidMetaDatenartVZApp meta(form);
    EXPECT_TRUE(meta.getWert(KEY_ContainerListe).empty());
}

}  // namespace

}  // namespace NUBO_TU
