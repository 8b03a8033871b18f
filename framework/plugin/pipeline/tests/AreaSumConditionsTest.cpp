/*
 * Checks how decimal texts are read and how two conditions judge sums of area shares. Field names
 * are mapped to paths in FakeMeta, addParcels or addLand writes the values under the same paths
 * into a JUXDaten, and evaluate runs the condition on that data. A row counts as area times
 * numerator over denominator, added up as exact fractions, so a sum a hair off 10000 still falls
 * on the right side. Bad paths, short indices and unreadable numbers leave the condition as
 * exceptions, whose type or message is compared.
 */
#include "plugin/pipeline/AreaSumConditions.h"

#include "plugin/datablocks/JUXDaten.h"
#include "plugin/datablocks/JUXIdentifier.h"
#include "rules/runtime/IMetaFeld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::jux2::CheckSummeFlurstuecksflaechen;
using nubo::jux2::CheckSummenFlaechenGrundvermoegen;
using nubo::jux2::JUXDaten;
using nubo::jux2::JUXIdentifier;
using nubo::jux2::parseDezimalzahl;
using quarinrules_54_0::BigRational;

// Metadata field that knows just its path. A key other than "PfadName" gets an empty value, and
// the getters hand out references to members, so a result stays valid as long as the field lives.
class FakeFeld : public quarinrules_54_0::IMetaFeld {
public:
    // pathValue_ is built from path_ after the move, which works because members are initialised
    // in the order of their declaration. Declaring pathValue_ before path_ would copy a string
    // that does not exist yet.
    explicit FakeFeld(std::string path) : path_(std::move(path)), pathValue_(path_) {}
    const std::set<std::string>& getSchluessel() const override { return keys_; }
    const std::string& getName() const override { return path_; }
    const boost::any& getWert(const std::string& key) const override {
        return key == "PfadName" ? pathValue_ : none_;
    }
    const std::string& getSbKzZusatz(const std::vector<int>&, const std::string&) const override {
        return path_;
    }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override { return {}; }
    const std::string& getSbKzEintrag(const std::vector<int>&, const std::string&) const override {
        return path_;
    }
    std::string convertFromDarstellung(const std::string& value,
                                       const quarinrules_54_0::DarstellungsInformation*, bool,
                                       quarinrules_54_0::IDefdatenSteuernummer*) const override {
        return value;
    }

private:
    std::string path_;
    boost::any pathValue_;
    boost::any none_;
    std::set<std::string> keys_;
};

// Metadata with a fixed version "2" and Datenart "GrundsteuerNI"; the path tests expect both in
// the exceptions. It owns its fields, and the conditions get a plain pointer to it, so each test
// declares it before the conditions that use it.
class FakeMeta : public quarinrules_54_0::IMetaDatenartVZApp {
public:
    explicit FakeMeta(const std::map<std::string, std::string>& paths)
        : appVersion_(std::string("2")), datenart_(std::string("GrundsteuerNI")) {
        for (const auto& [name, path] : paths)
            fields_.emplace(name, std::make_unique<FakeFeld>(path));
    }
    const std::set<std::string>& getSchluessel() const override { return keys_; }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& key) const override {
        if (key == "AppVersion")
            return appVersion_;
        if (key == "Datenart")
            return datenart_;
        return none_;
    }
    // A known name gives its field and an unknown one a null pointer inside a filled value. A
    // wrong key or parameter count gives an empty value instead, so the caller can tell the two
    // apart.
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
        if (key != "MetaFeld" || params.size() != 1)
            return {};
        auto it = fields_.find(boost::any_cast<std::string>(params[0]));
        // The cast fixes the type stored in the value. boost::any hands back just the exact type
        // put in, so a stored FakeFeld pointer could not be read as a const IMetaFeld pointer.
        return static_cast<const quarinrules_54_0::IMetaFeld*>(it == fields_.end() ? nullptr
                                                                                   : it->second.get());
    }

private:
    std::map<std::string, std::unique_ptr<FakeFeld>> fields_;
    boost::any appVersion_, datenart_, none_;
    std::set<std::string> keys_;
    std::string name_ = "test";
};

// Ends in a slash because field names are appended directly. It has to stay above kParcelPaths,
// which is built from it during static initialisation.
const std::string kParcel = "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/";
const std::map<std::string, std::string> kParcelPaths{
    {"E7423516", kParcel + "E7423516"},
    {"E7423517", kParcel + "E7423517"},
    {"E7423518", kParcel + "E7423518"},
    {"E7422350", "/GW2/Ang_Grund/Zusaetzliche_Angaben/E7422350"}};

