# Runs the small example script of README.md as written, on the game's content and an in-memory
# profile, and checks that what its pref lines prepare before the launch is what the profile still
# holds at its end (the start-up of a first run would add to it):
#   cmake -DWARRIOR=path/to/warrior -DREADME=README.md -DGAME=content -DWORK=scratch -P ReadmeExample.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

file(READ "${README}" readme)
string(FIND "${readme}" "A small example:" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${README} has no \"A small example:\"")
endif()
string(SUBSTRING "${readme}" ${at} -1 rest)
string(FIND "${rest}" "```\n" open)
string(SUBSTRING "${rest}" ${open} -1 rest)
string(SUBSTRING "${rest}" 4 -1 rest)
string(FIND "${rest}" "```" close)
if(open EQUAL -1 OR close EQUAL -1)
  message(FATAL_ERROR "the example of ${README} is not in a ``` block")
endif()
string(SUBSTRING "${rest}" 0 ${close} example)

# `expect pref KEY == VALUE` for each `pref KEY TYPE VALUE` before the first line that runs frames.
set(checks "")
string(REPLACE "\n" ";" lines "${example}")
foreach(line IN LISTS lines)
  if(line MATCHES "^(frames|wait|until|load)( |$)")
    break()
  endif()
  if(line MATCHES "^pref +([^ ]+) +(int|float|text) +([^ #]+)")
    string(APPEND checks "expect pref ${CMAKE_MATCH_1} == ${CMAKE_MATCH_3}\n")
  endif()
endforeach()
if(checks STREQUAL "")
  message(FATAL_ERROR "the example of ${README} prepares no profile value before the launch")
endif()
file(WRITE "${WORK}/example.script" "${example}${checks}")

set(ENV{XDG_DATA_HOME} "${WORK}/data")
unset(ENV{WARRIOR_CONTENT})
execute_process(
  COMMAND "${WARRIOR}" run --script "${WORK}/example.script" --memory --content "${GAME}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the example of ${README} exits ${status}:\n${example}${checks}--- stdout\n${out}--- stderr\n${err}")
endif()
