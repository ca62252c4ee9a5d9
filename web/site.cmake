# Run after the build (cmake -DSITE=... -DKEYS=... -DPAGE=... -P site.cmake), with the program,
# the game's files and the page's other files in SITE. Writes, from the page's sources in PAGE:
#   SITE/index.html, SITE/page.js  stamped with the build's id (page.js begins with mirror.js),
#                     so that the page knows which build it belongs to
#   SITE/assets.json  the build's id, the program's and the game's files with their sizes and
#                     SHA-256, and the group the page loads each with
#   SITE/sw.js        the service worker, with the build's id and every file it keeps with
#                     its address and SHA-256
#   SITE/**/FILE.br, FILE.gz  brotli and gzip copies of every file that compresses (the program,
#                     the scripts, the font, the listings, the texts), for a host to send
#                     instead when the browser accepts them; made again only when they no
#                     longer decode to the file beside them
# The build's id is made of every file's contents, so it changes whenever any of them does.
# The program and the game's files are asked for with their own hash in the address, the page's
# script and the listing with the build's id: an address never names two contents, so the
# browser's HTTP cache cannot hand the files of an older build to a newer one.
#
# Groups: "core" before the game starts; "x1" or "x2", the pictures for the screen's
# resolution, before the game starts and only the one it needs; "later", the Danish voice
# lines and the music, and "later-LANG", a language's own (en/Gift_*.ogg), just after the
# game starts (nothing is heard before the first tap), only those of the language it speaks.
# The worker keeps every language's, so that the installed app speaks each offline.

cmake_minimum_required(VERSION 3.25)

set(stamped index.html page.js assets.json sw.js)
file(GLOB_RECURSE all RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM all ${stamped})
# The compressed copies are the same files in other encodings, not files of their own.
list(FILTER all EXCLUDE REGEX "\\.(br|gz)$")
# The screenshots are for software centres and the install dialog, not the game: the worker
# does not keep them.
list(FILTER all EXCLUDE REGEX "^screenshots/")
list(SORT all)
set(hashes "")
# Each file's SHA-256, in sha_<the path as a C identifier>.
function(remember_hash path)
  string(MAKE_C_IDENTIFIER "${path}" id)
  file(SHA256 "${SITE}/${path}" hash)
  set(sha_${id} "${hash}" PARENT_SCOPE)
endfunction()
function(hash_of path out)
  string(MAKE_C_IDENTIFIER "${path}" id)
  set(${out} "${sha_${id}}" PARENT_SCOPE)
endfunction()
foreach(path ${all})
  remember_hash("${path}")
  hash_of("${path}" hash)
  string(APPEND hashes "${path} ${hash}\n")
endforeach()
foreach(source index.html page.js mirror.js sw.js)
  file(SHA256 "${PAGE}/${source}" source_hash)
  string(APPEND hashes "source ${source} ${source_hash}\n")
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING "${build}" 0 20 build)

# The address a file of the program or the game is asked for by.
function(hashed_address path out)
  hash_of("${path}" hash)
  string(SUBSTRING "${hash}" 0 16 short)
  set(${out} "${path}?v=${short}" PARENT_SCOPE)
endfunction()

file(READ "${PAGE}/index.html" text)
string(REPLACE "@BUILD@" "${build}" text "${text}")
file(WRITE "${SITE}/index.html" "${text}")
file(READ "${PAGE}/mirror.js" mirror)
file(READ "${PAGE}/page.js" text)
string(REPLACE "@BUILD@" "${build}" text "${text}")
string(REPLACE "// @MIRROR@\n" "${mirror}" text "${text}")
file(WRITE "${SITE}/page.js" "${text}")

file(STRINGS "${KEYS}" keys)
set(entries "")
set(on_request "")
foreach(key ${keys})
  set(path "assets/${key}")
  if(key MATCHES "^([a-z]+)/Gift_.*\\.ogg$")
    set(group "later-${CMAKE_MATCH_1}")
  elseif(key MATCHES "^Gift_.*\\.ogg$" OR key STREQUAL "baggrundsmusik.ogg")
    set(group later)
  elseif(key MATCHES "@2x")
    set(group x2)
  elseif(key MATCHES "_sprite\\.(png|atlas)$" OR key STREQUAL "launch.png")
    set(group x1)
  else()
    set(group core)
  endif()
  if(group MATCHES "^x")
    list(APPEND on_request "${path}")
  endif()
  file(SIZE "${SITE}/${path}" size)
  hash_of("${path}" hash)
  list(APPEND entries "{\"key\": \"${key}\", \"size\": ${size}, \"sha256\": \"${hash}\", \"group\": \"${group}\"}")
