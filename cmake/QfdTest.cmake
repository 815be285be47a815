# qfd_add_test(<folder> <topic> SOURCES ... LIBS ...)
# Registers one GoogleTest executable named <folder>.<topic>, labelled <folder>,
# run offscreen, each test case in its own process and temporary program directory.
function(qfd_add_test folder topic)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(name "${folder}.${topic}")
  string(REPLACE "." "_" target "test_${name}")
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} qfd_test_support qfd_warnings GTest::gtest)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME "${name}")
  gtest_discover_tests(${target}
    TEST_PREFIX "${name}."
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      LABELS "${folder}"
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      TIMEOUT 120)
endfunction()
