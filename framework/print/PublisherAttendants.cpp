/*
 * Walks with the field iteration and moves data between fields, local variables and block
 * headings. One attendant picks its export mode in onStart and then copies the properties of each
 * data item into the local scope, keeping their types. The other queues contexts whose heading
 * holds a variable when they are created, and fills them in when the next field begins, because
 * indices and values depend on that field. Index levels and the field identifier are read from the
 * same local names that mapping mode publishes, so they have to be in place before the block
 * attendant handles the field; a missing index counts as 1.
 */
#include "print/PublisherAttendants.h"

#include "nuboapi/IPrintDaten.h"
#include "plugin/datablocks/JUXIdentifier.h"
#include "print/PrintLog.h"
#include "print/PrintVariables.h"
#include "print2/DataSetServiceNuboDataImpl.h"
#include "util/CharacterTable.h"
#include "util/ValueConversion.h"

#include <algorithm>
#include <map>
#include <memory>

namespace nubo::print2 {
namespace {

using Names = DataItemSetNuboData2;

// Host property name -> published name; "wird.nicht.exportiert" marks a property that is not published.
const std::map<std::string, std::string>& mappingTable() {
    // Built once, on the first call. The entry for the index property is a prefix rather than a
    // full name: mapPropertyName puts the level number back behind the published name.
    static const std::map<std::string, std::string> table{
        {Names::getPropertyFeldkennung(), lokal::feldKennung},
        {Names::getPropertyKennzahl(), lokal::feldKennzahl},
        {Names::getPropertyKennzahl_ignoriert(), lokal::feldKennzahlIgnoriert},
        {Names::getPropertyLfdnr_vordruck(), lokal::feldLfdnrVordruck},
        {Names::getPropertyMzi(), lokal::feldMzi},
        {Names::getPropertySachbereich(), lokal::feldSachbereich},
        {Names::getPropertySonderdruck(), lokal::feldSonderdruck},
        {Names::getPropertyUntersachbereich(), lokal::feldUntersachbereich},
        {Names::getPropertyWert(), lokal::feldWert},
        {Names::getPropertyWertlaenge(), lokal::feldWertLaenge},
        {Names::getPropertyFormat(), lokal::feldFormat},
        {Names::getPropertyAnzahlnachkommastellen(), lokal::feldNachkommastellen},
        {Names::getPropertyIndex(), lokal::feldIndex},
        {Names::getPropertyFeldformat(), lokal::nichtExportiert},
        {Names::getPropertyReferenzId(), lokal::nichtExportiert},
    };
    return table;
}

const std::string kKeinLokalerBereich =
    "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch";

// A text shorter than the prefix compares unequal, so no length check is needed; an empty prefix
// matches every text.
bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The number of path segments in an absolute path, from which resolve derives index levels:
// "/GW1/Lage" gives 2.
int slashes(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '/')); }

// The result of the lookup is ignored on purpose: the 1 set beforehand stands when the store
// writes nothing, so an unpublished index means the first occurrence.
int intOr1(FormatStateVariables& store, const std::string& name) {
    int value = 1;
    store.getIntVariable(name, value);
    return value;
}

// Callers get an empty string for an absent variable and cannot tell it from one that is set but
// empty.
std::string contextText(const FormatContext& context, const std::string& name) {
    std::string value;
    context.getStringVariable(name, value);
    return value;
}

// One match of a pattern in text[from, to): its range in text and its first group.
struct Match {
    // Offsets count from the start of the whole text, with end just behind the match, so
    // text.substr(end) is the remainder.
    std::size_t begin = 0, end = 0;
    std::string group;
};

// Shifts the matcher's positions back by from: a match at 3 to 9 in a window starting at 10 is
// reported as 13 to 19. On false, match keeps its old content.
bool findIn(const nubo::util::Regex& regex, const std::string& text, std::size_t from, std::size_t to,
            Match& match) {
    // Besides ending the search, this keeps the unsigned to - from below from wrapping around.
    if (from >= to)
        return false;
    // The matcher gets a copy of the window only, so a match cannot reach past to.
    const std::string part = text.substr(from, to - from);
    nubo::util::RegexMatcher matcher(regex, part);
    if (!matcher.findFirst())
        return false;
    const auto range = matcher.groupRange(0);
    match.begin = from + range.first;
    match.end = from + range.second;
    match.group = matcher.group(1);
    return true;
}

}  // namespace

// Compares in upper case, so the spelling of the parameter value does not matter. A missing or
// different value selects pass-through, and a mode set earlier through setExportMode is
// overwritten.
void PropertyPublisherAttendant::onStart(FormatState*, FormatContext*) {
    BaseIntrusivePtr<SimplyTypedMap> parameters;
    getParameters(parameters);
    std::string modus;
    mode_ = parameters->getStringVariable(parameter::exportModus, modus) &&
                    nubo::util::toUpperUtf8(modus) == parameter::mapping
                ? MAPPING
                : DURCHREICHEN;
}