// One parcel row: key of the list, row, area, numerator, denominator (empty: not given).
struct Row {
    int key, row;
    std::string area, zaehler, nenner;
};

void addParcels(JUXDaten& data, const std::vector<Row>& rows) {
    for (const auto& r : rows) {
        // One index for each of the six path levels. The third picks the list and the fifth the
        // row, so key 2 and row 3 give 1,1,2,1,3,1.
        const std::vector<int> at{1, 1, r.key, 1, r.row, 1};
        // An empty text adds no value at all. That is how the cases express a missing area,
        // numerator or denominator, which differs from a stored empty text.
        if (!r.area.empty())
            data.addWert(JUXIdentifier(kParcel + "E7423516", at), r.area);
        if (!r.zaehler.empty())
            data.addWert(JUXIdentifier(kParcel + "E7423517", at), r.zaehler);
        if (!r.nenner.empty())
            data.addWert(JUXIdentifier(kParcel + "E7423518", at), r.nenner);
    }
}

// Runs the condition once from a fixed anchor and drops the collected identifiers. Exceptions pass
// through, which the tests for unreadable values and wrong paths rely on.
bool evaluate(quarinrules_54_0::IApplikationsBed& condition, JUXDaten& data) {
    std::set<const quarinrules_54_0::IIdentifier*> found, faulty;
    JUXIdentifier anchor("/GW2/E1", std::vector<int>{1, 1});
    return condition.evaluate(&data, anchor, found, faulty, nullptr);
}

