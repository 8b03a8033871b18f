// Transformation functions and the list that pairs them with the XPath texts of the elements
// whose content the transformation pass replaces.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace nubo::util::xml {

class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;
    // oldContent: the element's raw content as it stands in the input.
    virtual std::string transform(const std::string& oldContent) = 0;
};

// Replaces any content by one fixed text.
class StaticTransformationFunction : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(std::string text) : text(std::move(text)) {}
    std::string transform(const std::string& oldContent) override;

    std::string text;
};

// Where one replacement stands in the transformed output (byte offsets).
struct TransformationRegion {
    uint64_t position = 0;
    uint64_t length = 0;

    bool operator==(const TransformationRegion&) const = default;
};

class TransformationList {
public:
    struct Entry {
        std::string xpath;
        ITransformationFunction* function;
    };

    TransformationList() = default;
    TransformationList(const TransformationList&) = delete;
    TransformationList& operator=(const TransformationList&) = delete;
    ~TransformationList();

    // Creates an owned function returning the replacement; returns the new entry's index.
    std::size_t addTransformation(const std::string& xpath, const std::string& replacement);
    // The function stays owned by the caller.
    std::size_t addTransformation(const std::string& xpath, ITransformationFunction* function);

    void addRegion(std::size_t entry, const TransformationRegion& region);
    // Regions of the first entry with this XPath text; empty when there is none.
    std::vector<TransformationRegion> getRegions(const std::string& xpath) const;
    // Empty when the index is out of range.
    std::vector<TransformationRegion> getRegions(std::size_t entry) const;

    const std::vector<Entry>& getEntries() const { return entries; }

private:
    std::vector<Entry> entries;
    std::vector<ITransformationFunction*> owned;
    std::vector<std::vector<TransformationRegion>> regions;
};

}  // namespace nubo::util::xml
