#pragma once

#include <cstdint>

namespace nubo::assets {

// A text table embedded zlib-compressed (RFC 1950) at build time.
struct EmbeddedTable {
    const char* name;
    uint32_t uncompressedSize;
    uint32_t compressedSize;
    const unsigned char* data;
};

// The municipality table "gemarkungen": UTF-8, lines ended by CR LF (none after the last), values separated
// by ";", a header line naming the columns Bundesland, Gemeindeschluessel, Gemeinde, Gemarkung,
// Gemarkungsnummer.
const EmbeddedTable& gemarkungenTable();

// The print templates of the federal forms ("2_grundsteuerwert.xml", "2_grundsteueraendaz.xml"), of the
// Lower Saxony forms ("2_grundsteuerni.xml", "2_grundsteueraendazni.xml") and of the Bavarian forms
// ("2_grundsteuerby.xml", "2_grundsteueraendazby.xml"), UTF-8 XML.
const EmbeddedTable& grundsteuerwertTemplate();
const EmbeddedTable& grundsteueraendazTemplate();
const EmbeddedTable& grundsteuerniTemplate();
const EmbeddedTable& grundsteueraendazniTemplate();
const EmbeddedTable& grundsteuerbyTemplate();
const EmbeddedTable& grundsteueraendazbyTemplate();

// The print templates of the Hesse forms ("2_grundsteuerhe.xml", "2_grundsteueraendazhe.xml"), UTF-8 XML.
const EmbeddedTable& grundsteuerheTemplate();
const EmbeddedTable& grundsteueraendazheTemplate();

// The print templates of the Hamburg forms ("2_grundsteuerhh.xml", "2_grundsteueraendazhh.xml"), UTF-8 XML.
const EmbeddedTable& grundsteuerhhTemplate();
const EmbeddedTable& grundsteueraendazhhTemplate();

// The print templates of the Baden-Wuerttemberg forms ("2_grundsteuerbw.xml", "2_grundsteueraendazbw.xml"),
// UTF-8 XML.
const EmbeddedTable& grundsteuerbwTemplate();
const EmbeddedTable& grundsteueraendazbwTemplate();

}  // namespace nubo::assets