// True together with the "not exported" marker is a valid answer; the caller filters that marker.
// False means that no name is known.
bool PropertyPublisherAttendant::mapPropertyName(const std::string& property, std::string& published) const {
    if (mode_ == DURCHREICHEN) {
        published = property;
        return true;
    }
    // Reachable because setExportMode accepts any number.
    if (mode_ != MAPPING) {
        logError("Unbekannter Exportmodus: " + std::to_string(mode_));
        return false;
    }
    const std::map<std::string, std::string>& table = mappingTable();
    // Index properties carry their level as a suffix, so they cannot be found by an exact lookup:
    // prefix plus "0" becomes lokal::feldIndex plus "0", the form in which resolve reads it.
    const std::string& prefix = Names::getPropertyIndex();
    if (!startsWith(property, prefix)) {
        const auto it = table.find(property);
        if (it == table.end() || it->second.empty())
            return false;
        published = it->second;
        return true;
    }
    const auto it = table.find(prefix);
    published = (it != table.end() ? it->second : std::string()) + property.substr(prefix.size());
    return true;
}

void PropertyPublisherAttendant::onFieldBegin(FormatState* state, FormatContext*,
                                              BaseIntrusivePtr<DataField> field) {
    BaseIntrusivePtr<FormatStateVariables> local;
    if (!state || !state->getVariables(local, FormatState::SCOPE_LOCAL))
        return;
    // The cast yields null for a null field as well as for another field type, so both end in the
    // error below.
    const auto* item = dynamic_cast<const DataItemDataField*>(field.get());
    BaseIntrusivePtr<AbstractDataItem> data = item ? item->getDataItem() : nullptr;
    if (!data) {
        logError(
            "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen "
            "Data API benutzt werden!");
        return;
    }
    // The iterator comes back as a raw pointer and is owned here from now on; the unique_ptr
    // deletes it however the loop is left. If none is handed out, the loop does not run.
    PropertyIterator* raw = nullptr;
    data->getPropertyIterator(raw);
    const std::unique_ptr<PropertyIterator> properties(raw);
    while (properties && properties->hasNext()) {
        const PropertyEntry entry = properties->next();
        std::string name;
        // A property without a name is logged and skipped; the remaining ones are still published.
        if (!mapPropertyName(entry.name, name)) {
            logError("Fehlende Information, worunter die Property [" + entry.name +
                     "] veroeffentlicht werden soll - wird ignoriert");
            continue;
        }
        if (name == lokal::nichtExportiert)
            continue;
        // The type is kept because readers ask by type: resolve fetches the index levels with
        // getIntVariable.
        switch (entry.type) {
            case ENTRY_TYPE_STRING:
                local->setStringVariable(name, entry.textValue);
                break;
            case ENTRY_TYPE_INT:
                local->setIntVariable(name, entry.intValue);
                break;
            case ENTRY_TYPE_UNSIGNED:
                local->setUnsignedVariable(name, entry.unsignedValue);
                break;
            default:
                nubo::jux2::logLine(3,
                                    "Unerwartete Typinformation, Property nicht exportiert: " + entry.name);
        }
    }
}

// A value variable looks like "$Name.Wert$" and yields "Name"; an index variable looks like
// "$#/GW1$" and yields "/GW1". Names cannot contain a brace, a dot or a dollar sign. The detection
// pattern joins both forms so that one search decides whether a heading is queued.
BlockVariableAttendant::BlockVariableAttendant()
    : detection_("(?:\\$[^{.\\$]+.Wert\\$|\\$#[^{.\\$]+\\$)", true, 0),
      valueVariable_("\\$([^{.\\$]+)\\.Wert\\$", true, 0),
      indexVariable_("\\$#([^{.\\$]+)\\$", true, 0) {}

// Only queues: no field has begun yet, so there is nothing to resolve against. The stored pointer
// keeps the context alive until then.
void BlockVariableAttendant::onContextCreated(FormatState*, BaseIntrusivePtr<FormatContext> context) {
    if (!context)
        return;
    const std::string text = contextText(*context, kontext::blockText);
    if (text.empty())
        return;
    nubo::util::RegexMatcher matcher(detection_, text);
    if (matcher.findFirst())
        pending_.push_back(context);
}

void BlockVariableAttendant::onFieldBegin(FormatState* state, FormatContext*, BaseIntrusivePtr<DataField>) {
    BaseIntrusivePtr<FormatStateVariables> local;
    // The queue stays untouched here, so the headings wait for a later field that has a local
    // scope.
    if (!state || !state->getVariables(local, FormatState::SCOPE_LOCAL)) {
        logError(kKeinLokalerBereich);
        return;
    }
    while (!pending_.empty()) {
        const BaseIntrusivePtr<FormatContext> context = pending_.back();
        // Taken off before it is resolved, so a heading is handled at most once; the context
        // created last comes first.
        pending_.pop_back();
        BaseIntrusivePtr<DataSetServiceNuboDataImpl> service;
        nubo::plugin2::iface::IPrintDaten* daten = nullptr;
        if (state->findService(DataSetServiceNuboDataImpl::getDataSetServiceName(), service))
            daten = service->getPrintDaten();
        if (!daten) {
            logError("Es kann kein Steuerfallobjekt im BasicIteratorAttendant ermittelt werden.");
            return;
        }
        resolve(state, local, *context, *daten);
    }
}

