// The Baden-Wuerttemberg plug-in: its declaration and its change notice.

#include "frame/PluginExports.h"
#include "grundsteueraendazbw/JXValidator_nubo_grundsteueraendazbw_2.h"
#include "grundsteuerbw/JXValidator_nubo_grundsteuerbw_2.h"
#include "gsbw/SchemaAssets.h"
#include "print/Preparations.h"

namespace {

using nubo::forms::ExportedForm;
using nubo::forms::FormKind;
using nubo::jux2::PluginForm;

// The values are positional, so their order must follow PluginForm. The names, the version "44.0"
// and the file name recur in kForms of GsbwPluginTest.cpp, which has to be kept in step.
const PluginForm kErklaerungData{"grundsteuerbw",
                                 "GrundsteuerBW_2",
                                 "GrundsteuerBW",
                                 "GrundsteuerBW_44.0_zu_29.0_v2",
                                 "2_grundsteuerbw.xml",
                                 "44.0",
                                 "quarin11_GrundsteuerBW_2_extern.xsd",
                                 "2",
                                 &nubo::forms::embeddedTemplate<&nubo::assets::grundsteuerbwTemplate>};
// The fourth value is empty for the notice, and kForms in the test expects it so.
const PluginForm kAenderungData{"grundsteueraendazbw",
                                "GrundsteuerAendAZBW_2",
                                "GrundsteuerAendAZBW",
                                "",
                                "2_grundsteueraendazbw.xml",
                                "10.0",
                                "quarin11_GrundsteuerAendAZBW_2_extern.xsd",
                                "GrundsteuerAendAZBW (10.0-43.2-0)",
                                &nubo::forms::embeddedTemplate<&nubo::assets::grundsteueraendazbwTemplate>};

// Ties the validator class, the data above, the kind of form and the schema function together.
// Validator, data and schemas must belong to the same form.
const ExportedForm<nubo_grundsteuerbw_2::JXValidator_nubo_grundsteuerbw_2> kErklaerung{
    kErklaerungData, FormKind::kDeclaration, &nubo::gsbw::grundsteuerbwSchemas};
const ExportedForm<nubo_grundsteueraendazbw_2::JXValidator_nubo_grundsteueraendazbw_2> kAenderung{
    kAenderungData, FormKind::kChangeNotice, &nubo::gsbw::grundsteueraendazbwSchemas};

}  // namespace

// The printout's plug-in name: this library's file name.
const char* nubo::print2::printPluginName() { return "gsbw"; }

// The entry names both forms, and each form also has its own export line. A further form needs
// both, and an entry in the test's kForms, since that list is what the exports are checked
// against.
NUBO_PLUGIN_ENTRY(kErklaerung, kAenderung)
NUBO_FORM_EXPORTS(grundsteuerbw, kErklaerung)
NUBO_FORM_EXPORTS(grundsteueraendazbw, kAenderung)
