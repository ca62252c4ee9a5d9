# Texts: the translators' template and each language's catalogue and voice.
#
#   include(Texts)    # once, after project() and include(Sounds)
#
#   pilko_build_texts(<OUTDIR> <SOUND_OUTDIR> <EMBED_PAIRS_VAR>)
#       <OUTDIR>/pilko.pot           the template: what tr/trn/N_ mark in src/ and web/page.js
#                                    and the blocks of assets/voice/*.txt (tools/text/make_pot.sh)
#       <OUTDIR>/LANG.mo             po/LANG.po compiled (msgfmt --check), for each language
#                                    of po/LINGUAS
#       <OUTDIR>/voice/LANG/X.txt    the voice files as LANG's catalogue translates them
#       <SOUND_OUTDIR>/LANG/X.ogg    spoken by espeak-ng's LANG voice with our variant, through
#                                    speak.sh as the Danish lines are
#       and sets <EMBED_PAIRS_VAR> to the key/path pairs to embed ("po/en.mo", "en/Gift_intro.ogg").
#       Targets: `texts` (part of ALL), `update_po` (msgmerge every po/LANG.po with the
#       template, for translators). The global property PILKO_TEMPLATE names the template, for
#       the test po_check (tools/text/check_po.sh: msgfmt --check, and a complete catalogue for
#       every language listed in po/COMPLETE).
#
# Tools (Debian packages): gettext (xgettext, msgcat, msgfmt, msgmerge, msgattrib).
# Host tool: voice_translate (tools/text/), built here or, when cross-compiling, taken from
# PILKO_VOICE_TRANSLATE_EXECUTABLE.

include_guard(GLOBAL)

get_filename_component(PILKO_TEXT_PROJECT_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(PILKO_PO_DIR "${PILKO_TEXT_PROJECT_ROOT}/po")
set(PILKO_TEXT_TOOLS_DIR "${PILKO_TEXT_PROJECT_ROOT}/tools/text")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PILKO_PO_DIR}/LINGUAS")
file(STRINGS "${PILKO_PO_DIR}/LINGUAS" PILKO_LANGUAGES REGEX "^[a-z]")

foreach(_pilko_tool xgettext msgcat msgfmt msgmerge msgattrib)
    string(TOUPPER "PILKO_${_pilko_tool}" _pilko_var)
    find_program(${_pilko_var} ${_pilko_tool})
    if(NOT ${_pilko_var})
        message(FATAL_ERROR "Texts.cmake: ${_pilko_tool} not found; install the Debian package gettext")
    endif()
endforeach()
unset(_pilko_tool)
unset(_pilko_var)

set(PILKO_VOICE_TRANSLATE_EXECUTABLE "" CACHE FILEPATH "Prebuilt host voice_translate (empty: build it)")
if(PILKO_VOICE_TRANSLATE_EXECUTABLE)
    add_executable(voice_translate IMPORTED GLOBAL)
    set_target_properties(voice_translate PROPERTIES IMPORTED_LOCATION "${PILKO_VOICE_TRANSLATE_EXECUTABLE}")
elseif(CMAKE_CROSSCOMPILING)
    message(FATAL_ERROR "Cross-compiling: build voice_translate for the host and set PILKO_VOICE_TRANSLATE_EXECUTABLE")
