#pragma once

#include "plugin/pipeline/JuxApplikationsbedingung.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nubo::plugin2::iface {
class HostContext;
}

namespace nubo::jux2 {

// The condition "NUBO_DV_Freigabedatum_pruefen": true when the release-date checks apply to the call.
// The checks are switched off for the manufacturers named by the host setting of freigabeHerstellerSetting();
// without that setting no manufacturer switches them off.
class CheckFreigabedatumPruefen : public JuxApplikationsbedingung {
public:
    bool evaluate(quarinrules_54_0::IDaten* data, const quarinrules_54_0::IIdentifier& anchor,
                  std::set<const quarinrules_54_0::IIdentifier*>& found,
                  const std::set<const quarinrules_54_0::IIdentifier*>& faulty,
                  quarinrules_54_0::ILogger* logger) override;

    // The manufacturer ids that switch the checks off for the following calls.
    void setAbschaltHerstellerIds(std::vector<int32_t> ids) { abschaltIds_ = std::move(ids); }
    const std::vector<int32_t>& getAbschaltHerstellerIds() const { return abschaltIds_; }

private:
    std::vector<int32_t> abschaltIds_;
};

// Key of the host setting: decimal manufacturer ids separated by "," (blanks allowed), for which the
// release-date checks are switched off, as "12345,67890".
const std::string& freigabeHerstellerSetting();

// The ids of that setting; entries that are not decimal 32-bit numbers are left out. Empty without a host
// context, settings object or setting.
std::vector<int32_t> readAbschaltHerstellerIds(nubo::plugin2::iface::HostContext* hostContext);
std::vector<int32_t> parseHerstellerIdList(const std::string& text);

// A manufacturer id read as by std::stoi: leading blanks and a sign allowed, reading stops at the first
// non-digit; none when no digit follows or the number leaves the 32-bit range.
std::optional<int32_t> readHerstellerId(const std::string& text);

}  // namespace nubo::jux2
