/*
 * Implements the identifier that keys the data blocks, made of a path, a list of indices and a Usb
 * number, and the functions that turn it into text. Constructors and assignments that take indices
 * from outside pass them through checked, because the formatters read the first and last index.
 * Ordering and equality use the same three parts, so identifiers work as map keys. The functions
 * at the end get a field's path from the meta data and build an identifier from it.
 */
#include "plugin/datablocks/JUXIdentifier.h"

#include "rules/runtime/IMetaEntity.h"
#include "rules/runtime/IMetaFeld.h"

#include <algorithm>
#include <boost/any.hpp>
#include <charconv>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace nubo::jux2 {

using quarinrules_54_0::IIdentifier;

namespace {

// Returns its argument so that it can stand inside an initializer list, where an empty list throws
// before the object exists.
const std::vector<int>& checked(const std::vector<int>& indizes) {
    if (indizes.empty())
        throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
    return indizes;
}

// Counts slashes, so "/Vorsatz/StNr" gives {1, 1}; a path without a slash gives an empty list.
std::vector<int> onePerLevel(const std::string& path) {
    return std::vector<int>(static_cast<std::size_t>(std::count(path.begin(), path.end(), '/')), 1);
}

}  // namespace

JUXIdentifier::JUXIdentifier() : indizes_{1, 1}, usb_(-2) {}

JUXIdentifier::JUXIdentifier(std::string pfadName, std::vector<int> indizes)
    : JUXIdentifier(std::move(pfadName), std::move(indizes), -2) {}

JUXIdentifier::JUXIdentifier(std::string pfadName, std::vector<int> indizes, int usb)
    : pfadName_(std::move(pfadName)), indizes_(std::move(checked(indizes))), usb_(usb) {}

// The indices are derived from the member pfadName_, since the parameter has already been moved
// from. This needs pfadName_ to be declared before indizes_. Without perLevel the list is {1, 1}
// whatever the depth of the path.
JUXIdentifier::JUXIdentifier(std::string pfadName, bool perLevel, PerLevelTag)
    : pfadName_(std::move(pfadName)),
      indizes_(perLevel ? onePerLevel(pfadName_) : std::vector<int>{1, 1}),
      usb_(-2) {}

JUXIdentifier::JUXIdentifier(const IIdentifier& other)
    : pfadName_(other.getPfadName()), indizes_(checked(other.getIndizes())), usb_(other.getLfdNr()) {}

// A null pointer gives the same state as the default constructor: empty path, indices {1, 1} and
// Usb -2.
JUXIdentifier::JUXIdentifier(const IIdentifier* other)
    : pfadName_(other ? other->getPfadName() : std::string()),
      indizes_(other ? checked(other->getIndizes()) : std::vector<int>{1, 1}),
      usb_(other ? other->getLfdNr() : -2) {}

JUXIdentifier::JUXIdentifier(const JUXIdentifier& other)
    : IIdentifier(),
      IPrintIdentifier(),
      pfadName_(other.pfadName_),
      indizes_(other.indizes_),
      usb_(other.usb_) {}

// Leaves the source with an empty path and no indices. Such an object must be assigned anew before
// use, as the formatters and the assignment from it throw std::invalid_argument for an empty list.
JUXIdentifier::JUXIdentifier(JUXIdentifier&& other) noexcept
    : IIdentifier(),
      IPrintIdentifier(),
      pfadName_(std::move(other.pfadName_)),
      indizes_(std::move(other.indizes_)),
      usb_(other.usb_) {
    other.pfadName_.clear();
    other.indizes_.clear();
}

JUXIdentifier::~JUXIdentifier() = default;

JUXIdentifier& JUXIdentifier::operator=(const IIdentifier& other) {
    // The same index vector on both sides means self-assignment, where moving a copy into place
    // would be needless work.
    if (&other.getIndizes() != &indizes_) {
        // Checked and copied before any member changes, so an empty list throws and leaves this
        // object as it was.
        std::vector<int> indizes = checked(other.getIndizes());
        pfadName_ = other.getPfadName();
        indizes_ = std::move(indizes);
    } else {
        checked(indizes_);
        pfadName_ = other.getPfadName();
    }
    usb_ = other.getLfdNr();
    return *this;
}

JUXIdentifier& JUXIdentifier::operator=(const JUXIdentifier& other) {
    // The cast selects the overload for IIdentifier; without it this operator would call itself
    // endlessly.
    return *this = static_cast<const IIdentifier&>(other);
}

bool JUXIdentifier::operator==(const IIdentifier& other) const {
    return pfadName_ == other.getPfadName() && usb_ == other.getLfdNr() && indizes_ == other.getIndizes();
}

// Orders by path, then Usb, then indices, so with equal paths Usb -2 comes before Usb 1 whatever
// the indices are. Indices compare as numbers, {1, 2} before {1, 10}, and a shorter list comes
// before its extension. Keep this in step with operator==, or map lookups and comparisons will
// disagree.
bool JUXIdentifier::operator<(const IIdentifier& other) const {
    // std::string compares its bytes as unsigned char, a proper prefix first.
    const int byPath = pfadName_.compare(other.getPfadName());
    if (byPath != 0)
        return byPath < 0;
    const int otherUsb = other.getLfdNr();
    if (usb_ != otherUsb)
        return usb_ < otherUsb;
    const std::vector<int>& o = other.getIndizes();
    return std::lexicographical_compare(indizes_.begin(), indizes_.end(), o.begin(), o.end());
}

// The caller owns the new object and must delete it.
JUXIdentifier* JUXIdentifier::clone() const { return new JUXIdentifier(*this); }

