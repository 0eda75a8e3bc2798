# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the -posix
# compilers, whose C++ library has std::thread). Libraries are looked for
# below the compiler's own root and below GLIDORA_WINDOWS_LIBRARIES, where
# scripts/build-windows installs the vendored ones; programs on the build
# machine (msgfmt, convert) are found as usual.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)

# Carried into every try_compile, where the toolchain is read again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GLIDORA_WINDOWS_LIBRARIES)
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE} ${GLIDORA_WINDOWS_LIBRARIES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the Windows libraries' files only, never the build
# machine's.
if(GLIDORA_WINDOWS_LIBRARIES)
  set(ENV{PKG_CONFIG_LIBDIR} ${GLIDORA_WINDOWS_LIBRARIES}/lib/pkgconfig)
  set(ENV{PKG_CONFIG_PATH} "")
endif()
