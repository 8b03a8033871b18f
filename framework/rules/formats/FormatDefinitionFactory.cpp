/*
 * Creates the format definition that belongs to a numeric type code and fills it from an untyped
 * record. The code selects both the class and the type the record is cast to, so the two must
 * match; a wrong pair would read the memory as the wrong structure. The object is made with new
 * and not kept here, so releasing it falls to the caller.
 */
#include "rules/meta/FormatDefinitionFactory.h"

#include "rules/formats/FormatDefinitionJa.h"
#include "rules/formats/FormatDefinitionJaNein.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/runtime/FormatDefinitionDatum.h"
#include "rules/runtime/FormatDefinitionDatumBereich.h"
#include "rules/runtime/FormatDefinitionString.h"
#include "rules/runtime/FormatDefinitionVordefiniert.h"
#include "rules/values/FormatDefinitionZahl.h"

#include <stdexcept>

namespace quarinrules_54_0 {

// A null record gives null before the code is looked at, even for code 9 without meta data.
IFormatDefinition* createFormatDefinition(int32_t code, const void* record, const IMetaDatenartVZApp* meta) {
    if (record == nullptr) {
        return nullptr;
    }
    switch (code) {
        case 0:
            return new FormatDefinitionZahl(*static_cast<const FormatDatenZahl*>(record));
        case 1:
            // Codes 1, 7, 8 and 9 build the same class; the cast type selects the constructor.
            return new FormatDefinitionString(*static_cast<const FormatDatenString*>(record));
        case 7:
            return new FormatDefinitionString(*static_cast<const FormatDatenEnumeration*>(record));
        case 8:
            return new FormatDefinitionString(*static_cast<const FormatDatenOffeneEnumeration*>(record));
        case 9: {
            // The cast gives null for missing meta data as well as for another type, and both
            // throw. Only this code uses meta.
            const auto* form = dynamic_cast<const MetaDatenartVZApp*>(meta);
            if (form == nullptr) {
                throw std::runtime_error(
                    "MetaDatenartVZApp::getTableCache() has been called although the generated "
                    "code has not provided any ITableCache. This should not happen.");
            }
            return new FormatDefinitionString(*static_cast<const FormatDatenTabellenEnumeration*>(record),
                                              form->getTableCache());
        }
        case 2:
            return new FormatDefinitionDatum(*static_cast<const FormatDatenDatum*>(record));
        case 3:
            return new FormatDefinitionDatumBereich(*static_cast<const FormatDatenDatumBereich*>(record));
        case 4:
            return new FormatDefinitionJa(*static_cast<const FormatDatenJa*>(record));
        case 5:
            return new FormatDefinitionJaNein(*static_cast<const FormatDatenJaNein*>(record));
        case 6:
            return new FormatDefinitionVordefiniert(*static_cast<const FormatDatenVordefiniert*>(record));
        default:
            // Unknown codes give null instead of an exception, so callers must test the result.
            return nullptr;
    }
}

}  // namespace quarinrules_54_0
