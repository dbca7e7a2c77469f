# qv_expose_headers(<target> PUBLIC|PRIVATE|INTERFACE <files...>)
#   Makes the headers among the files (a target's sources may be passed whole) includable by their path from
#   the source root ("platform/text/val.h") for the target and, unless PRIVATE, for the targets that link it:
#   one forwarding header each under <build>/include/<target>/. No target sees the whole source tree, so a
#   file that includes a header of a target it does not link fails to build.
function(qv_expose_headers target scope)
  set(dir ${CMAKE_BINARY_DIR}/include/${target})
  set(headers ${ARGN})
  list(FILTER headers INCLUDE REGEX "\\.h$")
  set(wanted)
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${header})
    list(APPEND wanted ${dir}/${rel})
    # Written only when its text changes, so configuring again rebuilds nothing.
    file(CONFIGURE OUTPUT ${dir}/${rel} CONTENT "#pragma once\n#include \"${header}\"\n" @ONLY)
  endforeach()
  file(GLOB_RECURSE present ${dir}/*)
  foreach(forwarder IN LISTS present)
    if(NOT forwarder IN_LIST wanted)
      file(REMOVE ${forwarder})  # its header was removed or moved to another target
    endif()
  endforeach()
  target_include_directories(${target} ${scope} ${dir})
  set_property(TARGET ${target} APPEND PROPERTY QV_EXPOSED_HEADERS ${headers})  # read by the layer check
endfunction()

# qv_library(<target> [WIDGETS] [FILES <patterns...>] [EXCLUDE <patterns...>] LIBS <libs...>)
#   A static library from the .cpp/.h files of the calling folder: all of them, only those matching FILES,
#   or all but those matching EXCLUDE (file-name globs). Its headers are visible to the targets that link it.
function(qv_library target)
  cmake_parse_arguments(QV "WIDGETS" "" "LIBS;FILES;EXCLUDE" ${ARGN})
  if(QV_FILES)
    set(patterns ${QV_FILES})
  else()
    set(patterns *.cpp *.h)
  endif()
  list(TRANSFORM patterns PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  file(GLOB srcs CONFIGURE_DEPENDS ${patterns})
  if(QV_EXCLUDE)
    list(TRANSFORM QV_EXCLUDE PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    file(GLOB excluded CONFIGURE_DEPENDS ${QV_EXCLUDE})
    list(REMOVE_ITEM srcs ${excluded})
  endif()
  if(NOT srcs)
    return()  # nothing written in this folder yet
  endif()
  add_library(${target} STATIC ${srcs})
  qv_expose_headers(${target} PUBLIC ${srcs})
  target_link_libraries(${target} PUBLIC Qt6::Core ${QV_LIBS})
  if(QV_WIDGETS)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_link_libraries(${target} PUBLIC Qt6::Widgets)
  endif()
endfunction()

# qv_test(<area> [GUI] LIBS <libs...>)
#   One GoogleTest program from every .cpp in the calling folder, every test labelled <area>.
#   GUI tests get a main() that creates a QApplication (offscreen under ctest).
function(qv_test area)
  cmake_parse_arguments(QV "GUI" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target test_${area})
  add_executable(${target} ${srcs})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${target} PRIVATE
    QV_SOURCE_DIR="${CMAKE_SOURCE_DIR}" QV_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}" QV_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(QV_GUI)
    target_link_libraries(${target} PRIVATE ${QV_LIBS} qv_gui_test_main GTest::gtest)
  else()
    target_link_libraries(${target} PRIVATE ${QV_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  qv_sanitizer_settings_for(${target})
  include(GoogleTest)
  gtest_discover_tests(${target}
    PROPERTIES LABELS ${area} ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${QV_TEST_TIMEOUT}
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST)
endfunction()

# qv_sanitizer_settings_for(<target>)
#   In a sanitizer build, gives a test program the sanitizers' run-time settings.
function(qv_sanitizer_settings_for target)
  if(QV_SANITIZE)
    target_link_libraries(${target} PRIVATE qv_sanitizer_settings)
  endif()
endfunction()
