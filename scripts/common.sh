# Sourced by the scripts: what they share.

# The programs, in the order of programs.txt.
programs() { grep -Ev '^[[:space:]]*(#|$)' "$(dirname "${BASH_SOURCE[0]}")/../programs.txt"; }

# Whether a name is one of the programs.
is_program() { programs | grep -qx -- "$1"; }

# Runs a command as root: directly when root already, else through sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
