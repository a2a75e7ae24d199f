# box2d-2.4.1, emscripten 3.1.6~dfsg-5
# The results of the configure checks of box2d with this toolchain, as CMake found them.
