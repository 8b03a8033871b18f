// The stand-in host's reference data against the tax-number verifier: real tax numbers of known offices pass,
// and their display forms are those the states publish.
#include "rules/verifiers/IDefdatenSteuernummer.h"
#include "rules/verifiers/SteuernummerVerifier.h"
#include "standin/ReferenceData.h"

#include <gtest/gtest.h>
#include <memory>

namespace nubo::jux2 {
namespace NUBO_TU {
namespace {

namespace iface = nubo::plugin2::iface;

// Holds copies of the host's format values, because Defdaten::getFormatierung destroys the host
// object before its caller reads them. The getters rely on the order in which take fills the two
// vectors, so a change in one place has to be made in the other.
class Formatierung : public quarinrules_54_0::IFormatierung {
public:
    void take(const iface::HostFormatierung& f) {
        ints_ = {f.getStellenBezirk(), f.getStellenFinanzamt(), f.getStellenGesamt(),
                 f.getStellenUnterscheidungsnummer()};
        texts_ = {f.getPraefix(), f.getTrenner1(), f.getTrenner2(), f.getTrenner3()};
    }
    int32_t getStellenBezirk() const override { return ints_[0]; }
    int32_t getStellenFinanzamt() const override { return ints_[1]; }
    int32_t getStellenGesamt() const override { return ints_[2]; }
    int32_t getStellenUnterscheidungsnummer() const override { return ints_[3]; }
    std::string getPraefix() const override { return texts_[0]; }
    std::string getTrenner1() const override { return texts_[1]; }
    std::string getTrenner2() const override { return texts_[2]; }
    std::string getTrenner3() const override { return texts_[3]; }

private:
    // Both vectors start with four elements, so the getters index valid elements even before the
    // first take.
    std::vector<int32_t> ints_ = std::vector<int32_t>(4);
    std::vector<std::string> texts_ = std::vector<std::string>(4);
};

// Works like Formatierung: the name, factors and summands are copied out, so they outlive the
// host's short-lived object.
class Verfahren : public quarinrules_54_0::IPruefziffernverfahrenDefinition {
public:
    void take(const iface::HostPruefziffernverfahren& v) {
        name_ = v.getBezeichnung();
        faktoren_ = v.getFaktoren();
        summanden_ = v.getSummanden();
    }
    std::string getBezeichnung() const override { return name_; }
    std::vector<int32_t> getFaktoren() const override { return faktoren_; }
    std::vector<int32_t> getSummanden() const override { return summanden_; }

private:
    std::string name_;
    std::vector<int32_t> faktoren_, summanden_;
};

// The definition data over the host's reference data, for this test only.
class Defdaten : public quarinrules_54_0::IDefdatenSteuernummer {
public:
    // Keeps only a reference, so the host data must outlive this object. In the test below, data
    // is declared before defdaten and therefore destroyed after it.
    explicit Defdaten(const iface::HostDefdaten& host) : host_(host) {}
    // The unique_ptr frees the host's object on return, while the returned pointer leads to a
    // member of this adapter. The caller must not delete it, and the next call overwrites the
    // values seen through it, whatever prefix that call asks for.
    quarinrules_54_0::IFormatierung* getFormatierung(int32_t praefix) override {
        const std::unique_ptr<iface::HostFormatierung> f(host_.getFormatierung(praefix));
        formatierung_.take(*f);
        return &formatierung_;
    }
    bool isFinanzamt(int32_t finanzamt) override { return host_.isFinanzamt(finanzamt); }
    // Follows the same pattern as getFormatierung: one verfahren_ object is refilled on each call,
    // so a result has to be used before the next one is requested.
    quarinrules_54_0::IPruefziffernverfahrenDefinition* getPruefziffernverfahren(int32_t praefix,
                                                                                 int32_t finanzamt,
                                                                                 int32_t bezirk) override {
        const std::unique_ptr<iface::HostPruefziffernverfahren> v(
            host_.getPruefziffernverfahren(praefix, finanzamt, bezirk));
        verfahren_.take(*v);
        return &verfahren_;
    }
    std::string getLaenderkuerzel(int32_t praefix) override {
        std::string k;
        host_.getLaenderkuerzel(k, praefix);
        return k;
    }
    const std::vector<std::string>& getNegativmuster(int32_t praefix) override {
        // The interface returns a reference, so the list needs a home that survives the call. A
        // reference from an earlier call shows the patterns of the latest prefix.
        negativmuster_ = host_.getNegativmuster(praefix);
        return negativmuster_;
    }
    bool isLaenderkuerzel(const std::string& kuerzel) override { return host_.isLaenderkuerzel(kuerzel); }
    bool isFinanzamtFuerAktenzeichen(int32_t finanzamt, int32_t art) override {
        return host_.isFinanzamtFuerAktenzeichen(finanzamt, art);
    }

private:
    const iface::HostDefdaten& host_;
    Formatierung formatierung_;
    Verfahren verfahren_;
    std::vector<std::string> negativmuster_;
};

// Takes each pair through check, conversion to the display form and conversion back, then spoils
// the check digit. Numbers of unknown offices and one number with a zero district follow, so the
// result codes 0, 1002, 1003 and 1005 are all covered.
TEST(StandInTaxNumbers, PublishedNumbersPassTheVerifier) {
    const nubo::standin::ReferenceData data =
        nubo::standin::ReferenceData::fromFile(nubo::standin::ReferenceData::defaultFixturePath());
    Defdaten defdaten(data);
    const quarinrules_54_0::SteuernummerVerifier verifier;
    // 13-digit form and the display form the state publishes, for offices the host knows.
    const std::vector<std::pair<std::string, std::string>> numbers = {
        {"1121081508150", "21/815/08150@11"},  {"3048081508155", "048/815/08155@30"},
        {"2613081508153", "013 815 08153@26"}, {"4079081508151", "079/815/08151@40"},
        {"5133081508159", "133/8150/8159@51"}, {"2722081508154", "22/815/0815/4@27"},
        {"1010081508182", "010/815/08182@10"}, {"4151081508156", "151/815/08156@41"},
    };
    // In each pair the internal form has a 0 as fifth digit that the display form leaves out, and
    // the text after @ is the first two digits. For example, 1121081508150 splits into 11, 21, 0,
    // 815, 0815 and 0, which is shown as 21/815/08150@11.
    for (const auto& [internal, display] : numbers) {
        EXPECT_EQ(verifier.check(internal, &defdaten), 0) << internal;
        const auto shown = verifier.convertToDisplay(internal, &defdaten);
        EXPECT_EQ(shown.first, display) << internal;
        EXPECT_EQ(shown.second, "") << internal;
        EXPECT_EQ(verifier.convertFromDisplay(display, &defdaten).first, internal) << display;
        std::string wrong = internal;
        // Replaces the last digit with its successor, so that nothing but the check digit is
        // wrong: 1121081508150 becomes 1121081508151. A 9 wraps to 0, as in 5133081508159, because
        // adding one to the character '9' would give a colon instead of a digit.
        wrong[12] = wrong[12] == '9' ? '0' : static_cast<char>(wrong[12] + 1);
        EXPECT_EQ(verifier.check(wrong, &defdaten), 1005) << wrong;
    }
    // Published numbers of offices outside the host's table: unknown office.
    for (const char* internal : {"2893081508152", "9181081508155", "2202081508156", "2324081508151"})
        EXPECT_EQ(verifier.check(internal, &defdaten), 1002) << internal;
    // Differs from the accepted 2613081508153 only in digits six to eight, 000 instead of 815. The
    // office is thus known, and 1003 can't be caused by the office part.
    EXPECT_EQ(verifier.check("2613000008153", &defdaten), 1003);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::jux2
