# Runs one headless scenario and checks how it ended:
#   cmake -DWARRIOR=path/to/warrior -DSCRIPT=file.script -DGAME=path/to/content -DWORK=scratch-folder
#         -P RunScript.cmake
# The script's header comments say what to expect:
#   # exit: N          the exit status (default 0)
#   # args: ...        extra arguments of `warrior run`; @WORK@ is the scratch folder and @GAME@ the
#                      game's own content folder. Without
#                      --content the scenario runs on content/ beside it, without --profile on --memory.
#   # stderr: TEXT     TEXT must appear in the standard error (any number of these lines)
# A line "# relaunch" ends one launch of the game and starts another on the same profile, a file in
# the scratch folder unless the args name one; every launch but the last must end with status 0.
# and NAME.out beside the script, when there is one, is the exact standard output.
cmake_minimum_required(VERSION 3.25)

get_filename_component(dir "${SCRIPT}" DIRECTORY)
get_filename_component(name "${SCRIPT}" NAME_WE)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

set(expected_exit 0)
set(args "")
set(expected_stderr "")
file(STRINGS "${SCRIPT}" header REGEX "^# (exit|args|stderr): ")
foreach(line IN LISTS header)
  if(line MATCHES "^# exit: ([0-9]+)$")
    set(expected_exit "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# args: (.*)$")
    string(REPLACE "@WORK@" "${WORK}" value "${CMAKE_MATCH_1}")
    string(REPLACE "@GAME@" "${GAME}" value "${value}")
    separate_arguments(value UNIX_COMMAND "${value}")
    list(APPEND args ${value})
  elseif(line MATCHES "^# stderr: (.*)$")
    list(APPEND expected_stderr "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT "--content" IN_LIST args)
  list(APPEND args --content "${dir}/content")
endif()

# The launches: each part keeps its lines' numbers, so the runner's messages point into SCRIPT.
file(READ "${SCRIPT}" source)
set(marker "\n# relaunch\n")
string(LENGTH "${marker}" marker_length)
set(launches 0)
set(start 0)
while(TRUE)
  math(EXPR launches "${launches} + 1")
  string(SUBSTRING "${source}" ${start} -1 rest)
  string(SUBSTRING "${source}" 0 ${start} before)
  string(REGEX MATCHALL "\n" newlines "${before}")
  list(LENGTH newlines skipped)
  string(REPEAT "\n" ${skipped} padding)
  string(FIND "${rest}" "${marker}" at)
  if(at EQUAL -1)
    set(launch_${launches} "${padding}${rest}")
    break()
  endif()
  string(SUBSTRING "${rest}" 0 ${at} body)
  set(launch_${launches} "${padding}${body}\n")
  math(EXPR start "${start} + ${at} + ${marker_length}")
endwhile()

if(NOT "--profile" IN_LIST args AND NOT "--memory" IN_LIST args)
  if(launches GREATER 1)
    list(APPEND args --profile "${WORK}/profile.db")
  else()
    list(APPEND args --memory)
  endif()
endif()

# Never the user's own profile or content, whatever the scenario says.
set(ENV{XDG_DATA_HOME} "${WORK}/data")
unset(ENV{WARRIOR_CONTENT})

set(failures "")
if(launches EQUAL 1)
  execute_process(
    COMMAND "${WARRIOR}" run --script "${SCRIPT}" ${args}
    WORKING_DIRECTORY "${dir}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
else()
  set(out "")
  set(err "")
  foreach(i RANGE 1 ${launches})
    file(WRITE "${WORK}/launch-${i}.script" "${launch_${i}}")
    execute_process(
      COMMAND "${WARRIOR}" run --script "${WORK}/launch-${i}.script" ${args}
      WORKING_DIRECTORY "${dir}"
      RESULT_VARIABLE status
      OUTPUT_VARIABLE launch_out
      ERROR_VARIABLE launch_err)
    string(APPEND out "${launch_out}")
    string(APPEND err "${launch_err}")
    if(i LESS launches AND NOT status STREQUAL "0")
      string(APPEND failures "launch ${i} of ${launches}: exit status ${status}, expected 0\n")
      break()
    endif()
  endforeach()
endif()

if(NOT status STREQUAL expected_exit)
  string(APPEND failures "exit status ${status}, expected ${expected_exit}\n")
endif()
foreach(text IN LISTS expected_stderr)
  string(FIND "${err}" "${text}" at)
  if(at EQUAL -1)
    string(APPEND failures "standard error lacks: ${text}\n")
  endif()
endforeach()
if(EXISTS "${dir}/${name}.out")
  file(READ "${dir}/${name}.out" expected_out)
  if(NOT out STREQUAL expected_out)
    file(WRITE "${WORK}/actual.out" "${out}")
    string(APPEND failures "standard output differs from ${name}.out (actual output in ${WORK}/actual.out)\n")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "${name}.script:\n${failures}--- stdout\n${out}--- stderr\n${err}")
endif()
