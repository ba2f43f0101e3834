# Runs TOOL --as-download FILE and expects EXIT with a standard error that matches ERROR.
execute_process(COMMAND ${TOOL} --as-download ${FILE} RESULT_VARIABLE status ERROR_VARIABLE error OUTPUT_QUIET)
if(NOT status STREQUAL EXIT OR NOT error MATCHES "${ERROR}")
  message(FATAL_ERROR "${FILE}: exit status ${status}, not ${EXIT}; it said:\n${error}")
endif()
