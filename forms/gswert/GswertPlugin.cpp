// The federal plug-in: the declaration of the property-tax values and its change notice.

#include "frame/PluginExports.h"
#include "grundsteueraendaz/JXValidator_nubo_grundsteueraendaz_2.h"
#include "grundsteuerwert/JXValidator_nubo_grundsteuerwert_2.h"
#include "gswert/SchemaAssets.h"
#include "print/Preparations.h"

namespace {

using nubo::forms::ExportedForm;
using nubo::forms::FormKind;
using nubo::jux2::PluginForm;

// The initialiser is positional, so each string must keep its slot: two swapped strings would
// still compile. Static storage keeps the data alive for kErklaerung, which is built from it
// further down, so it must stay defined above that.
const PluginForm kErklaerungData{"grundsteuerwert",
                                 "Grundsteuerwert_2",
                                 "Grundsteuerwert",
                                 "Grundsteuerwert_53.0_zu_38.0_v2",
                                 "2_grundsteuerwert.xml",
                                 "53.0",
                                 "quarin11_Grundsteuerwert_2_extern.xsd",
                                 "2",
                                 &nubo::forms::embeddedTemplate<&nubo::assets::grundsteuerwertTemplate>};
// The fourth slot is empty here, where the declaration has "Grundsteuerwert_53.0_zu_38.0_v2"; it
// must stay as a placeholder, or the later strings would move up by one.
const PluginForm kAenderungData{"grundsteueraendaz",
                                "GrundsteuerAendAZ_2",
                                "GrundsteuerAendAZ",
                                "",
                                "2_grundsteueraendaz.xml",
                                "8.0",
                                "quarin11_GrundsteuerAendAZ_2_extern.xsd",
                                "GrundsteuerAendAZ (8.0-43.2-0)",
                                &nubo::forms::embeddedTemplate<&nubo::assets::grundsteueraendazTemplate>};

// The template argument ties the form to its validator class. The schema accessor is passed by
// address, so this line does not call it.
const ExportedForm<nubo_grundsteuerwert_2::JXValidator_nubo_grundsteuerwert_2> kErklaerung{
    kErklaerungData, FormKind::kDeclaration, &nubo::gswert::grundsteuerwertSchemas};
const ExportedForm<nubo_grundsteueraendaz_2::JXValidator_nubo_grundsteueraendaz_2> kAenderung{
    kAenderungData, FormKind::kChangeNotice, &nubo::gswert::grundsteueraendazSchemas};

}  // namespace

// The printout's plug-in name: this library's file name.
const char* nubo::print2::printPluginName() { return "gswert"; }

// The first argument of each NUBO_FORM_EXPORTS line is a bare token, spelled like the form's first
// string and like the getter suffixes in GswertPlugin.h.
NUBO_PLUGIN_ENTRY(kErklaerung, kAenderung)
NUBO_FORM_EXPORTS(grundsteuerwert, kErklaerung)
NUBO_FORM_EXPORTS(grundsteueraendaz, kAenderung)
