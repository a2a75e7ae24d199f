# libsdl2-image-2.6.3+dfsg, emscripten 3.1.6~dfsg-5
# The results of the configure checks of sdl2-image with this toolchain, as CMake found them.
