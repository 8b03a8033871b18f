#pragma once

#include "RenderedDocument.h"

#include <stdexcept>
#include <vector>

namespace nubo::standin::engine {

// The drawing failed (cairo reported an error).
class PdfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Lays the lines out on A4 pages (long lines wrapped at blanks, header and footer on every page) and draws
// them with DejaVu Sans into a PDF. Gives the PDF's bytes; pageCount is the number of pages.
std::vector<unsigned char> drawPdf(const RenderedDocument& document, int& pageCount);

}  // namespace nubo::standin::engine
