# Provides libdeflate::libdeflate: the system's libdeflate, found through pkg-config, or, when
# PELLTIDE_LIBDEFLATE_SOURCE names a libdeflate source tree, that tree compiled in as a static
# library (the Windows builds take Debian's source package this way, having no libdeflate of
# their own).
set(PELLTIDE_LIBDEFLATE_SOURCE "" CACHE PATH
    "A libdeflate source tree to compile in; when empty, the system's libdeflate is linked")

if(PELLTIDE_LIBDEFLATE_SOURCE)
    enable_language(C)
    # Its library is a handful of C files; the arm ones compile to nothing elsewhere.
    file(GLOB deflateSources CONFIGURE_DEPENDS
         "${PELLTIDE_LIBDEFLATE_SOURCE}/lib/*.c" "${PELLTIDE_LIBDEFLATE_SOURCE}/lib/*/*.c")
    add_library(pelltide_libdeflate STATIC ${deflateSources})
    target_include_directories(pelltide_libdeflate SYSTEM PUBLIC "${PELLTIDE_LIBDEFLATE_SOURCE}")
    add_library(libdeflate::libdeflate ALIAS pelltide_libdeflate)
else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(LIBDEFLATE REQUIRED IMPORTED_TARGET GLOBAL libdeflate)
    add_library(libdeflate::libdeflate ALIAS PkgConfig::LIBDEFLATE)
endif()