else()
    # The catalogue reader the game uses, so that the voice says what the screen shows.
    add_executable(voice_translate "${PILKO_TEXT_TOOLS_DIR}/voice_translate.cpp"
        "${PILKO_TEXT_PROJECT_ROOT}/src/engine/Catalogue.cpp" "${PILKO_TEXT_PROJECT_ROOT}/src/engine/TextBlocks.cpp")
    target_include_directories(voice_translate PRIVATE "${PILKO_TEXT_PROJECT_ROOT}/src")
    set_target_properties(voice_translate PROPERTIES CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON CXX_EXTENSIONS OFF
        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools/text")
endif()

function(pilko_build_texts OUTDIR SOUND_OUTDIR EMBED_PAIRS_VAR)
    get_filename_component(outdir "${OUTDIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
    get_filename_component(sounddir "${SOUND_OUTDIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
    set(root "${PILKO_TEXT_PROJECT_ROOT}")
    set(tools "${PILKO_TEXT_TOOLS_DIR}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${root}/src/*.cpp" "${root}/src/*.h")
    file(GLOB voices CONFIGURE_DEPENDS "${root}/assets/voice/*.txt")

    set(pot "${outdir}/pilko.pot")
    add_custom_command(
        OUTPUT "${pot}"
        COMMAND "${PILKO_BASH}" "${tools}/make_pot.sh" "${root}" "${pot}" "${PROJECT_VERSION}" "${PILKO_BUG_TRACKER}"
        DEPENDS ${sources} ${voices} "${root}/web/page.js" "${tools}/make_pot.sh" "${tools}/voice_pot.sh"
        COMMENT "Gathering the texts into pilko.pot"
        VERBATIM)
    set(outputs "${pot}")
    set(pairs "po/LINGUAS" "${PILKO_PO_DIR}/LINGUAS")
    set(updates)
    foreach(lang IN LISTS PILKO_LANGUAGES)
        set(po "${PILKO_PO_DIR}/${lang}.po")
        set(mo "${outdir}/${lang}.mo")
        add_custom_command(
            OUTPUT "${mo}"
            COMMAND "${PILKO_MSGFMT}" --check -o "${mo}" "${po}"
            DEPENDS "${po}"
            COMMENT "Compiling the ${lang} texts"
            VERBATIM)
        list(APPEND outputs "${mo}")
        list(APPEND pairs "po/${lang}.mo" "${mo}")
        list(APPEND updates COMMAND "${PILKO_MSGMERGE}" --quiet --update --backup=none --previous "${po}" "${pot}")
        foreach(line IN LISTS PILKO_VOICE_LINES)
            set(text "${outdir}/voice/${lang}/${line}.txt")
            set(ogg "${sounddir}/${lang}/${line}.ogg")
            add_custom_command(
                OUTPUT "${text}"
                COMMAND "${CMAKE_COMMAND}" -E make_directory "${outdir}/voice/${lang}"
                COMMAND voice_translate "${mo}" "${PILKO_VOICE_TEXT_DIR}/${line}.txt" "${text}"
                DEPENDS "${mo}" "${PILKO_VOICE_TEXT_DIR}/${line}.txt" voice_translate
                VERBATIM)
            add_custom_command(
                OUTPUT "${ogg}"
                COMMAND "${CMAKE_COMMAND}" -E env "PILKO_VOICE=${lang}+pilko"
                        "${PILKO_BASH}" "${PILKO_SOUND_TOOLS_DIR}/speak.sh" "${text}" "${ogg}" "$<TARGET_FILE:mix_report>"
                DEPENDS "${text}" "${PILKO_SOUND_TOOLS_DIR}/speak.sh" "${PILKO_SOUND_TOOLS_DIR}/pilko.variant" mix_report
                COMMENT "Speaking ${line}.txt in ${lang}"
                VERBATIM)
            list(APPEND outputs "${ogg}")
            list(APPEND pairs "${lang}/${line}.ogg" "${ogg}")
        endforeach()
    endforeach()
    add_custom_target(texts ALL DEPENDS ${outputs} COMMENT "Texts built")
    add_custom_target(update_po ${updates} DEPENDS "${pot}" COMMENT "Merging po/*.po with the template" VERBATIM)
    foreach(file IN LISTS outputs)
        string(MD5 key "${file}")
        set_property(GLOBAL PROPERTY "PILKO_PRODUCER_${key}" texts)
    endforeach()
    set_property(GLOBAL PROPERTY PILKO_TEMPLATE "${pot}")
    set(${EMBED_PAIRS_VAR} "${pairs}" PARENT_SCOPE)
endfunction()
