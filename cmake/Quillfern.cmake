# Shared build settings of the project.

if(QF_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
if(QF_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "QF_FUZZ needs clang: configure with CXX=clang++")
    endif()
    # Coverage instrumentation everywhere; only the fuzz targets link the fuzzer's main.
    add_compile_options(-fsanitize=fuzzer-no-link)
    if(NOT QF_SANITIZE)
        add_compile_options(-fsanitize=address)
        add_link_options(-fsanitize=address)
    endif()
endif()

function(qf_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-multichar)
    # GCC 12 reports string concatenations in its own headers as overlapping copies.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
endfunction()

# Adds the sources of the calling folder to the core library.
function(qf_add_sources)
    file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(FILTER _sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(quillfern_core PRIVATE ${_sources})
endfunction()
