/*
 * Checks that the adapter answers format requests from the reference data and that digits are
 * picked out of a text in their order. The adapter reuses its answer objects, so a pointer or
 * reference shows the latest request, not the one it came from.
 */
#include "plugin/pipeline/DefdatenSteuernummerImpl.h"

#include "standin/ReferenceData.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using nubo::jux2::DefdatenSteuernummerImpl;

TEST(DefdatenSteuernummerImpl, AnswersPointIntoTheAdapter) {
    nubo::standin::ReferenceData data =
        nubo::standin::ReferenceData::fromFile(nubo::standin::ReferenceData::defaultFixturePath());
    DefdatenSteuernummerImpl defdaten(&data);
    quarinrules_54_0::IFormatierung* bayern = defdaten.getFormatierung(9);
    ASSERT_NE(bayern, nullptr);
    EXPECT_EQ(bayern->getStellenFinanzamt(), 3);
    EXPECT_EQ(bayern->getStellenGesamt(), 11);
    EXPECT_EQ(bayern->getTrenner1(), "/");
    // Same object as before, now filled for 24: what bayern pointed to is overwritten. Its values
    // therefore have to be read before the next request.
    quarinrules_54_0::IFormatierung* other = defdaten.getFormatierung(24);
    EXPECT_EQ(other, bayern);
    EXPECT_EQ(other->getStellenFinanzamt(), 2);
    EXPECT_EQ(other->getTrenner1(), " ");
    EXPECT_THROW(defdaten.getFormatierung(99), std::runtime_error);
    const auto& muster = defdaten.getNegativmuster(9);
    EXPECT_EQ(&muster, &defdaten.getNegativmuster(5));
}

TEST(ExtractDigits, KeepsTheDigitsInOrder) {
    EXPECT_EQ(nubo::jux2::extractDigits("12/345 678"), "12345678");
    EXPECT_EQ(nubo::jux2::extractDigits("abc"), "");
    EXPECT_EQ(nubo::jux2::extractDigits(""), "");
    // These two bytes are a superscript two in UTF-8 and do not count as a digit. The literal is
    // split because the hex escape would otherwise swallow the 1.
    EXPECT_EQ(nubo::jux2::extractDigits("\xc2\xb2"
                                        "1x2"),
              "12");
}

}  // namespace

}  // namespace NUBO_TU
