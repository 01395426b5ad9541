# Checks shared by the CMake test drivers: each adds a message to `failures` when it does not hold.

macro(expect_equal WHAT ACTUAL EXPECTED)
  if(NOT "${ACTUAL}" STREQUAL "${EXPECTED}")
    string(APPEND failures "${WHAT}:\n--- got\n${ACTUAL}--- expected\n${EXPECTED}\n")
  endif()
endmacro()

macro(expect_contains WHAT ACTUAL TEXT)
  string(FIND "${ACTUAL}" "${TEXT}" at)
  if(at EQUAL -1)
    string(APPEND failures "${WHAT}: lacks '${TEXT}' in:\n${ACTUAL}\n")
  endif()
endmacro()
