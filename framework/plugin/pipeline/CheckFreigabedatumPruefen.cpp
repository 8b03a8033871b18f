/*
 * Decides per call whether the release-date checks run, where false from evaluate means they are
 * switched off. The host setting is read by readAbschaltHerstellerIds, split by
 * parseHerstellerIdList and turned into numbers by readHerstellerId. The same number reader
 * handles the transfer header's id, so "007" in one place matches "7" in the other. The id list
 * must be handed to the condition before evaluate is called; with an empty list only the transfer
 * option can switch the checks off.
 */
#include "plugin/pipeline/CheckFreigabedatumPruefen.h"

#include "nuboapi/FactoryFunctions.h"
#include "nuboapi/HostSettings.h"
#include "nuboapi/TransferHeader.h"
#include "nuboapi/TransferOptions.h"
#include "plugin/shell/HostLoggerAccess.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace iface = nubo::plugin2::iface;

namespace nubo::jux2 {

const std::string& freigabeHerstellerSetting() {
    static const std::string key = std::string("freigabedatum.") + "abschalten.herstellerIds";
    return key;
}

std::optional<int32_t> readHerstellerId(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i])))
        return std::nullopt;
    int64_t value = 0;
    // The limit is held as a magnitude: 2147483648 for negative numbers, 2147483647 otherwise. It
    // is widened to 64 bits before negating, because the smallest int32_t has no positive
    // counterpart in 32 bits.
    const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                   : std::numeric_limits<int32_t>::max();
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Testing after each digit keeps value far below the 64-bit range, however long the digit
        // run is.
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

std::vector<int32_t> parseHerstellerIdList(const std::string& text) {
    std::vector<int32_t> ids;
    std::size_t from = 0;
    // The bound includes text.size() so that a trailing comma is handled: for "12," from becomes
    // 3, substr(3) yields an empty item and the loop ends.
    while (from <= text.size()) {
        std::size_t comma = text.find(',', from);
        std::string item = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        std::size_t end = item.find_last_not_of(" \t\r\n");
        item.erase(end == std::string::npos ? 0 : end + 1);
        std::size_t begin = item.find_first_not_of(" \t\r\n");
        item.erase(0, begin == std::string::npos ? item.size() : begin);
        // Stricter than readHerstellerId, which would read "12a" as 12; here such an entry is
        // dropped. A lone "-" passes this test because nothing follows the sign, but
        // readHerstellerId then returns no id.
        bool digitsOnly =
            !item.empty() && std::all_of(item.begin() + (item[0] == '-' || item[0] == '+' ? 1 : 0),
                                         item.end(), [](unsigned char c) { return std::isdigit(c); });
        if (digitsOnly)
            if (auto id = readHerstellerId(item))
                ids.push_back(*id);
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    return ids;
}

std::vector<int32_t> readAbschaltHerstellerIds(iface::HostContext* hostContext) {
    auto factory = iface::getFactoryById<iface::SettingsFactory>(iface::FACTORY_SETTINGS);
    if (!hostContext || !factory)
        return {};
    iface::HostSettings* settings = factory(hostContext);
    std::string value;
    // A non-zero return counts as "not set" and leads to an empty list.
    if (!settings || settings->getSetting(freigabeHerstellerSetting(), value) != 0)
        return {};
    return parseHerstellerIdList(value);
}

bool CheckFreigabedatumPruefen::evaluate(quarinrules_54_0::IDaten*, const quarinrules_54_0::IIdentifier&,
                                         std::set<const quarinrules_54_0::IIdentifier*>&,
                                         const std::set<const quarinrules_54_0::IIdentifier*>&,
                                         quarinrules_54_0::ILogger*) {
    const iface::TransferOptions* options = getOptions();
    if (!options) {
        logLine(4, "Kontrolldaten nicht verfuegbar");
        return true;
    }
    if (!options->isFreigabedatumRelevant())
        return true;
    bool switchOff = !options->isFreigabedatumPruefung();
    // The header's manufacturer matters only while the option still asks for the check; otherwise
    // the checks are off for every manufacturer.
    if (!switchOff) {
        const iface::TransferHeader* header = options->getTransferHeaderDaten();
        const std::string herstellerId = header ? header->getHerstellerId() : std::string();
        std::optional<int32_t> id = readHerstellerId(herstellerId);
        if (!id)
            logLine(4, "Die Hersteller-ID " + herstellerId + " ist nicht numerisch");
        // Without a numeric id this is false, so a missing header or an unreadable id leaves the
        // checks on.
        switchOff = id && std::find(abschaltIds_.begin(), abschaltIds_.end(), *id) != abschaltIds_.end();
        if (!switchOff) {
            logLine(3, "Pruefungen zum Freigabedatum werden nicht deaktiviert");
            return true;
        }
    }
    logLine(2, "Pruefungen zum Freigabedatum werden deaktiviert");
    return false;
}

}  // namespace nubo::jux2
