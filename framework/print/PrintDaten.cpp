/*
 * Answers the print engine's questions about one data block: values by handle, path or field name,
 * and field properties from the meta model. The constructor asks orderForPrint for a renumbered
 * view. When it gets one, values, iterators and ReferenzIds come from that view, otherwise
 * straight from the block. Handles then carry print numbers, and getFeldPfad goes back through the
 * entry's source identifier to the block's own numbering. Meta answers pass through metaFeld,
 * which turns a failed lookup into null so that callers fall back to empty texts or fixed
 * defaults. The view is built once, so later changes to the block do not show in it.
 */
#include "print/PrintDaten.h"

#include "plugin/datablocks/JUXDaten.h"
#include "plugin/datablocks/JUXIdentifier.h"
#include "plugin/shell/HostLoggerAccess.h"
#include "print2/PrintException.h"
#include "rules/formats/IJXValidator.h"
#include "rules/runtime/FormalUngueltigException.h"
#include "rules/runtime/IMetaEntity.h"
#include "rules/runtime/IMetaFeld.h"

#include <boost/any.hpp>

#include <algorithm>
#include <exception>

namespace nubo::jux2 {

namespace iface = nubo::plugin2::iface;
namespace qr = quarinrules_54_0;

namespace {

std::size_t slashes(const std::string& path) {
    return static_cast<std::size_t>(std::count(path.begin(), path.end(), '/'));
}

// The pointer form of any_cast gives null when the property holds another type than exactly T, so
// callers test for null and need no handler. The result points into the entity's own storage and
// must not outlive it.
template <class T>
const T* property(const qr::IMetaEntity& entity, const char* key) {
    return boost::any_cast<T>(&entity.getWert(key));
}

// The block's identifier of a handle; false for a handle without indices, which names no value.
bool identifierOf(const iface::IPrintIdentifier& handle, JUXIdentifier& identifier) {
    if (handle.getIndizes().empty())
        return false;
    identifier = JUXIdentifier(handle.getPfadName(), handle.getIndizes(), handle.getUsb());
    return true;
}

// The ordered view's values from one entry to the end.
class OrderedIterator final : public iface::IPrintDatenIterator {
public:
    // Holds positions in the PrintDaten's ordered view and no copy of the values, so the iterator
    // must not be used after that PrintDaten is gone.
    OrderedIterator(OrderedValues::const_iterator from, OrderedValues::const_iterator end)
        : it_(from), end_(end) {}
    bool isValid() const override { return it_ != end_; }
    void next() override {
        if (it_ != end_)
            ++it_;
    }
    // Dereferences the position without a check, as getWert does: call isValid first. The
    // reference points into the view, not into the iterator.
    const iface::IPrintIdentifier& getIdentifier() const override { return it_->first; }
    std::string getWert() const override { return it_->second.wert; }

private:
    OrderedValues::const_iterator it_, end_;
};

}  // namespace

PrintDaten::PrintDaten(JUXDaten* block, int blockIndex, int blockCount, const qr::IJXValidator* validator,
                       iface::TransferOptions* options, std::string pdfFileName,
                       iface::PrintContext* printContext)
    : block_(block),
      blockIndex_(blockIndex),
      blockCount_(blockCount),
      validator_(validator),
      options_(options),
      printContext_(printContext),
      pdfFileName_(std::move(pdfFileName)) {
    darstellung_.set("KonvertiereEnumerationen", "j");
    if (block_ && meta()) {
        ordered_ = orderForPrint(*block_, *meta());
        // Settled once here because the view does not change afterwards; hasMivoReferenzIds then
        // answers without walking the values. One entry with a ReferenzId is enough.
        if (ordered_)
            for (const auto& [id, value] : *ordered_)
                orderedReferenzIds_ = orderedReferenzIds_ || !value.referenzId.empty();
    }
}

PrintDaten::~PrintDaten() = default;

const qr::IMetaDatenartVZApp* PrintDaten::meta() const {
    return validator_ ? validator_->getMetaDatenartVZApp() : nullptr;
}

const qr::IMetaFeld* PrintDaten::metaFeld(const std::string& pfadName) const {
    const qr::IMetaFeld* feld = nullptr;
    if (const qr::IMetaDatenartVZApp* m = meta()) {
        // The two exception types are siblings under std::exception, so each needs its own
        // handler. Either one counts as a field without meta data, as does an answer that holds no
        // IMetaFeld pointer; anything else passes to the caller.
        try {
            const boost::any answer = m->getWertParams("MetaFeld", {boost::any(pfadName)});
            if (const auto* f = boost::any_cast<const qr::IMetaFeld*>(&answer))
                feld = *f;
        } catch (const std::runtime_error&) {
            feld = nullptr;
        } catch (const std::invalid_argument&) {
            feld = nullptr;
        }
    }
    if (!feld && !(pfadName.size() > 1 && pfadName[1] == '_'))
        logLine(3, "Meta-Informationen zum Feld " + pfadName + " nicht gefunden");
    return feld;
}

std::string PrintDaten::metaText(const Handle& feld, const char* key) const {
    const qr::IMetaFeld* m = metaFeld(getPfadName(feld));
    if (!m)
        return std::string();
    const std::string* text = property<std::string>(*m, key);
    return text ? *text : std::string();
}

std::string PrintDaten::getPfadName(const Handle& feld) const { return feld.getPfadName(); }

std::string PrintDaten::valueOf(const JUXIdentifier& id) const {
    if (!block_)
        return std::string();
    // Once a view exists the block must not be asked, since id carries print numbers that may
    // belong to another occurrence there. An identifier missing from the view gives an empty text,
    // so callers cannot tell it from an empty value.
    if (!ordered_)
        return block_->getWert(id);
    const auto it = ordered_->find(id);
    return it == ordered_->end() ? std::string() : it->second.wert;
}

std::string PrintDaten::getWert(const Handle& feld) const {
    JUXIdentifier id;
    return identifierOf(feld, id) ? valueOf(id) : std::string();
}

iface::IPrintDatenIterator* PrintDaten::createIterator() const {
    // The iterator is created with new and not kept here, so the caller has to delete it. Without
    // a block the result is null.
    if (ordered_)
        return new OrderedIterator(ordered_->begin(), ordered_->end());
    return block_ ? block_->createPrintIterator() : nullptr;
}

std::string PrintDaten::getFeldPfad(const Handle& feld) const {
    JUXIdentifier id;
    if (!block_ || !identifierOf(feld, id))
        return std::string();
    // The block knows only its own numbering. If its occurrence (1, 3, 1) prints as (1, 1, 1), the
    // handle says (1, 1, 1) and the path is built from the source (1, 3, 1). An identifier the
    // view does not hold is passed on as it is.
    if (ordered_) {
        const auto it = ordered_->find(id);
        if (it != ordered_->end())
            return block_->getIndexPfad(it->second.source);
    }
    return block_->getIndexPfad(id);
}

std::string PrintDaten::sbKzIndexValue(const qr::IMetaFeld& feld, const Handle& handle) const {
    // The property holds a pointer, so two things can be missing: the property itself and the
    // field it points to. Both give an empty index value, which is still passed on to the Kennzahl
    // and Sachbereich lookups.
    const auto* indexFeld = property<const qr::IMetaFeld*>(feld, "IndexFieldRequired4SbKzQuery");
    if (!indexFeld || !*indexFeld || !block_)
        return std::string();
    const std::string* path = property<std::string>(**indexFeld, "PfadName");
    if (!path)
        return std::string();
    // The index field's occurrence in the handle's group: the handle's indices above it (1 where the handle
    // has none), then 1.
    const std::size_t depth = slashes(*path);
    // For an index field "/A/B/N" the depth is 3: a handle with (1, 4, 2) gives (1, 4, 1), and one
    // with only (1) gives (1, 1, 1). These are print numbers, as valueOf expects.
    const std::vector<int>& own = handle.getIndizes();
    std::vector<int> indices;
    for (std::size_t i = 0; i + 1 < depth; ++i)
        indices.push_back(i < own.size() ? own[i] : 1);
    indices.push_back(1);
    return valueOf(JUXIdentifier(*path, indices, -2));
}

std::string PrintDaten::getKennzahl(const Handle& feld) const {
    if (printOption_)
        return std::string();
    const qr::IMetaFeld* m = metaFeld(getPfadName(feld));
    return m ? m->getSbKzZusatz(feld.getIndizes(), sbKzIndexValue(*m, feld)) : std::string();
}

std::string PrintDaten::getSachbereich(const Handle& feld) const {
    if (printOption_)
        return std::string();
    const qr::IMetaFeld* m = metaFeld(getPfadName(feld));
    return m ? m->getSbKzEintrag(feld.getIndizes(), sbKzIndexValue(*m, feld)) : std::string();
}

std::string PrintDaten::getFeldtyp(const Handle& feld) const { return metaText(feld, "Feldtyp"); }

std::string PrintDaten::getSonderdruck(const Handle& feld) const { return metaText(feld, "Sonderdruck"); }

std::string PrintDaten::getFormat(const Handle& feld) const { return metaText(feld, "Format"); }

int PrintDaten::getNachkommastellen(const Handle& feld) const {
    const qr::IMetaFeld* m = metaFeld(getPfadName(feld));
    if (!m)
        return 0;
    const int* stellen = property<int>(*m, "Nachkommastellen");
    return stellen ? *stellen : -1;
}

std::string PrintDaten::getOberflaechenwert(const std::string& pfadName, const std::string& wert) const {
    const qr::IMetaFeld* m = metaFeld(pfadName);
    if (!m)
        return wert;
    const std::string* typ = property<std::string>(*m, "Feldtyp");
    // Only enumerations have keys to translate. A missing Feldtyp is treated like any other type:
    // the value comes back unchanged after the level-2 line.
    if (!typ || *typ != "Enumeration") {
        logLine(2, "Oberflaechenwert konnte nicht bestimmt werden, Feldname: " + pfadName);
        return wert;
    }
    try {
        return m->convertFromDarstellung(wert, &darstellung_, true, nullptr);
    } catch (const qr::FormalUngueltigException&) {
        logLine(3, "Schluesselwert '" + wert + "' ist fuer " + pfadName + " nicht definiert");
        return wert;
    }
}

std::string PrintDaten::getMivoReferenzId(const Handle& feld) const {
    JUXIdentifier id;
    if (!block_ || !identifierOf(feld, id))
        return std::string();
    // Without a view the handle's numbers are the block's own, so the block's Mivo data can be
    // asked directly. With a view the ReferenzId was stored beside the value under its print
    // number.
    if (!ordered_)
        return block_->getMivoDaten().getReferenzId(&id);
    const auto it = ordered_->find(id);
    return it == ordered_->end() ? std::string() : it->second.referenzId;
}

bool PrintDaten::isZ94DV() const {
    const qr::IMetaDatenartVZApp* m = meta();
    if (!m)
        return false;
    const bool* z94dv = property<bool>(*m, "Z94DV");
    return z94dv && *z94dv;
}

bool PrintDaten::hasMivoReferenzIds() const {
    if (ordered_)
        return orderedReferenzIds_;
    return block_ && block_->getMivoDaten().getReferenzIdCount() > 0;
}

iface::INutzdatenblock* PrintDaten::getNutzdatenblock() const { return block_; }

JUXIdentifier PrintDaten::probe(const std::string& pfad) const {
    // In the Z94DV model there is one index per slash, so "/A/B/F" is probed as (1, 1, 1); a path
    // without a slash still gets one index. Outside that model the list is (1, 1) whatever the
    // path.
    const std::size_t levels = isZ94DV() ? std::max<std::size_t>(slashes(pfad), 1) : 2;
    return JUXIdentifier(pfad, std::vector<int>(levels, 1), -2);
}

bool PrintDaten::containsFeld(const std::string& pfad) const {
    if (ordered_)
        return ordered_->count(probe(pfad)) != 0;
    return block_ && block_->hasWert(probe(pfad));
}

bool PrintDaten::findIterator(const std::string& pfad,
                              std::shared_ptr<iface::IPrintDatenIterator>& iterator) const {
    if (!containsFeld(pfad))
        return false;
    if (ordered_) {
        // The find cannot miss, because containsFeld has just looked up the same probe in the same
        // view.
        iterator.reset(new OrderedIterator(ordered_->find(probe(pfad)), ordered_->end()));
        return true;
    }
    // The block's iterator is stepped forward from its start until the probe matches. The cast
    // selects the getIdentifier that returns the rules' identifier type, which is what the
    // comparison takes. Ownership moves to the caller's pointer only after a match, so a failed
    // search leaves that pointer alone.
    const JUXIdentifier wanted = probe(pfad);
    auto it = std::make_unique<JUXDatenIterator>(*block_);
    for (; it->isValid(); it->next()) {
        const qr::IIdentifier& current = static_cast<const qr::IDatenIterator&>(*it).getIdentifier();
        if (wanted == current)
            break;
    }
    if (!it->isValid())
        return false;
    iterator.reset(it.release());
    return true;
}

bool PrintDaten::findPfadName(const std::string& feldName, std::string& pfadName) const {
    const qr::IMetaDatenartVZApp* m = meta();
    if (!m)
        return false;
    try {
        // The assignment happens only after getFeldPfadName has returned, so an exception leaves
        // the out text as it was.
        pfadName = getFeldPfadName(feldName, *m);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

std::string PrintDaten::getWertByFeldName(const std::string& feldName) const {
    std::string pfad;
    // A missing meta model ends here too, since findPfadName is false without one. A name that
    // resolves but has no entry in the view does not abort the print; it gives an empty text.
    if (!findPfadName(feldName, pfad))
        throw nubo::print2::AbortPrintException(
            "Feld \"" + feldName + "\" ist nicht in Daten vorhanden oder ist nicht eindeutig.", __FILE__,
            __LINE__);
    return valueOf(JUXIdentifier(pfad, std::vector<int>(std::max<std::size_t>(slashes(pfad), 1), 1), -2));
}

}  // namespace nubo::jux2
