# Installs the build tree BUILD_DIR with prefix PREFIX under the scratch root
# ROOT (as DESTDIR), then checks that every file of FILES is there and that
# ICON_DIR/<n>x<n>/apps/adder-sim.png is a PNG of n x n pixels for every n of
# ICON_SIZES. Paths in FILES and ICON_DIR are relative to the prefix; the
# items of FILES and ICON_SIZES are separated by "|".

foreach(variable BUILD_DIR ROOT PREFIX FILES ICON_DIR ICON_SIZES)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "check_install.cmake: ${variable} is not set")
  endif()
endforeach()

string(REPLACE "|" ";" FILES "${FILES}")
string(REPLACE "|" ";" ICON_SIZES "${ICON_SIZES}")

file(REMOVE_RECURSE "${ROOT}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${ROOT}"
          ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

set(installed "${ROOT}${PREFIX}")
set(missing)
foreach(file IN LISTS FILES)
  if(NOT EXISTS "${installed}/${file}")
    list(APPEND missing "${file}")
  endif()
endforeach()

# A PNG starts with an 8-byte signature and the IHDR chunk, whose width and
# height are the big-endian words at bytes 16 and 20.
foreach(size IN LISTS ICON_SIZES)
  set(png "${installed}/${ICON_DIR}/${size}x${size}/apps/adder-sim.png")
  if(NOT EXISTS "${png}")
    list(APPEND missing "${ICON_DIR}/${size}x${size}/apps/adder-sim.png")
    continue()
  endif()
  file(READ "${png}" signature LIMIT 8 HEX)
  file(READ "${png}" dimensions OFFSET 16 LIMIT 8 HEX)
  math(EXPR expected "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${expected}" 2 -1 expected)
  string(LENGTH "${expected}" length)
  math(EXPR padding "8 - ${length}")
  string(REPEAT "0" ${padding} zeros)
  set(word "${zeros}${expected}")
  string(TOLOWER "${word}${word}" wanted)
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dimensions STREQUAL wanted)
    message(SEND_ERROR "${png}: not a ${size}x${size} PNG (${signature} ${dimensions})")
  endif()
endforeach()

if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "not installed:\n  ${missing}")
endif()
