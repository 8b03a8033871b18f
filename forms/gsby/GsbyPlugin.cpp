// The Bavarian plug-in: its declaration and its change notice.

#include "frame/PluginExports.h"
#include "grundsteueraendazby/JXValidator_nubo_grundsteueraendazby_2.h"
#include "grundsteuerby/JXValidator_nubo_grundsteuerby_2.h"
#include "gsby/SchemaAssets.h"
#include "print/Preparations.h"

namespace {

using nubo::forms::ExportedForm;
using nubo::forms::FormKind;
using nubo::jux2::PluginForm;

// The values are matched to the members of PluginForm by position, so their order must not change.
// The last one is the address of an embeddedTemplate instance bound to this form's own template.
const PluginForm kErklaerungData{"grundsteuerby",
                                 "GrundsteuerBY_2",
                                 "GrundsteuerBY",
                                 "GrundsteuerBY_44.0_zu_26.0_v2",
                                 "2_grundsteuerby.xml",
                                 "44.0",
                                 "quarin11_GrundsteuerBY_2_extern.xsd",
                                 "2",
                                 &nubo::forms::embeddedTemplate<&nubo::assets::grundsteuerbyTemplate>};
// Same order as above, but the fifth-from-last position and others differ in kind: the fourth
// value is empty, and the eighth is a full label where the declaration has just "2".
const PluginForm kAenderungData{"grundsteueraendazby",
                                "GrundsteuerAendAZBY_2",
                                "GrundsteuerAendAZBY",
                                "",
                                "2_grundsteueraendazby.xml",
                                "8.0",
                                "quarin11_GrundsteuerAendAZBY_2_extern.xsd",
                                "GrundsteuerAendAZBY (8.0-43.2-0)",
                                &nubo::forms::embeddedTemplate<&nubo::assets::grundsteueraendazbyTemplate>};

// The type argument ties the form to its own validator class. The data object has to be defined
// above it, because objects in one source file are initialised in the order of their definitions.
const ExportedForm<nubo_grundsteuerby_2::JXValidator_nubo_grundsteuerby_2> kErklaerung{
    kErklaerungData, FormKind::kDeclaration, &nubo::gsby::grundsteuerbySchemas};
const ExportedForm<nubo_grundsteueraendazby_2::JXValidator_nubo_grundsteueraendazby_2> kAenderung{
    kAenderungData, FormKind::kChangeNotice, &nubo::gsby::grundsteueraendazbySchemas};

}  // namespace

// The printout's plug-in name: this library's file name.
const char* nubo::print2::printPluginName() { return "gsby"; }

// The declaration comes first and the change notice second, the order the plug-in's tests also
// expect. The first argument of NUBO_FORM_EXPORTS is the form name that ends the exported getter
// names, such as nubo_plugin_get_dataprocessing_service_grundsteuerby.
NUBO_PLUGIN_ENTRY(kErklaerung, kAenderung)
NUBO_FORM_EXPORTS(grundsteuerby, kErklaerung)
NUBO_FORM_EXPORTS(grundsteueraendazby, kAenderung)
