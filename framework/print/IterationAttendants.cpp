/*
 * Publishes the variables for the element being rendered, while the renderer reports blocks,
 * forms, groups and fields through the begin callbacks. These write into the local scope; for a
 * field they add the marking, the Kennzahl, the Sachbereich and the value text that the formatter
 * registry supplies for the field's format. A flag connects the callbacks: block and MZI begin set
 * it to 1, and the next field turns it into leading space and clears it in the enclosing scope.
 * The value form's attendant also writes to the global scope at field end, where the entry
 * outlives the single field.
 */
#include "print/IterationAttendants.h"

#include "print/FieldFormatters.h"
#include "print/PrintLog.h"
#include "print/PrintVariables.h"
#include "print2/DataSetServiceNuboDataImpl.h"
#include "print2/FormatState.h"
#include "print2/FormatTemplate.h"
#include "print2/PrintNames.h"
#include "util/StringUtils.h"
#include "util/ValueConversion.h"

#include <map>

namespace nubo::print2 {
namespace {

namespace fmt = businesslogic::formatter;

// Logged by the block and field callbacks, which then return without setting anything; the other
// callbacks report through store().
const std::string kKeinLokalerBereich =
    "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch";

// The store of the scope; false after the level-4 line when there is none.
bool store(FormatState* state, FormatState::variable_scope_t scope,
           BaseIntrusivePtr<FormatStateVariables>& out) {
    // A null state counts as a scope without a store, so callers may pass their state unchecked.
    if (state && state->getVariables(out, scope))
        return true;
    logError("Kann auf den Variablenspeicher mit Gueltigkeitsbereich " +
             std::to_string(static_cast<int>(scope)) + " nicht zugreifen - wird ignoriert!");
    return false;
}

// An ordinary return value for the caller, not an error signal; getReligionText returns an empty
// string instead when field, state or service is absent.
const std::string kUnbekannt = "Schlüssel unbekannt";

// A variable of the template's or the fixation's globals, seen from the element being rendered.
bool templateVariable(FormatState* state, FormatStateVariables& local, const std::string& name,
                      std::string& value) {
    // A local hit ends the search, so a local value hides a global one of the same name.
    if (local.getStringVariable(name, value))
        return true;
    BaseIntrusivePtr<FormatStateVariables> global;
    // state must not be null here; callers have already obtained their local store through it.
    return state->getVariables(global, FormatState::SCOPE_GLOBAL) && global->getStringVariable(name, value);
}

}  // namespace

// Marks the block as having no field yet; the first onFieldBegin with a field consumes the mark.
void BasicIteratorAttendant::onBlockBegin(FormatState* state) {
    BaseIntrusivePtr<FormatStateVariables> local;
    if (!state || !state->getVariables(local, FormatState::SCOPE_LOCAL)) {
        logError(kKeinLokalerBereich);
        return;
    }
    local->setIntVariable(lokal::abstandVorErstemFeld, 1);
}

void BasicIteratorAttendant::onVordruckBegin(FormatState* state, FormatTemplateInstanceAbstract* instance,
                                             int nummer) {
    BaseIntrusivePtr<FormatStateVariables> local;
    if (!store(state, FormatState::SCOPE_LOCAL, local))
        return;
    local->setStringVariable(lokal::vordrucknr, std::to_string(nummer));
    // Without an instance or a template the name is written as empty text, so no name of an
    // earlier Vordruck stays in this store.
    BaseIntrusivePtr<FormatTemplate> vorlage = instance ? instance->getTemplate() : nullptr;
    local->setStringVariable(lokal::vordruckName, vorlage ? vorlage->getName() : std::string());
}

void BasicIteratorAttendant::onUntersachbereichBegin(FormatState* state, FormatContext*, int usb) {
    BaseIntrusivePtr<FormatStateVariables> local;
    if (store(state, FormatState::SCOPE_LOCAL, local))
        local->setStringVariable(lokal::aktuellerUsb, std::to_string(usb));
}

void BasicIteratorAttendant::onMziBegin(FormatState* state, FormatContext*, int mzi) {
    BaseIntrusivePtr<FormatStateVariables> local;
    if (!store(state, FormatState::SCOPE_LOCAL, local))
        return;
    local->setStringVariable(lokal::aktuellerMzi, std::to_string(mzi));
    // An MZI group starts over like a block: its first field gets the space again, even if fields
    // were rendered before it.
    local->setIntVariable(lokal::abstandVorErstemFeld, 1);
}

// Fills the field's local scope in one pass. Marking and value are written for each field,
// Sachbereich and Kennzahl only where the field has them.
void BasicIteratorAttendant::onFieldBegin(FormatState* state, FormatContext*,
                                          BaseIntrusivePtr<DataField> field) {
    BaseIntrusivePtr<FormatStateVariables> local;
    if (!state || !state->getVariables(local, FormatState::SCOPE_LOCAL)) {
        logError(kKeinLokalerBereich);
        return;
    }
    // Returning before the flag is touched keeps it at 1, so the next real field still gets the
    // space.
    if (!field)
        return;
    const std::string& id = field->getId();
    logIfEnabled(1, [&] {
        return "Befuellung des Contexts mit Context-ID=" + std::to_string(local->getContextId()) +
               "mit Werten aus Feld mit Kennung = " + id;
    });
    int first = 0;
    if (local->getIntVariable(lokal::abstandVorErstemFeld, first) && first == 1) {
        // Preset for a page description that defines no distance in either scope, as the log line
        // below announces.
        std::string platz = "5";
        if (!templateVariable(state, *local, global::abstandErstesFeld, platz))
            logIfEnabled(1, [&] {
                return "Abstandswert nicht als Variable '" + global::abstandErstesFeld +
                       "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: 5";
            });
        local->setStringVariable(lokal::platzDavor, platz);
        BaseIntrusivePtr<FormatStateVariables> enclosing;
        // The 0 belongs in the enclosing scope, where the flag was raised. If it stayed at 1, the
        // following fields would get the space as well.
        if (state->getEnclosingVariables(FormatState::SCOPE_LOCAL, enclosing))
            enclosing->setIntVariable(lokal::abstandVorErstemFeld, 0);
    }
    // Set even for a field without a Sachbereich, unlike the Sachbereich itself.
    local->setStringVariable(getPrintOutput_VAR_FIELD_SBKEY(), lokal::sachbereichsschluessel);
    if (field->hasSachbereich()) {
        local->setStringVariable(getPrintOutput_VAR_FIELD_SB(), field->getSachbereich());
        logIfEnabled(
            1, [&] { return "\t" + getPrintOutput_VAR_FIELD_SB() + "\t:\t" + field->getSachbereich(); });
    } else {
        logIfEnabled(1, [&] { return "Kein Sachbereich fuer Feld mit ID=" + id + " gesetzt"; });
    }
    std::string markierung;
    if (field->hasMivoMarkierung() && !templateVariable(state, *local, global::mivoMarkierung, markierung))
        logError("Keine Definition fuer \"k_mivo_markierung\" gefunden");
    local->setStringVariable(getPrintOutput_VAR_FIELD_MIVOMARKIERUNG(), markierung);
    std::string value, kennzahlWert;
    // Called through the virtual method, so a derived attendant can change the formatting and keep
    // the publishing.
    formatFieldValue(state, field, value, kennzahlWert);
    local->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), value);
    // Without a Kennzahl neither of the two variables is written, and the column text the
    // formatter may have produced is dropped.
    if (field->hasKennzahl()) {
        local->setStringVariable(getPrintOutput_VAR_FIELD_KZ(), field->getKennzahl());
        logIfEnabled(1,
                     [&] { return "\t" + getPrintOutput_VAR_FIELD_KZ() + "\t:\t" + field->getKennzahl(); });
        local->setStringVariable(getPrintOutput_VAR_FIELD_KZVALUE(), kennzahlWert);
    } else {
        logIfEnabled(1, [&] { return "Keine Kennzahl fuer Feld mit ID=" + id + " gesetzt"; });
    }
}

