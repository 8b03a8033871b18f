#include "grundsteueraendaz/Meta_nubo_grundsteueraendaz_2.h"

#include "grundsteueraendaz/MetaTables.h"
#include "rules/payload/JXMLReader.h"
#include "rules/payload/JXMLWriter.h"
#include "rules/meta/MetaDataValidierungIntern.h"

#include <memory>

namespace nubo_grundsteueraendaz_2 {

// The change notice has no table cache; its payload is read wrapped in a "Nutzdaten" element, so that
// attachments can be read.
Meta_nubo_grundsteueraendaz_2::Meta_nubo_grundsteueraendaz_2()
    : model_(kDatenartKopf, kFeldTabellen, kContainerTabelle, nullptr) {
    auto writer = std::make_unique<quarinrules_54_0::JXMLWriter>(&model_);
    model_.setXMLWriter(writer.get());
    writer.release();
    auto reader = std::make_unique<quarinrules_54_0::JXMLReader>(
        quarinrules_54_0::JXMLReaderOptions{.datenart = "GrundsteuerAendAZ", .wrapInNutzdaten = true});
    model_.setXMLReader(reader.get());
    reader.release();
    model_.getValidierung().setLegalCharRanges(kZeichenBereiche, kZeichenBereiche + kZeichenBereichAnzahl);
}

quarinrules_54_0::IMetaDatenartVZApp* getMetaInstance() {
    static Meta_nubo_grundsteueraendaz_2 instance;
    return &instance;
}

}  // namespace nubo_grundsteueraendaz_2