TEST(ParseDezimalzahl, ReadsExactFractions) {
    struct Case {
        std::string text;
        BigRational expected;
    };
    // The comma may stand first or last: ",5" is 1/2 and "5," is 5. In "-0,5" the whole part is
    // zero, so the sign has to apply to the complete number, or the result would be +1/2. Blanks
    // around the text are ignored.
    const std::vector<Case> cases{
        {"12,50", BigRational(25, 2)}, {",5", BigRational(1, 2)},   {"-1,5", BigRational(-3, 2)},
        {"5,", BigRational(5)},        {"1,5 ", BigRational(3, 2)}, {"10000,01", BigRational(1000001, 100)},
        {"0042", BigRational(42)},     {" +7 ", BigRational(7)},    {"-0,5", BigRational(-1, 2)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseDezimalzahl(c.text), c.expected) << c.text;
}

TEST(ParseDezimalzahl, RefusesWhatIsNoNumber) {
    // The inner try compares the message and throws again, because the outer macro needs to see
    // the exception too. Without the second throw it would report that nothing was thrown.
    EXPECT_THROW(
        {
            try {
                parseDezimalzahl("");
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Input string cannot be empty.");
                throw;
            }
        },
        std::runtime_error);
    // A point, a second comma, letters, a blank between digits and an exponent are each refused,
    // rather than reading the part in front of them.
    for (const std::string text : {"12.5", "1,2,3", "abc", "1 2", "1e5"})
        EXPECT_THROW(parseDezimalzahl(text), std::runtime_error) << text;
}

TEST(ParseDezimalzahl, LongTextsAreExactUpToTheLimit) {
    // One digit and 999 zeros make 1000 characters, the longest text accepted. The fraction below
    // also has 1000: "0,", 997 zeros and a 1, which stands at decimal place 998.
    const std::string thousand = "1" + std::string(999, '0');
    BigRational expected = boost::multiprecision::pow(quarinrules_54_0::BigInt(10), 999);
    EXPECT_EQ(parseDezimalzahl(thousand), expected);
    EXPECT_EQ(parseDezimalzahl("0," + std::string(997, '0') + "1"),
              BigRational(1) / boost::multiprecision::pow(quarinrules_54_0::BigInt(10), 998));
    EXPECT_THROW(parseDezimalzahl(thousand + "0"), std::runtime_error);
    // Here are 1000 digits but 1001 characters, so the comma counts towards the limit.
    EXPECT_THROW(parseDezimalzahl("1," + std::string(999, '0')), std::runtime_error);
}

TEST(CheckSummeFlurstuecksflaechen, VariantsOverTheParcelSum) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        std::string bebaut;
        // Expected results of the three variants. Variant 0 holds for a sum up to 10000 and
        // variant 1 above it. Variant 2 needs parcel rows and holds if the built area is missing
        // or larger than the sum; at equal values it is false. A row that is only partly filled
        // makes all three true.
        bool v0, v1, v2;
    };
    // Some sums worked out: 1000/2 + 20000/2 = 10500; four times 2500 plus 1 over two lists =
    // 10001; 0,5 * 20000 - 0,5 = 9999,5, equal to the built area; 20000 - 10000,01 = 9999,99. The
    // long digits give 1000 plus 9000 and a tiny rest, just above 10000. The last share is just
    // below one, so its sum stays under 10000 yet above 9999,99. Floating point would lose both
    // differences.
    const std::vector<Case> cases{
        {"exactly 10000", {{1, 1, "10000", "1", "1"}}, "", true, false, true},
        {"10000,01", {{1, 1, "10000,01", "1", "1"}}, "", false, true, true},
        {"halves give 10500", {{1, 1, "1000", "1", "2"}, {1, 2, "20000", "1", "2"}}, "", false, true, true},
        {"two lists summed",
         {{1, 1, "2500", "1", "1"},
          {1, 2, "2500", "1", "1"},
          {2, 1, "2500", "1", "1"},
          {2, 2, "1", "1", "1"},
          {2, 3, "2500", "1", "1"}},
         "",
         false,
         true,
         true},
        {"area without denominator", {{1, 1, "100", "1", "1"}, {1, 2, "500", "1", ""}}, "", true, true, true},
        {"numerator without area", {{1, 1, "", "1", ""}}, "", true, true, true},
        {"no parcel row", {}, "", true, false, false},
        {"skipped empty row", {{1, 1, "", "", ""}, {1, 2, "100", "1", "1"}}, "", true, false, true},
        {"built area above the sum", {{1, 1, "10000", "1", "1"}}, "10000,5", true, false, true},
        {"built area below the sum", {{1, 1, "10000", "1", "1"}}, "9999", true, false, false},
        // Texts in every form parseDezimalzahl reads: blanks, signs, leading zeros, "," first or last, long
        // digits.
        {"blanks and a plus sign",
         {{1, 1, " +5000 ", "\t1", "1\r\n"}, {1, 2, "0005000,", "+ 1", "01"}},
         "",
         true,
         false,
         true},
        {"comma first and last",
         {{1, 1, ",5", "20000", "1"}, {1, 2, "-,5", "1", "1"}},
         "9999,5",
         true,
         false,
         false},
        {"a negative row",
         {{1, 1, "20000", "1", "1"}, {1, 2, "- 10000,01", "1", "1"}},
         "",
         true,
         false,
         true},
        {"digits beyond 63 bits",
         {{1, 1, "100000000000000000000000", "1", "100000000000000000000"},
          {1, 2, "9000,000000000000000000001", "1", "1"}},
         "",
         false,
         true,
         true},
        {"a share beyond 63 bits",
         {{1, 1, "10000", "9223372036854775807", "9223372036854775808"}},
         "9999,99",
         true,
         false,
         false},
    };
    FakeMeta meta(kParcelPaths);
    for (const auto& c : cases) {
        JUXDaten data("");
        addParcels(data, c.rows);
        // Four indices for the four levels of this path. Without a text the value is left out, the
        // case in which variant 2 has no built area to compare.
        if (!c.bebaut.empty())
            data.addWert(JUXIdentifier(kParcelPaths.at("E7422350"), std::vector<int>{1, 1, 1, 1}), c.bebaut);
        CheckSummeFlurstuecksflaechen v0(&meta, 0), v1(&meta, 1), v2(&meta, 2);
        EXPECT_EQ(evaluate(v0, data), c.v0) << c.name;
        EXPECT_EQ(evaluate(v1, data), c.v1) << c.name;
        EXPECT_EQ(evaluate(v2, data), c.v2) << c.name;
    }
}