// Needs a non-null field, whose format name selects the formatter. An absent store or service does
// not stop the formatting: the Veranlagungszeitraum is then passed as empty text or the print data
// as null.
void BasicIteratorAttendant::formatFieldValue(FormatState* state, BaseIntrusivePtr<DataField> field,
                                              std::string& value, std::string& kennzahlWert) {
    const fmt::Formatter& formatter = fmt::FormatterRegistry::instance().get(field->getFeldformat());
    std::string zeitraum;
    BaseIntrusivePtr<FormatStateVariables> local;
    if (store(state, FormatState::SCOPE_LOCAL, local))
        templateVariable(state, *local, exports::veranlagungszeitraum, zeitraum);
    // Declared outside the condition so that the reference is held until the formatter has run;
    // daten is a plain pointer obtained from this service.
    BaseIntrusivePtr<DataSetServiceNuboDataImpl> service;
    nubo::plugin2::iface::IPrintDaten* daten = nullptr;
    if (state && state->findService(DataSetServiceNuboDataImpl::getDataSetServiceName(), service)) {
        daten = service->getPrintDaten();
    } else {
        logError("Kann Service " + DataSetServiceNuboDataImpl::getDataSetServiceName() +
                 " zum Zugriff auf NuboData nicht auffinden - wird ignoriert");
        logError("DataSetService nicht gefunden - wird ignoriert");
    }
    const fmt::FieldContext context(field.get(), state, zeitraum, daten);
    // The formatter leaves kennzahlWert as passed where its rule names no column text, so callers
    // should hand in an empty string.
    value = formatter.format(context, &kennzahlWert);
}

