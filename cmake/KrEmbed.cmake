# kr_embed_file(<target> <input file> <symbol>): compiles the file's bytes into the target as the function
# `QByteArrayView embedded::<symbol>()`. Declare that function where it is used.
function(kr_embed_file target input symbol)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DSYMBOL=${symbol}
                -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
        DEPENDS ${input} ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
        COMMENT "Embedding ${input}")
    # An object library in this folder owns the generated source, so the rule and its user share a scope.
    add_library(kr_embedded_${symbol} OBJECT ${output})
    target_link_libraries(kr_embedded_${symbol} PRIVATE Qt6::Core)
    set_target_properties(kr_embedded_${symbol} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${target} PRIVATE kr_embedded_${symbol})
endfunction()
