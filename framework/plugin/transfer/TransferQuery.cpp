/*
 * Builds the tree of XPath queries on first use and shares it, so one parse yields blocks, headers
 * and payloads.
 */
#include "plugin/transfer/TransferQuery.h"

#include "util/XPathQuery.h"

namespace nubo::jux2 {

using nubo::util::xml::XPathQuery;

namespace {

XPathQuery buildQueries() {
    XPathQuery header("NutzdatenHeader", -1);
    // The order must match HeaderQuery: "Empfaenger[1]/@id" comes fourth, so H_EMPFAENGER_ID is 3.
    for (const char* xpath : {"@version", "NutzdatenTicket[1]", "Empfaenger[1]", "Empfaenger[1]/@id",
                              "Hersteller[1]/ProduktName[1]", "Hersteller[1]/ProduktVersion[1]",
                              "DatenLieferant[1]", "Zusatz/Info"})
        header.addChild(XPathQuery(xpath, -1));
    XPathQuery block("/Quarin[1]/DatenTeil[1]/Nutzdatenblock", -1);
    block.addChild(header);
    block.addChild(XPathQuery("Nutzdaten", -1));
    XPathQuery root = XPathQuery::makeRoot();
    root.addChild(block);
    root.addChild(XPathQuery("/Quarin[1]/DatenTeil[1]", -1));
    // Without [1] a second data part matches too, which lets readNutzdaten reject the document
    // when the count exceeds 1.
    root.addChild(XPathQuery("/Quarin[1]/DatenTeil", 2));
    return root;
}

}  // namespace

const XPathQuery& transferQuery() {
    static const XPathQuery root = buildQueries();
    return root;
}

}  // namespace nubo::jux2
