# Builds the Debian package of the build tree BUILD_DIR with CPack in the scratch
# directory WORK and reads its control fields back with dpkg-deb: the package's name,
# its version (VERSION), and every dependency of DEPENDS (items separated by "|"; an
# item may itself be a list of alternatives written with " or ") among its Depends.
# Shared-library dependencies that dpkg-shlibdeps finds must be there too: at least
# one on Qt's widgets library. The metainfo in the package names VERSION as its
# newest release.

cmake_minimum_required(VERSION 3.25)

foreach(variable BUILD_DIR WORK VERSION DEPENDS DPKG_DEB)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "check_deb.cmake: ${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed (${result}):\n${output}")
endif()

file(GLOB debs "${WORK}/*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages, want one:\n${output}")
endif()

function(control_field deb field out)
  execute_process(COMMAND ${DPKG_DEB} -f "${deb}" ${field}
                  RESULT_VARIABLE result OUTPUT_VARIABLE value ERROR_VARIABLE error
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -f ${deb} ${field} failed: ${error}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

control_field("${debs}" Package package)
control_field("${debs}" Version version)
control_field("${debs}" Depends depends)
message(STATUS "Package: ${package}\nVersion: ${version}\nDepends: ${depends}")

set(wrong)
if(NOT package STREQUAL "adder-sim")
  list(APPEND wrong "Package is '${package}', want adder-sim")
endif()
if(NOT version STREQUAL VERSION)
  list(APPEND wrong "Version is '${version}', want ${VERSION}")
endif()

# Depends as a list of entries, each its alternatives without version constraints:
# "a (>= 1), b | c" gives "a" and "b|c".
string(REGEX REPLACE " *\\([^)]*\\)" "" bare "${depends}")
string(REPLACE " " "" bare "${bare}")
string(REPLACE "," ";" entries "${bare}")

string(REPLACE "|" ";" DEPENDS "${DEPENDS}")
foreach(wanted IN LISTS DEPENDS)
  string(REPLACE " or " "|" wanted "${wanted}")
  if(NOT wanted IN_LIST entries)
    list(APPEND wrong "Depends has no '${wanted}'")
  endif()
endforeach()
set(qt_widgets FALSE)
foreach(entry IN LISTS entries)
  if(entry MATCHES "^libqt6widgets6")
    set(qt_widgets TRUE)
  endif()
endforeach()
if(NOT qt_widgets)
  list(APPEND wrong "Depends has nothing of Qt's widgets (dpkg-shlibdeps did not run?)")
endif()

execute_process(COMMAND ${DPKG_DEB} -x "${debs}" "${WORK}/contents" RESULT_VARIABLE result)
set(metainfo "${WORK}/contents/usr/share/metainfo/adder-sim.metainfo.xml")
if(NOT result EQUAL 0 OR NOT EXISTS "${metainfo}")
  list(APPEND wrong "no usr/share/metainfo/adder-sim.metainfo.xml in the package")
else()
  file(READ "${metainfo}" text)
  string(REGEX MATCH "<release version=\"([^\"]*)\"" release "${text}")
  if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    list(APPEND wrong "the metainfo's release is '${CMAKE_MATCH_1}', want ${VERSION}")
  endif()
endif()

if(wrong)
  list(JOIN wrong "\n  " wrong)
  message(FATAL_ERROR "${debs}:\n  ${wrong}\nDepends: ${depends}")
endif()
