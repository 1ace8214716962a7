# One static library per source folder; the sources are the folder's own .cpp files.
function(haldo_library name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(ARGN)
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

# One test program per test folder, every TEST registered with CTest.
function(haldo_tests name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE HALDO_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
                                             HALDO_SOURCE_DATA="${PROJECT_SOURCE_DIR}/data"
                                             HALDO_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # The window test loads the system's display libraries, whose own start-up allocations the leak
  # checker would report; leaks in our code are caught by every other test program.
  if(name STREQUAL "window_tests")
    set(env ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 ${env})
endfunction()
