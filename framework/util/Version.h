#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace nubo::util {

// A four-part version number written as "2025, 43, 2, 4".
class Version {
public:
    Version();
    Version(int16_t major, int16_t minor, int16_t build, int16_t revision);
    Version(const std::string& text);
    Version(const char* text);
    virtual ~Version();

    Version(const Version&) = default;
    Version& operator=(const Version&) = default;

    // Reads the decimal numbers of the text; any non-digit separates two numbers.
    // Returns true when at least four numbers were read.
    bool parse(const std::string& text);

    void setMajor(int16_t value);
    void setMinor(int16_t value);
    void setBuild(int16_t value);
    void setRevision(int16_t value);

    bool isComplete() const { return complete; }
    // All parts of the last parse (at least four).
    const std::vector<int16_t>& getParts() const { return parts; }

    // "a, b, c, d"; the empty text when the four parts are all 0.
    std::string toString() const;

    // -1, 0 or 1 by the first unequal of the four parts.
    static int compare(const Version& a, const Version& b);

private:
    bool complete;
    std::vector<int16_t> parts;
};

std::ostream& operator<<(std::ostream& out, const Version& version);

bool operator==(const Version& a, const Version& b);
bool operator!=(const Version& a, const Version& b);
bool operator<(const Version& a, const Version& b);
bool operator<=(const Version& a, const Version& b);
bool operator>(const Version& a, const Version& b);
bool operator>=(const Version& a, const Version& b);

// The plug-ins' file version "2025, 43, 2, 4".
std::unique_ptr<Version> getFileVersion();
// The plug-ins' product version "43, 2, 4, 0".
std::unique_ptr<Version> getProductVersion();
// The third version text passed to the host at registration: "42.0.0.0".
std::string getRequiredVersionText();

}  // namespace nubo::util
