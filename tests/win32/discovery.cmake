# The test programs run under Wine: their tests are listed when ctest
# starts, not while building, and a Wine that is still starting its
# services gets more than the default five seconds to list them.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
function(gtest_discover_tests target)
  _gtest_discover_tests(${target} ${ARGN} DISCOVERY_TIMEOUT 60)  # the last one given counts
endfunction()
