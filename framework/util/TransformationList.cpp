/*
 * Pairs XPath texts with replacement functions and keeps, for each pairing, the places where its
 * replacements landed in the output. entries and regions grow together, so the index returned by
 * addTransformation addresses both. owned holds just the functions built here from fixed texts,
 * and the destructor frees only those.
 */
#include "util/TransformationList.h"

#include <memory>

namespace nubo::util::xml {

std::string StaticTransformationFunction::transform(const std::string&) { return text; }

TransformationList::~TransformationList() {
    for (ITransformationFunction* f : owned)
        delete f;
}

std::size_t TransformationList::addTransformation(const std::string& xpath, const std::string& replacement) {
    auto function = std::make_unique<StaticTransformationFunction>(replacement);
    // Space is reserved before anything is stored, so the push_back into owned cannot throw and
    // the function passes from unique_ptr to owned without a gap.
    owned.reserve(owned.size() + 1);
    entries.reserve(entries.size() + 1);
    regions.reserve(regions.size() + 1);
    owned.push_back(function.get());
    ITransformationFunction* f = function.release();
    return addTransformation(xpath, f);
}

std::size_t TransformationList::addTransformation(const std::string& xpath,
                                                  ITransformationFunction* function) {
    entries.push_back({xpath, function});
    regions.emplace_back();
    return entries.size() - 1;
}

void TransformationList::addRegion(std::size_t entry, const TransformationRegion& region) {
    if (entry < regions.size())
        regions[entry].push_back(region);
}

std::vector<TransformationRegion> TransformationList::getRegions(const std::string& xpath) const {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A later entry with the same text is reached only through its index.
        if (entries[i].xpath == xpath)
            return regions[i];
    }
    return {};
}

std::vector<TransformationRegion> TransformationList::getRegions(std::size_t entry) const {
    return entry < regions.size() ? regions[entry] : std::vector<TransformationRegion>{};
}

}  // namespace nubo::util::xml
