# freetype-2.12.1+dfsg, emscripten 3.1.6~dfsg-5
# The results of the configure checks of freetype with this toolchain, as CMake found them.
set(HAVE_FCNTL_H "1" CACHE INTERNAL "")
set(HAVE_UNISTD_H "1" CACHE INTERNAL "")
