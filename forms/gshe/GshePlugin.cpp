// The Hesse plug-in: its declaration and its change notice.

#include "frame/PluginExports.h"
#include "grundsteueraendazhe/JXValidator_nubo_grundsteueraendazhe_2.h"
#include "grundsteuerhe/JXValidator_nubo_grundsteuerhe_2.h"
#include "gshe/SchemaAssets.h"
#include "print/Preparations.h"

namespace {

using nubo::forms::ExportedForm;
using nubo::forms::FormKind;
using nubo::jux2::PluginForm;

// The values are matched to PluginForm by position, so two swapped strings can still compile and
// give the form wrong data. The template is handed over as the address of a function instantiated
// for this form's asset.
const PluginForm kErklaerungData{"grundsteuerhe",
                                 "GrundsteuerHE_2",
                                 "GrundsteuerHE",
                                 "GrundsteuerHE_44.0_zu_28.0_v2",
                                 "2_grundsteuerhe.xml",
                                 "44.0",
                                 "quarin11_GrundsteuerHE_2_extern.xsd",
                                 "2",
                                 &nubo::forms::embeddedTemplate<&nubo::assets::grundsteuerheTemplate>};
// Same order of values as above. The fourth is empty here, and 8.0 occurs twice, as the sixth
// value and inside the eighth.
const PluginForm kAenderungData{"grundsteueraendazhe",
                                "GrundsteuerAendAZHE_2",
                                "GrundsteuerAendAZHE",
                                "",
                                "2_grundsteueraendazhe.xml",
                                "8.0",
                                "quarin11_GrundsteuerAendAZHE_2_extern.xsd",
                                "GrundsteuerAendAZHE (8.0-43.2-0)",
                                &nubo::forms::embeddedTemplate<&nubo::assets::grundsteueraendazheTemplate>};

// Binds the data to its validator class and schema function. Objects of one file are initialised
// in order of definition, so the data stays above.
const ExportedForm<nubo_grundsteuerhe_2::JXValidator_nubo_grundsteuerhe_2> kErklaerung{
    kErklaerungData, FormKind::kDeclaration, &nubo::gshe::grundsteuerheSchemas};
const ExportedForm<nubo_grundsteueraendazhe_2::JXValidator_nubo_grundsteueraendazhe_2> kAenderung{
    kAenderungData, FormKind::kChangeNotice, &nubo::gshe::grundsteueraendazheSchemas};

}  // namespace

// The printout's plug-in name: this library's file name.
const char* nubo::print2::printPluginName() { return "gshe"; }

// A further form needs an argument here and a line of its own below, whose first argument matches
// the function suffix in GshePlugin.h.
NUBO_PLUGIN_ENTRY(kErklaerung, kAenderung)
NUBO_FORM_EXPORTS(grundsteuerhe, kErklaerung)
NUBO_FORM_EXPORTS(grundsteueraendazhe, kAenderung)
