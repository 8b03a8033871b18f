#pragma once

// The baseline of the benchmarks: a bare Xerces SAX2 parse (namespaces on, no validation, no DTD or schema
// loading) of a document held in memory, with handlers that do nothing.

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <memory>
#include <string>

inline void bareSaxParse(const std::string& xml) {
    std::unique_ptr<xercesc::SAX2XMLReader> parser(xercesc::XMLReaderFactory::createXMLReader());
    parser->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
    parser->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
    parser->setFeature(xercesc::XMLUni::fgXercesLoadExternalDTD, false);
    parser->setFeature(xercesc::XMLUni::fgXercesSchema, false);
    xercesc::DefaultHandler handler;
    parser->setContentHandler(&handler);
    parser->setErrorHandler(&handler);
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "document",
                                      false);
    parser->parse(source);
}
