/*
 * Describes one form field: fixed data from its table record goes into a property store, while
 * type, lengths and error texts are taken from the field's format definition. The constructor
 * fills the store; complete must follow once the form knows the containers, since it derives the
 * maximum indices and the SbKz table that findSbKz needs. getWert decides by key between form,
 * store and format, and computes some values on first use behind once flags so that returned
 * references stay stable. Value checks and conversions go to a FeldWertPruefung made for the call.
 */
#include "rules/meta/MetaFeld.h"

#include "rules/meta/FeldWertPruefung.h"
#include "rules/meta/FormalCheckContext.h"
#include "rules/meta/FormatDefinitionFactory.h"
#include "rules/meta/MetaDataValidierungIntern.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/DarstellungsEinstellungen.h"
#include "rules/runtime/FieldPath.h"
#include "rules/runtime/FormatDefinitionString.h"
#include "rules/runtime/RuntimeConstants.h"
#include "rules/runtime/Utf8CodePoints.h"
#include "rules/values/IFormatDefinition.h"

#include <algorithm>
#include <cstdlib>

namespace quarinrules_54_0 {

namespace {
const char* const FIELD_KEYS[] = {"Name",
                                  "PfadName",
                                  "MaxZeile",
                                  "MaxLaenge",
                                  "MinLaenge",
                                  "Feldtyp",
                                  "Fehlertext",
                                  "Nachkommastellen",
                                  "Format",
                                  "WertWahr",
                                  "WertFalsch",
                                  "EnumerationWerte",
                                  "DezimalTrenner",
                                  "FormatKennzeichen",
                                  "UniqueName",
                                  "Sonderdruck",
                                  "EingefuegtKennzeichen",
                                  "EnumerationFreitextBezeichnung",
                                  "VordruckZeilennummer",
                                  "MaxIndices",
                                  "EnumerationOberflaechenwerte",
                                  "SValue",
                                  "ExplicitlyMandatory",
                                  "EnumerationCategoryValues",
                                  "InterneNr",
                                  "Validierung",
                                  "TransientField",
                                  "SbKzRepetition1",
                                  "SbKz",
                                  "IndexFieldRequired4SbKzQuery",
                                  "IndexField",
                                  "HierarchyLevel4UsbMapping",
                                  "CustomErrorMessageForRequired",
                                  "Annotation",
                                  nullptr};

// Keys answered from the format instead of the property store. The table holds addresses, not
// copies, so it does not depend on the key strings being constructed before it.
const std::string* const DERIVED_KEYS[] = {&KEY_MinLaenge,
                                           &KEY_MaxLaenge,
                                           &KEY_Feldtyp,
                                           &KEY_Fehlertext,
                                           &KEY_Nachkommastellen,
                                           &KEY_Format,
                                           &KEY_WertWahr,
                                           &KEY_WertFalsch,
                                           &KEY_EnumerationWerte,
                                           &KEY_EnumerationOberflaechenwerte,
                                           &KEY_EnumerationCategoryValues,
                                           &KEY_SValue};

const std::string ENUMERATION("Enumeration");
const std::string STRING("String");

bool isDerived(const std::string& key) {
    return std::any_of(std::begin(DERIVED_KEYS), std::end(DERIVED_KEYS),
                       [&key](const std::string* k) { return *k == key; });
}

std::string text(const char* t) { return t != nullptr ? t : ""; }

// findSbKz returns references, so its empty answer needs static lifetime.
const std::pair<std::string, std::string>& emptyEntry() {
    static const std::pair<std::string, std::string> entry;
    return entry;
}

const boost::any& emptyAny() {
    static const boost::any value;
    return value;
}

// Computes the value on the first call and hands out the same object afterwards, also with several
// threads calling at once. If compute throws, the flag stays open and the next call tries again.
template <typename F>
const boost::any& lazily(boost::once_flag& flag, boost::any& value, F compute) {
    boost::call_once(flag, [&] { value = compute(); });
    return value;
}
}  // namespace

int indexOf(const std::vector<std::string>& values, const std::string& t) {
    auto it = std::find(values.begin(), values.end(), t);
    return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

// Keeps the form's address and the record's pointer to the SbKz rows without copying them, so the
// form must outlive the field and the rows must last until complete has run.
MetaFeld::MetaFeld(const IMetaDatenartVZApp& form, const FeldEintrag& record,
                   const std::map<std::string, std::string>& annotations)
    : form_(&form),
      format_(createFormatDefinition(record.formatTyp, record.formatDaten, &form)),
      properties_(FIELD_KEYS),
      sbKzAnzahl_(record.sbKzAnzahl),
      sbKz_(record.sbKz),
      pfad_(text(record.pfad)),
      uniqueName_(text(record.uniqueName)),
      maxZeile_(record.maxZeile) {
    // The name is the last path segment: "/A/B/C" gives "C", and a path without a slash is the
    // name itself.
    const std::size_t slash = pfad_.rfind('/');
    name_ = slash == std::string::npos ? pfad_ : pfad_.substr(slash + 1);
    properties_.setWert(KEY_Name, name_);
    properties_.setWert(KEY_UniqueName, uniqueName_);
    properties_.setWert(KEY_PfadName, pfad_);
    properties_.setWert(KEY_MaxZeile, static_cast<int32_t>(record.maxZeile));
    properties_.setWert(KEY_Validierung, static_cast<int>(record.feldNummer));
    properties_.setWert(KEY_FormatKennzeichen, text(record.formatKennzeichen));
    properties_.setWert(KEY_EingefuegtKennzeichen, text(record.eingefuegtKennzeichen));
    properties_.setWert(KEY_Sonderdruck, text(record.sonderdruck));
    properties_.setWert(KEY_VordruckZeilennummer, text(record.vordruckZeilennummer));
    properties_.setWert(KEY_TransientField, record.transientField);
    properties_.setWert(KEY_ExplicitlyMandatory, record.explicitlyMandatory);
    properties_.setWert(KEY_IndexFieldRequired4SbKzQuery, text(record.indexFieldRequired4SbKzQuery));
    properties_.setWert(KEY_IndexField, record.indexField);
    properties_.setWert(KEY_HierarchyLevel4UsbMapping, static_cast<int>(record.hierarchyLevel4UsbMapping));
    if (record.sbKzRepetition1 != nullptr) {
        MaxIndexVector positions(record.sbKzRepetition1,
                                 record.sbKzRepetition1 + record.sbKzRepetition1Anzahl);
        properties_.setWert(KEY_SbKzRepetition1, positions);
    }
    if (!annotations.empty()) {
        properties_.setWert(KEY_Annotation, annotations);
    }
    // The key is set for explicitly mandatory fields alone; an empty own message is replaced by
    // formal error text 94.
    if (record.explicitlyMandatory) {
        const std::string own = text(record.customErrorMessageForRequired);
        properties_.setWert(KEY_CustomErrorMessageForRequired, own.empty() ? getFormalErrorText(94) : own);
    }
}

MetaFeld::~MetaFeld() = default;

// Called after the form has entered the containers. maxIndices gets one number per path level from
// the outside in and last the field's own maxZeile: for "/A/B/C" with maximum index 1 at /A, 3 at
// /A/B and maxZeile 2 it is {1, 3, 2}.
void MetaFeld::complete() {
    MaxIndexVector maxIndices;
    for (std::size_t slash = pfad_.find('/', 1); slash != std::string::npos;
         slash = pfad_.find('/', slash + 1)) {
        const boost::any answer = form_->getWertParams(KEY_MetaContainer, {pfad_.substr(0, slash)});
        const IMetaContainer* const* container = boost::any_cast<const IMetaContainer*>(&answer);
        // A prefix without a container, or without an int32_t maximum, adds no level, which
        // shortens the vector that findSbKz compares with.
        if (container != nullptr && *container != nullptr) {
            if (const auto* max = boost::any_cast<int32_t>(&(*container)->getWert(KEY_MaxIndex))) {
                maxIndices.push_back(*max);
            }
        }
    }
    maxIndices.push_back(maxZeile_);
    properties_.setWert(KEY_MaxIndices, maxIndices);

    SbKzTabelle table;
    for (uint64_t r = 0; sbKz_ != nullptr && r < sbKzAnzahl_; ++r) {
        const SbKzVorgabe& row = sbKz_[r];
        MaxIndexVector key;
        std::size_t next = 0;
        // A row lists indices for repeatable levels alone. With maxIndices {1, 3, 1, 2} and row
        // indices starting 2, 2 the key is {1, 2, 1, 2}: a maximum of 1 or less yields 1 and uses
        // up no row index.
        for (int32_t max : maxIndices) {
            if (max <= 1) {
                key.push_back(1);
            } else {
                // At most five indices are read from a row; further repeatable levels get 1.
                key.push_back(next < 5 ? row.indices[next] : 1);
                ++next;
            }
        }
        table[key] = {text(row.sbKz), text(row.zusatz)};
    }
    // Stored even when empty, since findSbKz casts to a reference and would throw on an unset key.
    properties_.setWert(KEY_SbKz, table);
}

std::string MetaFeld::feldtyp() const {
    if (!format_) {
        return std::string();
    }
    const std::string* t = boost::any_cast<std::string>(&format_->getParameter(KEY_Feldtyp));
    return t != nullptr ? *t : std::string();
}

// Keys with special handling come first, then the property store, and last the format. The result
// is a reference, so values computed here live in members and not in locals.
const boost::any& MetaFeld::getWert(const std::string& key) const {
    if (key == KEY_DezimalTrenner) {
        return form_->getWert(KEY_Dezimaltrenner);
    }
    if (key == KEY_Name) {
        return lazily(nameCopy_.flag, nameCopy_.value, [this] { return boost::any(name_); });
    }
    // The store holds the field's path as text, while callers get a const IMetaFeld*, null for an
    // empty text. Resolving waits for the first query because that field may be entered in the
    // form later than this one; the result is then kept.
    if (key == KEY_IndexFieldRequired4SbKzQuery) {
        return lazily(indexField_.flag, indexField_.value, [this] {
            const std::string& path =
                boost::any_cast<const std::string&>(properties_.getWert(KEY_IndexFieldRequired4SbKzQuery));
            const IMetaFeld* field = nullptr;
            if (!path.empty()) {
                const boost::any answer = form_->getWertParams(KEY_MetaFeld, {path});
                field = boost::any_cast<const IMetaFeld*>(answer);
            }
            return boost::any(field);
        });
    }
    if (!isDerived(key)) {
        return properties_.getWert(key);
    }
    // Other field types answer with an empty map instead of an empty value.
    if (key == KEY_EnumerationCategoryValues) {
        return lazily(categoryValues_.flag, categoryValues_.value, [this] {
            if (feldtyp() == ENUMERATION && format_) {
                return format_->getParameter(KEY_EnumerationCategoryValues);
            }
            return boost::any(std::map<std::string, std::string>());
        });
    }
    const std::string type = feldtyp();
    const auto* string = dynamic_cast<const FormatDefinitionString*>(format_.get());
    // An enumeration backed by a FormatDefinitionString takes its error text from
    // getMusterFehlertext; with other formats the general path below answers.
    if (key == KEY_Fehlertext && type == ENUMERATION && string != nullptr) {
        return lazily(enumFehlertext_.flag, enumFehlertext_.value,
                      [string] { return boost::any(string->getMusterFehlertext()); });
    }
    if (key != KEY_MaxLaenge && key != KEY_MinLaenge) {
        return format_ ? format_->getParameter(key) : emptyAny();
    }
    if (type == ENUMERATION) {
        // Both lengths come from one pass: values of length 2, 5 and 3 give 5 and 2, an empty list
        // gives 0 twice. The first value sets both, as a minimum starting at 0 would stay there.
        boost::call_once(enumLaengenFlag_, [this] {
            const auto& values =
                boost::any_cast<const std::vector<std::string>&>(format_->getParameter(KEY_EnumerationWerte));
            int most = 0;
            int least = 0;
            for (std::size_t i = 0; i < values.size(); ++i) {
                const int n = static_cast<int>(utf8Length(values[i]));
                most = i == 0 ? n : std::max(most, n);
                least = i == 0 ? n : std::min(least, n);
            }
            enumMaxLaenge_ = most;
            enumMinLaenge_ = least;
        });
        return key == KEY_MaxLaenge ? enumMaxLaenge_ : enumMinLaenge_;
    }
    if (type == STRING && string != nullptr) {
        if (key == KEY_MaxLaenge) {
            return lazily(stringMaxLaenge_.flag, stringMaxLaenge_.value,
                          [string] { return boost::any(static_cast<int>(string->getMaxLaenge())); });
        }
        return lazily(stringMinLaenge_.flag, stringMinLaenge_.value,
                      [string] { return boost::any(static_cast<int>(string->getMinLaenge())); });
    }
    return format_ ? format_->getParameter(key) : emptyAny();
}

// Expects one 1-based index per level of maxIndices. A wrong count, an index out of range, an
// unsuitable indexValue or a missing row all lead to the shared empty pair. Otherwise the
// reference points into the table held by the property store.
const std::pair<std::string, std::string>& MetaFeld::findSbKz(const std::vector<int>& indices,
                                                              const std::string& indexValue) const {
    const IMetaFeld* indexField =
        boost::any_cast<const IMetaFeld*>(getWert(KEY_IndexFieldRequired4SbKzQuery));
    const auto& maxIndices = boost::any_cast<const MaxIndexVector&>(properties_.getWert(KEY_MaxIndices));
    if (indices.size() != maxIndices.size()) {
        return emptyEntry();
    }
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < 1 || indices[i] > maxIndices[i]) {
            return emptyEntry();
        }
    }
    int valuePosition = -1;
    if (indexField != nullptr) {
        // With an index field the value has to be one of its enumeration values; an empty text
        // counts as missing.
        const auto* values =
            boost::any_cast<std::vector<std::string>>(&indexField->getWert(KEY_EnumerationWerte));
        valuePosition = values != nullptr && !indexValue.empty() ? indexOf(*values, indexValue) : -1;
        if (valuePosition < 0) {
            return emptyEntry();
        }
    } else if (!indexValue.empty()) {
        return emptyEntry();
    }
    const auto& table = boost::any_cast<const SbKzTabelle&>(properties_.getWert(KEY_SbKz));
    if (table.empty()) {
        return emptyEntry();
    }
    MaxIndexVector key(indices.begin(), indices.end());
    if (indexField != nullptr) {
        const std::string& path = boost::any_cast<const std::string&>(indexField->getWert(KEY_PfadName));
        const int position = getPathDepth(path) - 1;
        if (position >= 0 && static_cast<std::size_t>(position) < key.size()) {
            // The value's position replaces the caller's index at the level of the index field:
            // the third enumeration value has valuePosition 2 and gives index 3.
            key[position] = valuePosition + 1;
        }
    }
    // Positions listed here share the entry stored for index 1. With position 1 listed, the key
    // {2, 4, 3} becomes {2, 1, 3}. This runs after the index value is applied and so overrides it.
    if (const auto* repeated = boost::any_cast<MaxIndexVector>(&properties_.getWert(KEY_SbKzRepetition1))) {
        for (int32_t position : *repeated) {
            if (position >= 0 && static_cast<std::size_t>(position) < key.size()) {
                key[position] = 1;
            }
        }
    }
    auto it = table.find(key);
    return it == table.end() ? emptyEntry() : it->second;
}

