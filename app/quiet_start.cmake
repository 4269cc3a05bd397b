# The game started as a player starts it, SDL choosing the audio driver: where the machine has no
# sound card (CI's has none) the game is silent and prints nothing.
# Called with -DGAME=program.
unset(ENV{SDL_AUDIODRIVER})
execute_process(COMMAND ${GAME} --frames 5 --seed 1 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game failed (${rc}): ${err}")
endif()
if(NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "the game printed at start:\n${out}${err}")
endif()
