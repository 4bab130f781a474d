# kr_carry_firmware(<target> <function> [converter output file ...]): compiles the firmware in the converter's
# output files into the target as `std::span<const carried::Version> carried::<function>()`
# (src/factory/CarriedFirmware.h). The build stops when a file is not a sound firmware version.
function(kr_carry_firmware target function)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/carried)
    set(output ${folder}/${target}_${function}.cpp)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND kr_make_firmware_catalog ${output} ${function} ${ARGN}
        DEPENDS kr_make_firmware_catalog ${ARGN}
        COMMENT "Compiling the carried firmware (${function})"
        VERBATIM)
    # An object library in this folder owns the generated source, so the rule and its user share a scope.
    add_library(kr_carried_${target} OBJECT ${output})
    target_include_directories(kr_carried_${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    set_target_properties(kr_carried_${target} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${target} PRIVATE kr_carried_${target})
endfunction()
