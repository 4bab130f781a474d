# Checks that no `#include "folder/..."` under ROOT points up the layer order, or between two folders on
# the same step of it. The order is read from the line "# Layers: a → b → c, d → ..." of ORDER_FILE.
#
#   cmake -DROOT=<src folder> -DORDER_FILE=<src/CMakeLists.txt> -P CheckLayers.cmake
#
# Every offending include is printed; the script fails when there is one, or when a folder of ROOT is not
# in the order.

if(NOT ROOT OR NOT ORDER_FILE)
    message(FATAL_ERROR "usage: cmake -DROOT=<src folder> -DORDER_FILE=<file with the Layers line> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

file(STRINGS "${ORDER_FILE}" orderLines ENCODING UTF-8 REGEX "^# Layers: ")
list(LENGTH orderLines orderLineCount)
if(NOT orderLineCount EQUAL 1)
    message(FATAL_ERROR "${ORDER_FILE} must hold exactly one line \"# Layers: ...\"; it holds ${orderLineCount}")
endif()
string(REGEX REPLACE "^# Layers: " "" order "${orderLines}")
string(REPLACE "→" ";" steps "${order}")

# The rank of each folder: its step's position in the order.
set(rank 0)
set(layers "")
foreach(step IN LISTS steps)
    string(REPLACE "," ";" peers "${step}")
    foreach(peer IN LISTS peers)
        string(STRIP "${peer}" peer)
        if(peer STREQUAL "")
            message(FATAL_ERROR "an empty folder name in the order \"${order}\"")
        endif()
        set(rank_${peer} ${rank})
        list(APPEND layers "${peer}")
    endforeach()
    math(EXPR rank "${rank} + 1")
endforeach()

file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/*.h" "${ROOT}/*.hpp" "${ROOT}/*.cpp" "${ROOT}/*.cc")
list(SORT sources)
set(offences 0)
foreach(source IN LISTS sources)
    if(NOT source MATCHES "^([^/]+)/")
        continue() # a file beside the folders belongs to none
    endif()
    set(folder "${CMAKE_MATCH_1}")
    if(NOT DEFINED rank_${folder})
        message(NOTICE "${source}: the folder ${folder} is not in the layer order")
        math(EXPR offences "${offences} + 1")
        continue()
    endif()
    file(STRINGS "${ROOT}/${source}" includes ENCODING UTF-8 REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/[^\"]*\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" target "${line}")
        string(REGEX REPLACE "/.*$" "" targetFolder "${target}")
        if(targetFolder STREQUAL folder)
            continue()
        endif()
        if(NOT DEFINED rank_${targetFolder})
            message(NOTICE "${source}: includes \"${target}\", a folder that is not in the layer order")
        elseif(rank_${targetFolder} GREATER rank_${folder})
            message(NOTICE "${source}: includes \"${target}\", which is above ${folder} in the layer order")
        elseif(rank_${targetFolder} EQUAL rank_${folder})
            message(NOTICE "${source}: includes \"${target}\", but ${folder} and ${targetFolder} may not include each other")
        else()
            continue()
        endif()
        math(EXPR offences "${offences} + 1")
    endforeach()
endforeach()

if(offences GREATER 0)
    message(FATAL_ERROR "${offences} include(s) break the layer order ${order}")
endif()
list(LENGTH sources sourceCount)
message(STATUS "${sourceCount} files keep the layer order ${order}")
