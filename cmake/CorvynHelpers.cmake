# corvyn_add_folders(dir... [ADDED_ELSEWHERE dir...]): adds the named subfolders of the current folder
# in the order given (dependency order). A named folder without a CMakeLists.txt is an error, and so is
# a subfolder with one that the list leaves out, so no folder silently drops out of the build.
function(corvyn_add_folders)
    cmake_parse_arguments(F "" "" "ADDED_ELSEWHERE" ${ARGN})
    set(listed ${F_UNPARSED_ARGUMENTS} ${F_ADDED_ELSEWHERE})
    file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    foreach(child ${children})
        get_filename_component(dir ${child} DIRECTORY)
        if(NOT dir IN_LIST listed)
            message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${dir} has a CMakeLists.txt but is missing from "
                                "the folder list in ${CMAKE_CURRENT_LIST_FILE}")
        endif()
    endforeach()
    foreach(dir ${F_UNPARSED_ARGUMENTS})
        corvyn_add_folder(${dir})
    endforeach()
endfunction()

# corvyn_add_folder(dir): one subfolder, which must exist.
function(corvyn_add_folder dir)
    if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
        message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${dir}: named in ${CMAKE_CURRENT_LIST_FILE} "
                            "but has no CMakeLists.txt")
    endif()
    add_subdirectory(${dir})
endfunction()

# corvyn_add_test(NAME name SOURCES ... LIBS ... [APP plain|core|gui|widgets|xvfb] [LABELS ...]
#                 [ENV ...] [TIMEOUT s] [GROUPS suffix=filter ...])
# One GoogleTest executable registered as one CTest test (its cases run in one process, which keeps
# fixtures such as a software keyboard cheap). With GROUPS it is registered once a group instead,
# as name_suffix running the cases of its --gtest_filter, so CTest runs the groups side by side. Its main() is the one entry point (tests/support/
# TestMain): HOME and the XDG folders in a sandbox of its own, then the application APP names
# (plain: none; core, gui, widgets: offscreen; xvfb: QApplication on a private X server).
function(corvyn_add_test)
    cmake_parse_arguments(T "" "NAME;TIMEOUT;APP" "SOURCES;LIBS;LABELS;ENV;GROUPS" ${ARGN})
    if(NOT T_APP)
        set(T_APP plain)
    endif()
    if(NOT T_APP MATCHES "^(plain|core|gui|widgets|xvfb)$")
        message(FATAL_ERROR "corvyn_add_test(${T_NAME}): APP ${T_APP} is none of plain, core, gui, widgets, xvfb")
    endif()
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} corvyn_test_main_${T_APP} GTest::gtest Threads::Threads)
    set(runs)
    if(T_GROUPS)
        foreach(group ${T_GROUPS})
            string(FIND "${group}" "=" at)
            string(SUBSTRING "${group}" 0 ${at} suffix)
            math(EXPR at "${at} + 1")
            string(SUBSTRING "${group}" ${at} -1 filter)
            add_test(NAME ${T_NAME}_${suffix} COMMAND ${T_NAME} --gtest_filter=${filter})
            list(APPEND runs ${T_NAME}_${suffix})
        endforeach()
    else()
        add_test(NAME ${T_NAME} COMMAND ${T_NAME})
        set(runs ${T_NAME})
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 240)
    endif()
    # A sanitized build runs several times slower (scripts/sanitize sets the factor).
    math(EXPR T_TIMEOUT "${T_TIMEOUT} * ${CORVYN_TEST_TIMEOUT_FACTOR}")
    set_tests_properties(${runs} PROPERTIES TIMEOUT ${T_TIMEOUT})
    if(T_LABELS)
        set_tests_properties(${runs} PROPERTIES LABELS "${T_LABELS}")
    endif()
    if(T_ENV)
        set_tests_properties(${runs} PROPERTIES ENVIRONMENT "${T_ENV}")
    endif()
endfunction()

# corvyn_add_bench(NAME name SOURCES ... LIBS ...): a Google Benchmark program run by scripts/bench.
function(corvyn_add_bench)
    cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${B_NAME} ${B_SOURCES})
    target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark Threads::Threads)
endfunction()

# corvyn_drawn_pictures(<target> TOOL tool NAME name COMMENT text): the tool draws its pictures at build
# time into <build folder>/<name> and writes <name>.qrc there, the list of exactly what it drew as the
# program loads it; rcc compiles that list into <target> (Q_INIT_RESOURCE(<name>) loads it). The tool
# is the one place that names its pictures: a changed tool redraws and re-lists, and the list's
# pictures are recompiled. The lists are gathered in the global property CORVYN_RESOURCE_LISTS (and
# what makes them in CORVYN_RESOURCE_LIST_TARGETS) for the test that checks them against the code.
function(corvyn_drawn_pictures target)
    cmake_parse_arguments(P "" "TOOL;NAME;COMMENT" "" ${ARGN})
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${P_NAME})
    set(qrc ${dir}/${P_NAME}.qrc)
    add_custom_command(
        OUTPUT ${qrc}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:${P_TOOL}> ${dir} ${qrc}
        DEPENDS ${P_TOOL}
        COMMENT "${P_COMMENT}"
        VERBATIM)
    # One target owns the drawing, so the library and the list's test never run the tool twice at once.
    add_custom_target(corvyn_${P_NAME} DEPENDS ${qrc})
    set(cpp ${CMAKE_CURRENT_BINARY_DIR}/qrc_${P_NAME}.cpp)
    add_custom_command(
        OUTPUT ${cpp}
        COMMAND Qt5::rcc --name ${P_NAME} -o ${cpp} ${qrc}
        DEPENDS ${qrc}
        VERBATIM)
    set_source_files_properties(${cpp} PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${cpp})
    add_dependencies(${target} corvyn_${P_NAME})
    set_property(GLOBAL APPEND PROPERTY CORVYN_RESOURCE_LISTS ${qrc})
    set_property(GLOBAL APPEND PROPERTY CORVYN_RESOURCE_LIST_TARGETS corvyn_${P_NAME})
endfunction()
