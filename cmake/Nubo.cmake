# Helpers shared by every directory of the build.

set(NUBO_FRAMEWORK_INCLUDE ${PROJECT_SOURCE_DIR}/framework)

# nubo_object_library(name [LIBS ...]): an object library of the *.cpp files of
# the calling directory (tests excluded), part of the framework library.
function(nubo_object_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT srcs)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(CONFIGURE OUTPUT ${stub} CONTENT "// no sources yet\n")
    set(srcs ${stub})
  endif()
  add_library(${name} OBJECT ${srcs} ${hdrs})
  target_include_directories(${name} PUBLIC ${NUBO_FRAMEWORK_INCLUDE})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# nubo_layer(name [DEPS layer ...] [LIBS ...]): one layer of the framework, the folder that calls it: an
# object library of its *.cpp files (built into the framework library) that uses the headers of the layers
# DEPS and the libraries LIBS, the test executable of its tests/ (named as the layer without "nubo_", with
# "_tests") and its libFuzzer targets. scripts/check_layers.py holds the order of the layers and checks the
# DEPS declared here and the includes of every file against it.
function(nubo_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
  nubo_object_library(${name} LIBS ${ARG_DEPS} ${ARG_LIBS})
  set_property(GLOBAL APPEND PROPERTY NUBO_LAYERS ${name})
  string(REGEX REPLACE "^nubo_" "" short ${name})
  nubo_test_dir(${short}_tests LIBS framework)
  nubo_fuzz_dir()
endfunction()

# nubo_fuzz_dir(): one libFuzzer executable per fuzz/fuzz_*.cpp of the calling directory, linked with the
# framework; built only with NUBO_FUZZ (clang).
function(nubo_fuzz_dir)
  if(NOT NUBO_FUZZ)
    return()
  endif()
  file(GLOB fuzz_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_*.cpp)
  foreach(src ${fuzz_srcs})
    get_filename_component(fuzz_name ${src} NAME_WE)
    add_executable(${fuzz_name} ${src})
    target_link_libraries(${fuzz_name} PRIVATE framework)
    target_link_options(${fuzz_name} PRIVATE -fsanitize=fuzzer)
  endforeach()
endfunction()

# nubo_test_dir(name [STANDALONE] LIBS ...): one GoogleTest executable of tests/*.cpp of the
# calling directory, registered with CTest. The shared main initialises Xerces-C; STANDALONE
# tests of code that shares nothing with the framework use GoogleTest's own main.
function(nubo_test_dir name)
  if(NOT NUBO_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "STANDALONE" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  # Every test file wraps its code in namespace NUBO_TU: a name of its own in a unity build, an anonymous
  # namespace otherwise.
  if(NUBO_UNITY_TESTS GREATER 0)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${NUBO_UNITY_TESTS}
                                             UNITY_BUILD_UNIQUE_ID NUBO_TU)
  else()
    target_compile_definitions(${name} PRIVATE NUBO_TU=)
  endif()
  if(ARG_STANDALONE)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE nubo_testmain ${ARG_LIBS} GTest::gtest GTest::gmock)
  endif()
  target_compile_definitions(${name} PRIVATE
    NUBO_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
    NUBO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
