/*
 * Turns one value of the print data into a data field. makeDataField asks the print data for the
 * attributes of an identifier and stores the answers twice: in the field's attribute record and in
 * a property list that NuboDataItem serves by name or through an iterator.
 * DataSetServiceNuboDataImpl starts from an id, resolves it to a path, finds the value and hands
 * both to makeDataField. The property names come from DataItemSetNuboData2, so code that writes
 * the list and code that reads it share one spelling.
 */
#include "print2/DataField.h"

#include "nuboapi/IPrintDaten.h"
#include "nuboapi/IPrintIdentifier.h"
#include "print2/DataSetServiceNuboDataImpl.h"

#include <algorithm>
#include <cstddef>
#include <memory>

namespace nubo::print2 {
namespace {

std::size_t slashes(const std::string& path) {
    std::size_t n = 0;
    for (const char c : path)
        n += c == '/';
    return n;
}

// An identifier built from texts, for fields that the print data name by path.
class PathIdentifier final : public nubo::plugin2::iface::IPrintIdentifier {
public:
    PathIdentifier(std::string path, std::vector<int> indices)
        : path_(std::move(path)), indices_(std::move(indices)) {}
    const std::string& getPfadName() const override { return path_; }
    const std::vector<int>& getIndizes() const override { return indices_; }
    // makeDataField lists this value as Untersachbereich 0 but passes -2 itself on to the field.
    int getUsb() const override { return -2; }
    // The text is static because the caller receives a reference that has to outlive the call.
    const std::string& getIndexLieferung() const override {
        static const std::string text("DEFAULT");
        return text;
    }

private:
    std::string path_;
    std::vector<int> indices_;
};

PropertyEntry text(const std::string& name, const std::string& value) {
    PropertyEntry e;
    e.name = name;
    e.type = ENTRY_TYPE_STRING;
    e.textValue = value;
    return e;
}

PropertyEntry number(const std::string& name, int32_t value) {
    PropertyEntry e;
    e.name = name;
    e.type = ENTRY_TYPE_INT;
    e.intValue = value;
    return e;
}

PropertyEntry count(const std::string& name, uint32_t value) {
    PropertyEntry e;
    e.name = name;
    e.type = ENTRY_TYPE_UNSIGNED;
    e.unsignedValue = value;
    return e;
}

// Counts the characters of UTF-8 text by skipping continuation bytes (binary 10xxxxxx): the two
// bytes 0xC3 0xA4 count as 1. The text is not checked for being well formed.
uint32_t codePoints(const std::string& text) {
    uint32_t n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace

DataField::~DataField() = default;
PropertyIterator::~PropertyIterator() = default;
AbstractDataItem::~AbstractDataItem() = default;
NuboDataItem::~NuboDataItem() = default;
DataItemDataField::~DataItemDataField() = default;

// At the end the position stays put and a default-constructed entry comes back, on further calls
// too.
PropertyEntry PropertyIterator::next() {
    if (position_ >= entries_.size())
        return PropertyEntry();
    return entries_[position_++];
}

// Overwrites the caller's pointer with a newly allocated iterator; what it pointed to before is
// not released here.
void NuboDataItem::getPropertyIterator(PropertyIterator*& iterator) const {
    iterator = new PropertyIterator(properties_);
}

// The first entry with the name wins. Numbers come back as decimal text, so an Mzi of 3 reads as
// "3". On a miss value keeps its content, which createDataField relies on for its defaults.
bool NuboDataItem::getProperty(const std::string& name, std::string& value) const {
    for (const PropertyEntry& e : properties_) {
        if (e.name != name)
            continue;
        value = e.type == ENTRY_TYPE_INT        ? std::to_string(e.intValue)
                : e.type == ENTRY_TYPE_UNSIGNED ? std::to_string(e.unsignedValue)
                                                : e.textValue;
        return true;
    }
    return false;
}

// Each accessor builds its string on the first call and then returns the same object, so the names
// can be used even while other units initialise their statics.
#define NUBO_PROPERTY_NAME(function, text)                \
    const std::string& DataItemSetNuboData2::function() { \
        static const std::string name(text);              \
        return name;                                      \
    }
NUBO_PROPERTY_NAME(getPropertyFeldkennung, "Feldkennung")
NUBO_PROPERTY_NAME(getPropertyKennzahl, "Kennzahl")
NUBO_PROPERTY_NAME(getPropertyKennzahl_ignoriert, "KennzahlIgnoriert")
NUBO_PROPERTY_NAME(getPropertyLfdnr_vordruck, "LfdNrVordruck")
NUBO_PROPERTY_NAME(getPropertyMzi, "Mzi")
NUBO_PROPERTY_NAME(getPropertySachbereich, "Sachbereich")
NUBO_PROPERTY_NAME(getPropertySonderdruck, "Sonderdruck")
NUBO_PROPERTY_NAME(getPropertyUntersachbereich, "Untersachbereich")
NUBO_PROPERTY_NAME(getPropertyWert, "Wert")
NUBO_PROPERTY_NAME(getPropertyWertlaenge, "WertLaenge")
NUBO_PROPERTY_NAME(getPropertyFormat, "Format")
NUBO_PROPERTY_NAME(getPropertyAnzahlnachkommastellen, "AnzahlNachkommastellen")
NUBO_PROPERTY_NAME(getPropertyIndex, "Index")
NUBO_PROPERTY_NAME(getPropertyFeldformat, "Feldformat")
NUBO_PROPERTY_NAME(getPropertyReferenzId, "ReferenzId")
#undef NUBO_PROPERTY_NAME

BaseIntrusivePtr<DataItemDataField> makeDataField(const nubo::plugin2::iface::IPrintDaten& daten,
                                                  const nubo::plugin2::iface::IPrintIdentifier& feld,
                                                  const std::string& value, int vordruckNummer) {
    using Names = DataItemSetNuboData2;
    DataFieldEigenschaften e;
    e.id = feld.getPfadName();
    e.value = value;
    e.kennzahl = daten.getKennzahl(feld);
    // An empty text counts as a missing attribute, so the flag follows from it; Sachbereich and
    // the reference id are treated alike.
    e.hasKennzahl = !e.kennzahl.empty();
    e.sachbereich = daten.getSachbereich(feld);
    e.hasSachbereich = !e.sachbereich.empty();
    const std::string referenzId = daten.getMivoReferenzId(feld);
    e.hasMivoMarkierung = !referenzId.empty();
    const std::string feldtyp = daten.getFeldtyp(feld);
    // An empty type leaves the record's default feldformat in place, whereas predefinedType takes
    // the text as it is.
    if (!feldtyp.empty())
        e.feldformat = feldtyp;
    e.predefinedType = feldtyp;
    const std::string format = daten.getFormat(feld);
    const std::string sonderdruck = daten.getSonderdruck(feld);
    // The value layout of a number ("ha/a/m") is the field's special print; a field without one keeps its
    // format (a year's "JJJJ").
    e.valueFormat = sonderdruck.empty() ? format : sonderdruck;
    e.dateFormat = format;
    e.nachkommastellen = daten.getNachkommastellen(feld);
    const std::vector<int>& indices = feld.getIndizes();
    e.hasMzi = !indices.empty();
    // The last index is the Mzi: {1, 3} gives 3. Without indices it is 0 and hasMzi is false,
    // which tells this case from a real 0.
    e.mzi = indices.empty() ? 0 : indices.back();
    const int usb = feld.getUsb();

    // The entries copy from e, so the list has to be built before e is moved into the field at the
    // end. Wert holds the unformatted value and WertLaenge its length in characters, not bytes.
    std::vector<PropertyEntry> properties{
        text(Names::getPropertyFeldkennung(), e.id),
        text(Names::getPropertyKennzahl(), e.kennzahl),
        text(Names::getPropertyKennzahl_ignoriert(), e.hasKennzahl ? "nein" : "ja"),
        number(Names::getPropertyLfdnr_vordruck(), vordruckNummer),
        number(Names::getPropertyMzi(), e.mzi),
        text(Names::getPropertySachbereich(), e.sachbereich),
        text(Names::getPropertySonderdruck(), sonderdruck),
        number(Names::getPropertyUntersachbereich(), usb == -2 ? 0 : usb),
        text(Names::getPropertyWert(), value),
        count(Names::getPropertyWertlaenge(), codePoints(value)),
        text(Names::getPropertyFormat(), format),
        number(Names::getPropertyAnzahlnachkommastellen(), e.nachkommastellen),
        text(Names::getPropertyFeldformat(), e.feldformat),
        text(Names::getPropertyReferenzId(), referenzId),
    };
    // Adds one numbered entry per level, starting at 0: {1, 3} yields Index0 = 1 and Index1 = 3.
    for (std::size_t level = 0; level < indices.size(); ++level)
        properties.push_back(number(Names::getPropertyIndex() + std::to_string(level), indices[level]));
    BaseIntrusivePtr<AbstractDataItem> item(new NuboDataItem(e.id, std::move(properties)));
    return BaseIntrusivePtr<DataItemDataField>(new DataItemDataField(std::move(e), usb, item));
}

DataSetServiceNuboDataImpl::~DataSetServiceNuboDataImpl() = default;

const std::string& DataSetServiceNuboDataImpl::getDataSetServiceName() {
    static const std::string name("DataSetServiceNuboData");
    return name;
}

// An id that starts with a slash is taken as a path; others go through findPfadName first. The
// value stored directly under the path is preferred, and the scan runs only if there is none. When
// the result is false, field is unchanged.
bool DataSetServiceNuboDataImpl::getDataField(const std::string& id,
                                              BaseIntrusivePtr<DataField>& field) const {
    if (!printDaten_ || id.empty())
        return false;
    std::string path = id;
    if (path[0] != '/' && !printDaten_->findPfadName(id, path))
        return false;
    // The identifier means the first occurrence on each level: one index of 1 per slash, and at
    // least one. "/a/b" gives {1, 1}; a path without a slash gives {1}.
    const PathIdentifier identifier(path, std::vector<int>(std::max<std::size_t>(slashes(path), 1), 1));
    if (printDaten_->containsFeld(path)) {
        field = makeDataField(*printDaten_, identifier, printDaten_->getWert(identifier), 0);
        return true;
    }
    // The first occurrence under a Usb of its own (the print order gives one to values of some groups).
    std::unique_ptr<nubo::plugin2::iface::IPrintDatenIterator> it(printDaten_->createIterator());
    for (; it && it->isValid(); it->next()) {
        const nubo::plugin2::iface::IPrintIdentifier& id = it->getIdentifier();
        // Path and indices must both match, so for "/a/b" an entry at {1, 2} is passed over. The
        // entry's own identifier goes into makeDataField, because the one built above would report
        // -2 as Usb.
        if (id.getPfadName() == path && id.getIndizes() == identifier.getIndizes()) {
            field = makeDataField(*printDaten_, id, it->getWert(), 0);
            return true;
        }
    }
    return false;
}

}  // namespace nubo::print2
