#pragma once

namespace nubo::standin {

// The page layout of the stand-in engine's PDFs (points): A4, one header and one footer line, body lines of
// one height (a line's "space before" aside), so a printout of n lines that need no wrapping and no page
// break of their own fills ceil(n / linesPerPage()) pages.
struct PrintPageLayout {
    static constexpr double kPageWidth = 595.276;
    static constexpr double kPageHeight = 841.890;
    static constexpr double kMargin = 50.0;
    static constexpr double kLineHeight = 14.0;
    static constexpr double kDescent = 3.5;
    static constexpr double kFontSize = 9.5;
    static constexpr double kTitleFontSize = 12.0;
    static constexpr double kFrameFontSize = 8.0;

    static constexpr double textWidth() { return kPageWidth - 2 * kMargin; }
    static constexpr double headerBaseline() { return kMargin + kLineHeight - kDescent; }
    static constexpr double footerBaseline() { return kPageHeight - kMargin - kDescent; }
    static constexpr double bodyTop() { return kMargin + 2 * kLineHeight; }
    static constexpr double bodyBottom() { return kPageHeight - kMargin - 2 * kLineHeight; }
    static constexpr int linesPerPage() { return static_cast<int>((bodyBottom() - bodyTop()) / kLineHeight); }
};

}  // namespace nubo::standin
