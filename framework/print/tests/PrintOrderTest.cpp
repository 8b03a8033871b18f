/*
 * Tests how PrintDaten ranks and addresses the values of a block when the form gives a group an
 * index field. A test sets up a Model as the form, fills a JUXDaten with numbered group
 * occurrences and builds PrintDaten over both. Bad index values already fail in that constructor,
 * so the later calls only read. Model and block are declared before the PrintDaten that gets their
 * addresses, and so outlive it. The block itself must come out unchanged.
 */
#include "PrintTestSupport.h"

#include "plugin/datablocks/JUXIdentifier.h"
#include "print/PrintDaten.h"

#include <gtest/gtest.h>
#include <boost/lexical_cast.hpp>

#include <memory>

namespace nubo::print_test {
namespace NUBO_TU {
namespace {

using nubo::jux2::JUXDaten;
using nubo::jux2::JUXIdentifier;
using nubo::jux2::PrintDaten;

// A form with a group /G/Grp under /G whose index field is /G/Grp/Index (of the given type, with an
// enumeration and a default where given), a value field /G/Grp/Wert that takes its Usb from the group's
// index value (mapping level 1), and a group /H/Row without index field whose field takes its row as Usb.
struct Model {
    FakeFeld index{"/G/Grp/Index"}, wert{"/G/Grp/Wert"}, feld{"/H/Row/Feld"};
    FakeContainer top{"/G"}, grp{"/G/Grp"}, h{"/H"}, row{"/H/Row"};
    FakeMeta meta;
    FakeValidator validator{meta};

