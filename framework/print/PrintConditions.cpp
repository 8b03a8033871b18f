/*
 * Answers yes-or-no questions about the current field and the running print, so that print output
 * can depend on them. An evaluate method fetches the data-set service or a variable store from the
 * FormatState through Basic_Bedingung, then combines the shared checks for Kennzahl, Mzi, USB and
 * Sachbereich. The code only reads state: document type, print mode, signature flag and last
 * Sachbereich must be in the global store before the conditions that use them run. A missing
 * service or store is logged and usually makes the condition false, but two conditions throw
 * instead.
 */
#include "print/PrintConditions.h"

#include "print/PrintLog.h"
#include "print/PrintVariables.h"
#include "print2/DataSetServiceNuboDataImpl.h"
#include "print2/PrintNames.h"
#include "util/CharacterTable.h"

namespace nubo::print2 {
namespace {

void trace(const char* text) {
    logIfEnabled(1, [text] { return std::string(text); });
}

// The result of the lookup is ignored, so a variable the store does not fill in reads as an empty
// string and simply fails to match in comparisons.
std::string text(FormatStateVariables& store, const std::string& name) {
    std::string value;
    store.getStringVariable(name, value);
    return value;
}

// False while no document type has been exported; otherwise beraterAmEnde decides from the type's
// text.
bool beraterAmEndeTyp(FormatStateVariables& global) {
    std::string typ;
    return global.hasVariable(exports::dokumenttyp) && global.getStringVariable(exports::dokumenttyp, typ) &&
           beraterAmEnde(typ);
}

// An absent print mode counts as unknown (0).
int druckmodus(FormatStateVariables& global) {
    int mode = 0;
    global.getIntVariable(getNUBOPRINT2_CONTEXT_PRINT_MODE(), mode);
    return mode;
}

// The counted pointer keeps the field alive for the caller and may be null, which callers have to
// expect.
BaseIntrusivePtr<DataField> currentField(const DataSetServiceNuboDataImpl& service) {
    BaseIntrusivePtr<DataField> field;
    service.getCurrentDataField(field);
    return field;
}

// The current field as a DataItemDataField; the USB conditions cannot go on without one.
const DataItemDataField& dataItemField(const BaseIntrusivePtr<DataField>& field) {
    const auto* item = dynamic_cast<const DataItemDataField*>(field.get());
    if (!item)
        throw IllegalStateException("DataField scheint nicht vom Typ DataItemDataField zu sein!", __FILE__,
                                    __LINE__);
    return *item;
}

}  // namespace

IllegalStateException::~IllegalStateException() = default;

bool Basic_Bedingung::getDataSetService(FormatState* state,
                                        BaseIntrusivePtr<DataSetServiceNuboDataImpl>& service) const {
    if (state && state->findService(DataSetServiceNuboDataImpl::getDataSetServiceName(), service))
        return true;
    logError("Kann Service " + DataSetServiceNuboDataImpl::getDataSetServiceName() +
             " zum Zugriff auf NuboData nicht auffinden - Bedingung wird ignoriert");
    return false;
}

bool Basic_Bedingung::getVariables(FormatState* state, FormatState::variable_scope_t scope,
                                   BaseIntrusivePtr<FormatStateVariables>& variables) const {
    if (state && state->getVariables(variables, scope))
        return true;
    logError("Kann auf den Variablenspeciher mit Gueltigkeitsbereich " +
             std::to_string(static_cast<int>(scope)) + " nicht zugreifen - Bedingung wird ignoriert!");
    return false;
}

bool Basic_Bedingung::hatKennzahl(const DataField* field) const {
    if (!field) {
        trace("keine Daten vorhanden");
        return false;
    }
    if (field->hasKennzahl()) {
        trace("eine kennzahl vorhanden ");
        return true;
    }
    return false;
}

// hasMzi is asked before getMzi, so an absent Mzi is never compared; a present one counts only if
// it is exactly 1.
bool Basic_Bedingung::hatMzi1(const DataField* field) const {
    if (!field) {
        trace("keine Daten vorhanden");
        return false;
    }
    if (!field->hasMzi()) {
        trace("kein Mzi");
        return false;
    }
    if (field->getMzi() == 1) {
        trace("Mzi ist 1");
        return true;
    }
    return false;
}

// The document type outranks the field: for a type that beraterAmEnde accepts the answer is false
// even if the field has USB data.
bool Basic_Bedingung::hatUsb(const DataItemDataField* field, FormatState* state) const {
    if (!field) {
        trace("keine Daten vorhanden");
        return false;
    }
    BaseIntrusivePtr<DataSetServiceNuboDataImpl> service;
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!getDataSetService(state, service) || !getVariables(state, FormatState::SCOPE_GLOBAL, global))
        return false;
    if (beraterAmEndeTyp(*global))
        return false;
    if (field->hasUsb()) {
        trace("hat USB");
        return true;
    }
    trace("hat kein USB");
    return false;
}

