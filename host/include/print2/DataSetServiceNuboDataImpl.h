#pragma once

#include "print2/DataField.h"
#include "print2/FormatState.h"

#include <string>

namespace nubo::plugin2::iface {
class IPrintDaten;
}

namespace nubo::print2 {

// The print state's service over the block's print data: the field the renderer is on and fields by id.
class NUBOAPI_EXPORT DataSetServiceNuboDataImpl : public AbstractService {
public:
    explicit DataSetServiceNuboDataImpl(nubo::plugin2::iface::IPrintDaten* printDaten)
        : printDaten_(printDaten) {}
    ~DataSetServiceNuboDataImpl() override;
    static const std::string& getDataSetServiceName();
    std::string getServiceName() const override { return getDataSetServiceName(); }

    nubo::plugin2::iface::IPrintDaten* getPrintDaten() const { return printDaten_; }
    // Null when the renderer is on no field.
    void getCurrentDataField(BaseIntrusivePtr<DataField>& field) const { field = current_; }
    void setCurrentDataField(BaseIntrusivePtr<DataField> field) { current_ = std::move(field); }
    // The first occurrence of a field (index 1 on every level, whatever its Usb) by path name or field name
    // of the form; false when the block holds no value there.
    bool getDataField(const std::string& id, BaseIntrusivePtr<DataField>& field) const;

private:
    nubo::plugin2::iface::IPrintDaten* printDaten_;
    BaseIntrusivePtr<DataField> current_;
};

}  // namespace nubo::print2
