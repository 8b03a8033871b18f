/*
 * Keeps the values of one data block in a single keyed container, werte_, beside header texts and
 * additional data. Each caller's identifier is turned into a JUXIdentifier key, so reads, writes
 * and existence checks work on the same kind of key. Both kinds of iterator, the log output and
 * the comparison walk that container directly, so its order is what callers see. The free
 * functions at the end build namespace texts, gather field descriptions from nested containers and
 * compute base64 sizes.
 */
#include "plugin/JUXDaten.h"

#include "plugin/HostLoggerAccess.h"
#include "rules/IMetaContainer.h"
#include "rules/IMetaFeld.h"

#include <boost/any.hpp>
#include <memory>
#include <sstream>

namespace nubo::jux2 {

using quarinrules_54_0::IIdentifier;

JUXDaten::JUXDaten(std::string nutzdatenXPath) : nutzdatenXPath_(std::move(nutzdatenXPath)) {}

// The members are listed by hand and IDaten starts fresh, so a field added to the class must be
// added here as well, or copies silently lose it.
JUXDaten::JUXDaten(const JUXDaten& other)
    : IDaten(), NutzdatenblockSide(other), nutzdatenXPath_(other.nutzdatenXPath_),
      nutzdatenHeaderVersion_(other.nutzdatenHeaderVersion_), version_(other.version_), art_(other.art_),
      empfaengerId_(other.empfaengerId_), empfaenger_(other.empfaenger_), produktName_(other.produktName_),
      produktVersion_(other.produktVersion_), datenLieferant_(other.datenLieferant_), zusatzInfos_(other.zusatzInfos_),
      anhaengeVersion_(other.anhaengeVersion_), zusatzDaten_(other.zusatzDaten_), werte_(other.werte_),
      mivoDaten_(other.mivoDaten_) {}

JUXDaten::~JUXDaten() = default;

// A missing value and a stored empty text both give the empty text; hasWert tells them apart.
std::string JUXDaten::getWert(const IIdentifier& identifier) const {
    const auto it = werte_.find(JUXIdentifier(identifier));
    return it == werte_.end() ? std::string() : it->second;
}

std::string JUXDaten::getWert(const IIdentifier* identifier) const {
    return identifier ? getWert(*identifier) : std::string();
}

std::string JUXDaten::getIndexPfad(const IIdentifier& identifier) const {
    return nutzdatenXPath_ + formatIndexedPath(identifier);
}

std::string JUXDaten::getIndexPfad(const IIdentifier* identifier) const {
    return identifier ? getIndexPfad(*identifier) : std::string();
}

// The caller owns the returned iterator. It holds positions inside werte_, so the block must
// outlive it.
quarinrules_54_0::IDatenIterator* JUXDaten::iterator() const {
    return new JUXDatenIterator(werte_);
}

// Replaces a value already stored under the identifier, whereas insertWert keeps the old one.
void JUXDaten::addWert(const IIdentifier& identifier, std::string value) {
    JUXIdentifier key(identifier);
    werte_[std::move(key)] = std::move(value);
}

nubo::plugin2::iface::IPrintDatenIterator* JUXDaten::createPrintIterator() const {
    return new JUXDatenIterator(werte_);
}

void JUXDaten::logContents() const {
    nubo::plugin2::iface::HostLogger* logger = getLogger();
    if (!logger || !logger->isEnabled(1))
        return;
    {
        std::ostringstream line;
        // The classic locale keeps digit grouping out of the numbers: 1234 stays 1234 whatever the
        // global locale is.
        line.imbue(std::locale::classic());
        line << "JUXDaten  Nutzdaten mit " << werte_.size() << " Feldern.";
        logLine(1, line.str());
    }
    for (const auto& [identifier, value] : werte_) {
        std::ostringstream line;
        line.imbue(std::locale::classic());
        line << "JUXDaten  " << identifier.getPfadName() << " (";
        const std::vector<int>& indizes = identifier.getIndizes();
        for (std::size_t i = 0; i < indizes.size(); ++i)
            line << (i ? ", " : "") << indizes[i];
        line << "), Usb: " << identifier.getUsb() << ", Index Lieferung: " << identifier.getIndexLieferung();
        logLine(1, line.str());
    }
}

const std::vector<std::string>& JUXDaten::getZusatzInfos() const {
    return zusatzInfos_;
}

void JUXDaten::addZusatzInfo(const std::string& info) {
    zusatzInfos_.push_back(info);
}

void JUXDaten::setZusatzDaten(std::map<std::string, std::string>& zusatzDaten) {
    // Handing in the block's own map would otherwise end with the clear below emptying it.
    if (&zusatzDaten == &zusatzDaten_)
        return;
    zusatzDaten_ = std::move(zusatzDaten);
    // A moved-from map has unspecified contents, so only the clear guarantees the caller an empty
    // one.
    zusatzDaten.clear();
}

bool JUXDaten::insertWert(const IIdentifier& identifier, const std::string& value) {
    return werte_.emplace(JUXIdentifier(identifier), value).second;
}

bool JUXDaten::hasWert(const IIdentifier& identifier) const {
    return werte_.count(JUXIdentifier(identifier)) != 0;
}

bool JUXDaten::hasContainer(const std::string& name) const {
    std::unique_ptr<quarinrules_54_0::IDatenIterator> it(iterator());
    for (; it->isValid(); it->next())
        if (identifierFirstPathSegment(it->getIdentifier()) == name)
            return true;
    return false;
}

// The size check comes first because the loop tests only a against its end; b relies on having as
// many elements. Additional infos, additional data, the attachments version and the Mivo data do
// not take part.
bool JUXDaten::operator==(const JUXDaten& other) const {
    if (werte_.size() != other.werte_.size())
        return false;
    for (auto a = werte_.begin(), b = other.werte_.begin(); a != werte_.end(); ++a, ++b)
        if (!(a->first == b->first) || a->second != b->second)
            return false;
    return nutzdatenXPath_ == other.nutzdatenXPath_ && nutzdatenTicket_ == other.nutzdatenTicket_ &&
           nutzdatenHeaderVersion_ == other.nutzdatenHeaderVersion_ && version_ == other.version_ &&
           art_ == other.art_ && empfaengerId_ == other.empfaengerId_ && empfaenger_ == other.empfaenger_ &&
           produktName_ == other.produktName_ && produktVersion_ == other.produktVersion_ &&
           datenLieferant_ == other.datenLieferant_;
}

JUXDatenIterator::JUXDatenIterator(const JUXDaten::Werte& werte) : current_(werte.begin()), end_(werte.end()) {}

const std::string& getNamespaceHost() {
    static const std::string host = NUBO_NAMESPACE_HOST;
    return host;
}

const std::string& getTransferNamespace() {
    static const std::string uri = getNamespaceHost() + "/quarinxml/schema/v11";
    return uri;
}

// Puts the container's own fields before those of its children and appends to what felder already
// holds. Null children are skipped, while field pointers are taken over unchecked.
void collectFelder(const quarinrules_54_0::IMetaContainer& container,
                   std::vector<const quarinrules_54_0::IMetaFeld*>& felder) {
    // The cast throws boost::bad_any_cast unless exactly this vector type is held.
    const auto& own = boost::any_cast<const std::vector<const quarinrules_54_0::IMetaFeld*>&>(
        container.getWert("FelderListe"));
    felder.insert(felder.end(), own.begin(), own.end());
    const auto& children = boost::any_cast<const std::vector<const quarinrules_54_0::IMetaContainer*>&>(
        container.getWert("ContainerListe"));
    for (const quarinrules_54_0::IMetaContainer* child : children)
        if (child)
            collectFelder(*child, felder);
}

// Padding, line breaks and other foreign characters are not counted, and the division rounds down:
// "QUJD" gives 4 * 3 / 4 = 3, "QQ==" gives 2 * 3 / 4 = 1. The content is not validated.
std::size_t base64DecodedSize(const char* bytes, std::size_t length) {
    if (!bytes || length == 0)
        return 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = bytes[i];
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/')
            ++count;
    }
    return count * 3 / 4;
}

} // namespace nubo::jux2
