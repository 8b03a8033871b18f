#pragma once

// The checks every plug-in library's tests make: its registration (the plug-in, then each form's four
// services in the order select list, processing information, schema resolver, data processing, with the
// form's properties) and exactly the names it exports (the four factories and the validator's create and
// release functions per form, the entry points). A form is given by its data.

#include "nuboapi/PluginRegistry.h"
#include "standin/StandInPluginRegistry.h"
#include "testsupport/PluginLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace nubo::testsupport {

struct RegisteredForm {
    std::string part;        // of the export names, "grundsteuerni"
    std::string pluginName;  // "GrundsteuerNI_2"
    std::string datenart;    // "GrundsteuerNI"
    std::string label;       // "45.0"
    std::string package;     // "GrundsteuerNI_45.0_zu_27.0_v2", empty for a change notice
    std::string printTemplate;  // "2_grundsteuerni.xml"
};

inline void expectRegistration(const PluginLibrary& library, const std::vector<RegisteredForm>& forms) {
    namespace iface = nubo::plugin2::iface;
    nubo::standin::StandInPluginRegistry registry;
    auto initialize = library.get<bool (*)(iface::PluginRegistry*)>("nubo_plugin2_initialize");
    auto types = library.get<void (*)(std::vector<int>*)>("nubo_plugin_get_types");
    ASSERT_NE(initialize, nullptr);
    ASSERT_NE(types, nullptr);
    EXPECT_FALSE(initialize(nullptr));
    EXPECT_TRUE(initialize(&registry));
    ASSERT_EQ(registry.plugins.size(), 1u);
    EXPECT_EQ(registry.plugins[0].productVersion, "43, 2, 4, 0");
    EXPECT_EQ(registry.plugins[0].fileVersion, "2025, 43, 2, 4");
    EXPECT_EQ(registry.plugins[0].requiredVersion, "42.0.0.0");
    ASSERT_EQ(registry.services.size(), 4 * forms.size());
    for (std::size_t f = 0; f < forms.size(); ++f) {
        const RegisteredForm& form = forms[f];
        const std::map<std::string, std::string> properties{{"Label-Information", form.label},
                                                            {"Datenart", form.datenart},
                                                            {"Version", "2"},
                                                            {"JUX Runtime-Version", "54_0"}};
        std::map<std::string, std::string> processing = properties;
        processing["JUX Paketbezeichnung"] = form.package;
        processing["Druckvorlage-Information"] = form.printTemplate + "*" + form.label;
        const struct {
            int type;
            std::string exportName;
            const std::map<std::string, std::string>& properties;
        } expected[] = {{1, "nubo_plugin_get_selectlistservice_" + form.part, properties},
                        {4, "nubo_plugin_get_processinginformation_service_" + form.part, properties},
                        {7, "nubo_plugin_get_schema_resolver_service_" + form.part, properties},
                        {2, "nubo_plugin_get_dataprocessing_service_" + form.part, processing}};
        for (std::size_t k = 0; k < 4; ++k) {
            const auto& s = registry.services[4 * f + k];
            EXPECT_EQ(s.type, expected[k].type) << form.part << " " << k;
            EXPECT_EQ(s.exportName, expected[k].exportName) << form.part << " " << k;
            EXPECT_EQ(s.pluginName, form.pluginName) << form.part << " " << k;
            EXPECT_EQ(s.properties, expected[k].properties) << form.part << " " << k;
            EXPECT_NE(library.get<void*>(s.exportName.c_str()), nullptr) << s.exportName;
        }
    }
    std::vector<int> list{5};
    types(&list);
    EXPECT_EQ(list, (std::vector<int>{5, 2}));
}

inline void expectExactExports(const std::string& path, const std::vector<RegisteredForm>& forms) {
    std::vector<std::string> symbols = exportedNames(path);
    std::sort(symbols.begin(), symbols.end());
    std::vector<std::string> expected{"nubo_plugin2_initialize", "nubo_plugin_get_types"};
    for (const RegisteredForm& form : forms) {
        const std::string ns = "nubo_" + form.part + "_2";
        const std::string validator = ns + "::JXValidator_" + ns;
        expected.push_back(ns + "::ErzeugeJXValidator_" + ns + "()");
        expected.push_back(ns + "::ReleaseJXValidator_" + ns + "(" + validator + " const*)");
        for (const char* kind : {"dataprocessing_service_", "processinginformation_service_",
                                 "schema_resolver_service_", "selectlistservice_"})
            expected.push_back(std::string("nubo_plugin_get_") + kind + form.part);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(symbols, expected);
}

}  // namespace nubo::testsupport
