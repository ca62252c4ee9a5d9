# Files built into an executable: the runtime side is src/engine/Embedded.h.
#
#   include(Embed)   # from the top-level CMakeLists.txt, after project(); enables the ASM language
#
#   pilko_embed_files(<target> [<key1> <path1> [<key2> <path2> ...]])
#       Generates, in the current binary dir, pilko_embed/<target>.S (one .incbin per file in
#       .rodata, 16-byte aligned, followed by a zero byte that the size does not count) and
#       pilko_embed/<target>.cpp (engine::embeddedFiles() / engine::findEmbedded(): a table
#       sorted by key, searched by bisection), and adds both to <target>. Call it once per
#       executable; the keys are the names the engine asks for, e.g. "elements_sprite.png".
#       Relative paths are taken from the current source dir. Files may be outputs of custom
#       commands: the object of the .S is rebuilt whenever one of them changes, and for files
#       made by pilko_build_atlas / pilko_rasterize (Art.cmake) the dependency on the target
#       making them is added here.
#
#   pilko_embed_pairs_by_name(<OUT_VAR> <path>...)
#       Sets <OUT_VAR> to "<file name> <path>" pairs, e.g. for the four atlas files:
#           pilko_build_atlas(elements ... ELEMENTS_FILES)
#           pilko_embed_pairs_by_name(embedded ${ELEMENTS_FILES})
#           pilko_embed_files(pilko_game ${embedded} Andika-Bold.ttf ${PILKO_ART_FONT})
#
# ELF (Linux); in the browser build (EMSCRIPTEN) the files go into the site instead, see
# cmake/Web.cmake. The symbols are hidden and referenced PC-relative, so the result works in
# PIE executables with full RELRO and under ASan/UBSan; the .S marks the stack non-executable
# and, built with -fcf-protection, carries the GNU property note of IBT and SHSTK.

include_guard(GLOBAL)

if(CMAKE_VERSION VERSION_LESS 3.20)
    message(FATAL_ERROR "Embed.cmake needs CMake 3.20 or newer")
endif()
if(APPLE OR WIN32)
    message(FATAL_ERROR "Embed.cmake writes ELF assembler (.incbin, .type, .note.GNU-stack); "
                        "this platform needs another variant")
endif()

get_property(_pilko_languages GLOBAL PROPERTY ENABLED_LANGUAGES)
if(NOT "ASM" IN_LIST _pilko_languages)
    enable_language(ASM)
endif()
unset(_pilko_languages)

function(_pilko_write_if_changed path content)
    if(EXISTS "${path}")
        file(READ "${path}" old)
        if(old STREQUAL content)
            return()
        endif()
    endif()
    file(WRITE "${path}" "${content}")
endfunction()

function(pilko_embed_pairs_by_name out_var)
    set(pairs "")
    foreach(path IN LISTS ARGN)
        get_filename_component(name "${path}" NAME)
        list(APPEND pairs "${name}" "${path}")
    endforeach()
    set(${out_var} ${pairs} PARENT_SCOPE)
endfunction()

