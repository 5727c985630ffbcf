# pelltide_add_windows_manifest(<target>): embeds resources/pelltide-settings.manifest in a
# Windows program, which makes it long-path aware and gives it UTF-8 as its active code page.
# MSVC's linker merges a .manifest source by itself; MinGW links it as a manifest resource.
set(PELLTIDE_WINDOWS_MANIFEST "${CMAKE_CURRENT_LIST_DIR}/../resources/pelltide-settings.manifest")
cmake_path(NORMAL_PATH PELLTIDE_WINDOWS_MANIFEST)

function(pelltide_add_windows_manifest target)
    if(MSVC)
        target_sources(${target} PRIVATE "${PELLTIDE_WINDOWS_MANIFEST}")
        return()
    endif()
    # Resource 1 of type 24 (RT_MANIFEST) is the one the system reads when it starts a program.
    set(resourceScript "${CMAKE_CURRENT_BINARY_DIR}/${target}-manifest.rc")
    file(CONFIGURE OUTPUT "${resourceScript}"
         CONTENT "1 24 \"${PELLTIDE_WINDOWS_MANIFEST}\"\n")
    target_sources(${target} PRIVATE "${resourceScript}")
    set_source_files_properties("${resourceScript}" PROPERTIES
        OBJECT_DEPENDS "${PELLTIDE_WINDOWS_MANIFEST}")
endfunction()
