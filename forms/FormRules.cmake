# Build steps of a form's generated sources.

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Include root of the sources generated at build time: <form>/RuleDeclarations.h, <form>/DispatchLists.h, ...
set(NUBO_FORMS_GENERATED ${PROJECT_BINARY_DIR}/forms/generated)

# nubo_form_sources(target form): the generated sources of forms/<form>, compiled into the form's target: the form
# tables of its JSON (forms/gen/form_tables.py: MetaTables.h/.cpp), the rule declarations and dispatch lists of its
# RuleLists.txt (forms/gen/rule_lists.py) and the validator shell of its JSON tables and lists
# (forms/gen/form_shells.py: Meta_*, T_*, R_*, JXValidator_*, FormProperties). The generators rewrite a file only
# when its content changed, so an unchanged output is not compiled again.
function(nubo_form_sources target form)
  set(lists ${PROJECT_SOURCE_DIR}/forms/${form}/RuleLists.txt)
  set(json ${PROJECT_SOURCE_DIR}/forms/gen/${form}.json)
  set(gen ${PROJECT_SOURCE_DIR}/forms/gen)
  set(out ${NUBO_FORMS_GENERATED}/${form})
  # The names of the shell files follow the JSON (namespace, embedded tables).
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${json} ${gen}/form_shells.py)

  set(table_outputs ${out}/MetaTables.h ${out}/MetaTables.cpp)
  add_custom_command(
    OUTPUT ${table_outputs}
    COMMAND Python3::Interpreter ${gen}/form_tables.py ${json} ${out}
    DEPENDS ${gen}/form_tables.py ${gen}/rule_lists.py ${json}
    COMMENT "Generating the form tables of ${form}"
    VERBATIM)

  set(list_outputs ${out}/RuleDeclarations.h ${out}/DispatchLists.h ${out}/DispatchLists.cpp)
  add_custom_command(
    OUTPUT ${list_outputs}
    COMMAND Python3::Interpreter ${gen}/rule_lists.py --lists ${lists} --form-json ${json} --form ${form}
            --output-dir ${out}
    DEPENDS ${gen}/rule_lists.py ${lists} ${json}
    COMMENT "Generating the rule lists of ${form}"
    VERBATIM)

  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${gen}/form_shells.py --form-json ${json} --lists ${lists} --form ${form}
            --output-dir ${out} --list-files
    OUTPUT_VARIABLE shell_names OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  set(shell_outputs)
  foreach(name ${shell_names})
    list(APPEND shell_outputs ${out}/${name})
  endforeach()
  add_custom_command(
    OUTPUT ${shell_outputs}
    COMMAND Python3::Interpreter ${gen}/form_shells.py --form-json ${json} --lists ${lists} --form ${form}
            --output-dir ${out}
    DEPENDS ${gen}/form_shells.py ${gen}/rule_lists.py ${lists} ${json}
    COMMENT "Generating the validator shell of ${form}"
    VERBATIM)

  target_sources(${target} PRIVATE ${table_outputs} ${list_outputs} ${shell_outputs})
  target_include_directories(${target} PUBLIC ${NUBO_FORMS_GENERATED})
  # A rule function defined while its list entry still says "todo" has no declaration: warned.
  target_compile_options(${target} PRIVATE -Wmissing-declarations)
endfunction()

# nubo_form_parts(target test_target part...): the rule files of each part's folder (forms/<form>/<part>/*.cpp) in
# the form's target, and their tests (forms/<form>/tests/<part>/*.cpp) in the form's test target. Call it after
# nubo_test_dir.
function(nubo_form_parts target test_target)
  foreach(part ${ARGN})
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${part}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${part}/*.h)
    target_sources(${target} PRIVATE ${srcs})
    if(TARGET ${test_target})
      file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/${part}/*.cpp)
      target_sources(${test_target} PRIVATE ${tests})
    endif()
  endforeach()
endfunction()
