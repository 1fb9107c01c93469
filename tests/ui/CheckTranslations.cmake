# Fails when a translation lacks a text of the sources: each .ts file is brought up to date with
# the sources in a scratch copy, and the copy must compile without an unfinished entry.
# Called by ctest with LUPDATE, LRELEASE, SOURCE_DIR, WORK_DIR and TS_FILES (a list).
file(MAKE_DIRECTORY ${WORK_DIR})
set(folders ${SOURCE_DIR}/core ${SOURCE_DIR}/data ${SOURCE_DIR}/engine ${SOURCE_DIR}/app ${SOURCE_DIR}/ui)
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    set(copy ${WORK_DIR}/${name})
    configure_file(${ts} ${copy} COPYONLY)
    execute_process(COMMAND ${LUPDATE} -silent -no-obsolete -locations none ${folders} -ts ${copy}
        RESULT_VARIABLE updated)
    execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK_DIR}/${name}.qm
        OUTPUT_VARIABLE report RESULT_VARIABLE released)
    if(NOT updated EQUAL 0 OR NOT released EQUAL 0)
        message(FATAL_ERROR "${name}: lupdate or lrelease failed")
    endif()
    if(NOT report MATCHES " 0 unfinished" OR report MATCHES "untranslated")
        file(STRINGS ${copy} lines ENCODING UTF-8)
        set(untranslated "")
        set(source "")
        foreach(line IN LISTS lines)
            if(line MATCHES "<source>([^<]*)")
                set(source "${CMAKE_MATCH_1}")
            elseif(line MATCHES "type=\"unfinished\"")
                string(APPEND untranslated "\n  ${source}")
            endif()
        endforeach()
        message(FATAL_ERROR "${name}: ${report}Untranslated:${untranslated}\n"
            "Run: cmake --build build --target update_translations, then translate them.")
    endif()
    message(STATUS "${name}: ${report}")
endforeach()
