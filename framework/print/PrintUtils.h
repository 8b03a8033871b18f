#pragma once

// The print run of the plug-in's PrintUtils: the template choice and one PDF per data block (the PDF names
// are in plugin/shell/PrintUtils.h).

#include "plugin/shell/PrintUtils.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace nubo::plugin2::iface {
class HostContext;
class HostData;
class PrintContext;
class PrintEngine;
}  // namespace nubo::plugin2::iface

namespace nubo::print2 {
class ObjectFactory;
}

namespace quarinrules_54_0 {
class IJXValidator;
}

namespace nubo::jux2::PrintUtils {

// The host setting that names a template of the caller's (inline XML or a file path).
const std::string& druckvorlageSettingKey();

// The template text: the host setting's when it holds XML ("<?xml" anywhere) or names a readable file, else
// the embedded zlib stream inflated to its length. True when a setting's template was taken or the stream
// inflated; a stream that does not inflate gives false and a text of the inflated length. Failures of the
// file status (NuboException) leave the call.
bool getPageDescription(nubo::plugin2::iface::HostContext* hostContext, const unsigned char* data,
                        uint64_t compressedSize, uint64_t inflatedSize, std::string& pageDescription);

// The print run: for each data block in list order a PrintDaten under the block's PDF name and one engine
// call without output buffer. 0 when every block's PDF was made; else the engine's code of the first failing
// block, 610001001 without a data list or when the engine call threw, 610501004 for a ticket that cannot be
// part of a PDF name. Later blocks are not printed.
int createPdf(nubo::plugin2::iface::HostContext* hostContext, nubo::plugin2::iface::HostData* data,
              nubo::plugin2::iface::PrintEngine* engine, nubo::print2::ObjectFactory* factory,
              nubo::plugin2::iface::PrintContext* printContext,
              const std::vector<std::pair<std::string, std::string>>& processingInfo,
              const std::string& pageDescription, const quarinrules_54_0::IJXValidator* validator,
              bool firstBlockOnly, bool engineFlag);

}  // namespace nubo::jux2::PrintUtils
