/*
 * Converts the document type and the operating mode to their print texts, and a text back to a
 * document type.
 */
#include "print/PrintVariables.h"

namespace nubo::print2 {

// The enumerator's value is the index, so the array must keep the order of Dokumenttyp: KE is 3
// and gives texts[3].
const std::string& text(Dokumenttyp typ) {
    static const std::string texts[] = {"", "FZD", "FZDoMStB", "KE", "KEeU"};
    return texts[static_cast<int>(typ)];
}

const std::string& text(Betriebsmodus modus) {
    switch (modus) {
        case Betriebsmodus::Client:
            return werte::client;
        case Betriebsmodus::Server:
            return werte::server;
        default:
            return werte::unbekannt;
    }
}

// An empty text is valid and gives Keiner; on false, typ keeps its old value.
bool parseDokumenttyp(const std::string& value, Dokumenttyp& typ) {
    for (const Dokumenttyp t :
         {Dokumenttyp::Keiner, Dokumenttyp::FZD, Dokumenttyp::FZDoMStB, Dokumenttyp::KE, Dokumenttyp::KEeU}) {
        if (text(t) == value) {
            typ = t;
            return true;
        }
    }
    return false;
}

bool beraterAmEnde(const std::string& dokumenttyp) {
    return dokumenttyp == "FZD" || dokumenttyp == "FZDoMStB" || dokumenttyp == "KEeU";
}

}  // namespace nubo::print2
