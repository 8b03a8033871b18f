// The Hamburg plug-in: its declaration and its change notice.

#include "frame/PluginExports.h"
#include "grundsteueraendazhh/JXValidator_nubo_grundsteueraendazhh_2.h"
#include "grundsteuerhh/JXValidator_nubo_grundsteuerhh_2.h"
#include "gshh/SchemaAssets.h"
#include "print/Preparations.h"

namespace {

using nubo::forms::ExportedForm;
using nubo::forms::FormKind;
using nubo::jux2::PluginForm;

// Defined ahead of kErklaerung, which is constructed from it: namespace-scope objects of one file
// are initialised in order of definition. GshhPluginTest repeats most of these strings in kForms,
// so a change here has to be made there too.
const PluginForm kErklaerungData{"grundsteuerhh",
                                 "GrundsteuerHH_2",
                                 "GrundsteuerHH",
                                 "GrundsteuerHH_43.0_zu_25.0_v2",
                                 "2_grundsteuerhh.xml",
                                 "43.0",
                                 "quarin11_GrundsteuerHH_2_extern.xsd",
                                 "2",
                                 &nubo::forms::embeddedTemplate<&nubo::assets::grundsteuerhhTemplate>};
// The fourth string stays empty for the change notice, and the registration test expects it so.
const PluginForm kAenderungData{"grundsteueraendazhh",
                                "GrundsteuerAendAZHH_2",
                                "GrundsteuerAendAZHH",
                                "",
                                "2_grundsteueraendazhh.xml",
                                "10.0",
                                "quarin11_GrundsteuerAendAZHH_2_extern.xsd",
                                "GrundsteuerAendAZHH (10.0-43.2-0)",
                                &nubo::forms::embeddedTemplate<&nubo::assets::grundsteueraendazhhTemplate>};

// The validator class is a template argument, while the schemas are handed over as the address of
// a function that isn't called here.
const ExportedForm<nubo_grundsteuerhh_2::JXValidator_nubo_grundsteuerhh_2> kErklaerung{
    kErklaerungData, FormKind::kDeclaration, &nubo::gshh::grundsteuerhhSchemas};
const ExportedForm<nubo_grundsteueraendazhh_2::JXValidator_nubo_grundsteueraendazhh_2> kAenderung{
    kAenderungData, FormKind::kChangeNotice, &nubo::gshh::grundsteueraendazhhSchemas};

}  // namespace

// The printout's plug-in name: this library's file name.
const char* nubo::print2::printPluginName() { return "gshh"; }

// Each form is named twice, in this entry and in an export line of its own, whose first argument
// is the suffix that the per-form functions in GshhPlugin.h end in.
NUBO_PLUGIN_ENTRY(kErklaerung, kAenderung)
NUBO_FORM_EXPORTS(grundsteuerhh, kErklaerung)
NUBO_FORM_EXPORTS(grundsteueraendazhh, kAenderung)
