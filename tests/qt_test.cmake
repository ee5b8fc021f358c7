# Qt Test executables, one per test file, run under CTest on the offscreen
# platform. Test files include their helpers relative to tests/.
include_guard(GLOBAL)
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)

add_library(simpleks_qt_test_support INTERFACE)
target_include_directories(simpleks_qt_test_support INTERFACE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(simpleks_qt_test_support INTERFACE Qt6::Test)

# simpleks_qt_test(name library...): builds name.cpp linked with the libraries.
function(simpleks_qt_test name)
  add_executable(${name} ${name}.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARGN} simpleks_qt_test_support)
  # Qt's headers as read once for the forms' building blocks; the test files
  # include their own moc output, so the generated unit that would gather it
  # is empty and is spared reading them.
  target_precompile_headers(${name} REUSE_FROM simpleks_widgets)
  # The sanitized build's tests are compiled unoptimised (tests/CMakeLists.txt),
  # but a precompiled header serves only a unit optimised as it was: a Qt test
  # keeps the optimisation of the header it reads.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  add_test(NAME ${name} COMMAND ${name})
  # The timeout ends a test that a blocking read or a run that will not
  # stop would otherwise hang. Under the sanitizers the large task's PDF
  # tests take most of a minute on an idle machine of two cores, and were
  # seen to take five on a busy one: there the limit is wider.
  # Qt Test ends a single function after 300 s of its own: there the
  # function's limit is the test's.
  set(timeout 300)
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    set(timeout 900)
  endif()
  math(EXPR function_ms "${timeout} * 1000")
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=${function_ms}")
endfunction()
