# The window's mode is kept between runs: a run asked for a window of 800 x 600 leaves it in
# the store, and the next run without a choice opens that window again (and leaves it so),
# where a first run on an empty folder is full screen.
#   cmake -DPILKO=<pilko> -DDATA=<dir> -DSCRIPT=<quit script> -P window_kept.cmake
function(run_and_read expected)
  execute_process(COMMAND "${PILKO}" ${ARGN} --script "${SCRIPT}" --data-dir "${DATA}"
                  RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pilko ${ARGN} ended with ${status}: ${err}")
  endif()
  file(READ "${DATA}/WindowSetting0.store" kept)
  string(REGEX MATCHALL "[a-zA-Z]+=[0-9]+" values "${kept}")
  if(NOT values STREQUAL "${expected}")
    message(FATAL_ERROR "after pilko ${ARGN}: kept '${values}', expected '${expected}'")
  endif()
endfunction()

file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
run_and_read("fullScreen=1;height=768;width=1024")
run_and_read("fullScreen=0;height=600;width=800" --windowed 800x600)
run_and_read("fullScreen=0;height=600;width=800")