// Looks the value up as a number: 21 gives "Offene Handelsgesellschaft", while 22 has no entry and
// gives the unknown text. A null field is treated like an empty value.
std::string BasicIteratorAttendant::getRechtsformText(BaseIntrusivePtr<DataField> field) {
    static const std::map<int, std::string> texte{
        {13, "Land- oder Forstwirt"},
        {21, "Offene Handelsgesellschaft"},
        {35, "Gesellschaft mit beschränkter Haftung"},
        {99, "Sonstige ausländische Rechtsform"},
    };
    const std::string value = field ? field->getValue() : std::string();
    int key = 0;
    try {
        key = nubo::util::fromString<int>(value);
    } catch (const std::bad_cast&) {
        return kUnbekannt;
    }
    const auto it = texte.find(key);
    return it == texte.end() ? kUnbekannt : it->second;
}

// Resolves key 10 first, through the free-text field, then checks whether the key exists for the
// year, and only then consults the text table.
std::string BasicIteratorAttendant::getReligionText(FormatState* state, BaseIntrusivePtr<DataField> field,
                                                    int veranlagungszeitraum) {
    BaseIntrusivePtr<DataSetServiceNuboDataImpl> service;
    if (!field || !state || !state->findService(DataSetServiceNuboDataImpl::getDataSetServiceName(), service))
        return std::string();
    logIfEnabled(
        1, [&] { return "Veranlagerungszeitraum fuer Religion: " + std::to_string(veranlagungszeitraum); });
    // The free-text field of the denomination field: the number of the identification's last segment.
    const std::string& id = field->getId();
    // An identification without a slash is used whole.
    const std::string nummer =
        id.substr(id.find_last_of('/') == std::string::npos ? 0 : id.find_last_of('/') + 1);
    std::string freitext;
    const int n = nubo::util::fromStringOrDefault<int>(nummer, -1);
    // Accepted numbers map to themselves plus 20 with a leading zero: 100410 gives "0100430" and
    // 101021 gives "0101041". Any other number leaves freitext empty, so key 10 falls back to the
    // fixed word.
    if (n == 100402)
        freitext = "0100422";
    else if (n >= 100410 && n <= 100421)
        freitext = "0" + std::to_string(n + 20);
    else if (n == 101002)
        freitext = "0101022";
    else if (n >= 101010 && n <= 101021)
        freitext = "0" + std::to_string(n + 20);
    logIfEnabled(1, [] { return std::string("Religionskey wird ersetzt"); });
    const bool neu = veranlagungszeitraum >= 2012;
    const std::string& key = field->getValue();
    if (key == "10") {
        logIfEnabled(1, [] { return std::string("freieReligionField gelesen."); });
        BaseIntrusivePtr<DataField> frei;
        // The free text is returned as it stands, even when it is empty.
        if (!freitext.empty() && service->getDataField(freitext, frei))
            return frei->getValue();
        return neu ? "Sonstige" : "sonstige";
    }
    const int k = nubo::util::fromStringOrDefault<int>(key, 0);
    // The key needs exactly two characters, so "3" fails where "03" passes. From 2012 the keys 06,
    // 08 and 09 drop out; before 2012 the keys from 25 up do, before 2006 also 24, and up to 1999
    // also 20 to 23. Thus "24" is rejected for 2005 and accepted for 2006.
    const bool vorhanden = key.size() == 2 && k >= 1 && k <= 29 && !(neu && (k == 6 || k == 8 || k == 9)) &&
                           !(!neu && k >= 25) && !(veranlagungszeitraum <= 1999 && k >= 20 && k <= 23) &&
                           !(veranlagungszeitraum < 2006 && k == 24);
    if (!vorhanden)
        return kUnbekannt;
    // The first text of a pair applies before 2012, the second from 2012 on: "11" gives "keine
    // Religion" for 2011 and "nicht kirchensteuerpflichtig" for 2012.
    static const std::map<std::string, std::pair<std::string, std::string>> texte{
        {"01", {"evangelisch-lutherisch", "Evangelisch-lutherisch"}},
        {"03", {"römisch-katholisch", "Römisch-katholisch"}},
        {"11", {"keine Religion", "nicht kirchensteuerpflichtig"}},
    };
    const auto it = texte.find(key);
    // A key can pass the year check and still have no text here, as "02" does.
    if (it == texte.end())
        return kUnbekannt;
    return neu ? it->second.second : it->second.first;
}

// Uses the global store so that the Sachbereich is still known when later fields are rendered. A
// field without one returns early, so the variable keeps the last Sachbereich that was set.
void ErklIteratorAttendant::onFieldEnd(FormatState* state, FormatContext*,
                                       BaseIntrusivePtr<DataField> field) {
    if (!field || !field->hasSachbereich())
        return;
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!store(state, FormatState::SCOPE_GLOBAL, global))
        return;
    global->setStringVariable(getContext_KEY_LETZTER_SB(), field->getSachbereich());
    logIfEnabled(1, [&] {
        return "Setze >" + getContext_KEY_LETZTER_SB() + "< auf >" + field->getSachbereich() + "<";
    });
}

}  // namespace nubo::print2
