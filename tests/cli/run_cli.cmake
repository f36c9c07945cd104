# Runs kelvox-cli (through EMULATOR when cross-compiled) with the arguments
# and expectations of one case, read from CASE_FILE:
#   ARGS          the arguments, a list
#   EXIT          the expected exit status
#   STDOUT        the exact standard output
#   STDOUT_REGEX  instead of STDOUT, a pattern the output must match
#   STDOUT_FILE   instead of STDOUT, the file that takes the output unchecked
#   STDERR        the exact standard error
#   STDERR_REGEX  instead of STDERR, a pattern the error output must match
include(${CASE_FILE})
if(DEFINED STDOUT_FILE)
  execute_process(COMMAND ${EMULATOR} ${CLI} ${ARGS}
                  OUTPUT_FILE ${STDOUT_FILE} ERROR_VARIABLE err RESULT_VARIABLE status)
else()
  execute_process(COMMAND ${EMULATOR} ${CLI} ${ARGS}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
endif()
set(failures "")
if(NOT status STREQUAL EXIT)
  string(APPEND failures "exit status ${status}, expected ${EXIT}\n")
endif()
if(DEFINED STDOUT_REGEX)
  if(NOT out MATCHES "${STDOUT_REGEX}")
    string(APPEND failures "stdout [${out}] does not match [${STDOUT_REGEX}]\n")
  endif()
elseif(NOT DEFINED STDOUT_FILE AND NOT out STREQUAL STDOUT)
  string(APPEND failures "stdout [${out}], expected [${STDOUT}]\n")
endif()
if(DEFINED STDERR_REGEX)
  if(NOT err MATCHES "${STDERR_REGEX}")
    string(APPEND failures "stderr [${err}] does not match [${STDERR_REGEX}]\n")
  endif()
elseif(NOT err STREQUAL STDERR)
  string(APPEND failures "stderr [${err}], expected [${STDERR}]\n")
endif()
if(failures)
  message(FATAL_ERROR "kelvox-cli ${ARGS}:\n${failures}")
endif()
