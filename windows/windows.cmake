# The Windows build, cross-compiled with MinGW-w64 (windows/mingw-w64-toolchain.cmake)
# against the static libraries that windows/build-libraries made: one
# glidora.exe that needs no DLL beside it, its tests, and the zip a player
# unzips. Included by the top CMakeLists.txt, which has made glidora_game.

# The -static-5 modules, with everything they link in turn (FreeType, Ogg,
# Vorbis, and Windows' own Direct3D, DirectSound, XInput, ...).
list(TRANSFORM ALLEGRO_MODULES APPEND -static-5)
pkg_check_modules(ALLEGRO_STATIC REQUIRED ${ALLEGRO_MODULES})
add_library(glidora_allegro INTERFACE)
target_compile_options(glidora_allegro INTERFACE ${ALLEGRO_STATIC_STATIC_CFLAGS})
target_link_options(glidora_allegro INTERFACE ${ALLEGRO_STATIC_STATIC_LDFLAGS}
  -static -static-libgcc -static-libstdc++)
target_link_libraries(glidora_allegro INTERFACE ${ALLEGRO_STATIC_STATIC_LIBRARIES})
target_link_directories(glidora_allegro INTERFACE ${ALLEGRO_STATIC_STATIC_LIBRARY_DIRS})
# ALLEGRO_STATICLINK: the headers declare no DLL imports. localtime_r is
# MinGW's thread-safe localtime_s under its POSIX name.
target_compile_definitions(glidora_allegro INTERFACE ALLEGRO_STATICLINK _POSIX_THREAD_SAFE_FUNCTIONS)

# The pads speak in the kernel's gamepad codes on Windows too: the header
# that names them (only #defines) is taken from the build machine's kernel
# headers.
set(KERNEL_CODES_HEADER /usr/include/linux/input-event-codes.h)
if(NOT EXISTS ${KERNEL_CODES_HEADER})
  message(FATAL_ERROR "${KERNEL_CODES_HEADER} is missing (Debian's linux-libc-dev)")
endif()
configure_file(${KERNEL_CODES_HEADER} ${PROJECT_BINARY_DIR}/kernel-codes/linux/input-event-codes.h COPYONLY)
target_include_directories(glidora_allegro SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/kernel-codes)

target_link_libraries(glidora_game PUBLIC glidora_allegro)

# A program for the desktop (no console of its own), with the game's icon
# and version for Explorer. The icon is made from the window's own icons.
function(glidora_windows_program target)
  find_program(CONVERT convert REQUIRED)
  set(icon ${PROJECT_BINARY_DIR}/glidora.ico)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CONVERT} ${PROJECT_SOURCE_DIR}/media/icons/glidora-64.png
      ${PROJECT_SOURCE_DIR}/media/icons/glidora-48.png ${PROJECT_SOURCE_DIR}/media/icons/glidora-32.png ${icon}
    DEPENDS ${PROJECT_SOURCE_DIR}/media/icons/glidora-64.png ${PROJECT_SOURCE_DIR}/media/icons/glidora-48.png
      ${PROJECT_SOURCE_DIR}/media/icons/glidora-32.png
    VERBATIM)
  configure_file(${PROJECT_SOURCE_DIR}/windows/glidora.rc.in ${PROJECT_BINARY_DIR}/glidora.rc @ONLY)
  set_source_files_properties(${PROJECT_BINARY_DIR}/glidora.rc PROPERTIES OBJECT_DEPENDS ${icon})
  target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/glidora.rc)
  # Without its symbols: a player has no debugger.
  target_link_options(${target} PRIVATE -mwindows -s)
endfunction()

# build-windows/glidora-VERSION-windows-x64.zip: one folder holding the
# game, its media (without a player's files), the catalogs, the licences
# and README.txt.
set(ZIP_NAME glidora-${PROJECT_VERSION}-windows-x64)
configure_file(${PROJECT_SOURCE_DIR}/windows/README.txt.in ${PROJECT_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE WIN32)
add_custom_target(windows_zip
  COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:glidora> -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
    -DBUILD_DIR=${PROJECT_BINARY_DIR} -DZIP_NAME=${ZIP_NAME} -P ${PROJECT_SOURCE_DIR}/windows/make_zip.cmake
  DEPENDS glidora catalogs
  VERBATIM)
