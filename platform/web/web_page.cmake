# The page: the same game built to WebAssembly with emscripten (./dev web builds it into
# build-web/). Font tables and data files come from a native build of the same tree, whose
# generators and art builder must run on the build machine: KELVO_NATIVE_BUILD names it.
set(KELVO_NATIVE_BUILD "" CACHE PATH "native build whose generated fonts and game files the page takes")
foreach(needed generated/bitmap_fonts.cpp generated/stroke_font_tables.cpp game/EGAVGA.BGI)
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
# The data files go into the page's package as the game directory /kelvo; the programs, and a
# hall of fame a local game may have left there, do not.
set(game_files ${KELVO_NATIVE_BUILD}/game)
target_link_options(kelvo-page PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144
  -sMODULARIZE -sEXPORT_NAME=createKelvo -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=33554432
  -lidbfs.js
  "SHELL:--preload-file ${game_files}@/kelvo"
  "SHELL:--exclude-file */kelvo" "SHELL:--exclude-file */kelvobhc"
  "SHELL:--exclude-file */uninstall" "SHELL:--exclude-file */Hiscores.dat")
file(GLOB game_file_list CONFIGURE_DEPENDS ${game_files}/*)
set_property(TARGET kelvo-page APPEND PROPERTY LINK_DEPENDS ${game_file_list})

# The page's own files beside the module.
file(GLOB page_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/page/*)
set(page_outputs)
foreach(source ${page_sources})
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${page_dir}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${page_dir}/${name}
    DEPENDS ${source})
  list(APPEND page_outputs ${page_dir}/${name})
endforeach()
add_custom_target(page_files ALL DEPENDS ${page_outputs})