// Replaces the value variables first and the index variables second. Each replacement is written
// back to the context at once, so leaving a pass early keeps what was done so far.
void BlockVariableAttendant::resolve(FormatState*, BaseIntrusivePtr<FormatStateVariables>& local,
                                     FormatContext& context, nubo::plugin2::iface::IPrintDaten& daten) const {
    std::string text = contextText(context, kontext::blockText);
    // The end of the part that is searched: an appended " (...)" stays outside.
    std::size_t searchEnd = text.size();
    const bool z94dv = daten.isZ94DV();
    // Moves the search end by the change in length: with a search end of 30, replacing characters
    // 10 to 18 by three characters gives 25, and the search goes on at 13. Adding before
    // subtracting keeps the unsigned sum from wrapping.
    auto replace = [&](const Match& m, const std::string& with, std::size_t& position) {
        text = text.substr(0, m.begin) + with + text.substr(m.end);
        searchEnd = searchEnd + with.size() - (m.end - m.begin);
        position = m.begin + with.size();
        context.setStringVariable(kontext::blockText, text);
    };

    Match m;
    // There is no step expression: replace advances position through its reference, and the path
    // that does not replace breaks out.
    for (std::size_t position = 0; findIn(valueVariable_, text, position, searchEnd, m);) {
        const std::string variable = m.group;
        if (z94dv) {
            std::string name = variable;
            // A relative name is completed with the context's path, while variable keeps the short
            // form for the comparison further down.
            if (name.empty() || name[0] != '/') {
                std::string kontextPfad;
                if (!context.getStringVariable(kontext::kontext, kontextPfad))
                    logError("Kein Kontext für Variablenersetzung im Blocktext vorhanden! (" + name + ")");
                name = kontextPfad + "/" + name;
            }
            std::vector<int> indices;
            // One index per path segment, with a fixed 1 for the last: "/GW1/Lage/Ort" has three
            // slashes, so levels 0 and 1 are read and 1 is appended.
            for (int level = 0; level <= slashes(name) - 2; ++level)
                indices.push_back(intOr1(*local, lokal::feldIndex + std::to_string(level)));
            indices.push_back(1);
            const std::string value = daten.getWert(nubo::jux2::JUXIdentifier(name, indices, -2));
            const std::string shown = daten.getOberflaechenwert(name, value);
            // Ends the value pass and leaves this variable and those after it in the heading; the
            // index pass still runs.
            if (shown.empty()) {
                logError("Kein Wert für Variablenersetzung im Blocktext vorhanden! (" + name + ")");
                break;
            }
            replace(m, shown, position);
            // The displayed value becomes a path segment for a second lookup, whose result goes to
            // the end of the heading in brackets. searchEnd is not moved, so later searches stop
            // before it.
            if (variable == "Beteiligter") {
                const std::string extra =
                    daten.getWert(nubo::jux2::JUXIdentifier("/_Beteiligter_/" + shown, {1, 1}, -2));
                if (!extra.empty()) {
                    text += " (" + extra + ")";
                    context.setStringVariable(kontext::blockText, text);
                }
            }
        } else {
            const int usb = nubo::util::fromString<int>(contextText(context, kontext::aktuellerUsb));
            const int vordruck = nubo::util::fromString<int>(contextText(context, kontext::vordrucknr));
            std::string pfad, shown;
            // Unlike above, a missing value is replaced by an empty text and the search continues.
            if (daten.isZ94DV() || !daten.findPfadName(variable, pfad))
                logError("Kein Wert für Variablenersetzung im Blocktext vorhanden! (" + variable + ")");
            else
                shown = daten.getWert(nubo::jux2::JUXIdentifier(pfad, {vordruck, 1}, usb));
            replace(m, shown, position);
        }
    }
    for (std::size_t position = 0; findIn(indexVariable_, text, position, searchEnd, m);) {
        if (!z94dv) {
            logError("Keine Ersetzung von Indexvariablen bei dieser Datenart!");
            break;
        }
        std::string kennung;
        local->getStringVariable(lokal::feldKennung, kennung);
        // The field has to lie under the path named in the variable, otherwise its index would
        // belong to another block: "$#/GW1/Lage$" fits a field "/GW1/Lage/E1".
        if (!startsWith(kennung, m.group)) {
            logError("Indexkontext im Feld passt nicht zum Blockkontext (" + m.group + ")");
            break;
        }
        // Levels count from 0, so "/GW1" reads level 0 and "/GW1/Lage" level 1.
        const int n = intOr1(*local, lokal::feldIndex + std::to_string(slashes(m.group) - 1));
        replace(m, std::to_string(n), position);
    }
}

}  // namespace nubo::print2
