# qfd_add_test(<folder> <topic> SOURCES ... LIBS ...)
# Registers one GoogleTest executable named <folder>.<topic>, labelled <folder>,
# run offscreen as one ctest test: its cases run in one process, which puts the
# program back as a new process finds it, in a new program directory, between
# cases (tests/support/test_main.cpp). Its output names every case.
function(qfd_add_test folder topic)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(name "${folder}.${topic}")
  string(REPLACE "." "_" target "test_${name}")
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} qfd_test_support qfd_warnings GTest::gtest)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME "${name}")
  add_test(NAME ${name} COMMAND ${target} --gtest_color=no)
  set_tests_properties(${name} PROPERTIES
    LABELS "${folder}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    TIMEOUT 900)
endfunction()
