# libsdl2-mixer-2.6.2+dfsg, emscripten 3.1.6~dfsg-5
# The results of the configure checks of sdl2-mixer with this toolchain, as CMake found them.
