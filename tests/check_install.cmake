# Installs the build into a fresh prefix and checks that a Linux desktop would find the editor:
# the program with its example file, a desktop entry that names the installed program, and
# the icon. Run by CTest with -DBUILD=<build folder> -DPREFIX=<empty folder to install into>.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(file bin/pelltide-settings bin/pelltide.ini.example
             share/applications/pelltide-settings.desktop
             share/icons/hicolor/32x32/apps/pelltide-settings.png)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

file(STRINGS "${PREFIX}/share/applications/pelltide-settings.desktop" exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=${PREFIX}/bin/pelltide-settings %f")
    message(FATAL_ERROR "the desktop entry starts '${exec}'")
endif()
file(REMOVE_RECURSE "${PREFIX}")
