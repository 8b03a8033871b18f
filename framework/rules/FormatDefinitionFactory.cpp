/*
 * Turns a generated format record into its format object, with the code telling which record type
 * the untyped pointer refers to. The codes handled here all lead to FormatDefinitionString, whose
 * constructor is picked by the type of the cast record.
 */
#include "rules/FormatDefinitionFactory.h"

#include "rules/FormatDefinitionString.h"
#include "rules/MetaDatenartVZApp.h"

#include <stdexcept>

namespace quarinrules_54_0 {

// The caller owns the returned object and must expect null, both for a null record and for a code
// without a case here. Code and record must belong together, because static_cast from void cannot
// detect a mismatch.
IFormatDefinition* createFormatDefinition(int32_t code, const void* record, const IMetaDatenartVZApp* meta) {
    if (record == nullptr) {
        return nullptr;
    }
    switch (code) {
        case 1:
            return new FormatDefinitionString(*static_cast<const FormatDatenString*>(record));
        case 7:
            return new FormatDefinitionString(*static_cast<const FormatDatenEnumeration*>(record));
        case 8:
            return new FormatDefinitionString(*static_cast<const FormatDatenOffeneEnumeration*>(record));
        case 9: {
            // A null meta also gives null here, so code 9 throws without a matching form, whereas
            // the other codes never look at meta.
            const auto* form = dynamic_cast<const MetaDatenartVZApp*>(meta);
            if (form == nullptr) {
                throw std::runtime_error("MetaDatenartVZApp::getTableCache() has been called although the generated "
                                         "code has not provided any ITableCache. This should not happen.");
            }
            return new FormatDefinitionString(*static_cast<const FormatDatenTabellenEnumeration*>(record),
                                              form->getTableCache());
        }
        default:
            // Numbers (0), dates (2), date ranges (3), yes (4), yes/no (5) and predefined types (6) come with
            // their format classes.
            return nullptr;
    }
}

} // namespace quarinrules_54_0
