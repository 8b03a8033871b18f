/*
 * Answers the host's request for the selectable values of one field or of all fields of a form, as
 * an XML document. The validator's metadata is searched for fields of the open enumeration type,
 * and their values are collected in a document object. That object writes the XML when its scope
 * ends, and only then can the service tell from the output whether anything was found. Without any
 * list no document is written, and a result code reports this.
 */
#include "plugin/services/SelectListService.h"

#include "plugin/datablocks/JUXDaten.h"
#include "plugin/shell/HostLoggerAccess.h"
#include "plugin/transfer/JuxAdapters.h"
#include "rules/formats/IJXValidator.h"
#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/IMetaEntity.h"
#include "rules/runtime/IMetaFeld.h"
#include "util/XmlStreamWriter.h"

#include <boost/any.hpp>

#include <map>
#include <vector>

namespace nubo::jux2 {

namespace qr = quarinrules_54_0;

namespace {

const std::string kOpenEnumeration = "NichtAbgeschlosseneEnumeration";

// Owns the collected lists and writes the document when it goes out of scope.
class SelectListDocument {
public:
    explicit SelectListDocument(std::string& output) : output_(output) {}
    SelectListDocument(const SelectListDocument&) = delete;
    SelectListDocument& operator=(const SelectListDocument&) = delete;
    // Writing happens here, so the output stays unwritten until the object is destroyed.
    ~SelectListDocument() { finish(); }

    void add(const std::string& feldkennung, const std::vector<std::string>& werte) {
        // emplace ignores a key already present, so the first list collected for a field name
        // wins. The map also puts the lists in the document in order of field name rather than in
        // the order found.
        lists_.emplace(feldkennung, werte);
    }
    void finish() {
        // Without lists the output isn't touched, which getSelectList relies on to recognise an
        // empty result.
        if (lists_.empty() || finished_)
            return;
        finished_ = true;
        // This runs inside a destructor, where an escaping exception would end the program, so
        // failures while writing are swallowed.
        try {
            nubo::util::xml::XmlStreamWriter xml(output_, "UTF-8", true);
            xml.writeStartDocument();
            xml.writeStartElement("NuboGetAuswahlListen");
            xml.writeDefaultNamespace(getSelectListNamespace());
            for (const auto& [kennung, werte] : lists_) {
                xml.writeStartElement("AuswahlListe");
                xml.writeTextElement("Feldkennung", kennung);
                for (const std::string& wert : werte)
                    xml.writeTextElement("ListenElement", wert);
                xml.writeEndElement();
            }
            xml.writeEndDocument();
        } catch (...) {
        }
    }

private:
    std::string& output_;
    std::map<std::string, std::vector<std::string>> lists_;
    bool finished_ = false;
};

// boost::any distinguishes pointers to const and non-const fields, hence the two attempts. Null is
// returned when neither type matches.
const qr::IMetaFeld* metaFeld(const qr::IMetaDatenartVZApp& meta, const std::string& path) {
    const boost::any found = meta.getWertParams("MetaFeld", std::vector<boost::any>{boost::any(path)});
    if (const auto* feld = boost::any_cast<const qr::IMetaFeld*>(&found))
        return *feld;
    if (const auto* feld = boost::any_cast<qr::IMetaFeld*>(&found))
        return *feld;
    return nullptr;
}

// Walks the tree depth first: a container's own fields come before those of its children. Casting
// to const references avoids copying the lists, and a differently typed entry raises bad_any_cast.
void collect(const qr::IMetaContainer& container, std::vector<const qr::IMetaFeld*>& felder) {
    for (const qr::IMetaFeld* feld :
         boost::any_cast<const std::vector<const qr::IMetaFeld*>&>(container.getWert("FelderListe")))
        felder.push_back(feld);
    for (const qr::IMetaContainer* child :
         boost::any_cast<const std::vector<const qr::IMetaContainer*>&>(container.getWert("ContainerListe")))
        if (child)
            collect(*child, felder);
}

}  // namespace

const std::string& getSelectListNamespace() {
    // Built on the first call and reused afterwards, so the returned reference stays valid.
    static const std::string uri = getNamespaceHost() + "/NuboXML/1.0/NuboGetAuswahlListen";
    return uri;
}

std::string getFeldtyp(const qr::IMetaFeld& feld) {
    // Checks for the key before reading it, so a field without a type gives empty text, as does a
    // type that isn't a string.
    if (!feld.getSchluessel().count("Feldtyp"))
        return {};
    const boost::any& value = feld.getWert("Feldtyp");
    const auto* text = boost::any_cast<std::string>(&value);
    return text ? *text : std::string();
}

// The validator is dereferenced here and must not be null. Only the pointer to its metadata is
// kept, so that metadata has to outlive the service.
SelectListService::SelectListService(const qr::IJXValidator* validator,
                                     nubo::plugin2::iface::HostContext* hostContext)
    : BasePluginService(hostContext), meta_(validator->getMetaDatenartVZApp()) {}

int SelectListService::getSelectList(const std::string& pfadName, std::string& output) {
    LogScope scope(2, "nubo::jux2::SelectListService::getSelectList");
    {
        // The surrounding block exists to destroy this object, and thereby write the XML, before
        // the output is tested below.
        SelectListDocument document(output);
        if (!pfadName.empty()) {
            const qr::IMetaFeld* feld = metaFeld(*meta_, pfadName);
            if (!feld) {
                logLine(1, "Keine Informationen zu Feld " + pfadName + " gefunden.");
                return 610001008;
            }
            // A known field of another type adds nothing, so an initially empty output stays empty
            // and the call ends with 610001008.
            if (getFeldtyp(*feld) == kOpenEnumeration)
                document.add(pfadName, boost::any_cast<const std::vector<std::string>&>(
                                           feld->getWert("EnumerationWerte")));
        } else {
            const boost::any& z94 = meta_->getWert("Z94DV");
            // An empty Z94DV entry counts as false. The flag decides whether fields are labelled
            // by PfadName or by Name in the document.
            const bool pfad = !z94.empty() && boost::any_cast<bool>(z94);
            const std::string key = pfad ? "PfadName" : "Name";
            std::vector<const qr::IMetaFeld*> felder;
            for (const qr::IMetaContainer* container :
                 boost::any_cast<const std::vector<const qr::IMetaContainer*>&>(
                     meta_->getWert("ContainerListe")))
                if (container)
                    collect(*container, felder);
            for (const qr::IMetaFeld* feld : felder) {
                // The label is checked for every field, even one that has no open enumeration, so
                // a single field without a text label ends the call with 610001032.
                const boost::any& kennung = feld->getWert(key);
                const auto* text = boost::any_cast<std::string>(&kennung);
                if (!text) {
                    logLine(4, "Keine Informationen zu Feld Feldkennung gefunden.");
                    return 610001032;
                }
                if (getFeldtyp(*feld) == kOpenEnumeration)
                    document.add(*text, boost::any_cast<const std::vector<std::string>&>(
                                            feld->getWert("EnumerationWerte")));
            }
        }
    }
    // Tests the string itself, so the caller has to pass it in empty; with no list found, text
    // left over from before would count as success.
    if (!output.empty())
        return 0;
    logLine(2, "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
    return 610001008;
}

}  // namespace nubo::jux2