// Compares the current field's Sachbereich with the last one in the global store, without updating
// that store. With "10" stored, a field in "12" is a change and a field in "10" is not. A missing
// field or a field without Sachbereich is no change.
bool Basic_Bedingung::istSachbereichswechsel(FormatState* state) const {
    BaseIntrusivePtr<DataSetServiceNuboDataImpl> service;
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!getDataSetService(state, service) || !getVariables(state, FormatState::SCOPE_GLOBAL, global))
        return false;
    const BaseIntrusivePtr<DataField> field = currentField(*service);
    if (!field) {
        trace("keine Daten vorhanden");
        return false;
    }
    if (!field->hasSachbereich()) {
        trace("Kein aktueller Sachbereich");
        return false;
    }
    std::string letzter;
    // With nothing stored yet, the first field that has a Sachbereich counts as a change.
    if (!global->getStringVariable(getContext_KEY_LETZTER_SB(), letzter)) {
        trace("Kein vorangangener Sachbereich");
        return true;
    }
    logIfEnabled(1, [&] { return "Letzter Sachbereich ist=" + letzter; });
    if (field->getSachbereich() != letzter) {
        logIfEnabled(1, [&] { return "Aktueller Sachbereich ist=" + field->getSachbereich(); });
        return true;
    }
    return false;
}

// Holds only if all four tests pass: client mode, a document type other than "FZD", print mode 2
// and the signed flag. Without the global store it throws, so the print does not go on with an
// unanswered condition.
bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState* state) {
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!getVariables(state, FormatState::SCOPE_GLOBAL, global))
        throw PrintException(
            "Keine globalen Variablen gefunden - Bedingung nichtFuerFABestimmt wird abgebrochen.", __FILE__,
            __LINE__);
    return text(*global, global::betriebsmodus) == werte::client &&
           text(*global, exports::dokumenttyp) != "FZD" && druckmodus(*global) == 2 &&
           text(*global, global::istSigniert) == werte::ja;
}

bool Bedingung_istFalse::evaluate(FormatState*) { return false; }

// Takes any print mode except 2, so an absent mode, read as 0, counts as a preview. It can
// therefore never hold together with Bedingung_nichtFuerFABestimmt. In mode 2 without the signed
// flag, neither holds.
bool Bedingung_istVorschau::evaluate(FormatState* state) {
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!getVariables(state, FormatState::SCOPE_GLOBAL, global))
        throw PrintException("Keine globalen Variablen gefunden - Bedingung ist Voraschau wird abgebrochen.",
                             __FILE__, __LINE__);
    const std::string modus = text(*global, global::betriebsmodus);
    return (modus == werte::client || modus == werte::unbekannt) &&
           text(*global, exports::dokumenttyp) != "FZD" && druckmodus(*global) != 2;
}

// The parameter negiert turns the answer round and is compared without regard to case. For a type
// that beraterAmEnde accepts, the answer is true without the parameter and false with it. A
// missing global store gives false before the parameter is read, so that result is not turned
// round.
bool Bedingung_istFZDoderKEeU::evaluate(FormatState* state) {
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!getVariables(state, FormatState::SCOPE_GLOBAL, global))
        return false;
    const bool answer = beraterAmEndeTyp(*global);
    std::string negiert;
    if (getParameter(parameter::negiert, negiert) &&
        nubo::util::toUpperUtf8(negiert) == nubo::util::toUpperUtf8(werte::ja))
        return !answer;
    return answer;
}

bool Bedingung_hatKennzahl::evaluate(FormatState* state) {
    BaseIntrusivePtr<FormatStateVariables> global;
    BaseIntrusivePtr<DataSetServiceNuboDataImpl> service;
    if (!getVariables(state, FormatState::SCOPE_GLOBAL, global) || !getDataSetService(state, service))
        return false;
    return hatKennzahl(currentField(*service).get());
}