const std::string& JUXIdentifier::getIndexLieferung() const {
    static const std::string text = "DEFAULT";
    return text;
}

// Joins the last path segment with the first and last index: "/A/B/C" with {2, 5, 3} and Usb 7
// becomes "C/2.3@7". A single index is used twice, {4} giving "4.4". Middle indices and parent
// segments are lost, so different identifiers can share a key.
std::string formatFeldKey(const IIdentifier& identifier) {
    const std::vector<int>& indizes = checked(identifier.getIndizes());
    std::string key = lastPathSegment(identifier);
    key += '/';
    key += std::to_string(indizes.front());
    key += '.';
    key += std::to_string(indizes.back());
    const int usb = identifier.getLfdNr();
    if (usb != -2) {
        key += '@';
        // Usb -2 has no suffix, so "@-2" appears only for the smallest int.
        key += usb == std::numeric_limits<int32_t>::min() ? std::string("-2") : std::to_string(usb);
    }
    return key;
}

std::string formatIndexedPath(const IIdentifier& identifier) {
    std::string result;
    appendIndexedPath(result, identifier);
    return result;
}

// Appends behind the text already in result. Anything before the first slash of the path is left
// out, and a path without a slash adds nothing, without its indices being checked.
void appendIndexedPath(std::string& result, const IIdentifier& identifier) {
    const std::string& path = identifier.getPfadName();
    const std::size_t first = path.find('/');
    if (first == std::string::npos)
        return;
    const std::vector<int>& indizes = checked(identifier.getIndizes());
    const std::size_t start = result.size();
    // Each segment gains "[", "]" and an index of at most eleven characters or "*".
    result.resize(start + 3 * (path.size() - first) + 11 * indizes.size());
    // Taken only after the resize, which may move the string's storage.
    char* out = result.data() + start;
    const char* segment = path.data() + first;
    const char* const end = path.data() + path.size();
    std::size_t next = 0;
    while (true) {
        // The search starts behind the segment's own slash; finding no further slash marks the
        // last segment.
        const void* slash = std::memchr(segment + 1, '/', static_cast<std::size_t>(end - segment - 1));
        const char* const stop = slash != nullptr ? static_cast<const char*>(slash) : end;
        std::memcpy(out, segment, static_cast<std::size_t>(stop - segment));
        out += stop - segment;
        *out++ = '[';
        // The last index is reserved for the last segment, and inner segments that run out of
        // indices get "*". So "/A/B/C/D" with {2, 7} becomes "/A[2]/B[*]/C[*]/D[7]", while "/A/B"
        // with {1, 2, 3} becomes "/A[1]/B[3]".
        if (slash != nullptr && next + 1 >= indizes.size()) {
            *out++ = '*';
        } else {
            const int index = slash == nullptr ? indizes.back() : indizes[next++];
            // Index -5 is written as 0. to_chars adds no terminator and returns the position
            // behind the last digit.
            out = std::to_chars(out, out + 11, index == -5 ? 0 : index).ptr;
        }
        *out++ = ']';
        if (slash == nullptr)
            break;
        segment = stop;
    }
    // Cuts off the part of the enlarged string that was not written.
    result.resize(static_cast<std::size_t>(out - result.data()));
}

// A path without a slash is returned whole; one ending in a slash gives an empty string.
std::string lastPathSegment(const IIdentifier& identifier) {
    const std::string& path = identifier.getPfadName();
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Gives "Vorsatz" for "/Vorsatz/StNr", but an empty string for "/Vorsatz", as a second slash is
// required.
std::string identifierFirstPathSegment(const IIdentifier& identifier) {
    const std::string& path = identifier.getPfadName();
    if (path.size() < 2)
        return {};
    const std::size_t slash = path.find('/', 1);
    if (slash == std::string::npos)
        return {};
    return path.substr(1, slash - 1);
}

// Fetches the field's meta object by name and reads its "PfadName". Both casts need the exact
// stored type; a mismatch raises bad_any_cast, which is no runtime_error and so has its own
// handler. The error for a null field is thrown inside the try block, so its text ends up within
// the message of the last handler.
std::string getFeldPfadName(const std::string& feldName, const quarinrules_54_0::IMetaDatenartVZApp& meta) {
    const std::string quoted = "\"" + feldName + "\"";
    try {
        const boost::any answer = meta.getWertParams("MetaFeld", {boost::any(feldName)});
        const quarinrules_54_0::IMetaFeld* feld = boost::any_cast<const quarinrules_54_0::IMetaFeld*>(answer);
        if (!feld)
            throw std::runtime_error("Meta-Informationen zum Feld " + quoted +
                                     " koennen nicht geladen werden");
        return boost::any_cast<std::string>(feld->getWert("PfadName"));
    } catch (const boost::bad_any_cast& e) {
        throw std::runtime_error("Meta-Informationen zum Feld " + quoted +
                                 " liegen nicht im richtigen Format vor: " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("Es liegen keine entsprechenden Meta-Informationen zum Feld " + quoted +
                                 " vor: " + e.what());
    }
}

JUXIdentifier makeFeldIdentifier(const std::string& feldName,
                                 const quarinrules_54_0::IMetaDatenartVZApp& meta) {
    std::string path = getFeldPfadName(feldName, meta);
    // Counted before the path is moved away in the next statement. A path without a slash gives no
    // indices, and the constructor then throws std::invalid_argument.
    std::vector<int> indizes = onePerLevel(path);
    return JUXIdentifier(std::move(path), std::move(indizes), -2);
}

}  // namespace nubo::jux2
