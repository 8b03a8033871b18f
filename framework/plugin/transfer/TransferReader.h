#pragma once

#include <cstddef>
#include <cstdint>

namespace nubo::plugin2::iface {
class HostContext;
class HostData;
}  // namespace nubo::plugin2::iface

namespace quarinrules_54_0 {
class IXMLReader;
}

namespace nubo::jux2 {

class JUXErklDaten;

// Reads the data blocks of the host's transfer document into a JUXNutzdatenListe that the host data object
// owns afterwards. The reader may be null. Returns 0 or a reading error code.
uint32_t readNutzdaten(nubo::plugin2::iface::HostContext* hostContext, nubo::plugin2::iface::HostData* data,
                       const quarinrules_54_0::IXMLReader* reader);

// Fills the block from one payload (the content of its "Nutzdaten" element); block number counted from 1.
uint32_t readXml(nubo::plugin2::iface::HostContext* hostContext, const char* payload, std::size_t length,
                 std::size_t blockNumber, const quarinrules_54_0::IXMLReader* reader, JUXErklDaten& block);

}  // namespace nubo::jux2
