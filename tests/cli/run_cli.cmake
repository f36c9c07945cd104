# Runs kelvox-cli (through EMULATOR when cross-compiled) with the arguments
# and expectations of one case, read from CASE_FILE:
#   ARGS          the arguments, a list
#   EXIT          the expected exit status
#   STDOUT        the exact standard output
#   STDOUT_REGEX  instead of STDOUT, a pattern the output must match
#   STDOUT_FILE   instead of STDOUT, the file that takes the output unchecked
#   STDERR        the exact standard error
#   STDERR_REGEX  instead of STDERR, a pattern the error output must match
#   STDIN_FILE    the file on standard input; else an empty one, so that no
#                 case waits for a terminal
include(${CASE_FILE})
if(NOT DEFINED STDIN_FILE)
  set(STDIN_FILE /dev/null)
endif()
# The output goes to files, not pipes: the processes that Wine starts with
# the first program of a session inherit its output and outlive it, and a
# pipe would stay open as long.
set(out_file ${CASE_FILE}.out)
set(err_file ${CASE_FILE}.err)
if(DEFINED STDOUT_FILE)
  set(out_file ${STDOUT_FILE})
endif()
execute_process(COMMAND ${EMULATOR} ${CLI} ${ARGS} INPUT_FILE ${STDIN_FILE}
                OUTPUT_FILE ${out_file} ERROR_FILE ${err_file} RESULT_VARIABLE status)
if(NOT DEFINED STDOUT_FILE)
  file(READ ${out_file} out)
endif()
file(READ ${err_file} err)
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
