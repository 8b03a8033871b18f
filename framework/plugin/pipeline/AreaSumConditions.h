#pragma once

#include "plugin/pipeline/JuxApplikationsbedingung.h"
#include "rules/runtime/ValidatorException.h"
#include "rules/values/RationalNumber.h"

#include <cstdint>
#include <string>

namespace quarinrules_54_0 {
class IMetaDatenartVZApp;
}

namespace nubo::jux2 {

// An exact decimal number with "," as separator: "12,50" is 25/2, ",5" is 1/2, "-1,5" is -3/2, "5," is 5.
// Throws std::runtime_error for the empty text, a text that is not such a number (a "." or a second ","),
// and a text of more than 1000 characters, which can be no realistic number.
quarinrules_54_0::BigRational parseDezimalzahl(const std::string& text);

// Parcel-area sums of the property annex (GrundsteuerNI, -BY, -HH): the areas of all parcels times the
// owner's share, against 10000 (variants 0 and 1) or against the built or paved area (variant 2).
class CheckSummeFlurstuecksflaechen : public JuxApplikationsbedingung {
public:
    CheckSummeFlurstuecksflaechen(const quarinrules_54_0::IMetaDatenartVZApp* meta, int32_t variant)
        : meta_(meta), variant_(variant) {}

    bool evaluate(quarinrules_54_0::IDaten* data, const quarinrules_54_0::IIdentifier& anchor,
                  std::set<const quarinrules_54_0::IIdentifier*>& found,
                  const std::set<const quarinrules_54_0::IIdentifier*>& faulty,
                  quarinrules_54_0::ILogger* logger) override;

private:
    quarinrules_54_0::ValidatorException failure(const std::string& reason) const;

    const quarinrules_54_0::IMetaDatenartVZApp* meta_;
    int32_t variant_;
};

// Sum of the parcels of the main form (area times share) against the land areas of the property annex
// (Grundsteuerwert, GrundsteuerBW): true when only one side is given or their whole parts differ by more
// than 1.
class CheckSummenFlaechenGrundvermoegen : public JuxApplikationsbedingung {
public:
    explicit CheckSummenFlaechenGrundvermoegen(const quarinrules_54_0::IMetaDatenartVZApp* meta)
        : meta_(meta) {}

    bool evaluate(quarinrules_54_0::IDaten* data, const quarinrules_54_0::IIdentifier& anchor,
                  std::set<const quarinrules_54_0::IIdentifier*>& found,
                  const std::set<const quarinrules_54_0::IIdentifier*>& faulty,
                  quarinrules_54_0::ILogger* logger) override;

private:
    quarinrules_54_0::ValidatorException failure(const std::string& reason) const;

    const quarinrules_54_0::IMetaDatenartVZApp* meta_;
};

}  // namespace nubo::jux2
