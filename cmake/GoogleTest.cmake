# GoogleTest: the system's package for native builds; built from Debian's
# source package for the cross build, statically linked into each .exe.
include(GoogleTest)
if(CMAKE_CROSSCOMPILING)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
  endif()
  # What runs a test program under Wine: see the script.
  set(KELVOX_GTEST_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-gtest-run.sh)
  # Its main ends the process at once after the tests: see tests/wine.
  set(KELVOX_GTEST_MAIN kelvox_wine_gtest_main)
else()
  find_package(GTest REQUIRED)
  set(KELVOX_GTEST_MAIN GTest::gtest_main)
endif()

# kelvox_add_gtest(name sources... LIBS libs...): one test program, its cases
# registered with ctest. Under Wine the cases are listed after the build
# through the same runner that runs them. The slowest case takes well under
# a minute even in the sanitizer build; one that hangs fails after five.
function(kelvox_add_gtest name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  if(CMAKE_CROSSCOMPILING)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${KELVOX_GTEST_EMULATOR})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${KELVOX_GTEST_MAIN})
  gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
