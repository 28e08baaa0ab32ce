# Fails when a version written outside CMakeLists.txt differs from the project's: the Debian
# package's (debian/changelog, which Debian's tools read before any build), and those the build
# writes into the manual page and the metainfo. Run with -DVERSION=... -DRELEASE_VERSION=...
# -DSOURCE_DIR=... -DBUILD_DIR=...
set(failures "")
function(expect what found wanted)
    if(NOT found STREQUAL wanted)
        set(failures "${failures}\n  ${what}: \"${found}\", not \"${wanted}\"" PARENT_SCOPE)
    endif()
endfunction()

file(STRINGS "${SOURCE_DIR}/debian/changelog" entry LIMIT_COUNT 1)
string(REGEX REPLACE "^harnvel \\(([^-)]*)-[^)]*\\).*" "\\1" package_version "${entry}")
expect("debian/changelog's upstream version" "${package_version}" "${RELEASE_VERSION}")

file(STRINGS "${BUILD_DIR}/res/Harnvel.1" heading REGEX "^\\.TH ")
string(REGEX REPLACE "^\\.TH [^\"]*\"[^\"]*\" \"Harnvel ([^\"]*)\".*" "\\1" page_version "${heading}")
expect("the manual page's version" "${page_version}" "${RELEASE_VERSION}")

file(STRINGS "${BUILD_DIR}/res/org.harnvel.harnvel.metainfo.xml" releases REGEX "<release ")
string(REGEX REPLACE ".*<release version=\"([^\"]*)\".*" "\\1" release_version "${releases}")
expect("the metainfo's release" "${release_version}" "${VERSION}")

if(failures)
    message(FATAL_ERROR "versions that differ from project(VERSION ${VERSION}):${failures}")
endif()
