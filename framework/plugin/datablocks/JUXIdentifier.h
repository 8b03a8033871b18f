#pragma once

#include "nuboapi/IPrintIdentifier.h"
#include "rules/runtime/IIdentifier.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace quarinrules_54_0 {
class IMetaDatenartVZApp;
}

namespace nubo::jux2 {

// Identifier of one payload value: field path, occurrence indices (never empty) and Usb number (-2: none).
class JUXIdentifier : public quarinrules_54_0::IIdentifier, public nubo::plugin2::iface::IPrintIdentifier {
public:
    JUXIdentifier();
    JUXIdentifier(std::string pfadName, std::vector<int> indizes);
    JUXIdentifier(std::string pfadName, std::vector<int> indizes, int usb);
    // perLevel: one index 1 for every "/" of the path (unchecked); otherwise the indices (1, 1).
    // (A template, so that a braced index list such as {2} never binds to the flag.)
    template <class Flag, std::enable_if_t<std::is_same_v<Flag, bool>, int> = 0>
    JUXIdentifier(std::string pfadName, Flag perLevel)
        : JUXIdentifier(std::move(pfadName), perLevel, PerLevelTag{}) {}
    explicit JUXIdentifier(const quarinrules_54_0::IIdentifier& other);
    // Null gives the empty path, indices (1, 1) and Usb -2.
    explicit JUXIdentifier(const quarinrules_54_0::IIdentifier* other);
    JUXIdentifier(const JUXIdentifier& other);
    // The source keeps its Usb and is left with an empty path and an empty index list.
    JUXIdentifier(JUXIdentifier&& other) noexcept;
    ~JUXIdentifier() override;

    JUXIdentifier& operator=(const quarinrules_54_0::IIdentifier& other);
    JUXIdentifier& operator=(const JUXIdentifier& other);
    bool operator==(const quarinrules_54_0::IIdentifier& other) const;
    // Path bytes, then Usb, then the indices lexicographically.
    bool operator<(const quarinrules_54_0::IIdentifier& other) const;

    const std::string& getPfadName() const override { return pfadName_; }
    const std::vector<int>& getIndizes() const override { return indizes_; }
    int getLfdNr() const override { return usb_; }
    JUXIdentifier* clone() const override;
    int getUsb() const override { return usb_; }
    const std::string& getIndexLieferung() const override;

private:
    struct PerLevelTag {};
    JUXIdentifier(std::string pfadName, bool perLevel, PerLevelTag);

    std::string pfadName_;
    std::vector<int> indizes_;
    int32_t usb_;
};

// "C/1.2@4": last path segment, first and last index, Usb when there is one.
std::string formatFeldKey(const quarinrules_54_0::IIdentifier& identifier);
// "/A[1]/B[*]/C[3]": every segment with its index; empty for a path without "/".
std::string formatIndexedPath(const quarinrules_54_0::IIdentifier& identifier);
// Appends the text of formatIndexedPath to out.
void appendIndexedPath(std::string& out, const quarinrules_54_0::IIdentifier& identifier);
std::string lastPathSegment(const quarinrules_54_0::IIdentifier& identifier);
// "Vorsatz" for "/Vorsatz/StNr"; empty when there is no second "/".
std::string identifierFirstPathSegment(const quarinrules_54_0::IIdentifier& identifier);

// The path of the form's field with that name; throws std::runtime_error naming the field.
std::string getFeldPfadName(const std::string& feldName, const quarinrules_54_0::IMetaDatenartVZApp& meta);
JUXIdentifier makeFeldIdentifier(const std::string& feldName,
                                 const quarinrules_54_0::IMetaDatenartVZApp& meta);

}  // namespace nubo::jux2
