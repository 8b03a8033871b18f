/*
 * Builds the form's meta model from its static tables and the shared table cache, then equips it
 * with an XML writer, an XML reader and the legal character ranges.
 */
#include "grundsteuerni/Meta_nubo_grundsteuerni_2.h"

#include "grundsteuerni/MetaTables.h"
#include "grundsteuerni/T_nubo_grundsteuerni_2.h"
#include "rules/payload/JXMLReader.h"
#include "rules/payload/JXMLWriter.h"
#include "rules/meta/MetaDataValidierungIntern.h"

#include <memory>

namespace nubo_grundsteuerni_2 {

Meta_nubo_grundsteuerni_2::Meta_nubo_grundsteuerni_2()
    : model_(kDatenartKopf, kFeldTabellen, kContainerTabelle, getTableCacheInstance()) {
    auto writer = std::make_unique<quarinrules_54_0::JXMLWriter>(&model_);
    // Released only after the setter returns, so an exception in it still frees the writer. The
    // reader below follows the same pattern.
    model_.setXMLWriter(writer.get());
    writer.release();
    auto reader = std::make_unique<quarinrules_54_0::JXMLReader>(
        quarinrules_54_0::JXMLReaderOptions{.datenart = "GrundsteuerNI", .rootElementName = "E88"});
    model_.setXMLReader(reader.get());
    reader.release();
    model_.getValidierung().setLegalCharRanges(kZeichenBereiche, kZeichenBereiche + kZeichenBereichAnzahl);
}

quarinrules_54_0::IMetaDatenartVZApp* getMetaInstance() {
    // A local static is built once, even when several threads make the first call.
    static Meta_nubo_grundsteuerni_2 instance;
    return &instance;
}

}  // namespace nubo_grundsteuerni_2
