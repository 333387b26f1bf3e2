#!/usr/bin/env bash
# tessik-cli's bash completion, driven as bash drives it, on a demo store:
# subcommands, options, sort keys, the forums and room logs that tessik-cli
# itself lists; and the subcommands and options of --help are the ones the
# completion and the manual page know.
# Usage: completion_test.sh COMPLETION_FILE TESSIK_CLI MAKE_DEMO MANUAL_PAGE
set -uo pipefail

completion=$1 cli=$2 make_demo=$3 manual=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$make_demo" "$scratch/demo" >/dev/null || exit 1
host=$scratch/demo/host

# shellcheck source=/dev/null
source /usr/share/bash-completion/bash_completion
# shellcheck source=/dev/null
source "$completion"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The completions of the last word of a command line, sorted, on one line.
# Bash splits "=" into a word of its own; so does this.
complete_line() {
  local line=$1
  COMP_LINE=$line
  COMP_POINT=${#line}
  read -ra COMP_WORDS <<<"${line//=/ = }"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _tessik_cli tessik-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd' '
}

expect() {
  local line=$1 want=$2 got
  got=$(complete_line "$line")
  [ "$got" = "$want" ] || fail "'$line' completes to '$got', not '$want'"
}

subcommands='compaction-report detail details details-by-conditions forums rooms'
forums='FBOOK FCOOK FMUSIC FRAIL FTARV'
expect "$cli " "$subcommands"
expect "$cli det" "detail details details-by-conditions"
expect "$cli --ho" "--host"
expect "$cli forums --d" "--descending"
expect "$cli rooms --sort " "compaction file"
expect "$cli details --sort s" "size"
expect "$cli details-by-conditions --sort=g" "gain"
expect "$cli details --room-sort " "compaction file"
expect "$cli rooms --format " "csv json text"
expect "$cli details-by-conditions --all --format=s" "svg"
expect "$cli details --f" "--format"
expect "$cli details-by-conditions --min-gain " ""
expect "$cli --host $host rooms F" "$forums"
expect "$cli --host=$host rooms ft" "FTARV"
expect "$cli --host $host rooms P" "PATIO/Garden PATIO/ひだまり"
expect "$cli --host $host rooms FTARV " ""
expect "$cli --host $host --cluster-size 4096 details-by-conditions --min-gain 10 FBOOK F" "$forums"
expect "$cli --host $host detail FTARV mes_0" \
  "MES_01.LOG MES_02.LOG MES_03.LOG MES_04.LOG MES_05.LOG MES_06.LOG MES_07.LOG MES_08.LOG MES_09.LOG"
expect "$cli --host $scratch/no-such-host rooms F" ""

# --help's subcommands (the lines under its first heading) and options, the
# global ones and those of the subcommands' output forms.
help=$("$cli" --help)
help_subcommands=$(awk 'NR > 3 && /^$/ { exit } NR > 3 && /^  [a-z]/ { print $1 }' <<<"$help" | sort | paste -sd' ')
[ "$help_subcommands" = "$subcommands" ] || fail "--help names the subcommands '$help_subcommands'"
for option in $(grep -o -- '^  -[-a-z]*' <<<"$help"); do
  [[ " $(complete_line "$cli details -") " == *" $option "* ]] || fail "the completion does not offer $option"
  grep -q -- "${option//-/\\\\-}\b" "$manual" || fail "the manual page does not describe $option"
done
for subcommand in $subcommands; do
  grep -qE -- "^\.B[RI] ${subcommand//-/\\\\-}( |$)" "$manual" || fail "the manual page does not describe $subcommand"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures completion checks failed"
  exit 1
fi
echo "The completion offers every subcommand, option, sort key, forum and room log."
