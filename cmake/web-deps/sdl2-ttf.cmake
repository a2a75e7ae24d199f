# libsdl2-ttf-2.20.1+dfsg, emscripten 3.1.6~dfsg-5
# The results of the configure checks of sdl2-ttf with this toolchain, as CMake found them.
set(LIBC_IS_GLIBC "" CACHE INTERNAL "")
