/*
 * Keeps one reference text per field in an ordered map. Each access first turns the caller's
 * identifier into a JUXIdentifier, so an identifier of another class meets the same entry when its
 * contents agree.
 */
#include "plugin/datablocks/JUXMivoDaten.h"

namespace nubo::jux2 {

JUXMivoDaten& JUXMivoDaten::operator=(const JUXMivoDaten& other) {
    mivoId_ = other.mivoId_;
    verifikationsId_ = other.verifikationsId_;
    // Self-assignment skips the map; assigning a std::string to itself above is harmless.
    if (&other != this)
        referenzIds_ = other.referenzIds_;
    return *this;
}

std::string JUXMivoDaten::getReferenzId(const quarinrules_54_0::IIdentifier& identifier) const {
    // find and not operator[], so that asking for an unknown field leaves the map unchanged.
    const auto it = referenzIds_.find(JUXIdentifier(identifier));
    return it == referenzIds_.end() ? std::string() : it->second;
}

std::string JUXMivoDaten::getReferenzId(const quarinrules_54_0::IIdentifier* identifier) const {
    return identifier ? getReferenzId(*identifier) : std::string();
}

void JUXMivoDaten::setReferenzId(const quarinrules_54_0::IIdentifier& identifier,
                                 const std::string& referenzId) {
    // Overwrites the text of an identifier that is already stored.
    referenzIds_[JUXIdentifier(identifier)] = referenzId;
}

quarinrules_54_0::IMivoDatenIterator* JUXMivoDaten::createIterator() const {
    // The caller owns the new iterator.
    return new JUXMivoDatenIterator(referenzIds_);
}

bool JUXMivoDaten::isEmpty() const {
    return mivoId_.empty() && verifikationsId_.empty() && referenzIds_.empty();
}

JUXMivoDatenIterator::JUXMivoDatenIterator(const JUXMivoDaten::ReferenzIds& referenzIds)
    : current_(referenzIds.begin()), end_(referenzIds.end()) {}

}  // namespace nubo::jux2
