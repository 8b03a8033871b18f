// The Lower Saxony plug-in: its declaration and its change notice.

#include "frame/PluginExports.h"
#include "grundsteueraendazni/JXValidator_nubo_grundsteueraendazni_2.h"
#include "grundsteuerni/JXValidator_nubo_grundsteuerni_2.h"
#include "gsni/SchemaAssets.h"
#include "print/Preparations.h"

namespace {

using nubo::forms::ExportedForm;
using nubo::forms::FormKind;
using nubo::jux2::PluginForm;

// The strings are positional, and kForms in GsniPluginTest.cpp repeats six of them, so a change
// here, such as a new value for 45.0, has to be made there too.
const PluginForm kErklaerungData{"grundsteuerni",
                                 "GrundsteuerNI_2",
                                 "GrundsteuerNI",
                                 "GrundsteuerNI_45.0_zu_27.0_v2",
                                 "2_grundsteuerni.xml",
                                 "45.0",
                                 "quarin11_GrundsteuerNI_2_extern.xsd",
                                 "2",
                                 &nubo::forms::embeddedTemplate<&nubo::assets::grundsteuerniTemplate>};
const PluginForm kAenderungData{"grundsteueraendazni",
                                "GrundsteuerAendAZNI_2",
                                "GrundsteuerAendAZNI",
                                "",
                                "2_grundsteueraendazni.xml",
                                "8.0",
                                "quarin11_GrundsteuerAendAZNI_2_extern.xsd",
                                "GrundsteuerAendAZNI (8.0-43.2-0)",
                                &nubo::forms::embeddedTemplate<&nubo::assets::grundsteueraendazniTemplate>};

// Stands below its data because objects of one file that need run-time initialisation get it in
// order of definition. The validator class, the data and the schema function must belong to the
// same form, which their types don't enforce.
const ExportedForm<nubo_grundsteuerni_2::JXValidator_nubo_grundsteuerni_2> kErklaerung{
    kErklaerungData, FormKind::kDeclaration, &nubo::gsni::grundsteuerniSchemas};
const ExportedForm<nubo_grundsteueraendazni_2::JXValidator_nubo_grundsteueraendazni_2> kAenderung{
    kAenderungData, FormKind::kChangeNotice, &nubo::gsni::grundsteueraendazniSchemas};

}  // namespace

// The printout's plug-in name: this library's file name.
const char* nubo::print2::printPluginName() { return "gsni"; }

// The order is the one kForms has in the test: declaration first, then change notice. The first
// argument of each form export is a bare name, and the same name ends the four getters declared
// for that form in GsniPlugin.h.
NUBO_PLUGIN_ENTRY(kErklaerung, kAenderung)
NUBO_FORM_EXPORTS(grundsteuerni, kErklaerung)
NUBO_FORM_EXPORTS(grundsteueraendazni, kAenderung)
