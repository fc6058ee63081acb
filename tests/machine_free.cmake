# A program on the pure library holds no code of the emulated PC: no symbol of a
# platform room but the ones ALLOWED names (the tables some use: CP866, the EGA colours, the fonts).
# cmake -DNM=... -DPROGRAM=path [-DALLOWED="charset|fonts"] -P machine_free.cmake
execute_process(COMMAND ${NM} -C ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} cannot read ${PROGRAM}")
endif()
string(REGEX MATCHALL "platform::[a-z_]+::" rooms "${symbols}")
list(REMOVE_DUPLICATES rooms)
list(TRANSFORM rooms REPLACE "platform::([a-z_]+)::" "\\1")
string(REPLACE "|" ";" allowed "${ALLOWED}")
if(allowed)
    list(REMOVE_ITEM rooms ${allowed})
endif()
if(rooms)
    list(JOIN rooms ", " shown)
    message(FATAL_ERROR "${PROGRAM} holds code of the platform rooms ${shown}")
endif()
