# pelltide_windows_program(<target> ICON <png> DESCRIPTION <text>): makes <target> a windowed
# (GUI-subsystem) Windows program that opens no console of its own, with the manifest of
# WindowsManifest.cmake, the icon made from <png> at build time (icotool, from icoutils) and
# version information from the project's version, which Explorer shows in the file's properties.
include("${CMAKE_CURRENT_LIST_DIR}/WindowsManifest.cmake")

function(pelltide_windows_program target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "ICON;DESCRIPTION" "")
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    pelltide_add_windows_manifest(${target})

    find_program(PELLTIDE_ICOTOOL icotool REQUIRED)
    set(icon "${CMAKE_CURRENT_BINARY_DIR}/${target}.ico")
    add_custom_command(OUTPUT "${icon}"
        COMMAND "${PELLTIDE_ICOTOOL}" --create --output "${icon}" "${arg_ICON}"
        DEPENDS "${arg_ICON}"
        COMMENT "Making the icon of ${target}"
        VERBATIM)

    # Four numbers for the binary fields, missing parts of the project's version as zeros.
    set(numbers)
    foreach(part MAJOR MINOR PATCH TWEAK)
        if(PROJECT_VERSION_${part} STREQUAL "")
            list(APPEND numbers 0)
        else()
            list(APPEND numbers ${PROJECT_VERSION_${part}})
        endif()
    endforeach()
    list(JOIN numbers "," binaryVersion)
    get_target_property(fileName ${target} OUTPUT_NAME)
    if(NOT fileName)
        set(fileName ${target})
    endif()

    # The icon is named IDI_ICON1, the name Qt's Windows plugin gives the program's windows
    # when they set no icon of their own; Explorer shows the first icon of a program.
    # Version fields: VOS_NT_WINDOWS32 (0x40004), VFT_APP (1), text in U.S. English, Unicode
    # (0409 04B0).
    set(resourceScript "${CMAKE_CURRENT_BINARY_DIR}/${target}-program.rc")
    file(CONFIGURE OUTPUT "${resourceScript}" @ONLY CONTENT [=[
IDI_ICON1 ICON "@icon@"

1 VERSIONINFO
FILEVERSION @binaryVersion@
PRODUCTVERSION @binaryVersion@
FILEFLAGSMASK 0x3f
FILEFLAGS 0x0
FILEOS 0x40004
FILETYPE 0x1
FILESUBTYPE 0x0
BEGIN
    BLOCK "StringFileInfo"
    BEGIN
        BLOCK "040904B0"
        BEGIN
            VALUE "FileDescription", "@arg_DESCRIPTION@"
            VALUE "FileVersion", "@PROJECT_VERSION@"
            VALUE "InternalName", "@fileName@"
            VALUE "OriginalFilename", "@fileName@.exe"
            VALUE "ProductName", "@arg_DESCRIPTION@"
            VALUE "ProductVersion", "@PROJECT_VERSION@"
        END
    END
    BLOCK "VarFileInfo"
    BEGIN
        VALUE "Translation", 0x409, 1200
    END
END
]=])
    target_sources(${target} PRIVATE "${resourceScript}" "${icon}")
    set_source_files_properties("${resourceScript}" PROPERTIES OBJECT_DEPENDS "${icon}")
endfunction()