const std::string& MetaFeld::getSbKzEintrag(const std::vector<int>& indices,
                                            const std::string& indexValue) const {
    return findSbKz(indices, indexValue).first;
}

const std::string& MetaFeld::getSbKzZusatz(const std::vector<int>& indices,
                                           const std::string& indexValue) const {
    return findSbKz(indices, indexValue).second;
}

namespace {

// The value checks of a field, run with the form's validation view.
FeldWertPruefung wertPruefung(const MetaFeld& field, const IMetaDatenartVZApp& form,
                              const IFormatDefinition* format) {
    // The validation view is created at the end of the form's constructor, so value checks must
    // wait until then. A form of another class is checked without a view.
    const auto* app = dynamic_cast<const MetaDatenartVZApp*>(&form);
    const IMetaDataValidierung* view = app != nullptr ? &app->getValidierung() : nullptr;
    return FeldWertPruefung(field, form, format, view);
}

}  // namespace

// Annotations are read from the store before a check object is built. Keys the check object does
// not answer fall back to getWert, where params play no role.
boost::any MetaFeld::getWertParams(const std::string& key, const std::vector<boost::any>& params) const {
    if (key == KEY_Annotation) {
        return properties_.getAnnotation(params);
    }
    const FeldWertPruefung pruefung = wertPruefung(*this, *form_, format_.get());
    if (pruefung.answers(key, params)) {
        return pruefung.getWertParams(key, params);
    }
    return getWert(key);
}

std::string MetaFeld::convertFromDarstellung(const std::string& value, const DarstellungsInformation* display,
                                             bool toDarstellung, IDefdatenSteuernummer* defdaten) const {
    return wertPruefung(*this, *form_, format_.get())
        .convertFromDarstellung(value, display, toDarstellung, defdaten);
}

// For "/A/B/C" the container "/A" is looked up; the search starts at 1 to pass the leading slash.
// The result is null for an empty path or a container the form does not know.
const IMetaContainer* MetaFeld::getTopContainer() const {
    const std::size_t slash = pfad_.find('/', 1);
    const std::string top = slash == std::string::npos ? pfad_ : pfad_.substr(0, slash);
    if (top.empty()) {
        return nullptr;
    }
    const boost::any answer = form_->getWertParams(KEY_MetaContainer, {top});
    const IMetaContainer* const* container = boost::any_cast<const IMetaContainer*>(&answer);
    return container != nullptr ? *container : nullptr;
}

}  // namespace quarinrules_54_0
