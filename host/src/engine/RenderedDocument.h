#pragma once

#include <string>
#include <vector>

namespace nubo::standin::engine {

enum class LineStyle { Normal, Bold, Title };

// One logical line of a printout; the page layout wraps it.
struct PrintLine {
    std::string text;
    LineStyle style = LineStyle::Normal;
    double spaceBefore = 0;  // points, dropped at the top of a page
    bool newPage = false;    // starts a page unless the current one is empty
};

// What the renderer made of a template over one block: the body lines and the header and footer texts, in
// which "${nuboprint.seite}" and "${nuboprint.seiten}" are left for the page layout.
struct RenderedDocument {
    std::string title;
    std::string header, footer;
    std::vector<PrintLine> lines;
};

// Texts of the page-number variables of headers and footers.
inline const char* const kPageVariable = "${nuboprint.seite}";
inline const char* const kPagesVariable = "${nuboprint.seiten}";

}  // namespace nubo::standin::engine
