# kr_refresh_moc_on_source_change(<target>): call after all of the target's sources are added.
# With Ninja, the moc step of a target reruns only when a header it already scanned changes; a header added
# later (a new Q_OBJECT class from another subsystem) would then link without its meta-object code. When the
# target's source list differs from the last configure, drop the step's timestamp so that it runs again.
function(kr_refresh_moc_on_source_change target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(binaryDir ${target} BINARY_DIR)
    string(SHA1 hash "${sources}")
    set(record ${binaryDir}/CMakeFiles/${target}.sources-sha1)
    set(previous "")
    if(EXISTS ${record})
        file(READ ${record} previous)
    endif()
    if(NOT previous STREQUAL hash)
        file(REMOVE ${binaryDir}/${target}_autogen/timestamp)
        file(WRITE ${record} ${hash})
    endif()
endfunction()
