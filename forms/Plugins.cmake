# Build steps of the plug-in libraries: the library itself with its exports, its forms' schema files, its tests.

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# nubo_plugin_schemas(target plugin form... [AENDAZ form...]): for each form, the accessor <form>Schemas() of the
# namespace nubo::<plugin>, declared in <plugin>/SchemaAssets.h, compiled into the target; the forms after
# AENDAZ are change notices with attachments. The schema texts are written to <build>/forms/<plugin>/schemas.
function(nubo_plugin_schemas target plugin)
  cmake_parse_arguments(ARG "" "" "AENDAZ" ${ARGN})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/schemas)
  set(script ${PROJECT_SOURCE_DIR}/forms/gen/make_schemas.py)
  foreach(form ${ARG_UNPARSED_ARGUMENTS} ${ARG_AENDAZ})
    set(extra)
    if(form IN_LIST ARG_AENDAZ)
      set(extra --aendaz)
    endif()
    set(out ${CMAKE_CURRENT_BINARY_DIR}/Schemas_${form}.cpp)
    add_custom_command(
      OUTPUT ${out}
      COMMAND Python3::Interpreter ${script} --form ${PROJECT_SOURCE_DIR}/forms/gen/${form}.json ${extra}
              --namespace-host ${NUBO_NAMESPACE_HOST} --header ${plugin}/SchemaAssets.h --namespace nubo::${plugin}
              --function ${form}Schemas --xsd-dir ${dir} --output ${out}
      DEPENDS ${script} ${PROJECT_SOURCE_DIR}/forms/gen/${form}.json
      COMMENT "Embedding the schemas of ${form}"
      VERBATIM)
    target_sources(${target} PRIVATE ${out})
  endforeach()
endfunction()

# nubo_plugin_library(plugin SOURCES file... FORMS form... [AENDAZ form...] LIBS target...): the plug-in library
# forms/<plugin> (build/lib/lib<plugin>.so) that exports exactly what <plugin>.map names, with the schemas of its
# forms (nubo_plugin_schemas) and linked with the libraries; its tests (tests/*.cpp) know the library
# (NUBO_<PLUGIN>_LIBRARY), gshost (NUBO_GSHOST) and the schema folders (NUBO_SCHEMA_DIR, NUBO_HOST_SCHEMA_DIR).
function(nubo_plugin_library plugin)
  cmake_parse_arguments(ARG "" "" "SOURCES;FORMS;AENDAZ;LIBS" ${ARGN})
  add_library(${plugin} SHARED ${ARG_SOURCES})
  nubo_plugin_schemas(${plugin} ${plugin} ${ARG_FORMS} AENDAZ ${ARG_AENDAZ})
  target_include_directories(${plugin} PRIVATE ${PROJECT_SOURCE_DIR}/forms)
  target_link_libraries(${plugin} PRIVATE ${ARG_LIBS} framework nuboapi)
  set(map ${CMAKE_CURRENT_SOURCE_DIR}/${plugin}.map)
  target_link_options(${plugin} PRIVATE -Wl,--version-script=${map} -Wl,--no-undefined)
  set_target_properties(${plugin} PROPERTIES LINK_DEPENDS ${map})

  nubo_test_dir(${plugin}_tests LIBS nuboapi framework ZLIB::ZLIB)
  if(TARGET ${plugin}_tests)
    string(TOUPPER ${plugin} upper)
    add_dependencies(${plugin}_tests ${plugin} gshost)
    target_compile_definitions(${plugin}_tests PRIVATE
      NUBO_${upper}_LIBRARY="$<TARGET_FILE:${plugin}>" NUBO_GSHOST="$<TARGET_FILE:gshost>"
      NUBO_SCHEMA_DIR="${CMAKE_CURRENT_BINARY_DIR}/schemas" NUBO_HOST_SCHEMA_DIR="${PROJECT_SOURCE_DIR}/host/data")
  endif()
endfunction()
