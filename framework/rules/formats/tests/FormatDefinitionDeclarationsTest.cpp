/*
 * Builds number, date and date-range formats from plain data records and reads back the values
 * that other code takes from them. A small wrapper supplies the remaining virtual methods so that
 * the formats can be instantiated here. The same objects are then copied behind the common
 * interface pointer to pin down which casts between the format types succeed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "rules/runtime/FormatDefinitionDatum.h"
#include "rules/runtime/FormatDefinitionDatumBereich.h"
#include "rules/values/FormatDefinitionZahl.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

namespace {

// Completes the abstract operations that the formal checks own; the members under test are the formats' own.
template <typename Format>
class Completed : public Format {
public:
    using Format::Format;
    int check(FormalCheckContext&, const IMetaDataValidierung*) const override { return 0; }
    std::string getZeroText(const IMetaDataValidierung*, const DarstellungsInformation&) const override {
        return "";
    }
    int compareValues(const std::string&, const std::string&) const override { return 0; }
};

}  // namespace

TEST(FormatDefinitionDeclarations, MembersTheRuntimeReads) {
    // The money flag together with two decimals makes the type name GeldBetragMitCent. The
    // any_cast needs a stored std::string; a stored char pointer would throw bad_any_cast.
    Completed<FormatDefinitionZahl> zahl(
        FormatDatenZahl{true, true, false, 12, 2, 2, -1, 4, -1, 15, true, "", ""});
    EXPECT_TRUE(zahl.isMitVorzeichen());
    EXPECT_EQ(zahl.getFormatTyp(), 0);
    EXPECT_EQ(boost::any_cast<std::string>(zahl.getParameter("Feldtyp")), "GeldBetragMitCent");

    Completed<FormatDefinitionDatum> datum(FormatDatenDatum{"dd.MM.yyyy", true, 1});
    EXPECT_EQ(datum.getDatumsmuster(), "dd.MM.yyyy");
    EXPECT_TRUE(datum.isTeilbekannt());
    EXPECT_EQ(datum.getFormatTyp(), 2);
    Completed<FormatDefinitionDatum> bekannt(FormatDatenDatum{"yyyy", false, 0});
    EXPECT_FALSE(bekannt.isTeilbekannt());

    // The boolean alone decides isTeilbekannt: here it is false although the number after it is 2.
    Completed<FormatDefinitionDatumBereich> bereich(FormatDatenDatumBereich{"dd.MM", false, 2, "-", 1});
    EXPECT_EQ(bereich.getDatumsmuster(), "dd.MM");
    EXPECT_EQ(bereich.getBereichTrenner(), "-");
    EXPECT_EQ(bereich.getJahreswechselModus(), 1);
    EXPECT_FALSE(bereich.isTeilbekannt());
    EXPECT_EQ(bereich.getFormatTyp(), 3);

    // The runtime tells the formats apart by their dynamic type.
    std::unique_ptr<IFormatDefinition> formats[] = {
        std::make_unique<Completed<FormatDefinitionZahl>>(zahl),
        std::make_unique<Completed<FormatDefinitionDatum>>(datum),
        std::make_unique<Completed<FormatDefinitionDatumBereich>>(bereich)};
    EXPECT_NE(dynamic_cast<const FormatDefinitionZahl*>(formats[0].get()), nullptr);
    EXPECT_EQ(dynamic_cast<const FormatDefinitionZahl*>(formats[1].get()), nullptr);
    // A range is also a FormatDefinitionDatum, so code that branches by cast must try the range
    // type first, or ranges land in the plain date branch.
    EXPECT_NE(dynamic_cast<const FormatDefinitionDatum*>(formats[2].get()), nullptr);
    EXPECT_EQ(dynamic_cast<const FormatDefinitionDatumBereich*>(formats[1].get()), nullptr);
}

}  // namespace NUBO_TU
