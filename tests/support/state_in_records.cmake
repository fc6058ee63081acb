# A program that keeps its state in records: no object of its libraries may sit in a
# writable section (.data, .bss and their relocated and thread-local kinds). Its record
# is the program's own, in its main file, which the libraries leave out.
# cmake -DOBJDUMP=... -DLIBRARIES="a.a|b.a" -DPROGRAM=name -P state_in_records.cmake
string(REPLACE "|" ";" libraries "${LIBRARIES}")
set(found)
foreach(library ${libraries})
    execute_process(COMMAND ${OBJDUMP} -t -C ${library} OUTPUT_VARIABLE table
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${OBJDUMP} cannot read ${library}")
    endif()
    string(REPLACE "\n" ";" lines "${table}")
    foreach(line ${lines})
        if(line MATCHES " O (\\.t?(data|bss)[^ \t]*)" AND NOT CMAKE_MATCH_1 MATCHES "^\\.data\\.rel\\.ro"
           AND NOT line MATCHES "DW\\.ref\\.__gxx_personality_v0")
            list(APPEND found "${line}")
        endif()
    endforeach()
endforeach()
if(found)
    list(JOIN found "\n" shown)
    message(FATAL_ERROR "state outside ${PROGRAM}'s records:\n${shown}")
endif()
