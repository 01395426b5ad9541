# The desktop window, end to end:
#   cmake -DWARRIOR=path/to/warrior -DVARIANT=memory|profile|screens|errors -DWORK=scratch-folder
#         -P WindowTest.cmake
# memory:  5 seconds under Xvfb on an in-memory profile; exit 0 and a screenshot of the window's size
#          that is not blank.
# profile: the same on a profile file, which then holds the first-run keys.
# screens: screens.script drives the window by mouse; every NAME.png it writes must match
#          references/NAME.png within kFuzz per pixel, but for at most kStrayPixels pixels. With the
#          environment variable WARRIOR_UPDATE_REFERENCES=1 the shots replace the references instead.
# errors:  no window at all: no display (exit 1, one line), missing content (3), a bad size (2).
# Without Xvfb the other variants print "window test skipped", which ctest counts as skipped.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/WindowRun.cmake)
set(width 1280)
set(height 720)
set(failures "")

# Runs COMMAND...; fails the test unless the status is STATUS; leaves the output in `out` and `err`.
function(expect_run STATUS)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr
                  INPUT_FILE /dev/null TIMEOUT 50)
  if(NOT status STREQUAL STATUS)
    string(REPLACE ";" " " shown "${ARGN}")
    set(failures "${failures}${shown}: exit ${status}, expected ${STATUS}\n--- stdout\n${stdout}--- stderr\n${stderr}\n"
        PARENT_SCOPE)
  endif()
  set(out "${stdout}" PARENT_SCOPE)
  set(err "${stderr}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/../../Expect.cmake)

macro(expect_one_line WHAT)
  string(STRIP "${err}" message)
  if(message MATCHES "\n")
    string(APPEND failures "${WHAT}: more than one line:\n${err}\n")
  endif()
endmacro()

macro(finish)
  if(failures)
    message(FATAL_ERROR "window test ${VARIANT}:\n${failures}")
  endif()
  return()
endmacro()

if(VARIANT STREQUAL "errors")
  # The errors of the content and the profile come before any window is opened.
  # SDL would fall back to an invisible off-screen window, which must not count as a display.
  unset(ENV{DISPLAY})
  unset(ENV{WAYLAND_DISPLAY})
  unset(ENV{SDL_VIDEODRIVER})
  expect_run(1 "${WARRIOR}" --memory --quit-after 1)
  expect_contains("without a display" "${err}" "no display")
  expect_one_line("without a display")
  # A display that cannot be reached.
  set(ENV{DISPLAY} ":9999")
  expect_run(1 "${WARRIOR}" --memory --quit-after 1)
  expect_contains("an unreachable display" "${err}" "no display")
  expect_one_line("an unreachable display")
  unset(ENV{DISPLAY})
  expect_run(3 "${WARRIOR}" --memory --content "${WORK}/nowhere")
  expect_contains("missing content" "${err}" "build.json")
  expect_run(2 "${WARRIOR}" --memory --window 1280by720)
  expect_contains("a bad window size" "${err}" "WIDTHxHEIGHT")
  finish()
endif()

if(NOT XVFB_RUN)
  message("Xvfb is not installed (apt-get install xvfb xauth; scripts/setup.sh does): window test skipped")
  return()
endif()
set(CONVERT /usr/bin/convert)  # ImageMagick's, by full path: another `convert` may come first on PATH
if(NOT EXISTS "${CONVERT}")
  message("ImageMagick is not installed (apt-get install imagemagick): window test skipped")
  return()
endif()

if(VARIANT STREQUAL "screens")
  set(references "${CMAKE_CURRENT_LIST_DIR}/references")
  # Mesa's software renderer draws the same pixels run after run; the slack only absorbs a
  # different build of it.
  set(fuzz "3%")
  set(stray_pixels 200)
  execute_process(COMMAND "${XVFB_RUN}" -a -s "-screen 0 ${width}x${height}x24"
                          "${WARRIOR}" --memory --window ${width}x${height}
                          --script "${CMAKE_CURRENT_LIST_DIR}/screens.script"
                  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
                  INPUT_FILE /dev/null TIMEOUT 240)
  if(NOT status EQUAL 0)
    string(APPEND failures "screens.script: exit ${status}\n${out}${err}\n")
    finish()
  endif()
  file(GLOB shots RELATIVE "${WORK}" "${WORK}/*.png")
  if(NOT shots)
    string(APPEND failures "screens.script wrote no screenshot\n")
  endif()
  foreach(shot IN LISTS shots)
    if("$ENV{WARRIOR_UPDATE_REFERENCES}" STREQUAL "1")
      file(COPY_FILE "${WORK}/${shot}" "${references}/${shot}")
      message("updated references/${shot}")
      continue()
    endif()
    if(NOT EXISTS "${references}/${shot}")
      string(APPEND failures "${shot}: no reference image (WARRIOR_UPDATE_REFERENCES=1 makes it)\n")
      continue()
    endif()
    # AE: the number of pixels that differ by more than the fuzz.
    execute_process(COMMAND /usr/bin/compare -metric AE -fuzz ${fuzz} "${references}/${shot}" "${WORK}/${shot}"
                            "${WORK}/diff-${shot}"
                    RESULT_VARIABLE status ERROR_VARIABLE differing OUTPUT_QUIET)
    if(status GREATER 1 OR NOT differing MATCHES "^[0-9.e+]+")
      string(APPEND failures "${shot}: cannot compare with its reference: ${differing}\n")
    elseif(differing GREATER stray_pixels)
      string(APPEND failures "${shot}: ${differing} pixels differ from references/${shot} by more than ${fuzz}; "
                             "see ${WORK}/diff-${shot}\n")
    endif()
  endforeach()
  finish()
endif()

set(screenshot "${WORK}/window.png")
if(VARIANT STREQUAL "memory")
  set(start --memory)
else()
  set(profile "${WORK}/profile.db")
  set(start --profile "${profile}")
endif()
expect_run(0 "${XVFB_RUN}" -a -s "-screen 0 ${width}x${height}x24"
           "${WARRIOR}" ${start} --window ${width}x${height} --quit-after 5 --screenshot "${screenshot}")
if(NOT EXISTS "${screenshot}")
  string(APPEND failures "no screenshot at ${screenshot}\n")
  finish()
endif()

# The whole window, and more than a handful of colours: text, panels and the map, not a cleared screen.
expect_run(0 "${CONVERT}" "${screenshot}" -format "%w %h %k" info:)
if(out MATCHES "^([0-9]+) ([0-9]+) ([0-9]+)")
  if(NOT CMAKE_MATCH_1 EQUAL width OR NOT CMAKE_MATCH_2 EQUAL height)
    string(APPEND failures "screenshot is ${CMAKE_MATCH_1}x${CMAKE_MATCH_2}, expected ${width}x${height}\n")
  endif()
  if(NOT CMAKE_MATCH_3 GREATER 10)
    string(APPEND failures "screenshot has only ${CMAKE_MATCH_3} colours: blank\n")
  endif()
else()
  string(APPEND failures "cannot read the screenshot: ${out}${err}\n")
endif()

if(VARIANT STREQUAL "profile")
  expect_run(0 "${WARRIOR}" profile show --profile "${profile}")
  expect_contains("the profile after a window run" "${out}" "FirstRun int 3")
endif()
finish()