bool Bedingung_hatKennzahl_istSachbereichswechsel::evaluate(FormatState* state) {
    BaseIntrusivePtr<DataSetServiceNuboDataImpl> service;
    if (!getDataSetService(state, service))
        return false;
    return hatKennzahl(currentField(*service).get()) && istSachbereichswechsel(state);
}

// Any false from istSachbereichswechsel counts as no change here, so a field with a Kennzahl but
// no Sachbereich meets this condition.
bool Bedingung_hatKennzahl_keinSachbereichswechsel::evaluate(FormatState* state) {
    BaseIntrusivePtr<DataSetServiceNuboDataImpl> service;
    if (!getDataSetService(state, service))
        return false;
    return hatKennzahl(currentField(*service).get()) && !istSachbereichswechsel(state);
}

bool Bedingung_hatMZI_1::evaluate(FormatState* state) {
    BaseIntrusivePtr<DataSetServiceNuboDataImpl> service;
    if (!getDataSetService(state, service))
        return false;
    return hatMzi1(currentField(*service).get());
}

bool Bedingung_hatMZI_1_istSachbereichswechsel::evaluate(FormatState* state) {
    BaseIntrusivePtr<DataSetServiceNuboDataImpl> service;
    if (!getDataSetService(state, service))
        return false;
    return hatMzi1(currentField(*service).get()) && istSachbereichswechsel(state);
}

bool Bedingung_hatUSB::evaluate(FormatState* state) {
    BaseIntrusivePtr<DataSetServiceNuboDataImpl> service;
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!getDataSetService(state, service) || !getVariables(state, FormatState::SCOPE_GLOBAL, global))
        return false;
    // Tested before the field is looked at, so for these document types a field of another type
    // gives false and does not throw.
    if (beraterAmEndeTyp(*global))
        return false;
    // The temporary counted pointer lives until the end of the full expression, so the field stays
    // valid throughout the hatUsb call.
    return hatUsb(&dataItemField(currentField(*service)), state);
}

bool Bedingung_hatUSB_hatKennzahl::evaluate(FormatState* state) {
    BaseIntrusivePtr<DataSetServiceNuboDataImpl> service;
    if (!getDataSetService(state, service))
        return false;
    // Held in a named variable because item refers into this field and is used in later
    // statements.
    const BaseIntrusivePtr<DataField> field = currentField(*service);
    const DataItemDataField& item = dataItemField(field);
    return hatKennzahl(&item) && hatUsb(&item, state);
}

bool Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel::evaluate(FormatState* state) {
    BaseIntrusivePtr<DataSetServiceNuboDataImpl> service;
    if (!getDataSetService(state, service))
        return false;
    const BaseIntrusivePtr<DataField> field = currentField(*service);
    const DataItemDataField& item = dataItemField(field);
    // The checks run from left to right and stop at the first false, so hatUsb looks up its
    // service and variables only for a field with Mzi 1 at a change of Sachbereich.
    return hatMzi1(&item) && istSachbereichswechsel(state) && hatUsb(&item, state);
}

// For the transmission date its presence is enough and its value is not read; the signed flag must
// also equal werte::ja.
bool Bedingung_mitSendAuthVersendet::evaluate(FormatState* state) {
    BaseIntrusivePtr<FormatStateVariables> global;
    BaseIntrusivePtr<DataSetServiceNuboDataImpl> service;
    if (!getVariables(state, FormatState::SCOPE_GLOBAL, global) || !getDataSetService(state, service))
        return false;
    std::string signiert;
    return global->hasVariable(exports::uebermittlungsdatum) &&
           global->getStringVariable(global::istSigniert, signiert) && signiert == werte::ja;
}

// Reads the local scope, not the global one, so the answer depends on the variables of the current
// local scope. An absent flag gives false.
bool Bedingung_hatHilfsspalte::evaluate(FormatState* state) {
    BaseIntrusivePtr<FormatStateVariables> local;
    if (!getVariables(state, FormatState::SCOPE_LOCAL, local))
        return false;
    std::string wert;
    return local->getStringVariable(lokal::hatHilfsspalte, wert) && wert == werte::ja;
}

}  // namespace nubo::print2
