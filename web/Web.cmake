# The browser build, configured with emscripten's toolchain (the `web` preset; scripts/web.sh builds the
# libraries into CRATEWICK_WEB_PREFIX first).
set(CRATEWICK_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh built the libraries for the browser")
if(NOT CRATEWICK_WEB_PREFIX)
  message(FATAL_ERROR "The web build needs the libraries built for the browser: run scripts/web.sh")
endif()
# The prefix comes before emscripten's own sysroot, which carries SDL 1 headers and a stub SDL2 package.
list(PREPEND CMAKE_FIND_ROOT_PATH "${CRATEWICK_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${CRATEWICK_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${CRATEWICK_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# The libraries are built static, under the -static names of their packages.
foreach(package SDL2 SDL2_ttf SDL2_image)
  find_package(${package} CONFIG REQUIRED)
  if(NOT TARGET ${package}::${package})
    add_library(${package}::${package} ALIAS ${package}::${package}-static)
  endif()
endforeach()

# Cuts the page's fonts down (Debian's fonttools).
find_program(CRATEWICK_PYFTSUBSET pyftsubset REQUIRED)

# Tests run under node; emscripten's default runner passes node an option node 20 no longer takes.
find_program(CRATEWICK_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${CRATEWICK_NODE}")

# Tests that need a host the browser build does not have: another process to kill, the system's
# time-zone database, the process's own stderr, locales compiled on the machine (the browser build's C
# library knows only the C locale), file locks (its flock takes any lock at once), programs of its own to start
# (the sweep).
set(CRATEWICK_HOST_ONLY_TESTS
    "SqlitePreferenceStoreTest.AKilledProcessLeavesAWholeFlush:SystemClockTest.OffsetFollowsTheZoneAcrossDaylightSaving:LogTest.StderrShowsLevelTagsAndHidesLevelsBelowTheChosenOne:NumberText.DoesNotDependOnTheProcessLocale:UserCulture.TheDecimalSeparatorComesFromTheUsersLocale:SavesCommandTest.RestoreRefusesWhileTheGameRunsAndWhatItCannotPutBack:FolderGameTest.TheGameHoldsItsFolderWhileItStartsAgain:SweepCommandTest.*:EconomyCommandTest.ASweepAgainstASecondEconomyRunsTheSameRunsByBoth")

# The game throws and catches exceptions; the browser build's C++ library lacks a few standard
# headers (web/compat fills them in).
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
include_directories(SYSTEM BEFORE "${CMAKE_CURRENT_LIST_DIR}/compat")

# Programs under node read the real files (--data-dir, --csv, --plot) and load their wasm at once.
set(CRATEWICK_NODE_LINK_OPTIONS -sNODERAWFS=1 -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1)

function(cratewick_web_targets)
  target_sources(cratewick_core PRIVATE ${CMAKE_SOURCE_DIR}/web/compat/processes.cpp)
  # Cairo is static here, so what its pkg-config file names as private, pixman, is linked too.
  pkg_check_modules(PIXMAN REQUIRED IMPORTED_TARGET pixman-1)
  target_link_libraries(cratewick_frontend PUBLIC PkgConfig::PIXMAN)

  # Under node `play` finds no display and says so, as on a desktop without one.
  add_executable(cratewick ${CRATEWICK_PROGRAM_SOURCES})
  target_compile_options(cratewick PRIVATE ${CRATEWICK_WARNINGS})
  target_link_libraries(cratewick PRIVATE cratewick_frontend)
  target_link_options(cratewick PRIVATE ${CRATEWICK_NODE_LINK_OPTIONS})
  set_target_properties(cratewick PROPERTIES OUTPUT_NAME cratewick-cli SUFFIX .js)

  file(GLOB page_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/browser/*.cpp)
  add_executable(cratewick_page ${page_sources})
  target_compile_options(cratewick_page PRIVATE ${CRATEWICK_WARNINGS})
  target_include_directories(cratewick_page PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(cratewick_page PRIVATE cratewick_frontend idbfs.js)

  # The page carries the fonts cut down to the characters the game draws (web/font-characters.txt, to
  # which a test holds every text of the scene), at the paths the window opens them from. Their kerning
  # table stays, as FreeType kerns from it; a character missing from the list would show as a box.
  set(fonts /usr/share/fonts/truetype/dejavu)
  set(characters ${CMAKE_SOURCE_DIR}/web/font-characters.txt)
  set(page_fonts "")
  set(preloads "")
  foreach(font DejaVuSans DejaVuSans-Bold)
    set(cut ${CMAKE_BINARY_DIR}/fonts/${font}.ttf)
    add_custom_command(OUTPUT ${cut}
      COMMAND ${CRATEWICK_PYFTSUBSET} ${fonts}/${font}.ttf --text-file=${characters} --legacy-kern
              --notdef-outline --drop-tables+=FFTM --output-file=${cut}
      DEPENDS ${fonts}/${font}.ttf ${characters}
      COMMENT "Cutting ${font} down to the game's characters" VERBATIM)
    list(APPEND page_fonts ${cut})
    list(APPEND preloads "SHELL:--preload-file ${cut}@${fonts}/${font}.ttf")
  endforeach()
  add_custom_target(cratewick_page_fonts DEPENDS ${page_fonts})
  add_dependencies(cratewick_page cratewick_page_fonts)

  target_link_options(cratewick_page PRIVATE
    "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/page.js"
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/library.js"
    ${preloads}
    -sENVIRONMENT=web
    # The HTML minifier is not among Debian's packages; the page is small anyway.
    -sMINIFY_HTML=0
    -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,addRunDependency,removeRunDependency,ccall]
    -sEXPORTED_FUNCTIONS=[_main,_cratewick_status,_cratewick_place,_cratewick_let_go,_cratewick_file_picked,_malloc,_free])
  set_target_properties(cratewick_page PROPERTIES OUTPUT_NAME cratewick SUFFIX .html
                        LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/shell.html;${CMAKE_SOURCE_DIR}/web/page.js;${CMAKE_SOURCE_DIR}/web/library.js;${page_fonts}")

  # The page installs and plays offline: its manifest names the game's icons (drawn by cratewick_icons
  # into icons/), and its service worker keeps every file the page opens, under a version made of them.
  configure_file(${CMAKE_SOURCE_DIR}/web/manifest.webmanifest ${CMAKE_BINARY_DIR}/manifest.webmanifest COPYONLY)
  set(icons icons/cratewick-48.png icons/cratewick-192.png icons/cratewick-512.png
            icons/cratewick-maskable-192.png icons/cratewick-maskable-512.png)
  set(offline_files cratewick.html cratewick.js cratewick.wasm cratewick.data manifest.webmanifest ${icons})
  list(JOIN offline_files "," offline_list)
  list(TRANSFORM icons PREPEND ${CMAKE_BINARY_DIR}/)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/service-worker.js
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_BINARY_DIR} -DFILES=${offline_list}
            -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/service-worker.js -P ${CMAKE_SOURCE_DIR}/web/ServiceWorker.cmake
    DEPENDS cratewick_page cratewick_icons ${icons} ${CMAKE_BINARY_DIR}/manifest.webmanifest
            ${CMAKE_SOURCE_DIR}/web/service-worker.js ${CMAKE_SOURCE_DIR}/web/ServiceWorker.cmake
    COMMENT "Writing the page's service worker" VERBATIM)
  add_custom_target(cratewick_page_offline ALL DEPENDS ${CMAKE_BINARY_DIR}/service-worker.js)
endfunction()
