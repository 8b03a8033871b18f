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
    file(WRITE ${stub} "// no sources yet\n")
    set(srcs ${stub})
  endif()
  add_library(${name} OBJECT ${srcs} ${hdrs})
  target_include_directories(${name} PUBLIC ${NUBO_FRAMEWORK_INCLUDE})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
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
