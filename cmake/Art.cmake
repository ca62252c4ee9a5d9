# Art pipeline: SVG -> PNG (rsvg-convert) -> atlas image + descriptor (atlas_pack), plus
# contact sheets (contact_sheet) for checking an atlas by eye.
#
#   include(Art)    # once, after project(); CMake 3.20 or newer
#
#   pilko_build_atlas(<atlas> <svg_dir> <out_dir> <OUT_FILES_VAR>)
#       Every <svg_dir>/*.svg (globbed with CONFIGURE_DEPENDS, so adding or removing an SVG
#       re-runs CMake by itself) is rasterised on its own with rsvg-convert --zoom 1 / --zoom 2
#       into <out_dir>/<atlas>/1x/<name>.png and <out_dir>/<atlas>/2x/<name>.png (a changed SVG
#       is the only one rasterised again). Then atlas_pack makes
#           <out_dir>/<atlas>_sprite.png     <out_dir>/<atlas>_sprite.atlas     (scale 2, from 1x)
#           <out_dir>/<atlas>_sprite@2x.png  <out_dir>/<atlas>_sprite@2x.atlas  (scale 4, from 2x)
#       and <OUT_FILES_VAR> is set in the caller's scope to those four paths, in that order.
#       Relative <svg_dir> is taken from the current source dir, relative <out_dir> from the
#       current binary dir. Adds the target pilko_atlas_<atlas> (part of ALL through pilko_art)
#       and the outputs contact_<atlas>.png / contact_<atlas>@2x.png of the target contact_sheets.
#
#   pilko_rasterize(<svg> <out_png> <width> <height>)
#       One picture rasterised at exactly <width> x <height> pixels (the SVG is scaled to that
#       size, so its width and height should have the same proportions). Adds a target pilko_picture_<name>
#       (part of ALL through pilko_art).
#
#   Example:
#       pilko_build_atlas(elements ${PROJECT_SOURCE_DIR}/assets/art/elements ${PROJECT_BINARY_DIR}/art
#                         ELEMENTS_ATLAS_FILES)
#       pilko_rasterize(${PROJECT_SOURCE_DIR}/assets/art/launch.svg ${PROJECT_BINARY_DIR}/art/launch.png 1024 768)
#       foreach(size 16 32 48 64 128 256 512)
#           pilko_rasterize(${PROJECT_SOURCE_DIR}/assets/art/icon.svg ${PROJECT_BINARY_DIR}/art/icon_${size}.png
#                           ${size} ${size})
#       endforeach()
#
# Files made by these functions are recorded, so pilko_embed_files (Embed.cmake) adds the
# build order dependency on the target that makes them by itself, also from another directory.
#
# Host tools: the targets atlas_pack and contact_sheet are built from tools/art with the
# project's compiler and flags (sanitizers included, which is fine on the build machine). When
# cross-compiling, build them for the host separately and set PILKO_ATLAS_PACK_EXECUTABLE and
# PILKO_CONTACT_SHEET_EXECUTABLE to them; the same two targets are then imported executables.
# The packing logic is also the library target pilko_art_pack (tools/art/pack.h) for tests.

include_guard(GLOBAL)

if(CMAKE_VERSION VERSION_LESS 3.20)
    message(FATAL_ERROR "Art.cmake needs CMake 3.20 or newer")
endif()

