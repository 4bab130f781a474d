# cmake -DSCRIPT=<CopyIfMissing.cmake> -DWORK=<scratch folder> -P KeepsTheSettingsFile.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/resources")
set(shipped "${WORK}/resources/torvash.def")
set(beside "${WORK}/bin/torvash.def")

function(build)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${shipped} -DTARGET=${beside} -P ${SCRIPT}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the copy step failed: ${status}")
    endif()
endfunction()

function(expect what)
    file(READ "${beside}" held)
    if(NOT held STREQUAL what)
        message(FATAL_ERROR "beside the program: '${held}', expected '${what}'")
    endif()
endfunction()

# A first build, into a folder not made yet: the shipped file.
file(WRITE "${shipped}" "[Setting]\nFirstRun=2\n")
build()
expect("[Setting]\nFirstRun=2\n")

# The program has written its settings since, and the shipped file then changes: a build keeps the user's.
file(WRITE "${beside}" "[Setting]\nFirstRun=0\nLanguage=3\n[PortMap]\n1=/dev/ttyUSB0\n")
file(WRITE "${shipped}" "[Setting]\nFirstRun=2\nNewKey=1\n")
build()
expect("[Setting]\nFirstRun=0\nLanguage=3\n[PortMap]\n1=/dev/ttyUSB0\n")

# Deleted by the user: the next build ships it again.
file(REMOVE "${beside}")
build()
expect("[Setting]\nFirstRun=2\nNewKey=1\n")

# A link in its place is the user's choice, even one whose file is missing now.
file(REMOVE "${beside}")
file(CREATE_LINK "${WORK}/elsewhere.def" "${beside}" SYMBOLIC)
build()
if(NOT IS_SYMLINK "${beside}" OR EXISTS "${WORK}/elsewhere.def")
    message(FATAL_ERROR "the link beside the program was replaced or followed")
endif()
