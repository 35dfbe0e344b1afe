# Runs one libFuzzer target for SECONDS seconds on a fresh copy of its seed
# corpus SEEDS (may be empty) in WORK, so that nothing is written into the
# source tree. A crashing input is kept in WORK/artifacts.
#   cmake -DFUZZER=<exe> -DSECONDS=<n> -DSEEDS=<dir> -DWORK=<dir> -P RunFuzzer.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
if(SEEDS)
  file(COPY ${SEEDS}/ DESTINATION ${WORK}/corpus)
endif()
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -max_len=8192 -timeout=10 -rss_limit_mb=2048
          -artifact_prefix=${WORK}/artifacts/ ${WORK}/corpus
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input is in ${WORK}/artifacts")
endif()
