#pragma once

#include <cstddef>
#include <cstdint>

namespace quarinrules_54_0 {

// Layout of the constant tables that every generated validator hands to the framework.

struct AnnotationEintrag {
    const char* key;    // null ends the list
    const char* value;  // null counts as empty
};

struct DatenartKopf {
    const char* runtimeVersion;
    char dezimalTrenner;
    const char* datenart;
    int32_t vz;
    uint16_t basisJahr;
    const char* appVersion;
    const char* anwendung;
    const char* version;
    const char* branchUrsprung;
    bool vzBasiert;
    bool jXMLRootGroupLevelAsRoot;
    const char* jXMLRootElementName;
    const char* jXMLSchemaSpecificationVersion;
    const char* dvlNamespace;
    const char* anhaengeVersion;
    const char* anhaengeNamespace;
    bool z94dv;
    const AnnotationEintrag* annotationen;
};

struct ContainerEintrag {
    const char* pfad;  // null ends the table
    int32_t maxIndex;
    const char* indexFelder;
    int32_t maxUsb;
    const char* usbIndexFeld;
    const AnnotationEintrag* annotationen;
};

struct SbKzVorgabe {
    int32_t indices[5];
    const char* sbKz;
    const char* zusatz;
};

struct FeldEintrag {
    int32_t feldNummer;
    const char* uniqueName;
    const char* pfad;  // null ends the table
    int32_t maxZeile;
    int32_t formatTyp;
    const void* formatDaten;
    const char* formatKennzeichen;
    const char* sonderdruck;
    const char* eingefuegtKennzeichen;
    const char* vordruckZeilennummer;
    bool transientField;
    bool explicitlyMandatory;
    const char* indexFieldRequired4SbKzQuery;
    bool indexField;
    int32_t hierarchyLevel4UsbMapping;
    uint64_t sbKzRepetition1Anzahl;
    const int32_t* sbKzRepetition1;
    uint64_t sbKzAnzahl;
    const SbKzVorgabe* sbKz;
    const char* customErrorMessageForRequired;
    const AnnotationEintrag* annotationen;
};

// Null-terminated list of field tables.
using FeldTabellenListe = const FeldEintrag* const*;

// An allowed code-point range, both ends inclusive.
struct ZeichenBereich {
    int32_t first;
    int32_t last;
};

struct TabellenEintrag {
    const char* name;
    int32_t unkomprimiertGroesse;
    int32_t komprimiertGroesse;
    const unsigned char* daten;  // null ends the array
};

}  // namespace quarinrules_54_0