endforeach()
set(program "")
foreach(path pilko.js pilko.wasm)
  file(SIZE "${SITE}/${path}" size)
  hash_of("${path}" hash)
  list(APPEND program "\"${path}\": {\"size\": ${size}, \"sha256\": \"${hash}\"}")
endforeach()
string(JOIN ",\n    " files ${entries})
string(JOIN ", " program ${program})
file(WRITE "${SITE}/assets.json"
  "{\n  \"build\": \"${build}\",\n  \"program\": {${program}},\n  \"files\": [\n    ${files}\n  ]\n}\n")

# The worker's lists: the page as "./", its script and the listing by the build's id, the
# program and the game's files by their hashes, everything else by its name.
foreach(path index.html page.js assets.json)
  remember_hash("${path}")
endforeach()
set(kept "")
set(asked "")
foreach(path ${all} index.html page.js assets.json)
  if(path STREQUAL "index.html")
    set(address "./")
  elseif(path STREQUAL "page.js" OR path STREQUAL "assets.json")
    set(address "${path}?v=${build}")
  elseif(path MATCHES "^assets/" OR path MATCHES "^pilko\\.(js|wasm)$")
    hashed_address("${path}" address)
  else()
    set(address "${path}")
  endif()
  hash_of("${path}" hash)
  set(row "[\"${address}\", \"${hash}\"]")
  if(path IN_LIST on_request)
    list(APPEND asked "${row}")
  else()
    list(APPEND kept "${row}")
  endif()
endforeach()
string(JOIN ",\n  " kept ${kept})
string(JOIN ",\n  " asked ${asked})
file(READ "${PAGE}/sw.js" worker)
string(REPLACE "@VERSION@" "${build}" worker "${worker}")
string(REPLACE "@FILES@" "${kept}" worker "${worker}")
string(REPLACE "@ON_REQUEST@" "${asked}" worker "${worker}")
file(WRITE "${SITE}/sw.js" "${worker}")

# The compressed copies. brotli at its best quality and gzip without a name or a time in its
# header, so that a build gives the same bytes every time; a copy that is not smaller than its
# file is not kept (a host then sends the file).
find_program(BROTLI brotli REQUIRED)
find_program(GZIP gzip REQUIRED)
find_program(SHA256SUM sha256sum REQUIRED)
set(compressible "")
foreach(path ${all} ${stamped})
  if(path MATCHES "\\.(html|js|wasm|json|webmanifest|ttf|atlas|txt|mo|svg)$|(^|/)LINGUAS$")
    list(APPEND compressible "${path}")
  endif()
endforeach()
foreach(path ${compressible})
  set(file "${SITE}/${path}")
  file(SHA256 "${file}" hash)
  file(SIZE "${file}" size)
  foreach(suffix br gz)
    set(copy "${file}.${suffix}")
    if(suffix STREQUAL "br")
      set(decode ${BROTLI} -d -c "${copy}")
      set(encode ${BROTLI} -q 11 -n -c "${file}")
    else()
      set(decode ${GZIP} -d -c "${copy}")
      set(encode ${GZIP} -9 -n -c "${file}")
    endif()
    if(EXISTS "${copy}")
      execute_process(COMMAND ${decode} COMMAND ${SHA256SUM} OUTPUT_VARIABLE decoded ERROR_QUIET)
      string(SUBSTRING "${decoded}" 0 64 decoded)
      if(decoded STREQUAL hash)
        continue()
      endif()
    endif()
    execute_process(COMMAND ${encode} OUTPUT_FILE "${copy}" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "${path}: ${encode} failed")
    endif()
    file(SIZE "${copy}" compressed)
    if(compressed GREATER_EQUAL size)
      file(REMOVE "${copy}")
    endif()
  endforeach()
endforeach()
# A copy whose file is gone (renamed, or no longer made) would be sent for nothing.
file(GLOB_RECURSE copies RELATIVE "${SITE}" "${SITE}/*.br" "${SITE}/*.gz")
foreach(copy ${copies})
  string(REGEX REPLACE "\\.(br|gz)$" "" path "${copy}")
  if(NOT path IN_LIST compressible)
    file(REMOVE "${SITE}/${copy}")
  endif()
endforeach()
