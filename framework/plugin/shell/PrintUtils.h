#pragma once

#include <string>

namespace nubo::plugin2::iface {
class HostContext;
}

namespace nubo::jux2 {

// The plug-in's entry into printing. This part names the PDFs of the data blocks and the template, as the
// pipeline's write-access probe needs them; the print run joins it in the print layer.
namespace PrintUtils {
// The PDF name of one block. Handover: the ticket ("Uebertragungsprotokoll" when empty); several blocks:
// the ticket put into the configured name ("%t" or "_" + ticket before the extension); else the configured
// name. Path texts use backslashes.
std::string getPdfFileName(nubo::plugin2::iface::HostContext* hostContext, const std::string& configuredName,
                           const std::string& ticket, bool handover, bool severalBlocks);
// File name, "*" and version.
std::string getDruckvorlageInformation(const std::string& fileName, const std::string& version);
// File names are UTF-8 on this platform: the text comes back unchanged.
std::string convertUtf8ToCodepage(const std::string& text);
}  // namespace PrintUtils

// True when no byte has its high bit set.
bool isPureAscii(const std::string& text);

// Whether the ticket may become (part of) a PDF file name for the given mode: a ticket that is used in the
// name must not hold a path separator, ".." or a control character.
bool isTicketUsableInPdfFileName(const std::string& ticket, bool handover, bool severalBlocks);

}  // namespace nubo::jux2
