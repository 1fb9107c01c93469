# Fails unless LIBRARY exports exactly the eleven functions of mbrlink and nothing else.
execute_process(COMMAND nm -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[0-9a-f]+ [A-Za-z] [^\n]+" lines "${symbols}")
set(names)
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[0-9a-f]+ [A-Za-z] " "" name "${line}")
    list(APPEND names ${name})
endforeach()
list(SORT names)
set(expected mbr_SSTP_Send mbrlink_CheckUkagaka mbrlink_CheckZMemo mbrlink_EndScript mbrlink_GetList
    mbrlink_GetRep mbrlink_Init mbrlink_LoadScript mbrlink_Send mbrlink_Send_NoInit mbrlink_Version)
if(NOT names STREQUAL expected)
    message(FATAL_ERROR "exported: ${names}\nexpected: ${expected}")
endif()