get_filename_component(PILKO_ART_PROJECT_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

find_program(PILKO_RSVG_CONVERT rsvg-convert DOC "rsvg-convert (Debian package librsvg2-bin)")
if(NOT PILKO_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert not found; install the Debian package librsvg2-bin")
endif()

find_file(PILKO_ART_FONT Andika-Bold.ttf
    PATHS /usr/share/fonts/truetype/andika
    DOC "font for contact sheet captions (Debian package fonts-sil-andika)")

set(PILKO_ATLAS_PACK_EXECUTABLE "" CACHE FILEPATH "Prebuilt host atlas_pack (empty: build it)")
set(PILKO_CONTACT_SHEET_EXECUTABLE "" CACHE FILEPATH "Prebuilt host contact_sheet (empty: build it)")

function(_pilko_add_art_tools)
    set(dir "${PILKO_ART_PROJECT_ROOT}/tools/art")

    find_path(PILKO_STB_INCLUDE_DIR stb_rect_pack.h PATH_SUFFIXES stb DOC "stb headers (libstb-dev)")
    find_library(PILKO_STB_LIBRARY stb DOC "stb implementations (libstb-dev)")
    if(NOT PILKO_STB_INCLUDE_DIR OR NOT PILKO_STB_LIBRARY)
        message(FATAL_ERROR "stb not found; install the Debian package libstb-dev")
    endif()

    # The implementations come from libstb, so no STB_*_IMPLEMENTATION is defined here.
    add_library(pilko_art_pack STATIC "${dir}/pack.cpp" "${dir}/pack.h")
    target_include_directories(pilko_art_pack PUBLIC "${dir}")
    target_include_directories(pilko_art_pack SYSTEM PUBLIC "${PILKO_STB_INCLUDE_DIR}")
    target_link_libraries(pilko_art_pack PUBLIC "${PILKO_STB_LIBRARY}")
    target_compile_features(pilko_art_pack PUBLIC cxx_std_20)

    add_library(pilko_art_io STATIC "${dir}/io.cpp" "${dir}/io.h")
    target_link_libraries(pilko_art_io PUBLIC pilko_art_pack)

    foreach(tool atlas_pack contact_sheet)
        add_executable(${tool} "${dir}/${tool}.cpp")
        target_link_libraries(${tool} PRIVATE pilko_art_io)
        set_target_properties(${tool} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools/art")
    endforeach()
endfunction()

if(NOT TARGET atlas_pack)
    if(PILKO_ATLAS_PACK_EXECUTABLE AND PILKO_CONTACT_SHEET_EXECUTABLE)
        add_executable(atlas_pack IMPORTED GLOBAL)
        set_target_properties(atlas_pack PROPERTIES IMPORTED_LOCATION "${PILKO_ATLAS_PACK_EXECUTABLE}")
        add_executable(contact_sheet IMPORTED GLOBAL)
        set_target_properties(contact_sheet PROPERTIES IMPORTED_LOCATION "${PILKO_CONTACT_SHEET_EXECUTABLE}")
    elseif(CMAKE_CROSSCOMPILING)
        message(FATAL_ERROR "Cross-compiling: build tools/art for the host and set PILKO_ATLAS_PACK_EXECUTABLE "
                            "and PILKO_CONTACT_SHEET_EXECUTABLE")
    else()
        _pilko_add_art_tools()
    endif()
endif()

# A target name `base`, or base_2, base_3, ... if that is taken.
function(_pilko_unique_target out_var base)
    string(MAKE_C_IDENTIFIER "${base}" base)
    set(name "${base}")
    set(n 1)
    while(TARGET "${name}")
        math(EXPR n "${n} + 1")
        set(name "${base}_${n}")
    endwhile()
    set(${out_var} "${name}" PARENT_SCOPE)
endfunction()

# Remembers that `target` makes `files` (read by pilko_embed_files).
function(_pilko_register_producer target)
    if(NOT TARGET pilko_art)
        add_custom_target(pilko_art ALL COMMENT "Art built")
    endif()
    add_dependencies(pilko_art ${target})
    foreach(file IN LISTS ARGN)
        string(MD5 key "${file}")
        set_property(GLOBAL PROPERTY "PILKO_PRODUCER_${key}" "${target}")
    endforeach()
endfunction()

function(pilko_build_atlas atlas svg_dir out_dir out_files_var)
    if(ARGC GREATER 4)
        message(FATAL_ERROR "pilko_build_atlas(<atlas> <svg_dir> <out_dir> <OUT_FILES_VAR>): extra arguments ${ARGN}")
    endif()
    if(NOT atlas MATCHES "^[A-Za-z0-9_]+$")
        message(FATAL_ERROR "pilko_build_atlas: atlas name '${atlas}' must be letters, digits and _")
    endif()
    get_filename_component(svg_dir "${svg_dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    get_filename_component(out_dir "${out_dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
    if(NOT IS_DIRECTORY "${svg_dir}")
        message(FATAL_ERROR "pilko_build_atlas(${atlas}): no directory ${svg_dir}")
    endif()

    file(GLOB svgs LIST_DIRECTORIES false CONFIGURE_DEPENDS "${svg_dir}/*.svg")
    list(SORT svgs)
    if(NOT svgs)
        message(WARNING "pilko_build_atlas(${atlas}): ${svg_dir} has no SVG files; the atlas is empty")
    endif()

    set(raster_1x "")
    set(raster_2x "")
    foreach(svg IN LISTS svgs)
        get_filename_component(name "${svg}" NAME_WLE)
        if(name MATCHES "[ \t]")
            message(FATAL_ERROR "pilko_build_atlas(${atlas}): '${svg}': frame names may not contain spaces")
        endif()
        set(png_1x "${out_dir}/${atlas}/1x/${name}.png")
        set(png_2x "${out_dir}/${atlas}/2x/${name}.png")
        add_custom_command(
            OUTPUT "${png_1x}" "${png_2x}"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${out_dir}/${atlas}/1x" "${out_dir}/${atlas}/2x"
            COMMAND "${PILKO_RSVG_CONVERT}" --zoom 1 --format png --output "${png_1x}" "${svg}"
            COMMAND "${PILKO_RSVG_CONVERT}" --zoom 2 --format png --output "${png_2x}" "${svg}"
            DEPENDS "${svg}"
            COMMENT "Rasterising ${atlas}/${name}.svg"
            VERBATIM)
        list(APPEND raster_1x "${png_1x}")
        list(APPEND raster_2x "${png_2x}")
    endforeach()

    # Frames whose odd size the layout fixes are marked "odd ... allowed" in SIZES.txt beside the
    # atlases' folders; atlas_pack warns only of the others.
    set(odd_allowed "")
    set(sizes_file "${svg_dir}/../SIZES.txt")
    if(EXISTS "${sizes_file}")
        file(STRINGS "${sizes_file}" odd_rows REGEX "^${atlas} [^ ]+ .*odd (width|height) allowed")
        foreach(row IN LISTS odd_rows)
            string(REGEX MATCH "^${atlas} ([^ ]+)" _ "${row}")
            list(APPEND odd_allowed --odd-allowed "${CMAKE_MATCH_1}")
        endforeach()
    endif()
    set(base "${out_dir}/${atlas}_sprite")
    set(outputs "${base}.png" "${base}.atlas" "${base}@2x.png" "${base}@2x.atlas")
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND atlas_pack --out "${base}" --scale 2 ${odd_allowed} ${raster_1x}
        COMMAND atlas_pack --out "${base}@2x" --scale 4 ${odd_allowed} ${raster_2x}
        DEPENDS atlas_pack ${raster_1x} ${raster_2x}
        COMMENT "Packing atlas ${atlas}_sprite and ${atlas}_sprite@2x"
        VERBATIM)
    _pilko_unique_target(atlas_target "pilko_atlas_${atlas}")
    add_custom_target(${atlas_target} DEPENDS ${outputs})
    _pilko_register_producer(${atlas_target} ${outputs})

    # Contact sheets, made only when the target contact_sheets is built.
    if(NOT TARGET contact_sheets)
        add_custom_target(contact_sheets COMMENT "Contact sheets written next to the atlases")
    endif()
    set(font_args "")
    if(PILKO_ART_FONT)
        set(font_args --font "${PILKO_ART_FONT}")
    endif()
    set(sheet "${out_dir}/contact_${atlas}.png")
    set(sheet_2x "${out_dir}/contact_${atlas}@2x.png")
    add_custom_command(
        OUTPUT "${sheet}" "${sheet_2x}"
        COMMAND contact_sheet ${font_args} "${base}.png" "${base}.atlas" "${sheet}"
        COMMAND contact_sheet ${font_args} "${base}@2x.png" "${base}@2x.atlas" "${sheet_2x}"
        DEPENDS contact_sheet ${outputs}
        COMMENT "Contact sheet ${sheet}"
        VERBATIM)
    _pilko_unique_target(sheet_target "pilko_contact_${atlas}")
    add_custom_target(${sheet_target} DEPENDS "${sheet}" "${sheet_2x}")
    add_dependencies(${sheet_target} ${atlas_target})
    add_dependencies(contact_sheets ${sheet_target})

    set(${out_files_var} ${outputs} PARENT_SCOPE)
endfunction()

function(pilko_rasterize svg out_png width height)
    if(ARGC GREATER 4)
        message(FATAL_ERROR "pilko_rasterize(<svg> <out_png> <width> <height>): extra arguments ${ARGN}")
    endif()
    if(NOT width MATCHES "^[1-9][0-9]*$" OR NOT height MATCHES "^[1-9][0-9]*$")
        message(FATAL_ERROR "pilko_rasterize: width and height must be positive integers, not '${width}' '${height}'")
    endif()
    get_filename_component(svg "${svg}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    get_filename_component(out_png "${out_png}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
    if(NOT EXISTS "${svg}")
        message(FATAL_ERROR "pilko_rasterize: no file ${svg}")
    endif()

    # rsvg-convert stretches to the requested size: warn if the SVG's own shape differs.
    file(READ "${svg}" text LIMIT 8192)
    string(REGEX MATCH "<svg[^>]*>" root "${text}")
    string(REGEX MATCH "[ \t\r\n]width=\"([0-9.]+)\"" _ "${root}")
    set(svg_w "${CMAKE_MATCH_1}")
    string(REGEX MATCH "[ \t\r\n]height=\"([0-9.]+)\"" _ "${root}")
    set(svg_h "${CMAKE_MATCH_1}")
    if(svg_w AND svg_h)
        math(EXPR a "${width} * 1000 / ${height}")
        string(REGEX REPLACE "\\..*" "" wi "${svg_w}")
        string(REGEX REPLACE "\\..*" "" hi "${svg_h}")
        if(wi GREATER 0 AND hi GREATER 0)
            math(EXPR b "${wi} * 1000 / ${hi}")
            math(EXPR d "${a} - ${b}")
            if(d GREATER 10 OR d LESS -10)
                message(WARNING "pilko_rasterize: ${svg} is ${svg_w}x${svg_h} but is drawn at ${width}x${height}; "
                                "it will look stretched")
            endif()
        endif()
    endif()

    get_filename_component(out_dir "${out_png}" DIRECTORY)
    get_filename_component(name "${out_png}" NAME_WE)
    add_custom_command(
        OUTPUT "${out_png}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${out_dir}"
        COMMAND "${PILKO_RSVG_CONVERT}" --width ${width} --height ${height} --format png --output "${out_png}" "${svg}"
        DEPENDS "${svg}"
        COMMENT "Rasterising ${out_png} (${width}x${height})"
        VERBATIM)
    _pilko_unique_target(target "pilko_picture_${name}")
    add_custom_target(${target} DEPENDS "${out_png}")
    _pilko_register_producer(${target} "${out_png}")
endfunction()
