/*
 * Builds the PDF file names of data blocks and tells whether a ticket may be used in one.
 * getPdfFileName does not check the ticket itself, so isTicketUsableInPdfFileName has to be asked
 * with the same two flags.
 */
#include "plugin/shell/PrintUtils.h"

#include "util/Path.h"
#include "util/StringUtils.h"

namespace nubo::jux2 {

std::string PrintUtils::getPdfFileName(nubo::plugin2::iface::HostContext*, const std::string& configuredName,
                                       const std::string& ticket, bool handover, bool severalBlocks) {
    nubo::util::Path path(configuredName);
    // Handover wins over several blocks and ignores the configured name.
    if (handover)
        return ticket.empty() ? std::string("Uebertragungsprotokoll") : ticket;
    if (!severalBlocks)
        return path.string();
    const std::string converted = convertUtf8ToCodepage(ticket);
    if (path.string().find("%t") != std::string::npos) {
        path = nubo::util::replaceAll(path.string(), "%t", converted);
        return path.string();
    }
    // No placeholder: "druck.pdf" with ticket "T1" becomes "druck_T1.pdf" in the same directory.
    std::string directory, stem, extension;
    path.split(directory, stem, extension);
    path = directory;
    path /= stem + "_" + converted + extension;
    return path.string();
}

std::string PrintUtils::getDruckvorlageInformation(const std::string& fileName, const std::string& version) {
    return fileName + "*" + version;
}

std::string PrintUtils::convertUtf8ToCodepage(const std::string& text) { return text; }

bool isPureAscii(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) & 0x80)
            return false;
    return true;
}

bool isTicketUsableInPdfFileName(const std::string& ticket, bool handover, bool severalBlocks) {
    if (!handover && !severalBlocks)
        return true;  // the ticket is not used
    if (ticket.find("..") != std::string::npos)
        return false;
    for (const char c : ticket) {
        // Unsigned, since bytes of UTF-8 letters could be negative as char and would then count as
        // control characters.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f)
            return false;
    }
    return true;
}

}  // namespace nubo::jux2
