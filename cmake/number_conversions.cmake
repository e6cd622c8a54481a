# number_conversions: the header-only libraries that do the floating-point
# conversions of the number routines, which emscripten's libc++ lacks: fast_float
# reads a double, fmt writes one on the desktop, where printf would follow Qt's
# locale (the web build writes it with its C library's printf, whose only locale
# is C, and needs no fmt).
add_library(number_conversions INTERFACE)
# fmt without std::locale: only the "L" format needs it, and it is not used. In the
# desktop build this leaves out most of the code fmt would bring in.
target_compile_definitions(number_conversions INTERFACE "FMT_STATIC_THOUSANDS_SEPARATOR=','")
if(EMSCRIPTEN)
  # Its headers are in the host's /usr/include, which must not be searched as a
  # whole: glibc's headers there would shadow emscripten's own. Only the library's
  # folder is linked into the build tree.
  set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
  file(MAKE_DIRECTORY ${host_headers})
  foreach(header fast_float/fast_float.h)
    cmake_path(GET header PARENT_PATH folder)
    find_path(host_${folder}_dir ${header} PATHS /usr/include NO_DEFAULT_PATH
              NO_CMAKE_FIND_ROOT_PATH)
    if(NOT host_${folder}_dir)
      message(FATAL_ERROR "${header} is missing: run scripts/setup")
    endif()
    file(CREATE_LINK ${host_${folder}_dir}/${folder} ${host_headers}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(number_conversions SYSTEM INTERFACE ${host_headers})
else()
  find_package(FastFloat REQUIRED)
  find_package(fmt 9 REQUIRED)
  target_link_libraries(number_conversions INTERFACE FastFloat::fast_float
                        fmt::fmt-header-only)
endif()
