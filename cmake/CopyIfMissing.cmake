# cmake -DSOURCE=<file> -DTARGET=<file> -P CopyIfMissing.cmake
# Puts SOURCE at TARGET only when nothing stands there: a file the program has taken over and written
# since is the user's, and a later build must not put the shipped one over it.
if(NOT EXISTS "${TARGET}" AND NOT IS_SYMLINK "${TARGET}")
    get_filename_component(folder "${TARGET}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${SOURCE}" "${TARGET}")
endif()
