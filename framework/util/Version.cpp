/*
 * Parses, prints and compares version numbers of four 16-bit parts. The text constructors run
 * parse, which fills the vector parts and sets complete. The setters and toString then index parts
 * 0 to 3 unchecked, relying on the constructors and parse to leave at least four entries. The
 * comparison operators go through compare, which looks at those four parts alone, so complete and
 * further parts affect neither equality nor order.
 */
#include "util/Version.h"

#include <boost/lexical_cast.hpp>
#include <locale>
#include <ostream>
#include <sstream>

namespace nubo::util {

namespace {
constexpr std::size_t kPartCount = 4;
}

Version::Version() : complete(false), parts(kPartCount, 0) {}

Version::Version(int16_t major, int16_t minor, int16_t build, int16_t revision)
    : complete(false), parts{major, minor, build, revision} {}

Version::Version(const std::string& text) : complete(false), parts(kPartCount, 0) { parse(text); }

Version::Version(const char* text) : complete(false), parts(kPartCount, 0) {
    parse(text != nullptr ? std::string(text) : std::string());
}

Version::~Version() = default;

// Collects a run of digits in number and turns it into a part at the next separator or at the end
// of the text. A minus sign is a separator too, so "1.-2" gives 1 and 2; the missing parts become
// 0.
bool Version::parse(const std::string& text) {
    parts.clear();
    std::string number;
    bool stopped = false;
    auto flush = [&]() {
        // Two separators in a row, as in ", ", leave nothing to convert and must not add a part.
        if (number.empty()) {
            return;
        }
        try {
            parts.push_back(boost::lexical_cast<int16_t>(number));
        } catch (const boost::bad_lexical_cast&) {
            // A number above 32767 does not fit and ends the reading: "1.2.40000.5" keeps 1 and 2,
            // is filled up to 1, 2, 0, 0 and counts as incomplete.
            stopped = true;
        }
        number.clear();
    };
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            number += c;
        } else {
            flush();
        }
        if (stopped) {
            break;
        }
    }
    if (!stopped) {
        flush();
    }
    complete = parts.size() >= kPartCount;
    while (parts.size() < kPartCount) {
        parts.push_back(0);
    }
    return complete;
}

void Version::setMajor(int16_t value) { parts[0] = value; }
void Version::setMinor(int16_t value) { parts[1] = value; }
void Version::setBuild(int16_t value) { parts[2] = value; }
void Version::setRevision(int16_t value) { parts[3] = value; }

std::string Version::toString() const {
    if (parts[0] == 0 && parts[1] == 0 && parts[2] == 0 && parts[3] == 0) {
        return std::string();
    }
    std::ostringstream out;
    out.exceptions(std::ios::badbit);
    // The classic locale does no digit grouping, so 2025 stays "2025" whatever the global locale
    // is.
    out.imbue(std::locale::classic());
    out << parts[0] << ", " << parts[1] << ", " << parts[2] << ", " << parts[3];
    return out.str();
}

int Version::compare(const Version& a, const Version& b) {
    for (std::size_t i = 0; i < kPartCount; ++i) {
        if (a.parts[i] < b.parts[i]) {
            return -1;
        }
        if (a.parts[i] > b.parts[i]) {
            return 1;
        }
    }
    return 0;
}

std::ostream& operator<<(std::ostream& out, const Version& version) { return out << version.toString(); }

bool operator==(const Version& a, const Version& b) { return Version::compare(a, b) == 0; }
bool operator!=(const Version& a, const Version& b) { return Version::compare(a, b) != 0; }
bool operator<(const Version& a, const Version& b) { return Version::compare(a, b) < 0; }
bool operator<=(const Version& a, const Version& b) { return Version::compare(a, b) <= 0; }
bool operator>(const Version& a, const Version& b) { return Version::compare(a, b) > 0; }
bool operator>=(const Version& a, const Version& b) { return Version::compare(a, b) >= 0; }

std::unique_ptr<Version> getFileVersion() { return std::make_unique<Version>("2025, 43, 2, 4"); }

std::unique_ptr<Version> getProductVersion() { return std::make_unique<Version>("43, 2, 4, 0"); }

std::string getRequiredVersionText() { return "42.0.0.0"; }

}  // namespace nubo::util
