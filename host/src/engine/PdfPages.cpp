/*
 * Turns a RenderedDocument into PDF bytes in two passes. The first wraps the lines and places them
 * on pages, the second draws, because headers and footers may show the total number of pages.
 * Painter holds the cairo objects for both passes, so the widths measured while wrapping are those
 * of the font drawn later; the font must therefore be set before each wrap and each show. Cairo's
 * errors become PdfError in check and finish, and the bytes are complete only after finish.
 */
#include "PdfPages.h"

#include "standin/PrintPageLayout.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>

namespace nubo::standin::engine {
namespace {

using Layout = nubo::standin::PrintPageLayout;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct FaceDeleter {
    void operator()(cairo_font_face_t* f) const { cairo_font_face_destroy(f); }
    using Face = std::unique_ptr<cairo_font_face_t, FaceDeleter>;
};

// Cairo calls this from C code, which no exception may cross. A failed insert becomes a write
// error, which finish then finds in the surface status.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    try {
        auto* out = static_cast<std::vector<unsigned char>*>(closure);
        out->insert(out->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    } catch (...) {
        return CAIRO_STATUS_WRITE_ERROR;
    }
}

// Valid UTF-8 without control characters (a tab becomes a blank, other controls and bad bytes '?').
std::string printable(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Sequence length from the lead byte; 0 for a stray continuation byte or a lead byte from
        // 0xF8 up.
        std::size_t n = c < 0x80             ? 1
                        : (c & 0xE0) == 0xC0 ? 2
                        : (c & 0xF0) == 0xE0 ? 3
                        : (c & 0xF8) == 0xF0 ? 4
                                             : 0;
        // Also refuses a sequence cut off by the end of the text and the lead bytes 0xC0 and 0xC1,
        // which could only encode ASCII in two bytes.
        bool valid = n > 0 && i + n <= text.size() && !(n == 2 && c < 0xC2);
        for (std::size_t k = 1; valid && k < n; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!valid) {
            out += '?';
            // Skips just the bad byte, so reading resumes at the next one: 0xC3 followed by 'A'
            // gives "?A".
            ++i;
        } else if (n == 1 && (c < 0x20 || c == 0x7F)) {
            out += c == '\t' ? ' ' : '?';
            ++i;
        } else {
            out.append(text, i, n);
            i += n;
        }
    }
    return out;
}

// Steps over the continuation bytes: from the 0xC3 of a two-byte character at 0 it gives 2.
// Expects i to be inside the text.
std::size_t nextCodePoint(std::string_view text, std::size_t i) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
        ++i;
    return i;
}

void replaceAll(std::string& text, const std::string& search, const std::string& replacement) {
    // Continues behind the inserted text, so a replacement that contains the search text is not
    // replaced again. search must not be empty, or the loop would not end.
    for (std::size_t pos = 0; (pos = text.find(search, pos)) != std::string::npos; pos += replacement.size())
        text.replace(pos, search.size(), replacement);
}

class Painter {
public:
    // The surface keeps the address of out and writes to it until it is finished, so the vector
    // must outlive the painter's drawing.
    explicit Painter(std::vector<unsigned char>& out) {
        surface_.reset(
            cairo_pdf_surface_create_for_stream(&appendBytes, &out, Layout::kPageWidth, Layout::kPageHeight));
        cr_.reset(cairo_create(surface_.get()));
        check();
    }

    void setTitle(const std::string& title) {
        cairo_pdf_surface_set_metadata(surface_.get(), CAIRO_PDF_METADATA_TITLE, printable(title).c_str());
        cairo_pdf_surface_set_metadata(surface_.get(), CAIRO_PDF_METADATA_CREATOR, "gshost");
    }

    // Switches font and size only when they change (a font face is looked up once per weight).
    void font(LineStyle style, double size) {
        // Titles are bold too and differ from bold lines by their size. As size_ starts at 0, the
        // first call with a real size sets the font.
        const bool bold = style != LineStyle::Normal;
        if (bold == bold_ && size == size_)
            return;
        FaceDeleter::Face& face = bold ? boldFace_ : normalFace_;
        if (!face)
            face.reset(cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                                                  bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL));
        cairo_set_font_face(cr_.get(), face.get());
        cairo_set_font_size(cr_.get(), size);
        bold_ = bold;
        size_ = size;
    }

    double width(const std::string& text) {
        cairo_text_extents_t extents;
        cairo_text_extents(cr_.get(), text.c_str(), &extents);
        // The advance, not the inked width: it counts blanks, and the advances of pieces can be
        // added up.
        return extents.x_advance;
    }

    void show(double x, double baseline, const std::string& text) {
        cairo_move_to(cr_.get(), x, baseline);
        cairo_show_text(cr_.get(), text.c_str());
    }

    // A new page keeps the font of the context.
    void nextPage() { cairo_show_page(cr_.get()); }

    void finish() {
        // Emits the last page, since nextPage runs only between pages. The context is let go
        // before the surface is finished, and the status is read last, because finishing still
        // writes bytes and may fail.
        cairo_show_page(cr_.get());
        cr_.reset();
        cairo_surface_finish(surface_.get());
        if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS)
            throw PdfError(std::string("PDF-Erzeugung gescheitert: ") +
                           cairo_status_to_string(cairo_surface_status(surface_.get())));
    }

    // Cairo objects keep their first error and ignore later drawing, so one check after a batch of
    // calls is enough.
    void check() const {
        if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS)
            throw PdfError(std::string("PDF-Erzeugung gescheitert: ") +
                           cairo_status_to_string(cairo_surface_status(surface_.get())));
        if (cr_ && cairo_status(cr_.get()) != CAIRO_STATUS_SUCCESS)
            throw PdfError(std::string("PDF-Erzeugung gescheitert: ") +
                           cairo_status_to_string(cairo_status(cr_.get())));
    }

