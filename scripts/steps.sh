# Sourced by run.sh, test.sh and .ci/run: runs the set-up's steps so that a
# failure never passes in silence. The last lines a failed run prints say
# which step failed and how to see why.

# The script's name as the user typed it, for the closing lines.
nv_script=${nv_script:-$(basename "$0")}

# Any command that fails outside a step still says where it stopped.
trap 'nv_status=$?; echo "$nv_script: stopped at line $LINENO of ${BASH_SOURCE[0]} (exit status $nv_status)." >&2' ERR

# nv_step NAME HOW-TO-SEE-WHY COMMAND...: runs COMMAND; when it fails, says
# that the step NAME failed and how to see why, and ends the script.
nv_step() {
  local name=$1 why=$2
  shift 2
  local status=0
  "$@" || status=$?
  if ((status)); then
    echo >&2
    echo "$nv_script: the step \"$name\" failed (exit status $status)." >&2
    echo "$why" >&2
    exit "$status"
  fi
}

# nv_quiet COMMAND...: runs COMMAND with its output held back, and shows the
# output only when it fails.
nv_quiet() {
  local output status=0
  output=$("$@" 2>&1) || status=$?
  if ((status)); then
    printf '%s\n' "$output" >&2
  fi
  return "$status"
}
