# Installs the build into a scratch prefix and checks that the program and its desktop
# integration land in the standard places. Run with -DBUILD_DIR=... -DPREFIX=...
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(expected
        bin/Harnvel
        share/icons/hicolor/32x32/apps/org.harnvel.harnvel.png
        share/applications/org.harnvel.harnvel.desktop
        share/metainfo/org.harnvel.harnvel.metainfo.xml
        share/man/man1/Harnvel.1)
    if(NOT EXISTS "${PREFIX}/${expected}")
        message(FATAL_ERROR "not installed: ${expected}")
    endif()
endforeach()
