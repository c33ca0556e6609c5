# Plays one script with one seed three times, as separate runs of the program: twice as it is, then pinned
# to one core (when TASKSET names the taskset program), and fails unless the three transcripts are the same
# byte for byte. Each run starts without a preference file or data folder; the first also without the
# navigation cache, which the later runs then read, as a player's second run does. The second run moves
# larger heap blocks elsewhere (glibc's tunables), so play that follows object addresses shows too.
#
# cmake -DPROGRAM=<umbravox> -DDATA=<data dir> -DSCRIPT=<file> -DSCENE=<name or empty> -DSEED=<n>
#       -DWORK=<scratch folder> [-DTASKSET=<taskset>] -P SameTranscript.cmake

foreach(required PROGRAM DATA SCRIPT SEED WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "SameTranscript.cmake: -D${required}= is missing")
  endif()
endforeach()

set(args run --data ${DATA} --script ${SCRIPT} --seed ${SEED} --prefs ${WORK}/prefs.json --quiet)
if(SCENE)
  list(APPEND args --scene ${SCENE})
endif()

set(runs first second)
if(TASKSET)
  list(APPEND runs pinned)
else()
  message(STATUS "no taskset here: the pinned run is left out")
endif()

file(REMOVE_RECURSE ${WORK})
foreach(run ${runs})
  # The same paths every run (the transcript names the preference file), emptied in between.
  file(REMOVE_RECURSE ${WORK}/prefs.json ${WORK}/data)
  file(MAKE_DIRECTORY ${WORK}/data ${WORK}/cache)
  set(environment XDG_DATA_HOME=${WORK}/data XDG_CACHE_HOME=${WORK}/cache)
  set(command ${PROGRAM} ${args} --transcript ${WORK}/${run}.txt)
  if(run STREQUAL "second")
    list(APPEND environment GLIBC_TUNABLES=glibc.malloc.mmap_threshold=4096)
  elseif(run STREQUAL "pinned")
    set(command ${TASKSET} -c 0 ${command})
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${environment} ${command}
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ${run} run of ${SCRIPT} (seed ${SEED}) ended with ${status}:\n${errors}")
  endif()
endforeach()

# The first line where two transcripts part, for the message.
function(first_difference a b out)
  file(STRINGS ${a} linesA)
  file(STRINGS ${b} linesB)
  list(LENGTH linesA countA)
  list(LENGTH linesB countB)
  set(index 0)
  while(index LESS countA AND index LESS countB)
    list(GET linesA ${index} lineA)
    list(GET linesB ${index} lineB)
    if(NOT lineA STREQUAL lineB)
      break()
    endif()
    math(EXPR index "${index} + 1")
  endwhile()
  set(lineA "(end of file)")
  set(lineB "(end of file)")
  if(index LESS countA)
    list(GET linesA ${index} lineA)
  endif()
  if(index LESS countB)
    list(GET linesB ${index} lineB)
  endif()
  math(EXPR number "${index} + 1")
  set(${out} "line ${number}:\n  ${lineA}\n  ${lineB}" PARENT_SCOPE)
endfunction()

foreach(run ${runs})
  if(run STREQUAL "first")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first.txt ${WORK}/${run}.txt
                  RESULT_VARIABLE differs)
  if(differs)
    first_difference(${WORK}/first.txt ${WORK}/${run}.txt where)
    message(FATAL_ERROR "${SCRIPT} seed ${SEED}: the ${run} run's transcript differs from the first run's at ${where}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
message(STATUS "${SCRIPT} seed ${SEED}: the same transcript on every run (${runs})")
