# The page: the same game built to WebAssembly with emscripten (./dev web builds it into
# build-web/). Font tables and data files come from a native build of the same tree, whose
# generators and art builder must run on the build machine: KELVO_NATIVE_BUILD names it.
set(KELVO_NATIVE_BUILD "" CACHE PATH "native build whose generated fonts and game files the page takes")
# The icons of the page: the browser's tab, iOS's touch icon, and the two of the manifest.
set(page_icon_sizes 32 180 192 512)
set(page_icons ${page_icon_sizes})
list(TRANSFORM page_icons REPLACE "(.+)" "icons/kelvo-\\1.png")
foreach(needed generated/bitmap_fonts.cpp generated/stroke_font_tables.cpp game/EGAVGA.BGI
               ${page_icons})
  if(NOT EXISTS ${KELVO_NATIVE_BUILD}/${needed})
    message(FATAL_ERROR "The page needs a native build first: ${KELVO_NATIVE_BUILD}/${needed} is missing")
  endif()
endforeach()

# Halt unwinds with an exception, through stacks that Asyncify also unwinds.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

add_library(bitmap_fonts STATIC ${KELVO_NATIVE_BUILD}/generated/bitmap_fonts.cpp)
target_include_directories(bitmap_fonts PUBLIC ${PROJECT_SOURCE_DIR})
add_library(stroke_fonts STATIC ${KELVO_NATIVE_BUILD}/generated/stroke_font_tables.cpp)
target_include_directories(stroke_fonts PUBLIC ${PROJECT_SOURCE_DIR})

add_subdirectory(platform)
add_subdirectory(replay_script)
foreach(dir support toolkit sprites missions shell)
  add_subdirectory(${dir})
endforeach()

set(page_dir ${CMAKE_BINARY_DIR}/page)
add_executable(kelvo-page ${PROJECT_SOURCE_DIR}/app/main_web.cpp
                          ${PROJECT_SOURCE_DIR}/app/recording_playback.cpp)
target_link_libraries(kelvo-page PRIVATE shell platform_web replay_script)
set_target_properties(kelvo-page PROPERTIES OUTPUT_NAME kelvo SUFFIX .js
                                            RUNTIME_OUTPUT_DIRECTORY ${page_dir})
# The data files go into the page's package as the game directory /kelvo, each named, in the
# glob's sorted order, so that the package comes out the same whatever order the folder lists
# them in; the programs (whichever editions there are) and a hall of fame a local game may have
# left there do not.
set(game_files ${KELVO_NATIVE_BUILD}/game)
file(GLOB game_file_list CONFIGURE_DEPENDS ${game_files}/*)
set(packaged_files)
set(preload_options)
foreach(file ${game_file_list})
  get_filename_component(name ${file} NAME)
  if(IS_DIRECTORY ${file} OR name STREQUAL "Hiscores.dat")
    continue()
  endif()
  file(READ ${file} magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    continue()
  endif()
  list(APPEND packaged_files ${file})
  list(APPEND preload_options "SHELL:--preload-file ${file}@/kelvo/${name}")
endforeach()
target_link_options(kelvo-page PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144
  -sMODULARIZE -sEXPORT_NAME=createKelvo -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=33554432
  -lidbfs.js
  ${preload_options})
set_property(TARGET kelvo-page APPEND PROPERTY LINK_DEPENDS ${packaged_files})

# The page's build tools run on the build machine's node, which emscripten runs on too.
find_program(KELVO_NODE NAMES node nodejs REQUIRED)
set(web_tools ${PROJECT_SOURCE_DIR}/tools/web)
add_custom_command(TARGET kelvo-page POST_BUILD
  COMMAND ${KELVO_NODE} ${web_tools}/steady_module.js ${page_dir}/kelvo.js
          ${page_dir}/kelvo.data
  VERBATIM)
set(module_files ${page_dir}/kelvo.js ${page_dir}/kelvo.wasm ${page_dir}/kelvo.data)

# The page's own files beside the module, and the icons a browser and a phone show for it. The
# service worker is written apart, since it carries the hashes of all the others.
set(worker kelvo_worker.js)
file(GLOB page_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/page/*)
list(REMOVE_ITEM page_sources ${CMAKE_CURRENT_LIST_DIR}/page/${worker})
foreach(size ${page_icon_sizes})
  list(APPEND page_sources ${KELVO_NATIVE_BUILD}/icons/kelvo-${size}.png)
endforeach()
set(page_outputs)
foreach(source ${page_sources})
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${page_dir}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${page_dir}/${name}
    DEPENDS ${source})
  list(APPEND page_outputs ${page_dir}/${name})
endforeach()
add_custom_target(page_files ALL DEPENDS ${page_outputs})

# The worker: its source after the build's version and the list of every other file with its
# hash, so that each build of the page is a new worker with a cache of its own.
set(kept_names)
foreach(file ${page_outputs} ${module_files})
  get_filename_component(name ${file} NAME)
  list(APPEND kept_names ${name})
endforeach()
add_custom_command(OUTPUT ${page_dir}/${worker}
  COMMAND ${KELVO_NODE} ${web_tools}/page_worker.js
          ${CMAKE_CURRENT_LIST_DIR}/page/${worker} ${page_dir} ${page_dir}/${worker} ${kept_names}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/page/${worker} ${web_tools}/page_worker.js ${page_outputs}
          kelvo-page ${page_dir}/kelvo.js
  VERBATIM)
add_custom_target(page_worker ALL DEPENDS ${page_dir}/${worker})

# The one-file page, kelvo.html beside the page's folder: everything in one HTML file that
# plays opened from a disk.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/kelvo.html
  COMMAND ${KELVO_NODE} ${web_tools}/one_file.js ${page_dir} kelvo.js
          ${CMAKE_BINARY_DIR}/kelvo.html
  DEPENDS ${web_tools}/one_file.js ${page_outputs} kelvo-page ${page_dir}/kelvo.js
  VERBATIM)
add_custom_target(one_file_page ALL DEPENDS ${CMAKE_BINARY_DIR}/kelvo.html)

# The page benchmark's third yardstick, beside a blank page and a timer page: a WebAssembly
# page that waits for each clock step through Asyncify as the game's page does and does
# nothing else, built beside the page.
set(reference_dir ${CMAKE_BINARY_DIR}/reference_pages)
add_executable(asyncify-wait ${web_tools}/reference_pages/asyncify_wait.cpp)
set_target_properties(asyncify-wait PROPERTIES OUTPUT_NAME asyncify_wait SUFFIX .js
                                               RUNTIME_OUTPUT_DIRECTORY ${reference_dir})
target_link_options(asyncify-wait PRIVATE
  -sASYNCIFY -sMODULARIZE -sEXPORT_NAME=createAsyncifyWait -sENVIRONMENT=web)
add_custom_command(TARGET asyncify-wait POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${web_tools}/reference_pages/asyncify_wait.html
          ${reference_dir}/asyncify_wait.html
  VERBATIM)
