# Sound pipeline: voice texts -> speech (espeak-ng + sox), effects (sox synth) and the
# background music (our own generator, tools/sound/music_gen.cpp), all as Ogg Vorbis.
# Nothing generated is kept in the source tree; the build makes every file from its source.
#
#   include(Sounds)    # once, after project(); CMake 3.20 or newer
#
#   pilko_build_sounds(<OUTDIR> <OUT_FILES_VAR>)
#       Adds one custom command per file, each depending only on its own source and the
#       script that makes it, so a changed text is the only one spoken again:
#           <OUTDIR>/Gift_*.ogg          from assets/voice/Gift_*.txt   (tools/sound/speak.sh,
#                                        levelled with mix_report)
#           <OUTDIR>/obstacle.ogg, gutAir.ogg, badAir.ogg               (tools/sound/effects.sh)
#           <OUTDIR>/baggrundsmusik.ogg  from music_gen                  (tools/sound/music.sh)
#       and sets <OUT_FILES_VAR> in the caller's scope to the 16 output paths, in the order
#       of PILKO_SOUND_FILES below. A relative <OUTDIR> is taken from the current binary dir.
#       The target `sounds` (part of ALL) depends on all of them; a second call (another
#       OUTDIR) adds sounds_2, ... under `sounds`. The outputs are recorded like those of
#       Art.cmake, so pilko_embed_files (Embed.cmake) adds the build order dependency by
#       itself, also from another directory.
#       Adds the tests sound_voice_texts (tools/sound/check_voice_texts.sh: the texts keep the
#       shape the screens need, and the voice reads exactly the words shown) and
#       sounds_files (tools/sound/check_sounds.sh on the built files: lengths, no clipping,
#       a seamless music loop); they take effect where enable_testing() is on.
#
#   Example:
#       pilko_build_sounds(${PROJECT_BINARY_DIR}/sound SOUND_FILES)
#       pilko_embed_pairs_by_name(embedded_sounds ${SOUND_FILES})
#
# Tools (Debian packages): espeak-ng, sox, libsox-fmt-all, vorbis-tools, and bash.
#
# Host tools: the targets music_gen and mix_report (the loudness meter the voice lines are
# levelled with) are built from tools/sound/ with the project's compiler. When cross-compiling,
# build them for the host separately and set PILKO_MUSIC_GEN_EXECUTABLE and
# PILKO_MIX_REPORT_EXECUTABLE to them; they are then imported executables.

include_guard(GLOBAL)

if(CMAKE_VERSION VERSION_LESS 3.20)
    message(FATAL_ERROR "Sounds.cmake needs CMake 3.20 or newer")
endif()

