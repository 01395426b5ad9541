# The program's other commands and the profile across runs:
#   cmake -DWARRIOR=path/to/warrior -DDIR=tests/scripts -DWORK=scratch-folder -P ToolsTest.cmake
# validate, profile show/reset (answers, refusal of a file that is not a profile), a profile kept
# from one run to the next and saved by a failing run, a profile held by another process, and the
# command line's own errors.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{XDG_DATA_HOME} "${WORK}/data")
unset(ENV{WARRIOR_CONTENT})
set(profile "${WORK}/profile.db")
set(failures "")

# Runs warrior with ARGS (and standard input from INPUT, /dev/null by default; while another process
# holds the file HELD, when given); fails the test unless the status is STATUS; leaves the output
# in `out` and `err`.
function(warrior STATUS)
  cmake_parse_arguments(PARSE_ARGV 1 run "" "INPUT;HELD" "ARGS")
  if(NOT run_INPUT)
    set(run_INPUT /dev/null)
  endif()
  set(holder "")
  if(run_HELD)
    # flock(1) keeps the file held while warrior runs, without handing warrior its descriptor.
    set(holder flock --nonblock --close "${run_HELD}")
  endif()
  execute_process(COMMAND ${holder} "${WARRIOR}" ${run_ARGS} WORKING_DIRECTORY "${DIR}" INPUT_FILE "${run_INPUT}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  if(NOT status STREQUAL STATUS)
    string(REPLACE ";" " " shown "${run_ARGS}")
    set(failures "${failures}warrior ${shown}: exit ${status}, expected ${STATUS}\n${stdout}${stderr}\n" PARENT_SCOPE)
  endif()
  set(out "${stdout}" PARENT_SCOPE)
  set(err "${stderr}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/../Expect.cmake)

# --- validate
warrior(0 ARGS validate --content content)
expect_equal("validate on good content" "${out}" "content OK: 2 scenes, 0 templates, 0 assets\n")
warrior(1 ARGS validate --content broken)
expect_contains("validate on broken content" "${out}" "Bad.json: /objects/0/components/0/fields/colour: Text has no field")
expect_contains("validate on a broken level" "${out}"
                "broken/levels/Level01.json: /object/components/0/fields/skipTime: expected an int, found 2.5")

# A build order that is a FIFO is refused at once, by validate and run alike, never waited on.
file(COPY "${DIR}/content/" DESTINATION "${WORK}/fifo")
file(REMOVE "${WORK}/fifo/build.json")
execute_process(COMMAND mkfifo "${WORK}/fifo/build.json" COMMAND_ERROR_IS_FATAL ANY)
warrior(1 ARGS validate --content "${WORK}/fifo")
expect_contains("validate on a FIFO" "${out}" "fifo/build.json: /: not a regular file")
warrior(3 ARGS run --content "${WORK}/fifo" --memory --script "${DIR}/fail-expect.script")
expect_contains("run on a FIFO" "${err}" "fifo/build.json: /: not a regular file")

# --- A run writes the profile; it is saved even though the run fails, and the next run reads it.
file(WRITE "${WORK}/write.script" "pref Cash int 250\npref Title text \"Sir Lancelot\"\npref Speed float 0.5\nframes 1\nexpect scene == Menus\n")
warrior(1 ARGS run --content content --profile "${profile}" --script "${WORK}/write.script")
set(listing "Cash int 250\nSpeed float 0.5\nTitle text \"Sir Lancelot\"\n")
warrior(0 ARGS profile show --profile "${profile}")
expect_equal("profile show after a failed run" "${out}" "${listing}")
file(WRITE "${WORK}/read.script" "expect pref Cash == 250\nexpect pref Title == \"Sir Lancelot\"\nprefs\n")
warrior(0 ARGS run --content content --profile "${profile}" --script "${WORK}/read.script")
expect_equal("prefs of the next run" "${out}" "${listing}")

# --- profile reset: only y or yes erases; no answer at all keeps the profile.
file(WRITE "${WORK}/no.txt" "n\n")
file(WRITE "${WORK}/yes.txt" " YES \n")
warrior(1 ARGS profile reset --profile "${profile}" INPUT "${WORK}/no.txt")
expect_contains("reset answered no" "${out}" "Erase the profile at ${profile}? [y/N]")
warrior(1 ARGS profile reset --profile "${profile}")
warrior(0 ARGS profile show --profile "${profile}")
expect_equal("profile after two refusals" "${out}" "${listing}")
warrior(0 ARGS profile reset --profile "${profile}" INPUT "${WORK}/yes.txt")
warrior(0 ARGS profile show --profile "${profile}")
expect_equal("profile after yes" "${out}" "")
warrior(1 ARGS run --content content --profile "${profile}" --script "${WORK}/write.script")
warrior(0 ARGS profile reset --yes --profile "${profile}")
warrior(0 ARGS profile show --profile "${profile}")
expect_equal("profile after reset --yes" "${out}" "")

# --- A file that is not a profile of ours is refused by every command and left as it was.
set(foreign "${WORK}/foreign.db")
file(WRITE "${foreign}" "These are somebody's notes, not a profile.\n")
file(SHA256 "${foreign}" before)
warrior(4 ARGS profile show --profile "${foreign}")
expect_contains("show on a foreign file" "${err}" "${foreign}")
warrior(4 ARGS profile reset --yes --profile "${foreign}")
warrior(4 ARGS run --content content --profile "${foreign}" --script "${WORK}/read.script")
file(SHA256 "${foreign}" after)
expect_equal("foreign file after show, reset and run" "${after}" "${before}")

# --- A profile that another process holds (a game that is running): another game and a reset are
# refused at once with a line naming it, and it can still be shown.
find_program(flock_program flock)
if(flock_program)
  warrior(1 ARGS run --content content --profile "${profile}" --script "${WORK}/write.script")
  warrior(4 HELD "${profile}" ARGS run --content content --profile "${profile}" --script "${WORK}/read.script")
  expect_equal("a second game on a held profile" "${err}" "profile ${profile}: in use by another warrior process; it was left untouched\n")
  warrior(4 HELD "${profile}" ARGS profile reset --yes --profile "${profile}")
  expect_contains("reset of a held profile" "${err}" "in use")
  warrior(0 HELD "${profile}" ARGS profile show --profile "${profile}")
  expect_equal("show of a held profile" "${out}" "${listing}")
else()
  message(STATUS "flock(1) not found: the held-profile checks are skipped")
endif()

# --- An empty --profile is refused, not taken for a temporary database that no run keeps. (The
# empty word is passed directly: a list of arguments would drop it.)
foreach(command IN ITEMS "run;--content;content;--script;${WORK}/read.script" "profile;show" "profile;reset;--yes")
  execute_process(COMMAND "${WARRIOR}" ${command} --profile "" WORKING_DIRECTORY "${DIR}" INPUT_FILE /dev/null
                  RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  expect_equal("${command} --profile \"\"" "${status}: ${stderr}" "4: profile \"\": the path is empty\n")
endforeach()

# --- A missing profile is reported, not created, by the tools.
warrior(0 ARGS profile show --profile "${WORK}/none.db")
expect_contains("show on a missing file" "${err}" "no profile at")
if(EXISTS "${WORK}/none.db")
  string(APPEND failures "profile show created ${WORK}/none.db\n")
endif()
# An empty file is an empty profile, and looking at it writes nothing into it.
file(WRITE "${WORK}/empty.db" "")
warrior(0 ARGS profile show --profile "${WORK}/empty.db")
file(SIZE "${WORK}/empty.db" empty_size)
if(NOT empty_size EQUAL 0)
  string(APPEND failures "profile show wrote ${empty_size} bytes into an empty file\n")
endif()

# --- The command line itself.
warrior(0 ARGS --version)
expect_contains("--version" "${out}" "warrior ")
warrior(2 ARGS run --memory --script "${WORK}/read.script" --dt 0)
warrior(2 ARGS run --memory --script "${WORK}/read.script" --dt 1.5)
warrior(2 ARGS run --memory --profile "${profile}" --script "${WORK}/read.script")
warrior(2 ARGS run --memory --script "${WORK}/no-such.script")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
