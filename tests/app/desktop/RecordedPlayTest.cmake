# Recorded play, end to end:
#   cmake -DWARRIOR=path/to/warrior -DWORK=scratch-folder -P RecordedPlayTest.cmake
# A scripted window run under Xvfb (recorded-play.script: clicks through the interface, a key, the
# stick) records its play with --record; the recording then replays headlessly on a fresh profile,
# checks its own end (its expect lines) and leaves the same profile and analytics as the window
# did. Without Xvfb it prints "window test skipped".
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/WindowRun.cmake)
file(MAKE_DIRECTORY "${WORK}/window" "${WORK}/replay")
include(${CMAKE_CURRENT_LIST_DIR}/../../Expect.cmake)
set(failures "")

if(NOT XVFB_RUN)
  message("Xvfb is not installed (scripts/setup.sh installs it): window test skipped")
  return()
endif()

set(recording "${WORK}/play.script")
execute_process(COMMAND "${XVFB_RUN}" -a -s "-screen 0 1280x720x24" "${WARRIOR}" --profile "${WORK}/window/profile.db"
                        --script "${CMAKE_CURRENT_LIST_DIR}/recorded-play.script" --record "${recording}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err INPUT_FILE /dev/null TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT EXISTS "${recording}")
  message(FATAL_ERROR "the recorded window run failed: exit ${status}\n${out}${err}")
endif()
file(READ "${recording}" script)
foreach(line IN ITEMS "seed 0" "clock " "tap Canvas/MainMenu/Settings" "toggle Canvas/SettingsMenu/Colour on"
                      "key d" "axis Horizontal 1" "axis Horizontal 0" "key escape"
                      "toggle Canvas/SettingsMenu/Sound off" "expect pref AmbientSound == 0")
  expect_contains("the recording" "${script}" "${line}")
endforeach()

execute_process(COMMAND "${WARRIOR}" run --profile "${WORK}/replay/profile.db" --script "${recording}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0)
  string(APPEND failures "the replay: exit ${status}\n${out}${err}\n--- recording\n${script}\n")
endif()

foreach(side IN ITEMS window replay)
  execute_process(COMMAND "${WARRIOR}" profile show --profile "${WORK}/${side}/profile.db"
                  OUTPUT_VARIABLE profile_${side} RESULT_VARIABLE status)
  set(analytics_${side} "")
  if(EXISTS "${WORK}/${side}/analytics.jsonl")
    file(READ "${WORK}/${side}/analytics.jsonl" analytics_${side})
  endif()
endforeach()
expect_equal("the profile after the replay" "${profile_replay}" "${profile_window}")
expect_equal("the analytics after the replay" "${analytics_replay}" "${analytics_window}")

if(failures)
  message(FATAL_ERROR "recorded play:\n${failures}")
endif()
