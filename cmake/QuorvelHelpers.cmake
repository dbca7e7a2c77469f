# qv_library(<target> [WIDGETS] LIBS <libs...>)
#   A static library from every .cpp/.h in the calling folder.
function(qv_library target)
  cmake_parse_arguments(QV "WIDGETS" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT srcs)
    return()  # nothing written in this folder yet
  endif()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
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
  include(GoogleTest)
  gtest_discover_tests(${target}
    PROPERTIES LABELS ${area} ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST)
endfunction()
