# The Thai font that adder-sim carries inside itself, for machines that have
# none installed: Noto Sans Thai UI Regular (SIL Open Font License 1.1, see
# LICENSES/NotoSansThaiUI-OFL.txt) from Debian's fonts-noto-ui-core, renamed
# to the family "adder-sim Thai", given the Latin letters, digits and signs of
# DejaVu Sans (Bitstream Vera licence, DejaVu changes in the public domain,
# see LICENSES/DejaVu-LICENSE.txt) from fonts-dejavu-core, which it lacks,
# and cut down with pyftsubset to the Thai block, Basic Latin and the
# punctuation of the program's texts, with every OpenType feature (Thai needs
# GSUB ccmp and GPOS mark and mkmk) and the Thai font's TrueType hinting,
# which keeps stems sharp at 11 to 16 pixels.
#
#   include(ThaiFont)
#   adder_sim_thai_font_subset(OUTPUT <file> [FORMAT ttf|woff2])
#
# adds a build rule for <file> (relative paths are taken in the current
# binary directory); list <file> as a source or resource of a target of the
# same directory to have it built. FORMAT is ttf unless given; woff2 (for a
# web page, e.g. as a data: URL) needs Python's brotli module
# (python3-brotli). The desktop program embeds
# ${CMAKE_BINARY_DIR}/fonts/adder-sim-thai.ttf, see fonts/CMakeLists.txt.
#
# The host's tools and files are used even under a cross toolchain
# (emscripten): they only run at build time.

# Once per directory and its subdirectories, which see its variables.
include_guard(DIRECTORY)

# The family name under which the program registers the font, the one place
# it is written: layout/fonts.h takes it (src/layout/embedded_font.h.in), and
# so do the page's style and the font's tests.
set(ADDER_SIM_THAI_FONT_FAMILY "adder-sim Thai")

# Every character kept: the Thai block (users type Thai into the boxes and
# into the credits texts), Basic Latin, the no-break space, the zero-width
# space, non-joiner and joiner that Thai text carries between words, the
# hyphen, the quotation marks of the credits texts and the dotted circle on
# which a shaper shows a lone Thai mark. Noto Sans Thai UI has no Latin
# letters, digits, signs or quotation marks: those come from DejaVu Sans, so
# that a machine without any font still shows every text of both windows. A new character
# outside these ranges in a text of the program goes here too.
set(ADDER_SIM_THAI_FONT_UNICODES
    "U+0020-007E,U+00A0,U+0E00-0E7F,U+200B-200D,U+2010,U+201C-201D,U+2026,U+25CC")

set(_adder_sim_thai_font_dir ${CMAKE_CURRENT_LIST_DIR})

find_file(ADDER_SIM_THAI_FONT_SOURCE NotoSansThaiUI-Regular.ttf
          PATHS /usr/share/fonts/truetype/noto /usr/share/fonts/noto
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
          DOC "Noto Sans Thai UI Regular, the source of the embedded Thai font")
find_file(ADDER_SIM_LATIN_FONT_SOURCE DejaVuSans.ttf
          PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
          DOC "DejaVu Sans, the source of the embedded font's Latin characters")
find_program(ADDER_SIM_PYFTSUBSET pyftsubset NO_CMAKE_FIND_ROOT_PATH
             DOC "fontTools' font subsetter")

# A python3 that has fontTools: the first one on PATH may be another
# installation than the one pyftsubset runs with.
function(_adder_sim_has_fonttools result candidate)
  execute_process(COMMAND ${candidate} -c "import fontTools.ttLib"
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()
find_program(ADDER_SIM_FONTTOOLS_PYTHON NAMES python3
             VALIDATOR _adder_sim_has_fonttools NO_CMAKE_FIND_ROOT_PATH
             DOC "A python3 with fontTools")

function(adder_sim_thai_font_subset)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "OUTPUT;FORMAT" "")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_OUTPUT)
    message(FATAL_ERROR
            "usage: adder_sim_thai_font_subset(OUTPUT <file> [FORMAT ttf|woff2])")
  endif()
  if(NOT arg_FORMAT)
    set(arg_FORMAT ttf)
  endif()
  if(NOT arg_FORMAT MATCHES "^(ttf|woff2)$")
    message(FATAL_ERROR "adder_sim_thai_font_subset: FORMAT is ttf or woff2, not ${arg_FORMAT}")
  endif()

  set(missing)
  if(NOT ADDER_SIM_THAI_FONT_SOURCE)
    list(APPEND missing "NotoSansThaiUI-Regular.ttf (fonts-noto-ui-core)")
  endif()
  if(NOT ADDER_SIM_LATIN_FONT_SOURCE)
    list(APPEND missing "DejaVuSans.ttf (fonts-dejavu-core)")
  endif()
  if(NOT ADDER_SIM_PYFTSUBSET)
    list(APPEND missing "pyftsubset (fonttools)")
  endif()
  if(NOT ADDER_SIM_FONTTOOLS_PYTHON)
    list(APPEND missing "python3 with fontTools (python3-fonttools)")
  endif()
  set(flavor)
  if(arg_FORMAT STREQUAL "woff2")
    set(flavor --flavor=woff2)
    if(ADDER_SIM_FONTTOOLS_PYTHON)
      execute_process(COMMAND ${ADDER_SIM_FONTTOOLS_PYTHON} -c "import brotli"
                      RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
      if(NOT status EQUAL 0)
        list(APPEND missing "Python's brotli module (python3-brotli)")
      endif()
    endif()
  endif()
  if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "The embedded Thai font needs ${missing}; run scripts/setup")
  endif()

  cmake_path(ABSOLUTE_PATH arg_OUTPUT BASE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
             OUTPUT_VARIABLE output)
  cmake_path(GET output PARENT_PATH output_dir)
  cmake_path(GET output FILENAME output_name)
  # The renamed whole font, then with the Latin characters, before the cut.
  set(renamed ${output_dir}/${output_name}.renamed.ttf)
  set(with_latin ${output_dir}/${output_name}.latin.ttf)
  set(rename_script ${_adder_sim_thai_font_dir}/thai_font_rename.py)
  set(latin_script ${_adder_sim_thai_font_dir}/font_add_latin.py)

  add_custom_command(
    OUTPUT ${output}
    BYPRODUCTS ${renamed} ${with_latin}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
    COMMAND ${ADDER_SIM_FONTTOOLS_PYTHON} ${rename_script}
            ${ADDER_SIM_THAI_FONT_SOURCE} ${renamed} ${ADDER_SIM_THAI_FONT_FAMILY}
    COMMAND ${ADDER_SIM_FONTTOOLS_PYTHON} ${latin_script}
            ${renamed} ${ADDER_SIM_LATIN_FONT_SOURCE} ${ADDER_SIM_THAI_FONT_UNICODES}
            ${with_latin}
    COMMAND ${ADDER_SIM_PYFTSUBSET} ${with_latin}
            --unicodes=${ADDER_SIM_THAI_FONT_UNICODES}
            --layout-features=*
            --name-IDs=*
            --notdef-outline
            ${flavor}
            --output-file=${output}
    DEPENDS ${ADDER_SIM_THAI_FONT_SOURCE} ${ADDER_SIM_LATIN_FONT_SOURCE} ${rename_script}
            ${latin_script}
            ${_adder_sim_thai_font_dir}/ThaiFont.cmake
    COMMENT "Cutting the Thai font down to ${output_name}"
    VERBATIM)
endfunction()
