# The container reader, the file-table walk, the names it may write, the console stop requests
# and the platform layer under them: plain C++ with no toolkit types, so that it also builds on
# its own (windows/CMakeLists.txt). Sets PELLTIDE_DISC_CORE_SOURCES to their full paths.
set(PELLTIDE_DISC_CORE_SOURCES
    BlockReader.cpp BlockReader.h ByteOrder.h CancelOnSignals.cpp CancelOnSignals.h
    CisoReader.cpp CisoReader.h DiscError.h DiscFile.cpp DiscFile.h DiscFileTable.cpp
    DiscFileTable.h DiscFileTree.cpp DiscFileTree.h DiscReader.cpp DiscReader.h DiscStream.h
    DiscWalk.cpp DiscWalk.h GczReader.cpp GczReader.h GczStream.cpp GczStream.h PlainReader.h
    Platform.h SafeNames.cpp SafeNames.h)
if(WIN32)
    list(APPEND PELLTIDE_DISC_CORE_SOURCES
         PlatformFileWindows.cpp PlatformNamesWindows.cpp PlatformProcessorsWindows.cpp
         PlatformStopWindows.cpp PlatformWindowsPath.h)
else()
    list(APPEND PELLTIDE_DISC_CORE_SOURCES
         PlatformFilePosix.cpp PlatformNamesPosix.cpp PlatformProcessorsPosix.cpp
         PlatformStopPosix.cpp)
endif()
list(TRANSFORM PELLTIDE_DISC_CORE_SOURCES PREPEND "${CMAKE_CURRENT_LIST_DIR}/")
