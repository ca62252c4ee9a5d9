#!/usr/bin/env bash
# Checks that a built program carries the hardening the build claims: PIE, full RELRO, a
# stack that does not execute, the stack protector, FORTIFY and, on x86-64, the CET marks.
#   check_hardening.sh PROGRAM [OBJECT...]
# Each OBJECT (for example the embedded files' pilko.S.o) must carry IBT and SHSTK itself.
#
# The program's shadow-stack mark (SHSTK) is checked always. Its indirect-branch mark (IBT)
# the linker sets only when every input has it: the C library's start files (crti.o, crtn.o,
# Scrt1.o) of Debian 12 have neither the note nor an endbr64 in _init/_fini, which ld.so
# calls indirectly, so there it cannot be set truthfully and is reported, not failed.
set -uo pipefail
program=$1
shift
failed=0
cet=""
fail() { echo "FAIL: $program: $*"; failed=1; }
headers=$(readelf -W -h -l -d "$program") || exit 1
symbols=$(readelf -W --dyn-syms "$program")
grep -q 'Type:.*DYN' <<<"$headers" && grep -q 'FLAGS_1.*PIE' <<<"$headers" || fail "not PIE"
grep -q 'GNU_RELRO' <<<"$headers" && grep -q 'BIND_NOW' <<<"$headers" || fail "no full RELRO"
grep -E 'GNU_STACK' <<<"$headers" | grep -q 'RWE' && fail "the stack executes"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "no stack protector"
grep -qE '__[a-z]+_chk@' <<<"$symbols" || fail "no FORTIFY"
if [[ $(readelf -h "$program" | grep Machine:) == *X86-64* ]]; then
  features=$(readelf -n "$program" | grep 'x86 feature')
  [[ $features == *SHSTK* ]] || fail "no SHSTK mark: ${features:-no x86 feature note}"
  cet=", CET (${features#*feature: })"
  if [[ $features != *IBT* ]]; then
    start=$(gcc -print-file-name=crti.o)
    if readelf -n "$start" | grep -q 'x86 feature:.*IBT'; then
      fail "no IBT mark, though the C library's start files have it"
    else
      echo "note: $program: no IBT mark, since the C library's start files ($start) have none"
    fi
  fi
  for object in "$@"; do
    readelf -n "$object" | grep -q 'x86 feature: IBT, SHSTK' || fail "$object carries no IBT and SHSTK note"
  done
fi
((failed)) || echo "== $program: PIE, full RELRO, no executable stack, stack protector, FORTIFY$cet"
exit $failed
