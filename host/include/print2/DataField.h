#pragma once

#include "print2/BaseObject.h"
#include "print2/EntryMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nubo::plugin2::iface {
class IPrintDaten;
class IPrintIdentifier;
}  // namespace nubo::plugin2::iface

namespace nubo::print2 {

// The properties of a data field as the renderer takes them from the block's print data.
struct DataFieldEigenschaften {
    std::string id;  // the field's path name
    std::string value;
    std::string sachbereich, kennzahl;
    bool hasSachbereich = false, hasKennzahl = false, hasMivoMarkierung = false;
    // The format name (the field type, "String" when it has none).
    std::string feldformat = "String";
    bool hasMzi = false;
    int mzi = 0;
    // The value layout of numbers (the special print, else the format) and the date layout of dates (the
    // format).
    std::string valueFormat, dateFormat;
    int nachkommastellen = -1;
    std::string predefinedType;
};

// The field the renderer is positioned on.
class NUBOAPI_EXPORT DataField : public BaseObject {
public:
    explicit DataField(DataFieldEigenschaften eigenschaften) : e_(std::move(eigenschaften)) {}
    ~DataField() override;
    virtual const std::string& getId() const { return e_.id; }
    virtual bool hasSachbereich() const { return e_.hasSachbereich; }
    virtual const std::string& getSachbereich() const { return e_.sachbereich; }
    virtual bool hasKennzahl() const { return e_.hasKennzahl; }
    virtual const std::string& getKennzahl() const { return e_.kennzahl; }
    virtual bool hasMivoMarkierung() const { return e_.hasMivoMarkierung; }
    virtual const std::string& getFeldformat() const { return e_.feldformat; }
    virtual bool hasMzi() const { return e_.hasMzi; }
    virtual int getMzi() const { return e_.mzi; }
    virtual const std::string& getValue() const { return e_.value; }
    virtual const std::string& getValueFormat() const { return e_.valueFormat; }
    virtual int getNachkommastellen() const { return e_.nachkommastellen; }
    virtual const std::string& getDateFormat() const { return e_.dateFormat; }
    virtual const std::string& getPredefinedType() const { return e_.predefinedType; }

private:
    DataFieldEigenschaften e_;
};

// One property of a data item.
struct PropertyEntry {
    std::string name;
    entry_type_t type = ENTRY_TYPE_STRING;
    std::string textValue;
    int32_t intValue = 0;
    uint32_t unsignedValue = 0;
};

// Walks the properties of a data item; the caller of getPropertyIterator deletes it.
class NUBOAPI_EXPORT PropertyIterator {
public:
    explicit PropertyIterator(std::vector<PropertyEntry> entries) : entries_(std::move(entries)) {}
    virtual ~PropertyIterator();
    virtual bool hasNext() const { return position_ < entries_.size(); }
    // The next entry (an empty one when there is none left).
    virtual PropertyEntry next();

private:
    std::vector<PropertyEntry> entries_;
    std::size_t position_ = 0;
};

// The data behind a data field: its properties by name.
class NUBOAPI_EXPORT AbstractDataItem : public BaseObject {
public:
    ~AbstractDataItem() override;
    virtual void getPropertyIterator(PropertyIterator*& iterator) const = 0;
    // The property as text; false when the item has none of that name.
    virtual bool getProperty(const std::string& name, std::string& value) const = 0;
    // A text naming the item in messages.
    virtual std::string getKeyText() const = 0;
};

// A data item with a fixed list of properties.
class NUBOAPI_EXPORT NuboDataItem : public AbstractDataItem {
public:
    NuboDataItem(std::string keyText, std::vector<PropertyEntry> properties)
        : keyText_(std::move(keyText)), properties_(std::move(properties)) {}
    ~NuboDataItem() override;
    void getPropertyIterator(PropertyIterator*& iterator) const override;
    bool getProperty(const std::string& name, std::string& value) const override;
    std::string getKeyText() const override { return keyText_; }
    const std::vector<PropertyEntry>& properties() const { return properties_; }

private:
    std::string keyText_;
    std::vector<PropertyEntry> properties_;
};

// A data field with its data item and its Usb (-2: none).
class NUBOAPI_EXPORT DataItemDataField : public DataField {
public:
    DataItemDataField(DataFieldEigenschaften eigenschaften, int usb, BaseIntrusivePtr<AbstractDataItem> item)
        : DataField(std::move(eigenschaften)), usb_(usb), item_(std::move(item)) {}
    ~DataItemDataField() override;
    virtual bool hasUsb() const { return usb_ != -2; }
    virtual int getUsb() const { return usb_; }
    virtual BaseIntrusivePtr<AbstractDataItem> getDataItem() const { return item_; }

private:
    int usb_;
    BaseIntrusivePtr<AbstractDataItem> item_;
};

// The property names of the data items.
class NUBOAPI_EXPORT DataItemSetNuboData2 {
public:
    static const std::string& getPropertyFeldkennung();
    static const std::string& getPropertyKennzahl();
    static const std::string& getPropertyKennzahl_ignoriert();
    static const std::string& getPropertyLfdnr_vordruck();
    static const std::string& getPropertyMzi();
    static const std::string& getPropertySachbereich();
    static const std::string& getPropertySonderdruck();
    static const std::string& getPropertyUntersachbereich();
    static const std::string& getPropertyWert();
    static const std::string& getPropertyWertlaenge();
    static const std::string& getPropertyFormat();
    static const std::string& getPropertyAnzahlnachkommastellen();
    // A prefix: followed by the level number (from 0) it names the index of that level.
    static const std::string& getPropertyIndex();
    static const std::string& getPropertyFeldformat();
    static const std::string& getPropertyReferenzId();
};

// The data field of one value of a block as the renderer shows it: Kennzahl, Sachbereich, type, format and
// decimal places from the print data, the innermost index as Mzi, the Usb unless it is -2, and the data item
// with every property. vordruckNummer goes into the item's running Vordruck number.
NUBOAPI_EXPORT BaseIntrusivePtr<DataItemDataField> makeDataField(
    const nubo::plugin2::iface::IPrintDaten& daten, const nubo::plugin2::iface::IPrintIdentifier& feld,
    const std::string& value, int vordruckNummer);

}  // namespace nubo::print2
