#pragma once

#include "nuboapi/HostSettings.h"

#include <map>
#include <string>
#include <vector>

namespace nubo::standin {

// Host settings given as "key=value" texts, as on a command line.
class NUBOAPI_EXPORT CommandLineSettings : public nubo::plugin2::iface::HostSettings {
public:
    CommandLineSettings() = default;
    // Takes every argument of the form key=value; returns the arguments that are not settings.
    std::vector<std::string> parse(const std::vector<std::string>& arguments);
    void set(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    int getSetting(const std::string& key, std::string& value) const override;
    int getSettingInt(const std::string& key, int32_t& value) const override;
    // "true", "1", "ja", "yes" and "on" are true; "false", "0", "nein", "no" and "off" false; else not known.
    int getSettingBool(const std::string& key, bool& value) const override;

    // Result of a getter for an unknown key or a value of another type.
    static constexpr int UNKNOWN = 1;
    static constexpr int WRONG_TYPE = 2;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace nubo::standin
