/*
 * Assembles the validator from the process-wide meta model, its validation data and a new rule
 * object, and exports a pair of functions to create and destroy it.
 */
#include "grundsteuerni/JXValidator_nubo_grundsteuerni_2.h"

#include "grundsteuerni/FormProperties.h"
#include "grundsteuerni/Meta_nubo_grundsteuerni_2.h"
#include "grundsteuerni/R_nubo_grundsteuerni_2.h"
#include "rules/meta/MetaDataValidierungIntern.h"

#include <stdexcept>

namespace nubo_grundsteuerni_2 {

boost::any JXValidator_nubo_grundsteuerni_2::getProperty(const std::string& key) const {
    return getFormProperty(key);
}

JXValidator_nubo_grundsteuerni_2::Parts JXValidator_nubo_grundsteuerni_2::createParts() const {
    // The getter returns the interface, but model() exists only on the concrete class. A failed
    // cast throws here instead of passing on a null pointer.
    auto* meta = dynamic_cast<Meta_nubo_grundsteuerni_2*>(getMetaInstance());
    if (!meta)
        throw std::runtime_error("Die Metadaten von nubo_grundsteuerni_2 fehlen");
    return Parts{meta, &meta->model().getValidierung(), std::make_unique<R_nubo_grundsteuerni_2>(meta)};
}

const JXValidator_nubo_grundsteuerni_2* ErzeugeJXValidator_nubo_grundsteuerni_2() {
    return new JXValidator_nubo_grundsteuerni_2();
}

void ReleaseJXValidator_nubo_grundsteuerni_2(const JXValidator_nubo_grundsteuerni_2* validator) {
    delete validator;
}

}  // namespace nubo_grundsteuerni_2