function(pilko_embed_files target)
    if(NOT TARGET ${target})
        message(FATAL_ERROR "pilko_embed_files: no target '${target}'")
    endif()
    get_target_property(already ${target} PILKO_EMBEDDED_FILES)
    if(already)
        message(FATAL_ERROR "pilko_embed_files: called twice for '${target}'; pass all its files in one call")
    endif()
    set_property(TARGET ${target} PROPERTY PILKO_EMBEDDED_FILES ON)

    list(LENGTH ARGN count)
    math(EXPR odd "${count} % 2")
    if(odd)
        message(FATAL_ERROR "pilko_embed_files(${target}): arguments must be <key> <path> pairs")
    endif()

    set(keys "")
    set(paths "")
    set(producers "")
    set(index 0)
    while(index LESS count)
        list(GET ARGN ${index} key)
        math(EXPR index "${index} + 1")
        list(GET ARGN ${index} path)
        math(EXPR index "${index} + 1")

        if(key STREQUAL "" OR key MATCHES "[\"\\\\\n\r\t]")
            message(FATAL_ERROR "pilko_embed_files(${target}): invalid key '${key}'")
        endif()
        if(key IN_LIST keys)
            message(FATAL_ERROR "pilko_embed_files(${target}): key '${key}' given twice")
        endif()
        get_filename_component(path "${path}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        if(path MATCHES "[\"\\\\\n]")
            message(FATAL_ERROR "pilko_embed_files(${target}): path '${path}' contains \" or \\")
        endif()

        string(MD5 path_key "${path}")
        get_property(producer GLOBAL PROPERTY "PILKO_PRODUCER_${path_key}")
        if(producer)
            list(APPEND producers ${producer})
        elseif(NOT EXISTS "${path}")
            get_source_file_property(generated "${path}" GENERATED)
            if(NOT generated)
                message(WARNING "pilko_embed_files(${target}): ${path} (key '${key}') does not exist and "
                                "no known rule makes it")
            endif()
        endif()

        list(APPEND keys "${key}")
        string(MD5 key_id "${key}")
        set("path_of_${key_id}" "${path}")
        list(APPEND paths "${path}")
    endwhile()
    if(EMSCRIPTEN)
        # A web page reads the same files from the site instead (cmake/Web.cmake).
        pilko_web_files(${target} KEYS ${keys} PATHS ${paths} PRODUCERS ${producers})
        return()
    endif()
    list(SORT keys)  # byte order, the same as std::string_view's operator<

    string(MAKE_C_IDENTIFIER "${target}" id)
    set(prefix "pilko_embed_${id}_")
    set(header "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../src/engine/Embedded.h")
    if(PILKO_EMBEDDED_HEADER)
        set(header "${PILKO_EMBEDDED_HEADER}")
    endif()
    get_filename_component(header "${header}" ABSOLUTE)

    set(asm "/* Generated by pilko_embed_files(${target}) (cmake/Embed.cmake). Do not edit. */\n")
    string(APPEND asm "#if !defined(__ELF__)\n#error \"pilko_embed_files writes ELF assembler\"\n#endif\n\n")
    set(cxx_decls "")
    set(cxx_keys "")
    set(cxx_rows "")
    set(n 0)
    foreach(key IN LISTS keys)
        string(MD5 key_id "${key}")
        set(path "${path_of_${key_id}}")
        set(sym "${prefix}${n}")
        string(REPLACE "*/" "* /" comment "${key}")
        string(APPEND asm
            "/* ${comment} */\n"
            "\t.section .rodata\n"
            "\t.balign 16\n"
            "\t.globl ${sym}\n"
            "\t.hidden ${sym}\n"
            "\t.type ${sym}, @object\n"
            "${sym}:\n"
            "\t.incbin \"${path}\"\n"
            ".L${sym}_end:\n"
            "\t.byte 0\n"
            "\t.size ${sym}, .L${sym}_end + 1 - ${sym}\n"
            "\t.balign 8\n"
            "\t.globl ${sym}_size\n"
            "\t.hidden ${sym}_size\n"
            "\t.type ${sym}_size, @object\n"
            "\t.size ${sym}_size, 8\n"
            "${sym}_size:\n"
            "\t.quad .L${sym}_end - ${sym}\n\n")
        string(APPEND cxx_decls
            "__attribute__((visibility(\"hidden\"))) extern const std::byte ${sym}[];\n"
            "__attribute__((visibility(\"hidden\"))) extern const std::uint64_t ${sym}_size;\n")
        string(APPEND cxx_keys "    \"${key}\",\n")
        string(APPEND cxx_rows "        {kKeys[${n}], {${sym}, static_cast<std::size_t>(${sym}_size)}},\n")
        math(EXPR n "${n} + 1")
    endforeach()
    string(APPEND asm "\t.section .note.GNU-stack,\"\",@progbits\n")
    # Built with -fcf-protection, the object says it is fit for IBT and SHSTK (it holds no code):
    # without that note the linker drops both from the whole program.
    string(APPEND asm "#if defined(__CET__)\n#include <cet.h>\n#endif\n")

    set(cxx "// Generated by pilko_embed_files(${target}) (cmake/Embed.cmake). Do not edit.\n")
    string(APPEND cxx "#include \"${header}\"\n\n#include <algorithm>\n#include <cstdint>\n#include <iterator>\n\n")
    if(n EQUAL 0)
        string(APPEND cxx
            "namespace engine {\n\n"
            "std::span<const EmbeddedFile> embeddedFiles() { return {}; }\n\n"
            "const EmbeddedFile* findEmbedded(std::string_view) { return nullptr; }\n\n"
            "}  // namespace engine\n")
    else()
        string(APPEND cxx
            "// Each file is followed by a zero byte that its size does not count.\n"
            "extern \"C\" {\n${cxx_decls}}\n\n"
            "namespace engine {\n\n"
            "namespace {\n\n"
            "constexpr std::string_view kKeys[] = {\n${cxx_keys}};\n\n"
            "constexpr bool keysSortedAndUnique() {\n"
            "    for (std::size_t i = 1; i < std::size(kKeys); ++i) {\n"
            "        if (!(kKeys[i - 1] < kKeys[i])) return false;\n"
            "    }\n"
            "    return true;\n"
            "}\n"
            "static_assert(keysSortedAndUnique(), \"findEmbedded() needs keys sorted by byte value\");\n\n"
            "}  // namespace\n\n"
            "std::span<const EmbeddedFile> embeddedFiles() {\n"
            "    static const EmbeddedFile files[] = {\n${cxx_rows}    };\n"
            "    return files;\n"
            "}\n\n"
            "const EmbeddedFile* findEmbedded(std::string_view key) {\n"
            "    const std::span<const EmbeddedFile> files = embeddedFiles();\n"
            "    const auto it = std::lower_bound(files.begin(), files.end(), key,\n"
            "        [](const EmbeddedFile& file, std::string_view k) { return file.key < k; });\n"
            "    return it != files.end() && it->key == key ? &*it : nullptr;\n"
            "}\n\n"
            "}  // namespace engine\n")
    endif()

    set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/pilko_embed")
    _pilko_write_if_changed("${out_dir}/${id}.S" "${asm}")
    _pilko_write_if_changed("${out_dir}/${id}.cpp" "${cxx}")

    set_source_files_properties("${out_dir}/${id}.S" TARGET_DIRECTORY ${target}
        PROPERTIES LANGUAGE ASM OBJECT_DEPENDS "${paths}")
    set_source_files_properties("${out_dir}/${id}.cpp" TARGET_DIRECTORY ${target}
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    target_sources(${target} PRIVATE "${out_dir}/${id}.S" "${out_dir}/${id}.cpp")
    if(producers)
        list(REMOVE_DUPLICATES producers)
        add_dependencies(${target} ${producers})
    endif()
endfunction()
