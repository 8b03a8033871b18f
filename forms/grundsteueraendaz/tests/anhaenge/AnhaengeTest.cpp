// The attachments: their size limits through the validator (the sizes as the processing computes them from
// the contents); labels and the properties given together on the rule alone, as the occurrence rules of the
// attachments mark what they report before these rules run.

#include "../NoticeRulesSupport.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace noticetest;
namespace az = nubo_grundsteueraendaz_2;

// Tests the limits for one attachment and for all together, then the rules on labels and on
// properties that belong together. The size cases pass through the validator on a complete notice
// and compare whole lines. The others call a rule function directly on a Notice holding just the
// attachment fields, and compare summaries without the message.
const std::string k10 =
    "E Anhaenge_10 /Anhaenge/Anhaenge/Anhang/Dateigroesse[1,1,{e},1]: Die Dateigröße des Anhangs "
    "übersteigt die maximal zulässige Dateigröße von 10 MiB (10.485.760 Byte).";
// The index is fixed: the total is reported once, at the first attachment, even where the third is
// the one that carries the extra byte.
const std::string k11 =
    "E Anhaenge_11 /Anhaenge/Anhaenge/Anhang/Dateigroesse[1,1,1,1]: Die gesamte Dateigröße aller "
    "Anhänge übersteigt die maximal zulässige gesamte Dateigröße von 38,7 MB (38.700.000 Byte).";

std::string at(const std::string& line, int e) {
    // Fills the attachment's number into a copy, so at(k10, 2) ends its path in [1,1,2,1]. The
    // line must contain "{e}": if find fails, replace throws std::out_of_range. That rules out
    // k11, which has no placeholder.
    std::string out = line;
    out.replace(out.find("{e}"), 3, std::to_string(e));
    return out;
}

// Complete attachments with the sizes given.
Values attachments(const std::vector<std::string>& sizes) {
    Values values = completeNotice();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // Attachments are counted from 1, the vector from 0.
        const int e = static_cast<int>(i) + 1;
        // The number makes each label different. Equal labels would set off Anhaenge_1, which is
        // among the compared ids.
        values.push_back(attachment(e, "Dateibezeichnung", "Plan " + std::to_string(e)));
        values.push_back(attachment(e, "Dateityp", "pdf"));
        // The content is the same short text whatever size is given; only Dateigroesse varies
        // between the cases. Label, type and content are given together so that Anhaenge_3 stays
        // silent.
        values.push_back(attachment(e, "Dateiinhalt", "QUJDRA=="));
        values.push_back(attachment(e, "Dateigroesse", sizes[i]));
    }
    return values;
}

TEST(AnhaengeRules, SizeLimits) {
    const std::set<std::string> ids{"Anhaenge_1", "Anhaenge_3", "Anhaenge_10", "Anhaenge_11"};
    struct SizeCase {
        std::vector<std::string> sizes;
        std::vector<std::string> expected;
    };
    // Both limits are tested at the edge. 10 MiB is 10 * 1024 * 1024 = 10485760 and passes; one
    // byte more gives k10. Four times 9675000 is exactly 38700000 and passes; 38700001 gives k11
    // although no single file is too large. Four files of 10485761 break both limits, and the line
    // for the total is expected first.
    const std::vector<SizeCase> cases{
        {{}, {}},
        {{"10485760"}, {}},
        {{"10485761"}, {at(k10, 1)}},
        {{"4", "10485761", "10485761"}, {at(k10, 2), at(k10, 3)}},
        {{"9675000", "9675000", "9675000", "9675000"}, {}},
        {{"9675000", "9675000", "9675001", "9675000"}, {k11}},
        {{"10485761", "10485761", "10485761", "10485761"},
         {k11, at(k10, 1), at(k10, 2), at(k10, 3), at(k10, 4)}},
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(check(attachments(c.sizes), 3, ids), c.expected) << c.sizes.size();
}

TEST(AnhaengeRules, LabelsAndPropertiesOnTheRuleAlone) {
    struct Alone {
        const char* name;
        // One inner list per attachment, each with pairs of field name and text; a field not
        // listed is never set.
        std::vector<std::vector<std::pair<const char*, const char*>>> attachments;
        nubo::forms::RuleFunction rule;
        std::vector<std::string> expected;
    };
    const std::string label1 = "/Anhaenge/Anhaenge/Anhang/Dateibezeichnung[1,1,1,1]";
    // The labels a, b, a give one line, at the first of the two equal labels. A label and content
    // without a type are reported at the label of the attachment concerned, here the second. A
    // size alone does not count as one of the three properties, so it demands nothing further.
    const std::vector<Alone> cases{
        {"no attachment", {}, &az::mvk_Bezeichnung_eindeutig, {}},
        {"labels a, b, a",
         {{{"Dateibezeichnung", "a"}}, {{"Dateibezeichnung", "b"}}, {{"Dateibezeichnung", "a"}}},
         &az::mvk_Bezeichnung_eindeutig,
         {"E Anhaenge_1 " + label1}},
        {"labels a, b, c",
         {{{"Dateibezeichnung", "a"}}, {{"Dateibezeichnung", "b"}}, {{"Dateibezeichnung", "c"}}},
         &az::mvk_Bezeichnung_eindeutig,
         {}},
        {"label and content without type",
         {{{"Dateibezeichnung", "a"}, {"Dateityp", "pdf"}, {"Dateiinhalt", "QUJD"}},
          {{"Dateibezeichnung", "b"}, {"Dateiinhalt", "QUJD"}}},
         &az::mvk_Dateieigenschaften_gemeinsam_nubo,
         {"E Anhaenge_3 /Anhaenge/Anhaenge/Anhang/Dateibezeichnung[1,1,2,1]"}},
        {"none of the three", {{{"Dateigroesse", "4"}}}, &az::mvk_Dateieigenschaften_gemeinsam_nubo, {}},
        {"all three",
         {{{"Dateibezeichnung", "a"}, {"Dateityp", "pdf"}, {"Dateiinhalt", "QUJD"}}},
         &az::mvk_Dateieigenschaften_gemeinsam_nubo,
         {}},
    };
    for (const Alone& c : cases) {
        // A new notice for each case keeps the attachments of the previous one out.
        Notice n;
        for (std::size_t i = 0; i < c.attachments.size(); ++i)
            for (const auto& [field, text] : c.attachments[i])
                n.set(field, {1, 1, static_cast<int>(i) + 1, 1}, text);
        // The position in the outer list became the third index, so the second attachment is
        // expected as [1,1,2,1].
        EXPECT_EQ(summary(n.run(c.rule)), c.expected) << c.name;
    }
}

}  // namespace

}  // namespace NUBO_TU
