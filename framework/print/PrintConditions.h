#pragma once

// The conditions the templates decide their branches with: the kind of document and the print mode
// (watermarks, preview, adviser block) and properties of the field being rendered (Kennzahl, MZI, USB, change
// of Sachbereich). None writes anything or keeps anything between evaluations.

#include "print2/DataField.h"
#include "print2/FormatConditionalAssignmentPredicate.h"
#include "print2/FormatState.h"
#include "print2/PrintException.h"

namespace nubo::print2 {

class DataSetServiceNuboDataImpl;

// A state the print cannot go on from.
class IllegalStateException : public PrintException {
public:
    using PrintException::PrintException;
    ~IllegalStateException() override;
};

class Basic_Bedingung : public formatting::finder::FormatConditionalAssignmentPredicate {
public:
    // The data-set service; false after the level-4 line when there is none.
    bool getDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceNuboDataImpl>& service) const;
    // The store of the scope; false after the level-4 line when there is none.
    bool getVariables(FormatState* state, FormatState::variable_scope_t scope,
                      BaseIntrusivePtr<FormatStateVariables>& variables) const;
    bool hatKennzahl(const DataField* field) const;
    bool hatMzi1(const DataField* field) const;
    bool hatUsb(const DataItemDataField* field, FormatState* state) const;
    bool istSachbereichswechsel(FormatState* state) const;
};

#define NUBO_PRINT_CONDITION(Name)                  \
    class Name : public Basic_Bedingung {           \
    public:                                         \
        bool evaluate(FormatState* state) override; \
    }

NUBO_PRINT_CONDITION(Bedingung_nichtFuerFABestimmt);
NUBO_PRINT_CONDITION(Bedingung_istFalse);
NUBO_PRINT_CONDITION(Bedingung_istVorschau);
NUBO_PRINT_CONDITION(Bedingung_istFZDoderKEeU);
NUBO_PRINT_CONDITION(Bedingung_hatKennzahl);
NUBO_PRINT_CONDITION(Bedingung_hatKennzahl_istSachbereichswechsel);
NUBO_PRINT_CONDITION(Bedingung_hatKennzahl_keinSachbereichswechsel);
NUBO_PRINT_CONDITION(Bedingung_hatMZI_1);
NUBO_PRINT_CONDITION(Bedingung_hatMZI_1_istSachbereichswechsel);
NUBO_PRINT_CONDITION(Bedingung_hatUSB);
NUBO_PRINT_CONDITION(Bedingung_hatUSB_hatKennzahl);
NUBO_PRINT_CONDITION(Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel);
NUBO_PRINT_CONDITION(Bedingung_mitSendAuthVersendet);
NUBO_PRINT_CONDITION(Bedingung_hatHilfsspalte);

#undef NUBO_PRINT_CONDITION

}  // namespace nubo::print2
