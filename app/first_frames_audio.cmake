# The game run for its first frames with SDL's disk audio driver, which writes what the device
# plays to a file: the music that starts with the game must be in it, not silence.
# Called with -DGAME=program -DAUDIO=file (the file SDL_DISKAUDIOFILE names).
file(REMOVE ${AUDIO})
execute_process(COMMAND ${GAME} --frames 120 --seed 1 RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game failed (${rc}): ${err}")
endif()
if(NOT EXISTS ${AUDIO})
  message(FATAL_ERROR "the disk audio driver wrote nothing: ${err}")
endif()
file(READ ${AUDIO} samples HEX)
string(LENGTH "${samples}" digits)
string(REGEX MATCH "[1-9a-f]" sound "${samples}")
if(NOT sound)
  math(EXPR bytes "${digits} / 2")
  message(FATAL_ERROR "the first 120 frames wrote ${bytes} bytes of silence")
endif()