get_filename_component(PILKO_SOUND_PROJECT_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(PILKO_SOUND_TOOLS_DIR "${PILKO_SOUND_PROJECT_ROOT}/tools/sound")
set(PILKO_VOICE_TEXT_DIR "${PILKO_SOUND_PROJECT_ROOT}/assets/voice")

# The voice lines (one assets/voice/<name>.txt each), the effects and the music.
set(PILKO_VOICE_LINES
    Gift_intro Gift_STOP
    Gift_rengoringsmidler Gift_medicin Gift_vitaminpiller Gift_cigaretskodder
    Gift_kemikalier Gift_ukendt
    Gift_en_chance_til Gift_GameOver Gift_SUPER Gift_hop)
set(PILKO_SOUND_EFFECTS obstacle gutAir badAir)
set(PILKO_SOUND_FILES)
foreach(_pilko_name IN LISTS PILKO_VOICE_LINES PILKO_SOUND_EFFECTS ITEMS baggrundsmusik)
    list(APPEND PILKO_SOUND_FILES "${_pilko_name}.ogg")
endforeach()
unset(_pilko_name)

foreach(_pilko_tool espeak-ng sox oggenc bash)
    string(MAKE_C_IDENTIFIER "PILKO_${_pilko_tool}" _pilko_var)
    string(TOUPPER "${_pilko_var}" _pilko_var)
    find_program(${_pilko_var} ${_pilko_tool})
    if(NOT ${_pilko_var})
        message(FATAL_ERROR "Sounds.cmake: ${_pilko_tool} not found; install the Debian packages "
                            "espeak-ng sox libsox-fmt-all vorbis-tools")
    endif()
endforeach()
unset(_pilko_tool)
unset(_pilko_var)

# A host tool of tools/sound/<NAME>.cpp: built here (plain C++17 with no dependencies, so any
# host compiler builds it), or, when cross-compiling, the prebuilt program in the cache
# variable <VAR>, as an imported executable.
function(_pilko_sound_host_tool NAME VAR)
    set(${VAR} "" CACHE FILEPATH "Prebuilt host ${NAME} (empty: build it)")
    if(TARGET ${NAME})
        return()
    elseif(${VAR})
        add_executable(${NAME} IMPORTED GLOBAL)
        set_target_properties(${NAME} PROPERTIES IMPORTED_LOCATION "${${VAR}}")
    elseif(CMAKE_CROSSCOMPILING)
        message(FATAL_ERROR "Cross-compiling: build tools/sound/${NAME}.cpp for the host and set ${VAR}")
    else()
        add_executable(${NAME} "${PILKO_SOUND_TOOLS_DIR}/${NAME}.cpp")
        set_target_properties(${NAME} PROPERTIES
            CXX_STANDARD 17
            CXX_STANDARD_REQUIRED ON
            CXX_EXTENSIONS OFF
            RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools/sound")
    endif()
endfunction()

# The music generator, and the loudness meter: speak.sh brings every voice line to one
# loudness with it, and it is how one listens to the game by measuring
# (tools/sound/record_mix.sh records the mix; then mix_report FILE.raw).
_pilko_sound_host_tool(music_gen PILKO_MUSIC_GEN_EXECUTABLE)
_pilko_sound_host_tool(mix_report PILKO_MIX_REPORT_EXECUTABLE)

function(pilko_build_sounds OUTDIR OUT_FILES_VAR)
    if(ARGC GREATER 2)
        message(FATAL_ERROR "pilko_build_sounds(<OUTDIR> <OUT_FILES_VAR>): extra arguments ${ARGN}")
    endif()
    get_filename_component(outdir "${OUTDIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
    file(MAKE_DIRECTORY "${outdir}")

    set(tools "${PILKO_SOUND_TOOLS_DIR}")
    set(outputs)

    foreach(line IN LISTS PILKO_VOICE_LINES)
        set(text "${PILKO_VOICE_TEXT_DIR}/${line}.txt")
        set(out "${outdir}/${line}.ogg")
        add_custom_command(
            OUTPUT "${out}"
            COMMAND "${PILKO_BASH}" "${tools}/speak.sh" "${text}" "${out}" "$<TARGET_FILE:mix_report>"
            DEPENDS "${text}" "${tools}/speak.sh" "${tools}/pilko.variant" mix_report
            COMMENT "Speaking ${line}.txt"
            VERBATIM)
        list(APPEND outputs "${out}")
    endforeach()

    foreach(effect IN LISTS PILKO_SOUND_EFFECTS)
        set(out "${outdir}/${effect}.ogg")
        add_custom_command(
            OUTPUT "${out}"
            COMMAND "${PILKO_BASH}" "${tools}/effects.sh" "${outdir}" "${effect}"
            DEPENDS "${tools}/effects.sh"
            COMMENT "Making sound effect ${effect}.ogg"
            VERBATIM)
        list(APPEND outputs "${out}")
    endforeach()

    set(out "${outdir}/baggrundsmusik.ogg")
    add_custom_command(
        OUTPUT "${out}"
        COMMAND "${PILKO_BASH}" "${tools}/music.sh" "$<TARGET_FILE:music_gen>" "${out}"
        DEPENDS music_gen "${tools}/music.sh"
        COMMENT "Making background music baggrundsmusik.ogg"
        VERBATIM)
    list(APPEND outputs "${out}")

    # The target that makes them: `sounds` the first time, sounds_2, ... (under `sounds`)
    # after that.
    if(NOT TARGET sounds)
        set(target sounds)
        add_custom_target(sounds ALL DEPENDS ${outputs} COMMENT "Sounds built")
    else()
        set(n 2)
        while(TARGET "sounds_${n}")
            math(EXPR n "${n} + 1")
        endwhile()
        set(target "sounds_${n}")
        add_custom_target(${target} DEPENDS ${outputs})
        add_dependencies(sounds ${target})
    endif()

    # Checks (CTest): the texts and what the voice makes of them need nothing built; the
    # file check looks at the built files, so run it after building.
    if(target STREQUAL "sounds")
        add_test(NAME sound_voice_texts
            COMMAND "${PILKO_BASH}" "${tools}/check_voice_texts.sh" "${PILKO_VOICE_TEXT_DIR}"
                    "${tools}/speak.sh")
    endif()
    add_test(NAME ${target}_files COMMAND "${PILKO_BASH}" "${tools}/check_sounds.sh" "${outdir}")

    # Same record as Art.cmake's, read by pilko_embed_files.
    foreach(file IN LISTS outputs)
        string(MD5 key "${file}")
        set_property(GLOBAL PROPERTY "PILKO_PRODUCER_${key}" "${target}")
    endforeach()

    set(${OUT_FILES_VAR} "${outputs}" PARENT_SCOPE)
endfunction()
