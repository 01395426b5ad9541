# The world as the window draws it, against a reference image:
#   cmake -DWARRIOR=path/to/warrior -DVIEW=menus|showcase -DREFERENCE=image.png -DWORK=scratch-folder
#         [-DUPDATE=ON] -P WorldImageTest.cmake
# menus:    the menus' backdrop camp, seen from its fixed camera, once the start-up has opened the menus.
# showcase: a scene of the figures and props (this folder's showcase/), from its own camera.
# The world alone is compared (--screenshot-world), so the interface drawn over it may change freely.
# At most 0.1% of the pixels may differ by more than 8% of the range: the software renderer's
# rounding varies with the processor, a changed model or light does not. UPDATE=ON writes the shot
# as the new reference instead. Without Xvfb or ImageMagick it prints "window test skipped".
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../WindowRun.cmake)
set(CONVERT /usr/bin/convert)
set(COMPARE /usr/bin/compare)
if(NOT XVFB_RUN OR NOT EXISTS "${COMPARE}")
  message("Xvfb or ImageMagick is not installed (scripts/setup.sh installs both): window test skipped")
  return()
endif()

set(options --memory --window 1280x720 --screenshot-world "${WORK}/world.png")
if(VIEW STREQUAL "menus")
  # The start-up shows its loading screen for three seconds before the menus load.
  list(APPEND options --quit-after 8)
else()
  list(APPEND options --content "${CMAKE_CURRENT_LIST_DIR}/showcase" --quit-after 2 --stats)
endif()
execute_process(COMMAND "${XVFB_RUN}" -a -s "-screen 0 1280x720x24" "${WARRIOR}" ${options}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err INPUT_FILE /dev/null TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT EXISTS "${WORK}/world.png")
  message(FATAL_ERROR "the window did not run to its screenshot: exit ${status}\n${out}${err}")
endif()

# With --stats the window says what the world cost: the showcase needs a few dozen batched draws.
if(VIEW STREQUAL "showcase")
  if(NOT err MATCHES "stats, whole run: [0-9]+ frames [^;]*; per frame ([0-9]+) draw calls, ([0-9]+) triangles, engine [0-9.]+ ms, world [0-9.]+ ms, interface [0-9.]+ ms")
    message(FATAL_ERROR "--stats printed no summary of the run:\n${err}")
  endif()
  if(CMAKE_MATCH_1 LESS 10 OR CMAKE_MATCH_1 GREATER 100 OR CMAKE_MATCH_2 LESS 10000)
    message(FATAL_ERROR "the showcase took ${CMAKE_MATCH_1} draw calls for ${CMAKE_MATCH_2} triangles:\n${err}")
  endif()
endif()

if(UPDATE)
  execute_process(COMMAND "${CONVERT}" "${WORK}/world.png" -define png:compression-level=9 "${REFERENCE}"
                  RESULT_VARIABLE status)
  message("wrote ${REFERENCE} (exit ${status})")
  return()
endif()

# compare prints the number of differing pixels on standard error; it exits 1 when any differ.
execute_process(COMMAND "${COMPARE}" -metric AE -fuzz 8% "${REFERENCE}" "${WORK}/world.png" "${WORK}/difference.png"
                RESULT_VARIABLE status ERROR_VARIABLE differing)
string(STRIP "${differing}" differing)
if(status GREATER 1 OR NOT differing MATCHES "^[0-9.e+]+$")
  message(FATAL_ERROR "cannot compare ${WORK}/world.png with ${REFERENCE}: ${differing}")
endif()
math(EXPR allowed "1280 * 720 / 1000")
if(differing GREATER allowed)
  message(FATAL_ERROR "${VIEW}: ${differing} pixels differ from ${REFERENCE} (at most ${allowed}); "
                      "see ${WORK}/world.png and ${WORK}/difference.png")
endif()
message("${VIEW}: ${differing} pixels differ, at most ${allowed}")
