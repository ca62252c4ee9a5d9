#!/usr/bin/env bash
# The real game's script commands tell the truth: each case a script, the exit status it must
# end with and what standard error must say.
# Usage: script_truths.sh PILKO DATA_DIR
set -uo pipefail
pilko="$1" data="$2"
rm -rf "$data" && mkdir -p "$data"
failed=0
# expect STATUS STDERR_PATTERN ARGS...
expect() {
  local want="$1" pattern="$2"
  shift 2
  local err status
  err=$("$pilko" --headless --data-dir "$data" "$@" 2>&1 >/dev/null)
  status=$?
  if [[ $status != "$want" ]] || ! grep -qE -- "$pattern" <<<"$err"; then
    echo "FAIL: pilko $*: status $status (want $want), stderr: $err (want /$pattern/)"
    failed=1
  fi
}
expect 0 '^$' --script <(printf 'wait 1\n')
mkfifo "$data/fifo" && { printf 'wait 1\n' >"$data/fifo" & }
expect 0 '^$' --script "$data/fifo"
expect 2 'cannot read script .*: it is a folder' --script "$data"
expect 2 'script line 2: shot: /dev/full is not a regular file' --script <(printf 'wait 1\nshot /dev/full\n')
before=$(cat /proc/sys/kernel/domainname)
expect 2 'script line 2: shot: cannot create' --script <(printf 'wait 1\nshot /proc/sys/kernel/domainname\n')
[[ $(cat /proc/sys/kernel/domainname) == "$before" ]] || { echo "FAIL: a shot changed a kernel setting"; failed=1; }
# The front page's about button stands half off the stage: no touch reaches its centre.
expect 2 'script line 2: the centre of aboutBtn lies off the stage' --script <(printf 'waitfor playBtn\npress aboutBtn\n')
expect 0 '^$' --script <(printf 'waitfor playBtn\npress playBtn\nwaitfor readLoudBtnStop\n')
expect 2 'script line 1: waitfor: nothing named noSuchBtn after 30 ticks' --script <(printf 'waitfor noSuchBtn 30\n')
exit $failed
