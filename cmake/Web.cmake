# The browser build: the libraries scripts/web-deps built from Debian's sources, and the page.
set(HAULROAD_WEB_DEPS ${CMAKE_SOURCE_DIR}/build/web-deps/prefix CACHE PATH
    "Where scripts/web-deps installed the browser build's libraries")
if(NOT EXISTS ${HAULROAD_WEB_DEPS}/lib/libSDL2.a)
  message(FATAL_ERROR "No browser libraries in ${HAULROAD_WEB_DEPS}: run scripts/web-deps")
endif()

# The one SDL target the front end links, as pkg-config names it on the desktop.
add_library(haulroad_web_sdl INTERFACE)
target_include_directories(haulroad_web_sdl INTERFACE ${HAULROAD_WEB_DEPS}/include/SDL2
                                                      ${HAULROAD_WEB_DEPS}/include)
foreach(lib SDL2_ttf SDL2_image SDL2_mixer SDL2 freetype)
  target_link_libraries(haulroad_web_sdl INTERFACE ${HAULROAD_WEB_DEPS}/lib/lib${lib}.a)
endforeach()
add_library(PkgConfig::SDL2 ALIAS haulroad_web_sdl)

# Every object shares memory with the store's writer and the picture worker threads, and the
# game's readers of outside input catch what a parser throws, as on the desktop.
add_compile_options(-pthread -fexceptions)
# The standard coroutine header, which this toolchain's library lacks.
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web-include)
add_compile_options(-Wno-deprecated-experimental-coroutine
                    "SHELL:-include ${CMAKE_SOURCE_DIR}/cmake/web-include/haulroad-web-compat.h")
add_link_options(-pthread -fexceptions)

function(haulroad_web_page target)
  set(fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
            /usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf)
  # SHELL: keeps each flag with its value; link options are otherwise de-duplicated.
  set(packed "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content/assets@/assets")
  foreach(font ${fonts})
    if(EXISTS ${font})
      list(APPEND packed "SHELL:--preload-file ${font}@${font}")
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX .html)
  set(shell ${CMAKE_SOURCE_DIR}/app/platform/web/shell.html)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${shell}
               ${CMAKE_SOURCE_DIR}/app/platform/web/sdl_deps.js)
  target_link_options(${target} PRIVATE
    ${packed}
    # The objects come optimised from the compiler; the linker's own optimiser would add half a
    # minute to every build (two cores) for no speed the game shows.
    -O1
    "SHELL:--shell-file ${shell}"
    -sPTHREAD_POOL_SIZE=4
    -sINITIAL_MEMORY=536870912
    -sALLOW_MEMORY_GROWTH=1
    -sFORCE_FILESYSTEM=1
    -sEXIT_RUNTIME=0
    # Debian's emcc cannot run its HTML minifier; the page is small anyway.
    -sMINIFY_HTML=0
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/app/platform/web/sdl_deps.js"
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=haulroad_sdl_deps
    -sDISABLE_EXCEPTION_CATCHING=0
    -sEXPORTED_RUNTIME_METHODS=FS,ENV,callMain
    -lidbfs.js)
endfunction()
