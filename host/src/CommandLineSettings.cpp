/*
 * Keeps settings as texts under their keys and converts them only when they are read. parse, set
 * and remove change the stored values; the three getters look up a key and return 0, UNKNOWN for a
 * missing key or, when converting, WRONG_TYPE. On failure the caller's variable is left untouched,
 * so it can hold a default beforehand.
 */
#include "standin/CommandLineSettings.h"

#include <charconv>

namespace nubo::standin {

std::vector<std::string> CommandLineSettings::parse(const std::vector<std::string>& arguments) {
    std::vector<std::string> rest;
    for (const std::string& argument : arguments) {
        const std::size_t eq = argument.find('=');
        // Options such as --pdf=x.pdf contain "=" but are passed on in their order for another
        // parser. So is "=x", which has no key.
        if (eq == std::string::npos || eq == 0 || argument.rfind("--", 0) == 0) {
            rest.push_back(argument);
            continue;
        }
        // Splits at the first "=", so "a=b=c" stores "b=c" under "a". A repeated key keeps its
        // last value, and "a=" stores an empty text, which still counts as known.
        values_[argument.substr(0, eq)] = argument.substr(eq + 1);
    }
    return rest;
}

void CommandLineSettings::set(const std::string& key, const std::string& value) { values_[key] = value; }

void CommandLineSettings::remove(const std::string& key) { values_.erase(key); }

int CommandLineSettings::getSetting(const std::string& key, std::string& value) const {
    const auto it = values_.find(key);
    if (it == values_.end())
        return UNKNOWN;
    value = it->second;
    return 0;
}

int CommandLineSettings::getSettingInt(const std::string& key, int32_t& value) const {
    const auto it = values_.find(key);
    if (it == values_.end())
        return UNKNOWN;
    const std::string& text = it->second;
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12x" stops before the end, and "3000000000" exceeds
    // int32_t. from_chars also refuses leading blanks and a plus sign.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return WRONG_TYPE;
    value = number;
    return 0;
}

int CommandLineSettings::getSettingBool(const std::string& key, bool& value) const {
    const auto it = values_.find(key);
    if (it == values_.end())
        return UNKNOWN;
    const std::string& text = it->second;
    // The comparison is exact and case-sensitive, so "True" gives WRONG_TYPE.
    if (text == "true" || text == "1" || text == "ja" || text == "yes" || text == "on") {
        value = true;
        return 0;
    }
    if (text == "false" || text == "0" || text == "nein" || text == "no" || text == "off") {
        value = false;
        return 0;
    }
    return WRONG_TYPE;
}

}  // namespace nubo::standin
