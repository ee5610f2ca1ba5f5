# GoogleTest as installed; where no build for the target is installed (a cross build for Windows),
# Debian's GoogleTest sources (libgtest-dev) built once with the target's compiler.
find_package(GTest QUIET)
if(NOT GTest_FOUND AND NOT TARGET gtest_main)
  set(googletest_sources /usr/src/googletest/googletest)
  if(NOT EXISTS ${googletest_sources}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest for the target not found, nor its sources in ${googletest_sources}")
  endif()
  add_subdirectory(${googletest_sources} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
endif()
