#pragma once

namespace nubo::util::xml {
class XPathQuery;
}

namespace nubo::jux2 {

// Indices of the transfer query's queries in their parents.
enum RootQuery { QUERY_BLOCK = 0, QUERY_DATENTEIL = 1, QUERY_DATENTEILE = 2 };
enum BlockQuery { QUERY_HEADER = 0, QUERY_NUTZDATEN = 1 };
enum HeaderQuery {
    H_VERSION,
    H_TICKET,
    H_EMPFAENGER,
    H_EMPFAENGER_ID,
    H_PRODUKT_NAME,
    H_PRODUKT_VERSION,
    H_DATEN_LIEFERANT,
    H_ZUSATZ_INFO
};

// The queries of one pass over a transfer document: each data block with its header fields and its payload,
// the data part, and whether there is a second data part. Built once.
const nubo::util::xml::XPathQuery& transferQuery();

}  // namespace nubo::jux2
