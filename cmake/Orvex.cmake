# Project-wide helpers: warnings as errors for our own code, one way to
# register a test.

if(ORVEX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

function(orvex_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_BYTEARRAY)
endfunction()

# orvex_library(NAME [STATIC|SHARED] SOURCES ... LIBS ...)
function(orvex_library name)
    cmake_parse_arguments(A "SHARED" "" "SOURCES;LIBS" ${ARGN})
    if(A_SHARED)
        add_library(${name} SHARED ${A_SOURCES})
    else()
        add_library(${name} STATIC ${A_SOURCES})
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${A_LIBS})
    orvex_warnings(${name})
endfunction()

# orvex_test(NAME SOURCES ... LIBS ... [DB] [GUI] [TIMEOUT s])
# DB tests are registered twice, once per backend, labelled sqlite and
# postgres; the backend reaches the test through ORVEX_TEST_BACKEND. GUI
# tests drive widgets: they get the services' fakes and the label gui, and a
# build without widgets (ORVEX_GUI off) leaves them out.
function(orvex_test name)
    cmake_parse_arguments(A "DB;GUI" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(A_GUI AND NOT ORVEX_GUI)
        return()
    endif()
    if(NOT A_TIMEOUT)
        set(A_TIMEOUT 300)
    endif()
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE ${A_LIBS} Qt6::Test orvex_testsupport)
    set(gui)
    if(A_GUI)
        target_link_libraries(${name} PRIVATE orvex_guitestsupport)
        set(gui ";gui")
    endif()
    orvex_warnings(${name})
    # A test linking Qt Gui starts a QGuiApplication, which needs a platform:
    # every test gets the offscreen one.
    set(env "QT_QPA_PLATFORM=offscreen" "ORVEX_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    if(A_DB)
        foreach(backend IN ITEMS sqlite postgres)
            add_test(NAME ${name}_${backend} COMMAND ${name})
            set_tests_properties(${name}_${backend} PROPERTIES
                LABELS "${backend}${gui}" TIMEOUT ${A_TIMEOUT}
                ENVIRONMENT "${env};ORVEX_TEST_BACKEND=${backend}")
        endforeach()
    else()
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES LABELS "unit${gui}" TIMEOUT ${A_TIMEOUT}
            ENVIRONMENT "${env}")
    endif()
endfunction()
