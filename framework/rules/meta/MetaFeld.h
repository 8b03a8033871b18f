/*
 * Describes one form field to the rules through string keys. Plain properties live in the
 * MetaEntity member, while values that need work are derived on first request and kept in mutable
 * members, so that const getters can hand out references to them. The object is built from its
 * generated record first; complete() must follow once the containers exist, because index maxima
 * and the SbKz table depend on them. SbKz queries then go through one private lookup.
 */
#pragma once

#include "rules/meta/GeneratedMetaTables.h"
#include "rules/meta/MetaEntity.h"
#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/IMetaFeld.h"

#include <boost/thread/once.hpp>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarinrules_54_0 {

class IFormatDefinition;
class IMetaContainer;

// SbKz table of a field: occurrence indices -> (code text, additional text).
using SbKzTabelle = std::map<MaxIndexVector, std::pair<std::string, std::string>>;

// One field of a form, built from its generated field record; derived properties are computed once, on
// first request.
class MetaFeld : public IMetaFeld {
public:
    MetaFeld(const IMetaDatenartVZApp& form, const FeldEintrag& record,
             const std::map<std::string, std::string>& annotations);
    // Must be defined where IFormatDefinition is a complete type, since the unique_ptr member
    // deletes it there.
    ~MetaFeld() override;
    MetaFeld(const MetaFeld&) = delete;
    MetaFeld& operator=(const MetaFeld&) = delete;

    // Computes "MaxIndices" and the "SbKz" table once all containers exist.
    void complete();

    const std::set<std::string>& getSchluessel() const override { return properties_.getSchluessel(); }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& key) const override;
    const std::string& getSbKzZusatz(const std::vector<int>& indices,
                                     const std::string& indexValue) const override;
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override;
    const std::string& getSbKzEintrag(const std::vector<int>& indices,
                                      const std::string& indexValue) const override;
    std::string convertFromDarstellung(const std::string& value, const DarstellungsInformation* display,
                                       bool toDarstellung, IDefdatenSteuernummer* defdaten) const override;

    // Ownership stays with the field, so the pointer is good only as long as the field lives.
    IFormatDefinition* getFormatDefinition() const { return format_.get(); }
    const IMetaContainer* getTopContainer() const;
    const std::string& getPfadName() const { return pfad_; }
    const std::string& getUniqueName() const { return uniqueName_; }

private:
    // A value with its own once flag, so concurrent first requests compute it a single time and
    // later ones only read it.
    struct Lazy {
        boost::once_flag flag = BOOST_ONCE_INIT;
        boost::any value;
    };

    // Serves both the code text (first) and the additional text (second). It returns a reference,
    // so a miss also needs a pair that outlives the call.
    const std::pair<std::string, std::string>& findSbKz(const std::vector<int>& indices,
                                                        const std::string& indexValue) const;
    std::string feldtyp() const;

    // Lazily derived properties.
    mutable boost::once_flag enumLaengenFlag_ = BOOST_ONCE_INIT;
    // These two lengths share the single flag above instead of having one each, so they have to be
    // filled together.
    mutable boost::any enumMaxLaenge_;
    mutable boost::any enumMinLaenge_;
    mutable Lazy enumFehlertext_;
    mutable Lazy stringMinLaenge_;
    mutable Lazy stringMaxLaenge_;
    mutable Lazy nameCopy_;
    mutable Lazy categoryValues_;
    mutable Lazy indexField_;

    const IMetaDatenartVZApp* form_;
    std::unique_ptr<IFormatDefinition> format_;
    MetaEntity properties_;
    uint64_t sbKzAnzahl_;
    // Plain pointer to the record's rows, which are not copied here and must outlive the field;
    // sbKzAnzahl_ is their count.
    const SbKzVorgabe* sbKz_;

    std::string name_;
    std::string pfad_;
    std::string uniqueName_;
    int32_t maxZeile_;
};

// Position of the first entry equal to the text; -1 when there is none.
int indexOf(const std::vector<std::string>& values, const std::string& text);

}  // namespace quarinrules_54_0
