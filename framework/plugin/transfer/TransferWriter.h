#pragma once

#include <cstdint>
#include <string>

namespace nubo::plugin2::iface {
class HostContext;
}

namespace quarinrules_54_0 {
class IMetaDatenartVZApp;
class IXMLWriter;
class XMLWriterModus;
}  // namespace quarinrules_54_0

namespace nubo::jux2 {

class JUXDaten;
class JUXNutzdatenListe;

// Writes every block as a "Nutzdatenblock" fragment into the cleared output; 0 or a result code.
int32_t writeNutzdaten(nubo::plugin2::iface::HostContext* hostContext,
                       const quarinrules_54_0::IMetaDatenartVZApp* meta, const JUXNutzdatenListe* liste,
                       std::string& output, bool mitMivoDaten);

// Appends one "Nutzdatenblock" fragment; a non-empty PDF text goes into "Pdf" after the payload.
int32_t writeNutzdatenblock(nubo::plugin2::iface::HostContext* hostContext,
                            const quarinrules_54_0::IXMLWriter* writer, const JUXDaten& block,
                            std::string& output, bool mitMivoDaten, const std::string& pdf,
                            const quarinrules_54_0::XMLWriterModus& modus);

// The form's payload writer held under "XMLWriter", or null.
const quarinrules_54_0::IXMLWriter* getXmlWriter(const quarinrules_54_0::IMetaDatenartVZApp* meta);

}  // namespace nubo::jux2
