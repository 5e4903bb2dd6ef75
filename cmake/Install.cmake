# What `cmake --install` puts under the prefix, and the Debian package cpack makes of it:
#   bin/gemhop                               the program
#   lib/gemhop/                              its own shared libraries (when built shared)
#   share/gemhop/data/                       the game's data, found from the program's path
#   share/applications, share/metainfo       the desktop entry and the AppStream description
#   share/icons/hicolor/NxN/apps             the icon (made by tools/make_icons.py)

install(TARGETS gemhop RUNTIME DESTINATION bin)
foreach(lib ${GEMHOP_GAME_LIB} ${PLATFORM_LIBS})
  get_target_property(kind ${lib} TYPE)
  if(kind STREQUAL "SHARED_LIBRARY")
    set_target_properties(${lib} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${lib} LIBRARY DESTINATION ${GEMHOP_INSTALL_LIBDIR})
  endif()
endforeach()

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION share/gemhop/data
  PATTERN "*.py" EXCLUDE PATTERN "__pycache__" EXCLUDE PATTERN "replays" EXCLUDE)

set(GEMHOP_APP_ID org.gemhop.Gemhop)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${GEMHOP_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${GEMHOP_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size 16 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/${size}x${size}/${GEMHOP_APP_ID}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_PACKAGE_NAME gemhop)
set(CPACK_PACKAGE_VENDOR "The Gemhop developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A side-scrolling platform game of a hundred levels")
set(CPACK_PACKAGE_CONTACT "The Gemhop developers <games@gemhop.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps must see the game's own libraries to leave them out of the dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR})
# Libraries the game opens only when it needs them (videos, desktop notices, downloads) are
# not seen by dpkg-shlibdeps: the game runs without them (no videos; notices go to the log;
# no promotions from the web).
set(recommends)
foreach(lib avformat avcodec avutil swscale)
  string(REGEX MATCH "^[0-9]+" major "${FFMPEG_lib${lib}_VERSION}")
  list(APPEND recommends "lib${lib}${major}")
endforeach()
list(APPEND recommends libnotify4)  # libnotify.so.4 (src/platform/sdk/NotifyLibrary.cpp)
list(APPEND recommends libcurl4)  # libcurl.so.4 (src/platform/net/CurlLibrary.cpp)
list(JOIN recommends ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
include(CPack)
