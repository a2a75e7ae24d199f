# pugixml-1.13, emscripten 3.1.6~dfsg-5
# The results of the configure checks of pugixml with this toolchain, as CMake found them.
