# Runs one libFuzzer target for SECONDS seconds on a fresh copy of its seed
# corpus SEEDS (may be empty) in WORK, so that nothing is written into the
# source tree. A crashing input is kept in WORK/artifacts. MAX_LEN (bytes,
# 8192 unless given) bounds the inputs libFuzzer makes; TIMEOUT (seconds, 10
# unless given) is the limit of one input, over which it reports a timeout.
#   cmake -DFUZZER=<exe> -DSECONDS=<n> -DSEEDS=<dir> -DWORK=<dir> [-DMAX_LEN=<n>] [-DTIMEOUT=<n>] -P RunFuzzer.cmake
if(NOT MAX_LEN)
  set(MAX_LEN 8192)
endif()
if(NOT TIMEOUT)
  set(TIMEOUT 10)
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
if(SEEDS)
  file(COPY ${SEEDS}/ DESTINATION ${WORK}/corpus)
endif()
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -max_len=${MAX_LEN} -timeout=${TIMEOUT} -rss_limit_mb=2048
          -artifact_prefix=${WORK}/artifacts/ ${WORK}/corpus
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input is in ${WORK}/artifacts")
endif()
