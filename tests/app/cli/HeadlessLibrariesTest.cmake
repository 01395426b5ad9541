# The headless commands start without the desktop window's libraries:
#   cmake -DWARRIOR=path/to/warrior [-DWINDOW=path/to/warrior-window] -DWORK=scratch-folder -P HeadlessLibrariesTest.cmake
# The dynamic loader's own report (LD_DEBUG=files) names every library a run maps, those opened
# later included; for run, validate and profile it must name none of SDL2, GL or EGL. The window
# program, when built, must name SDL2: the check sees what it looks for.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{XDG_DATA_HOME} "${WORK}/data")
unset(ENV{WARRIOR_CONTENT})
set(failures "")
set(window_libraries "libSDL2|libGL|libOpenGL|libEGL|libGLX|libGLdispatch")
file(WRITE "${WORK}/one-frame.script" "frames 1\n")

# Runs PROGRAM ARGS... under LD_DEBUG=files; leaves the libraries it mapped in `mapped`.
function(mapped_by PROGRAM)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files "${PROGRAM}" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE report INPUT_FILE /dev/null)
  if(NOT status EQUAL 0)
    string(REPLACE ";" " " shown "${ARGN}")
    set(failures "${failures}${PROGRAM} ${shown}: exit ${status}\n${report}\n" PARENT_SCOPE)
  endif()
  string(REGEX MATCHALL "file=[^ ]+" files "${report}")
  set(mapped "${files}" PARENT_SCOPE)
endfunction()

foreach(command IN ITEMS "run;--memory;--script;${WORK}/one-frame.script" "validate"
                         "profile;show;--profile;${WORK}/profile.db" "--version")
  mapped_by("${WARRIOR}" ${command})
  string(REPLACE ";" " " shown "${command}")
  if(NOT mapped)
    string(APPEND failures "warrior ${shown}: the loader reported no library at all\n")
  endif()
  foreach(file IN LISTS mapped)
    if(file MATCHES "${window_libraries}")
      string(APPEND failures "warrior ${shown} loads ${file}\n")
    endif()
  endforeach()
endforeach()

if(WINDOW)
  mapped_by("${WINDOW}" --version)
  if(NOT mapped MATCHES "libSDL2")
    string(APPEND failures "warrior-window --version: SDL2 not among ${mapped}\n")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "headless libraries:\n${failures}")
endif()
