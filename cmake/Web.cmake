# The browser build (scripts/web configures it with emcmake): SDL2, SDL2_image, SDL2_mixer,
# SDL2_ttf, HarfBuzz and FreeType as static WebAssembly libraries made by scripts/web-libs, and the
# game's files as files of the site instead of embedded in the program.
#
#   include(Web)    # from the top-level CMakeLists.txt when EMSCRIPTEN, before Embed
#
#   pilko_web_files(<target> [<key1> <path1> ...])
#       What pilko_embed_files does in this build: each file is copied to
#       <site>/assets/<key> (a PNG recompressed losslessly by optipng), and the keys are listed for web/site.cmake, which writes
#       <site>/assets.json (key, size and the group the page loads it with) after the build.
#
#   pilko_web_font(<font> <OUT_VAR>)
#       Sets <OUT_VAR> to <font> cut down to the characters the game's texts use (the template
#       and every po/LANG.po, tools/font/subset_font.py), made in <binary dir>/font/: the page
#       downloads it before the front page. Call it after pilko_build_texts.
#
# PILKO_WEB_SITE is the folder that holds the whole site (build/web/site).

include_guard(GLOBAL)

set(PILKO_WEB_PREFIX "" CACHE PATH "Libraries built for the browser by scripts/web-libs")
if(NOT EXISTS "${PILKO_WEB_PREFIX}/done")
    message(FATAL_ERROR "PILKO_WEB_PREFIX must name a folder made by scripts/web-libs (scripts/web sets it)")
endif()
set(PILKO_WEB_SITE "${CMAKE_BINARY_DIR}/site")

set(_pilko_web_lib "${PILKO_WEB_PREFIX}/lib")
add_library(PkgConfig::SDL INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${PILKO_WEB_PREFIX}/include/SDL2;${PILKO_WEB_PREFIX}/include"
    INTERFACE_LINK_LIBRARIES "${_pilko_web_lib}/libSDL2_ttf.a;${_pilko_web_lib}/libharfbuzz.a;${_pilko_web_lib}/libfreetype.a;${_pilko_web_lib}/libSDL2_mixer.a;${_pilko_web_lib}/libSDL2_image.a;${_pilko_web_lib}/libSDL2.a")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${PILKO_WEB_PREFIX}/include")
set(STB_LIBRARY "${PILKO_WEB_PREFIX}/lib/libstb_vorbis.a")
unset(_pilko_web_lib)

# The game reports a missing picture or sound by an exception.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# EM_ASM's JavaScript names its arguments $0, $1, ..., which -Wpedantic calls odd identifiers.
add_compile_options(-Wno-dollar-in-identifier-extension)

find_program(PILKO_OPTIPNG optipng NO_CMAKE_FIND_ROOT_PATH DOC "optipng (Debian package optipng)" REQUIRED)

# The files pilko_embed_files (cmake/Embed.cmake) has checked, copied into the site instead.
function(pilko_web_files target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "KEYS;PATHS;PRODUCERS")
    set(outputs "")
    foreach(key path IN ZIP_LISTS arg_KEYS arg_PATHS)
        set(out "${PILKO_WEB_SITE}/assets/${key}")
        if(key MATCHES "\\.png$")
            # Pictures are downloaded: packed tighter, the same pixels.
            add_custom_command(OUTPUT "${out}"
                COMMAND "${CMAKE_COMMAND}" -E make_directory "${PILKO_WEB_SITE}/assets"
                COMMAND "${CMAKE_COMMAND}" -E rm -f "${out}"
                COMMAND "${PILKO_OPTIPNG}" -quiet -o2 -strip all -out "${out}" "${path}"
                DEPENDS "${path}" VERBATIM)
        else()
            add_custom_command(OUTPUT "${out}"
                COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${path}" "${out}"
                DEPENDS "${path}" VERBATIM)
        endif()
        list(APPEND outputs "${out}")
    endforeach()
    string(REPLACE ";" "\n" lines "${arg_KEYS}")
    file(WRITE "${CMAKE_BINARY_DIR}/site-assets.txt" "${lines}\n")
    add_custom_target(${target}_site_assets DEPENDS ${outputs})
    if(arg_PRODUCERS)
        list(REMOVE_DUPLICATES arg_PRODUCERS)
        add_dependencies(${target}_site_assets ${arg_PRODUCERS})
    endif()
    add_dependencies(${target} ${target}_site_assets)
endfunction()

# fontTools (Debian's python3-fonttools) by the Python it is installed for.
function(_pilko_has_fonttools result python)
    execute_process(COMMAND "${python}" -c "import fontTools.subset" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(failed)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()
find_program(PILKO_FONTTOOLS_PYTHON NAMES python3 VALIDATOR _pilko_has_fonttools NO_CMAKE_FIND_ROOT_PATH
    DOC "A Python 3 with fontTools (Debian package python3-fonttools)" REQUIRED)
function(pilko_web_font font out_var)
    get_property(template GLOBAL PROPERTY PILKO_TEMPLATE)
    set(texts "${template}")
    foreach(lang IN LISTS PILKO_LANGUAGES)
        list(APPEND texts "${PILKO_PO_DIR}/${lang}.po")
    endforeach()
    get_filename_component(name "${font}" NAME)
    set(out "${CMAKE_BINARY_DIR}/font/${name}")
    set(tool "${PROJECT_SOURCE_DIR}/tools/font/subset_font.py")
    add_custom_command(OUTPUT "${out}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/font"
        COMMAND "${PILKO_FONTTOOLS_PYTHON}" "${tool}" "${font}" "${out}" ${texts}
        DEPENDS "${font}" "${tool}" ${texts}
        COMMENT "The font cut to the game's characters" VERBATIM)
    set(${out_var} "${out}" PARENT_SCOPE)
endfunction()
# A page is downloaded before it plays: the program is optimised for size.
set(CMAKE_C_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Os")
