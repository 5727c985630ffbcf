# Builds every include probe and expects each to stop at its second include. A probe is one
# source built with a library's include roots: its first line includes a header of that
# library's own folder, which must be found, and its second a header of a layer above, which
# must not. Run by CTest with -DBUILD=<build folder> -DPROBES=<folder of the probe sources>;
# probe <library>.cpp is built by the target include_probe_<library>.
file(GLOB probes "${PROBES}/*.cpp")
if(NOT probes)
    message(FATAL_ERROR "no include probes in ${PROBES}")
endif()
foreach(probe IN LISTS probes)
    get_filename_component(library "${probe}" NAME_WE)
    file(STRINGS "${probe}" includes REGEX "^#include ")
    list(GET includes 1 aboveLine)
    string(REGEX REPLACE "^#include \"(.*)\"$" "\\1" above "${aboveLine}")
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD}" --target include_probe_${library}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(result EQUAL 0)
        message(FATAL_ERROR "${library} can include ${above}, a header of a layer above it")
    endif()
    # GCC and Clang word a missing header differently.
    string(REPLACE "." "\\." aboveRegex "${above}")
    if(NOT output MATCHES "${aboveRegex}(: No such file or directory|' file not found)")
        message(FATAL_ERROR "${library}'s probe failed, but not for want of ${above}:\n${output}")
    endif()
    message(STATUS "${library} cannot include ${above}")
endforeach()