TEST(CheckSummeFlurstuecksflaechen, UnreadableValuesLeaveTheCondition) {
    FakeMeta meta(kParcelPaths);
    CheckSummeFlurstuecksflaechen condition(&meta, 0);
    // A zero denominator has to end in an exception, not in a division or a row silently left out.
    JUXDaten zero("");
    addParcels(zero, {{1, 1, "100", "1", "0"}});
    EXPECT_THROW(evaluate(condition, zero), std::runtime_error);
    JUXDaten point("");
    addParcels(point, {{1, 1, "12.5", "1", "1"}});
    EXPECT_THROW(evaluate(condition, point), std::runtime_error);
    // The denominator is read first, then the numerator, then the area: the first unreadable one is named.
    const std::vector<std::pair<Row, std::string>> unreadable{
        {{1, 1, "x1", "y2", "3"}, "Keine ganze Zahl: 'y2'"},
        {{1, 1, "x1", "y2", "z3"}, "Keine ganze Zahl: 'z3'"},
        {{1, 1, "x1", "2", "3"}, "Keine ganze Zahl: 'x1'"},
    };
    // The message has to be read, so a try block stands in place of EXPECT_THROW. With "x1", "y2"
    // and "z3" all three values are unreadable, and the named one shows which was read first.
    for (const auto& [row, message] : unreadable) {
        JUXDaten data("");
        addParcels(data, {row});
        try {
            evaluate(condition, data);
            ADD_FAILURE() << message;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
    // Three indices for a path of six levels. The row index is missing, and the access beyond the
    // end shows as out_of_range, which is not a runtime_error like the faults above.
    JUXDaten shortIndex("");
    shortIndex.addWert(JUXIdentifier(kParcel + "E7423516", std::vector<int>{1, 1, 1}), "5");
    EXPECT_THROW(evaluate(condition, shortIndex), std::out_of_range);
}

TEST(CheckSummeFlurstuecksflaechen, PathChecksNameTheirReason) {
    struct Case {
        std::map<std::string, std::string> paths;
        std::string message;
    };
    // Returns a changed copy of the good paths, so each case differs from them in one field.
    auto with = [](const std::string& field, const std::string& path) {
        auto paths = kParcelPaths;
        paths[field] = path;
        return paths;
    };
    const std::string prefix = "Fehler in CheckSummeFlurstuecksflaechen: ";
    // The reasons in turn: an empty path, a parent that differs from the other two, a path with no
    // parent at all, and three paths that agree on a parent which is not the expected one.
    const std::vector<Case> cases{
        {with("E7423517", ""), prefix + "Unerwartete Felder"},
        {with("E7423518", "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/Other/E7423518"),
         prefix + "Inkonsistente Kontextpfade"},
        {with("E7423516", "E7423516"), prefix + "Inkonsistente Kontextpfade"},
        {{{"E7423516", "/GW2/A/E7423516"}, {"E7423517", "/GW2/A/E7423517"}, {"E7423518", "/GW2/A/E7423518"}},
         prefix + "Unerwarteter Kontextpfad"},
    };
    for (const auto& c : cases) {
        FakeMeta meta(c.paths);
        // Constructed outside the try block, so wrong paths must not throw here but first in
        // evaluate. The data is empty, which shows that the paths are checked even when there are
        // no values to read.
        CheckSummeFlurstuecksflaechen condition(&meta, 1);
        JUXDaten data("");
        try {
            evaluate(condition, data);
            ADD_FAILURE() << c.message;
        } catch (const quarinrules_54_0::ValidatorException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
            EXPECT_EQ(e.getAnwendung(), "Nubo");
            EXPECT_EQ(e.getAppVersion(), "2");
            EXPECT_EQ(e.getDatenart(), "GrundsteuerNI");
        }
    }
    // An empty path for the built area is refused in variant 2, the variant that compares with
    // this field.
    FakeMeta noBebaut(with("E7422350", ""));
    CheckSummeFlurstuecksflaechen v2(&noBebaut, 2);
    JUXDaten data("");
    EXPECT_THROW(evaluate(v2, data), quarinrules_54_0::ValidatorException);
    // No field is known here, so the lookup gives a null pointer; this must end in an exception
    // rather than an access through it.
    FakeMeta missing({});
    CheckSummeFlurstuecksflaechen unknown(&missing, 0);
    EXPECT_THROW(evaluate(unknown, data), std::runtime_error);
}

struct Land {
    std::vector<Row> parcels;  // key unused: rows of /GW1/Gemarkungen/Einz
    // One area text for each repetition; an empty text leaves a gap at that index.
    std::vector<std::string> areas;
};

// Writes the parcel rows and then the areas to compare them with. The argument levels has to match
// the number of levels in areaPath and be at least 2, since the index that counts up is the last
// but one.
void addLand(JUXDaten& data, const Land& land, const std::string& areaPath, std::size_t levels) {
    for (const auto& r : land.parcels) {
        const std::vector<int> at{1, 1, r.row, 1};
        if (!r.area.empty())
            data.addWert(JUXIdentifier("/GW1/Gemarkungen/Einz/E7411001", at), r.area);
        if (!r.zaehler.empty())
            data.addWert(JUXIdentifier("/GW1/Gemarkungen/Einz/E7410702", at), r.zaehler);
        if (!r.nenner.empty())
            data.addWert(JUXIdentifier("/GW1/Gemarkungen/Einz/E7410703", at), r.nenner);
    }
    for (std::size_t j = 0; j < land.areas.size(); ++j) {
        // With four levels the second area gets 1,1,2,1, with three levels 1,2,1.
        std::vector<int> at(levels, 1);
        at[levels - 2] = static_cast<int>(j + 1);
        if (!land.areas[j].empty())
            data.addWert(JUXIdentifier(areaPath, at), land.areas[j]);
    }
}

TEST(CheckSummenFlaechenGrundvermoegen, ComparesTheWholeParts) {
    struct Case {
        const char* name;
        Land land;
        bool expected;
    };
    // Whole parts are compared and may differ by one: 101,99 against 100 is 101 against 100 and
    // stays false, while 100,9 against 102 is two apart and true. Values on one side only also
    // count as a difference, nothing on either side does not. A parcel row without its numerator
    // makes the condition true.
    const std::vector<Case> cases{
        {"100,9 against 102", {{{0, 1, "100,9", "1", "1"}}, {"102"}}, true},
        {"101,99 against 100", {{{0, 1, "101,99", "1", "1"}}, {"100"}}, false},
        {"shares and both plots", {{{0, 1, "100", "1", "2"}, {0, 2, "100", "1", "2"}}, {"50", "52"}}, true},
        {"equal sums", {{{0, 1, "100", "1", "2"}, {0, 2, "100", "1", "2"}}, {"50", "50"}}, false},
        {"land areas only", {{}, {"100"}}, true},
        {"parcels only", {{{0, 1, "100", "1", "1"}}, {}}, true},
        {"neither", {{}, {}}, false},
        {"half-filled parcel row", {{{0, 1, "100", "", "1"}}, {"100"}}, true},
    };
    const std::map<std::string, std::string> bund{{"E7411001", "/GW1/Gemarkungen/Einz/E7411001"},
                                                  {"E7410702", "/GW1/Gemarkungen/Einz/E7410702"},
                                                  {"E7410703", "/GW1/Gemarkungen/Einz/E7410703"},
                                                  {"E7403010", "/GW2/Ang_Grund/Ang_Flaeche/E7403010"}};
    // Same fields, but the area sits one level higher. Both layouts have to give the same result
    // for each case, hence 4 and 3 levels below.
    auto bw = bund;
    bw["E7403010"] = "/GW2/Ang_Grund/E7403010";
    FakeMeta metaBund(bund), metaBw(bw);
    for (const auto& c : cases) {
        JUXDaten dataBund(""), dataBw("");
        addLand(dataBund, c.land, bund.at("E7403010"), 4);
        addLand(dataBw, c.land, bw.at("E7403010"), 3);
        CheckSummenFlaechenGrundvermoegen conditionBund(&metaBund), conditionBw(&metaBw);
        EXPECT_EQ(evaluate(conditionBund, dataBund), c.expected) << c.name;
        EXPECT_EQ(evaluate(conditionBw, dataBw), c.expected) << c.name << " (BW)";
    }
}

TEST(CheckSummenFlaechenGrundvermoegen, PathChecks) {
    const std::map<std::string, std::string> good{{"E7411001", "/GW1/Gemarkungen/Einz/E7411001"},
                                                  {"E7410702", "/GW1/Gemarkungen/Einz/E7410702"},
                                                  {"E7410703", "/GW1/Gemarkungen/Einz/E7410703"},
                                                  {"E7403010", "/GW2/Ang_Grund/Ang_Flaeche/E7403010"}};
    const std::string prefix = "Fehler in CheckSummenFlaechenGrundvermoegen: ";
    auto with = [&](const std::string& field, const std::string& path) {
        auto paths = good;
        paths[field] = path;
        return paths;
    };
    // The area path may have three or four levels, as the test above shows; two and five are
    // refused.
    const std::vector<std::pair<std::map<std::string, std::string>, std::string>> cases{
        {with("E7403010", ""), prefix + "Unerwartete Felder"},
        {with("E7410702", "/GW1/Gemarkungen/Other/E7410702"), prefix + "Inkonsistente Kontextpfade"},
        {with("E7403010", "/GW2/E7403010"), prefix + "Unerwarteter Kontextpfad"},
        {with("E7403010", "/GW2/A/B/C/E7403010"), prefix + "Unerwarteter Kontextpfad"},
    };
    for (const auto& [paths, message] : cases) {
        FakeMeta meta(paths);
        CheckSummenFlaechenGrundvermoegen condition(&meta);
        JUXDaten data("");
        try {
            evaluate(condition, data);
            ADD_FAILURE() << message;
        } catch (const quarinrules_54_0::ValidatorException& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
    FakeMeta meta(good);
    CheckSummenFlaechenGrundvermoegen condition(&meta);
    JUXDaten zero("");
    addLand(zero, {{{0, 1, "100", "1", "0"}}, {"100"}}, good.at("E7403010"), 4);
    EXPECT_THROW(evaluate(condition, zero), std::runtime_error);
}

}  // namespace

}  // namespace NUBO_TU
