# The program's ten pictures, the one list of them: their SVG sources in assets/, in
# the order of layout's Asset enum. The desktop renders and embeds them, the page
# inlines them, and layout/picture_sizes.inc (written here) gives each SVG's width
# and height so that the build checks them against the layout's table of assets.

set(ADDER_SIM_PICTURES and_icon or_icon not_icon and_large or_large not_large arrow_0 arrow_1
    window_icon credits_photo)
set(ADDER_SIM_PICTURE_DIR ${PROJECT_SOURCE_DIR}/assets)

# adder_sim_picture_sizes(OUTPUT file): writes one row {"name", width, height} per
# picture, read from the width and height of the SVG's root element. A change of an
# SVG runs CMake again, and the file with it.
function(adder_sim_picture_sizes)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "OUTPUT" "")
  set(rows "// Written by CMake from the pictures' SVG sources: name, width, height.\n")
  foreach(name IN LISTS ADDER_SIM_PICTURES)
    set(svg ${ADDER_SIM_PICTURE_DIR}/${name}.svg)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${svg})
    file(READ ${svg} text)
    string(REGEX MATCH "<svg[^>]*>" root "${text}")
    string(REGEX MATCH "[ \t\r\n]width=\"([0-9]+)\"" found "${root}")
    set(width "${CMAKE_MATCH_1}")
    string(REGEX MATCH "[ \t\r\n]height=\"([0-9]+)\"" found "${root}")
    set(height "${CMAKE_MATCH_1}")
    if(width STREQUAL "" OR height STREQUAL "")
      message(FATAL_ERROR "${svg}: no whole-pixel width and height on its <svg> element")
    endif()
    string(APPEND rows "{\"${name}\", ${width}, ${height}},\n")
  endforeach()
  file(CONFIGURE OUTPUT ${arg_OUTPUT} CONTENT "${rows}")
endfunction()
