# GoogleTest for the test programs. Native builds use the system's library; the web
# build compiles Debian's GoogleTest sources with emscripten, and its test programs run
# under node (CMAKE_CROSSCOMPILING_EMULATOR, set by emscripten's toolchain file), also
# when gtest_discover_tests lists their tests after the build.
if(NOT EMSCRIPTEN)
  find_package(GTest REQUIRED)
  return()
endif()

set(googletest_sources /usr/src/googletest/googletest)
if(NOT EXISTS ${googletest_sources}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest's sources are missing from ${googletest_sources}: "
                      "run scripts/setup --web")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "Install GoogleTest with the web build")
set(gtest_disable_pthreads ON CACHE BOOL "GoogleTest without threads in wasm")
# Its CMakeLists.txt names the targets GTest::gtest and GTest::gtest_main too.
add_subdirectory(${googletest_sources} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# Every test program links gtest_main, so these reach them all: room for the long texts
# of the number tests, the exit status of main as node's, and the wasm compiled
# synchronously (an asynchronous start would try node's fetch on the file's path).
target_link_options(gtest_main INTERFACE -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
                    -sWASM_ASYNC_COMPILATION=0 -sENVIRONMENT=node)
