# Run after the build (cmake -DSITE=... -DKEYS=... -DWORKER=... -P site.cmake): writes
#   SITE/assets.json  the game's files with their sizes and the group the page loads each with,
#                     and the sizes of the program, for the page's progress bar
#   SITE/sw.js        the service worker, with the list of files it keeps and a version that
#                     changes whenever any of them does (screenshots/ left out)
# Groups: "core" before the game starts; "x1" or "x2", the pictures for the screen's
# resolution, before the game starts and only the one it needs; "later", the voice lines (of
# every language, en/Gift_*.ogg too, so that the installed app speaks each offline) and
# the music, just after the game starts (nothing is heard before the first tap).

cmake_minimum_required(VERSION 3.25)

file(STRINGS "${KEYS}" keys)
set(entries "")
set(by_resolution "")
foreach(key ${keys})
  if(key MATCHES "^([a-z]+/)?Gift_.*\\.ogg$" OR key STREQUAL "baggrundsmusik.ogg")
    set(group later)
  elseif(key MATCHES "@2x")
    set(group x2)
  elseif(key MATCHES "_sprite\\.(png|atlas)$" OR key STREQUAL "launch.png")
    set(group x1)
  else()
    set(group core)
  endif()
  if(group MATCHES "^x")
    list(APPEND by_resolution "assets/${key}")
  endif()
  file(SIZE "${SITE}/assets/${key}" size)
  list(APPEND entries "{\"key\": \"${key}\", \"size\": ${size}, \"group\": \"${group}\"}")
endforeach()
file(SIZE "${SITE}/pilko.wasm" wasm_size)
file(SIZE "${SITE}/pilko.js" js_size)
string(JOIN ",\n    " files ${entries})
file(WRITE "${SITE}/assets.json"
  "{\n  \"program\": {\"pilko.js\": ${js_size}, \"pilko.wasm\": ${wasm_size}},\n  \"files\": [\n    ${files}\n  ]\n}\n")

# Everything but the worker itself, as paths relative to the site. The worker keeps all of
# it when it is installed, but for the pictures of one resolution, which the page hands it
# once it knows which it uses.
file(GLOB_RECURSE all RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM all sw.js)
# The screenshots are for software centres (the desktop's metainfo points at them), not the game.
list(FILTER all EXCLUDE REGEX "^screenshots/")
list(SORT all)
set(hashes "")
set(quoted "")
foreach(path ${all})
  file(MD5 "${SITE}/${path}" hash)
  string(APPEND hashes "${path} ${hash}\n")
  if(NOT path IN_LIST by_resolution)
    list(APPEND quoted "\"${path}\"")
  endif()
endforeach()
string(MD5 version "${hashes}")
string(JOIN ",\n  " list ${quoted})
file(READ "${WORKER}" worker)
string(REPLACE "@VERSION@" "${version}" worker "${worker}")
string(REPLACE "@FILES@" "${list}" worker "${worker}")
file(WRITE "${SITE}/sw.js" "${worker}")
