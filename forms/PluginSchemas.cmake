# The schema files of a plug-in's forms, generated from the forms' JSON tables and embedded zlib-compressed.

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
