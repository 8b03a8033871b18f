/*
 * Checks the mapping from numeric error codes to their symbolic names from three sides. A table of
 * single codes fixes exact spellings and the fallback text, a scan over five number ranges fixes
 * how many names exist, and a last test covers the variant that writes into a stream. A name added
 * to or dropped from a scanned range therefore fails the scan even if the table doesn't list it.
 * The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "util/ErrorCodeNames.h"

namespace NUBO_TU {

using nubo::util::getErrorCodeName;

namespace {

TEST(ErrorCodeNamesTest, KnownAndUnknownCodes) {
    // Unassigned neighbours such as 610001004 and 610501016, negated codes and both limits of int
    // must give the fallback text. The lowest int is written as -2147483647 - 1 because the
    // literal 2147483648 doesn't fit an int.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "NUBO_OK"},
        {610001001, "NUBO_GLOBAL_UNKNOWN"},
        {610001002, "NUBO_GLOBAL_PRUEF_FEHLER"},
        {610001003, "NUBO_GLOBAL_HINWEISE"},
        {610001032, "NUBO_GLOBAL_INTERNER_FEHLER"},
        {610001053, "NUBO_GLOBAL_DATEIZUGRIFF_VERWEIGERT"},
        {610001869, "NUBO_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT"},
        {610101200, "NUBO_TRANSFER_COM_ERROR"},
        {610101524, "NUBO_TRANSFER_EID_NPABLOCKIERT"},
        {610201016, "NUBO_CRYPT_ERROR_CREATE_KEY"},
        {610201101, "NUBO_CRYPT_E_INVALID_HANDLE"},
        {610201231, "NUBO_CRYPT_E_ASN1_NO_ENVELOPED_DATA"},
        {610201232, "NUBO_CRYPT_E_ASN1_NO_CONTENT_DATA"},
        {610301001, "NUBO_IO_FEHLER"},
        {610301401, "NUBO_IO_UNGUELTIGE_ZEICHEN_IN_PARAMETER"},
        {610501001, "NUBO_PRINT_INTERNER_FEHLER"},
        {610501015, "NUBO_PRINT_PDFCALLBACK"},
        {610001004, "UNKNOWN_ERROR_CODE"},
        {610001000, "UNKNOWN_ERROR_CODE"},
        {610501016, "UNKNOWN_ERROR_CODE"},
        {610401001, "UNKNOWN_ERROR_CODE"},
        {610201100, "UNKNOWN_ERROR_CODE"},
        {1, "UNKNOWN_ERROR_CODE"},
        {-1, "UNKNOWN_ERROR_CODE"},
        {-610001001, "UNKNOWN_ERROR_CODE"},
        {2147483647, "UNKNOWN_ERROR_CODE"},
        {-2147483647 - 1, "UNKNOWN_ERROR_CODE"},
    };
    for (const auto& [code, name] : cases) {
        SCOPED_TRACE(code);
        // The function's result is compared as a C string, by characters and not by address.
        EXPECT_STREQ(getErrorCodeName(code), name.c_str());
    }
}

// Each range holds its number of distinct names, all with the range's prefix.
TEST(ErrorCodeNamesTest, RangesHoldTheirNames) {
    struct Range {
        int base;
        std::string prefix;
        int count;
    };
    const std::vector<Range> ranges = {
        {610001000, "NUBO_GLOBAL_", 78}, {610101000, "NUBO_TRANSFER_", 35}, {610201000, "NUBO_CRYPT_", 68},
        {610301000, "NUBO_IO_", 39},     {610501000, "NUBO_PRINT_", 10},
    };
    std::set<std::string> all{getErrorCodeName(0)};
    for (const auto& range : ranges) {
        SCOPED_TRACE(range.prefix);
        int found = 0;
        for (int code = range.base; code < range.base + 1000; ++code) {
            const std::string name = getErrorCodeName(code);
            if (name == "UNKNOWN_ERROR_CODE") {
                continue;
            }
            ++found;
            // With start position 0, rfind can match only at the beginning, so this is a prefix
            // test that doesn't search the rest of the name.
            EXPECT_EQ(name.rfind(range.prefix, 0), 0u) << code << " " << name;
            all.insert(name);
        }
        EXPECT_EQ(found, range.count);
    }
    // Code 0 lies outside the ranges and was put in first: 1 + 78 + 35 + 68 + 39 + 10 = 231. A
    // name shared by two codes would count twice in found but once in the set, so the total would
    // fall short.
    EXPECT_EQ(all.size(), 231u);
}

TEST(ErrorCodeNamesTest, WritesOnlyTheName) {
    std::ostringstream out;
    nubo::util::writeErrorCodeName(out << "rc=610001002 (", 610001002) << ")";
    EXPECT_EQ(out.str(), "rc=610001002 (NUBO_GLOBAL_PRUEF_FEHLER)");
}

}  // namespace

}  // namespace NUBO_TU
