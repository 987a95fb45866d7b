# Sourced first by every shell test of the project (and scripts/test): a command that fails ends the
# script, as `set -e` with `pipefail` does, but never in silence: a line names the file, the line and
# the command, and its exit status, also where it failed inside a function or a command
# substitution. Commands tested by if, while, && or || stay quiet, as `set -e` leaves them alone.
set -eEuo pipefail
trap 'echo "${BASH_SOURCE[0]##*/}: line $LINENO: \`$BASH_COMMAND'"'"' exited with $?" >&2' ERR