    // The property maps hold addresses of this object's own members, and the validator refers to
    // its meta. A copied Model would still point into the first one, so each test builds its Model
    // in place.
    explicit Model(const std::string& typ, std::vector<std::string> enumeration = {},
                   std::string svalue = "") {
        index.values["Feldtyp"] = typ;
        if (!enumeration.empty())
            index.values["EnumerationWerte"] = enumeration;
        // Without a default the key stays absent and getWert returns an empty any, which differs
        // from a default that is an empty string.
        if (!svalue.empty())
            index.values["SValue"] = svalue;
        wert.values["HierarchyLevel4UsbMapping"] = 1;
        feld.values["HierarchyLevel4UsbMapping"] = 1;
        // boost::any gives a value back only as the exact type put in, so the vectors name the
        // interface pointer and not FakeFeld* or FakeContainer*.
        grp.values["IndexFields"] = std::vector<const qr::IMetaFeld*>{&index};
        top.values["ContainerListe"] = std::vector<const qr::IMetaContainer*>{&grp};
        h.values["ContainerListe"] = std::vector<const qr::IMetaContainer*>{&row};
        // Groups can be reached in two ways: through the nested ContainerListe entries and by path
        // through this map. NullGroupsAreLoggedAndSkipped breaks each way on its own.
        for (FakeContainer* c : {&top, &grp, &h, &row})
            meta.container[c->getName()] = c;
        for (FakeFeld* f : {&index, &wert, &feld})
            meta.felder[f->getName()] = f;
        meta.values["ContainerListe"] = std::vector<const qr::IMetaContainer*>{&top, &h};
        meta.values["Z94DV"] = true;
    }
};

// The block's groups as (index value, value) per occurrence; an empty index value is left out.
JUXDaten blockOf(const std::vector<std::pair<std::string, std::string>>& occurrences) {
    JUXDaten block("");
    for (std::size_t i = 0; i < occurrences.size(); ++i) {
        // Occurrences count from 1. The middle index is the group's occurrence, and sharing it is
        // what ties a value to its index value.
        const int k = static_cast<int>(i + 1);
        if (!occurrences[i].first.empty())
            block.addWert(JUXIdentifier("/G/Grp/Index", {1, k, 1}), occurrences[i].first);
        block.addWert(JUXIdentifier("/G/Grp/Wert", {1, k, 1}), occurrences[i].second);
    }
    return block;
}

// The values of /G/Grp/Wert in print order with their group index and Usb, as "value@index/usb".
std::vector<std::string> printOrder(const PrintDaten& daten) {
    std::vector<std::string> rows;
    const std::unique_ptr<iface::IPrintDatenIterator> it(daten.createIterator());
    for (; it && it->isValid(); it->next()) {
        const iface::IPrintIdentifier& id = it->getIdentifier();
        if (id.getPfadName() == "/G/Grp/Wert")
            rows.push_back(it->getWert() + "@" + std::to_string(id.getIndizes()[1]) + "/" +
                           std::to_string(id.getUsb()));
    }
    // Sorting by the number after '@' makes the result independent of the iterator's own order.
    // stoi stops at the slash, so "a@2/20" sorts as 2. Values must not contain '@', and equal
    // positions would come out in no fixed order.
    std::sort(rows.begin(), rows.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a.substr(a.find('@') + 1)) < std::stoi(b.substr(b.find('@') + 1));
    });
    return rows;
}

// Each expected entry gives the new position and the Usb. A numeric index value becomes the Usb,
// also for type String, while keys such as "A" or "X" give -2. Enumeration positions are the key's
// place in the list, so X and Z land on 1 and 3 and leave a gap at 2. With Y, Q, Y the first Y
// takes 2, and the unknown key and the second Y follow at 3 and 4.
TEST(PrintOrder, GroupsByTheirIndexField) {
    struct Row {
        const char* name;
        std::string typ;
        std::vector<std::string> enumeration;
        std::string svalue;
        std::vector<std::pair<std::string, std::string>> occurrences;
        std::vector<std::string> order;
    };
    // As numbers 3 comes before 20, but as text "20" comes before "3" because '2' is less than
    // '3'. An occurrence without index value goes last: among 5, none and 2 it gets position 3
    // and, lacking a default, also Usb 3. With default 7 it still follows the 9, so the default
    // supplies the Usb but not the rank.
    const std::vector<Row> rows{
        {"numbers", "Zahl", {}, "", {{"20", "a"}, {"3", "b"}}, {"b@1/3", "a@2/20"}},
        {"texts bytewise", "String", {}, "", {{"20", "a"}, {"3", "b"}}, {"a@1/20", "b@2/3"}},
        {"ties keep their own positions",
         "String",
         {},
         "",
         {{"A", "x"}, {"A", "y"}, {"B", "z"}},
         {"x@1/-2", "y@2/-2", "z@3/-2"}},
        {"enumeration order",
         "Enumeration",
         {"X", "Y", "Z"},
         "",
         {{"Z", "z"}, {"X", "x"}},
         {"x@1/-2", "z@3/-2"}},
        {"enumeration ties and unknown keys above the highest rank",
         "Enumeration",
         {"X", "Y", "Z"},
         "",
         {{"Y", "a"}, {"Q", "b"}, {"Y", "c"}},
         {"a@2/-2", "b@3/-2", "c@4/-2"}},
        {"missing index value without default",
         "Zahl",
         {},
         "",
         {{"5", "a"}, {"", "b"}, {"2", "c"}},
         {"c@1/2", "a@2/5", "b@3/3"}},
        {"missing index value with default", "Zahl", {}, "7", {{"9", "a"}, {"", "b"}}, {"a@1/9", "b@2/7"}},
    };
    for (const Row& row : rows) {
        Model model(row.typ, row.enumeration, row.svalue);
        JUXDaten block = blockOf(row.occurrences);
        // This copy is taken before PrintDaten sees the block, so the comparison below shows any
        // change made through the pointer.
        const JUXDaten before(block);
        const PrintDaten daten(&block, 0, 1, &model.validator, nullptr, "", nullptr);
        EXPECT_EQ(printOrder(daten), row.order) << row.name;
        EXPECT_TRUE(block == before) << row.name;
    }
}

TEST(PrintOrder, ReadsThroughTheView) {
    Model model("Zahl", {}, "7");
    JUXDaten block = blockOf({{"20", "a"}, {"", "b"}, {"3", "c"}});
    // The only row sits at 4 on purpose: if such groups were renumbered too, it would move to 1
    // and the lookup below would fail.
    block.addWert(JUXIdentifier("/H/Row/Feld", {1, 4, 1}), "vier");
    block.getMivoDaten().setReferenzId(JUXIdentifier("/G/Grp/Wert", {1, 1, 1}), "R-a");
    // No value exists at occurrence 9, so this id has nothing to move with.
    block.getMivoDaten().setReferenzId(JUXIdentifier("/G/Grp/Wert", {1, 9, 1}), "R-ohne-Wert");
    const PrintDaten daten(&block, 0, 1, &model.validator, nullptr, "", nullptr);
    // 3 ranks first, 20 second, the occurrence without index value third with its default.
    EXPECT_EQ(daten.getWert(JUXIdentifier("/G/Grp/Wert", {1, 1, 1}, 3)), "c");
    EXPECT_EQ(daten.getWert(JUXIdentifier("/G/Grp/Wert", {1, 2, 1}, 20)), "a");
    EXPECT_EQ(daten.getWert(JUXIdentifier("/G/Grp/Index", {1, 3, 1})), "7");
    // The Usb is part of the address: the same indices found "c" with Usb 3 and find nothing
    // without it.
    EXPECT_EQ(daten.getWert(JUXIdentifier("/G/Grp/Wert", {1, 1, 1})), "");
    // A group without index field keeps its rows; its field takes the row as Usb.
    EXPECT_EQ(daten.getWert(JUXIdentifier("/H/Row/Feld", {1, 4, 1}, 4)), "vier");
    // The ReferenzId moves with its value; one of an identifier without value is dropped.
    EXPECT_EQ(daten.getMivoReferenzId(JUXIdentifier("/G/Grp/Wert", {1, 2, 1}, 20)), "R-a");
    // R-a was set at occurrence 1 but now belongs to position 2 with Usb 20, so its old address is
    // empty.
    EXPECT_EQ(daten.getMivoReferenzId(JUXIdentifier("/G/Grp/Wert", {1, 1, 1})), "");
    EXPECT_TRUE(daten.hasMivoReferenzIds());
    EXPECT_TRUE(daten.containsFeld("/G/Grp/Index"));
    std::shared_ptr<iface::IPrintDatenIterator> it;
    ASSERT_TRUE(daten.findIterator("/G/Grp/Index", it));
    // The first index value in the view is the 3 from the block's third occurrence, not the 20
    // from its first.
    EXPECT_EQ(it->getWert(), "3");
    // The block keeps its values and has no default.
    EXPECT_EQ(block.getWert(JUXIdentifier("/G/Grp/Wert", {1, 1, 1})), "a");
    EXPECT_FALSE(block.hasWert(JUXIdentifier("/G/Grp/Index", {1, 2, 1})));
}

TEST(PrintOrder, FormsWithoutIndexFieldsKeepTheBlocksOrder) {
    Model model("Zahl");
    // With the index field this block would give b@1/3 and a@2/20. Without it the positions stay,
    // and the Usb is -2 although the index values are numbers.
    model.grp.values.erase("IndexFields");
    JUXDaten block = blockOf({{"20", "a"}, {"3", "b"}});
    const PrintDaten daten(&block, 0, 1, &model.validator, nullptr, "", nullptr);
    EXPECT_EQ(printOrder(daten), (std::vector<std::string>{"a@1/-2", "b@2/-2"}));
    // An enumeration index field without values gives its group no order either.
    Model open("Enumeration");
    const PrintDaten ohne(&block, 0, 1, &open.validator, nullptr, "", nullptr);
    EXPECT_EQ(printOrder(ohne), (std::vector<std::string>{"a@1/-2", "b@2/-2"}));
}

TEST(PrintOrder, ValuesTheChecksRefuseFail) {
    Model model("Zahl");
    // The first occurrence is a valid number, so one bad value among good ones is enough to make
    // the constructor throw.
    JUXDaten keineZahl = blockOf({{"20", "a"}, {"zwanzig", "b"}});
    EXPECT_THROW(PrintDaten(&keineZahl, 0, 1, &model.validator, nullptr, "", nullptr),
                 boost::bad_lexical_cast);
    JUXDaten kurz("");
    // One index is too few, as the group's occurrence is read from the second.
    kurz.addWert(JUXIdentifier("/G/Grp/Wert", {1}), "a");
    try {
        PrintDaten daten(&kurz, 0, 1, &model.validator, nullptr, "", nullptr);
        // Without this line a constructor that doesn't throw would let the test pass. The try
        // block is used instead of EXPECT_THROW because the message is checked too.
        ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid vector subscript");
    }
}

TEST(PrintOrder, NullGroupsAreLoggedAndSkipped) {
    LoggerScope log;
    Model model("Zahl");
    model.meta.values["ContainerListe"] = std::vector<const qr::IMetaContainer*>{nullptr, &model.top};
    // The null stands in front of /G/Grp, so the order below holds only if the walk goes on after
    // it.
    model.top.values["ContainerListe"] = std::vector<const qr::IMetaContainer*>{nullptr, &model.grp};
    // /H stays in the form's list but can no longer be found by its path, which is the third kind
    // of null group.
    model.meta.container.erase("/H");
    model.meta.values["ContainerListe"] =
        std::vector<const qr::IMetaContainer*>{nullptr, &model.top, &model.h};
    JUXDaten block = blockOf({{"20", "a"}, {"3", "b"}});
    const PrintDaten daten(&block, 0, 1, &model.validator, nullptr, "", nullptr);
    EXPECT_EQ(printOrder(daten), (std::vector<std::string>{"b@1/3", "a@2/20"}));
    EXPECT_TRUE(log.has(4, "Unerwarteter Fehler: MetaContainer[0] ist NULL."));
    EXPECT_TRUE(log.has(4, "Unerwarteter Fehler: MetaContainer in Kontext /G ist NULL."));
    EXPECT_TRUE(log.has(4, "Unerwarteter Fehler: MetaContainer für Kontext /H ist NULL."));
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::print_test
