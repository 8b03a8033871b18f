/*
 * Fills the form's meta model with its tables, XML writer, XML reader and legal character ranges,
 * and hands out one shared instance built on the first call.
 */
#include "grundsteuerwert/Meta_nubo_grundsteuerwert_2.h"

#include "grundsteuerwert/MetaTables.h"
#include "grundsteuerwert/T_nubo_grundsteuerwert_2.h"
#include "rules/JXMLReader.h"
#include "rules/JXMLWriter.h"
#include "rules/MetaDataValidierungIntern.h"

#include <memory>

namespace nubo_grundsteuerwert_2 {

Meta_nubo_grundsteuerwert_2::Meta_nubo_grundsteuerwert_2()
    : model_(kDatenartKopf, kFeldTabellen, kContainerTabelle, getTableCacheInstance()) {
    // The unique_ptr holds the writer until the setter returns, so an exception there still frees
    // it; release() then leaves the object to the model.
    auto writer = std::make_unique<quarinrules_54_0::JXMLWriter>(&model_);
    model_.setXMLWriter(writer.get());
    writer.release();
    auto reader = std::make_unique<quarinrules_54_0::JXMLReader>("Grundsteuerwert", "E88", false, "", false, true);
    model_.setXMLReader(reader.get());
    reader.release();
    // The second pointer is one past the last range.
    model_.getValidierung().setLegalCharRanges(kZeichenBereiche, kZeichenBereiche + kZeichenBereichAnzahl);
}

quarinrules_54_0::IMetaDatenartVZApp* getMetaInstance() {
    static Meta_nubo_grundsteuerwert_2 instance;
    return &instance;
}

}  // namespace nubo_grundsteuerwert_2