private:
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface_;
    FaceDeleter::Face normalFace_, boldFace_;
    std::unique_ptr<cairo_t, ContextDeleter> cr_;
    bool bold_ = false;
    double size_ = 0;
};

double fontSize(LineStyle style) {
    return style == LineStyle::Title ? Layout::kTitleFontSize : Layout::kFontSize;
}

// The pieces of one logical line that fit the text width: broken at blanks, words too long at characters.
std::vector<std::string> wrap(Painter& painter, const std::string& text) {
    auto fits = [&](std::string_view piece) {
        return painter.width(std::string(piece)) <= Layout::textWidth();
    };
    std::vector<std::string> pieces;
    std::string current;
    // The bound is inclusive so that an empty text still makes one pass and gives one empty piece;
    // a blank line thus takes up its height.
    for (std::size_t i = 0; i <= text.size();) {
        std::size_t end = text.find(' ', i);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view word(text.data() + i, end - i);
        std::string candidate = current;
        if (!candidate.empty())
            candidate += ' ';
        candidate += word;
        if (fits(candidate)) {
            current = std::move(candidate);
        } else {
            // The word starts a new line. If it fits there whole, the loop below cuts nothing and
            // it becomes current.
            if (!current.empty())
                pieces.push_back(current);
            // The word in pieces of as many characters as fit (at least one each); the advances of the
            // characters add up, as the text is set without kerning.
            std::size_t from = 0, cut = 0;
            double width = 0;
            while (cut < word.size()) {
                const std::size_t next = nextCodePoint(word, cut);
                const double advance = painter.width(std::string(word.substr(cut, next - cut)));
                // With cut > from a character wider than the line is still taken, so the loop
                // moves on. For a width of 100 and 25 characters of 10 each, it cuts pieces of 10
                // and 10 characters.
                if (width + advance > Layout::textWidth() && cut > from) {
                    pieces.emplace_back(word.substr(from, cut - from));
                    from = cut;
                    width = 0;
                }
                width += advance;
                cut = next;
            }
            // The rest, 5 characters in that example, stays open so that the next word can join
            // it.
            current = std::string(word.substr(from));
        }
        i = end + 1;
    }
    pieces.push_back(current);
    return pieces;
}

struct PlacedLine {
    std::string text;
    LineStyle style;
    double baseline;
};

}  // namespace

std::vector<unsigned char> drawPdf(const RenderedDocument& document, int& pageCount) {
    std::vector<unsigned char> out;
    Painter painter(out);
    painter.setTitle(document.title);

    // Layout: every line takes one line height, plus its space before unless it opens a page.
    std::vector<std::vector<PlacedLine>> pages(1);
    // y is the lower edge of the last placed line. With a top of 60, a line height of 12 and a
    // space of 6, the first line ends at 72 and the second at 90.
    double y = Layout::bodyTop();
    for (const PrintLine& line : document.lines) {
        painter.font(line.style, fontSize(line.style));
        std::string text = printable(line.text);
        bool firstPiece = true;
        for (const std::string& piece : wrap(painter, text)) {
            const bool pageEmpty = pages.back().empty();
            // Only the first piece of a line can ask for a new page, and on an empty page the wish
            // is already met, so no blank page arises.
            if (firstPiece && line.newPage && !pageEmpty) {
                pages.emplace_back();
                y = Layout::bodyTop();
            }
            const double space = firstPiece && !pages.back().empty() ? line.spaceBefore : 0;
            // An empty page takes the line even if it is too high for it; otherwise pages would be
            // added without placing anything.
            if (!pages.back().empty() && y + space + Layout::kLineHeight > Layout::bodyBottom()) {
                pages.emplace_back();
                y = Layout::bodyTop();
            }
            // The page is tested again because the break above may have opened a new one, where
            // the space is dropped.
            y += (pages.back().empty() ? 0 : space) + Layout::kLineHeight;
            pages.back().push_back(PlacedLine{piece, line.style, y - Layout::kDescent});
            firstPiece = false;
        }
    }

    pageCount = static_cast<int>(pages.size());
    const std::string total = std::to_string(pageCount);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            painter.nextPage();
        auto frame = [&](const std::string& pattern, double baseline) {
            std::string text = pattern;
            // The closing brace keeps the two variables apart, so the order of the replacements
            // does not matter. Page 2 of 5 turns "${nuboprint.seite}/${nuboprint.seiten}" into
            // "2/5". Headers and footers are not wrapped.
            replaceAll(text, kPageVariable, std::to_string(p + 1));
            replaceAll(text, kPagesVariable, total);
            painter.font(LineStyle::Normal, Layout::kFrameFontSize);
            painter.show(Layout::kMargin, baseline, printable(text));
        };
        if (!document.header.empty())
            frame(document.header, Layout::headerBaseline());
        for (const PlacedLine& line : pages[p]) {
            painter.font(line.style, fontSize(line.style));
            painter.show(Layout::kMargin, line.baseline, line.text);
        }
        if (!document.footer.empty())
            frame(document.footer, Layout::footerBaseline());
        painter.check();
    }
    // Must come before the return: once the surface is finished, nothing more is written to out.
    painter.finish();
    return out;
}

}  // namespace nubo::standin::engine
