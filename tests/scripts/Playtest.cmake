# Runs `warrior playtest` on the playtester's own content and checks its exit status and output.
#   -DWARRIOR=path -DCONTENT=dir -DLEVELS=1-3 -DEXIT=0 -DEXPECT="regex@regex"
execute_process(COMMAND ${WARRIOR} playtest --content ${CONTENT} --levels ${LEVELS}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL ${EXIT})
  message(FATAL_ERROR "exit ${status}, expected ${EXIT}\n${out}\n${err}")
endif()
string(REPLACE "@" ";" patterns "${EXPECT}")
foreach(pattern IN LISTS patterns)
  if(NOT "${out}${err}" MATCHES "${pattern}")
    message(FATAL_ERROR "expected output matching '${pattern}', got:\n${out}\n${err}")
  endif()
endforeach()
