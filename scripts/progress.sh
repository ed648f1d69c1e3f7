# Shared by scripts/run.sh and scripts/test.sh (source it from bash): a command's output shown
# on one line of the terminal as it comes, kept in a log, and shown whole only when it fails.
#
#   show_progress [MESSAGE]     reads a command's output: its latest line, over and over on
#                               one line of stderr; MESSAGE once, before the first line that
#                               compiles, links or generates (a build that has work to do)
#   quietly LOG [MESSAGE] -- COMMAND...   runs COMMAND, its output in LOG and on one line;
#                               the whole of LOG on stderr when COMMAND fails

show_progress() {
    local message=${1:-} width line
    width=$(tput cols 2>/dev/null || echo 80)
    while IFS= read -r line; do
        if [ -n "$message" ] && [[ $line =~ ^\[[^]]*\]\ (Building|Linking|Compiling|Generating) ]]; then
            [ -t 2 ] && printf '\r\033[K' >&2
            echo "$message" >&2
            message=""
        fi
        [ -t 2 ] && printf '\r\033[K%.*s' "$((width - 1))" "$line" >&2
    done
    [ -t 2 ] && printf '\r\033[K' >&2
    return 0
}

quietly() {
    local log=$1 message="" status=0
    shift
    if [ "$1" != -- ]; then
        message=$1
        shift
    fi
    shift
    "$@" 2>&1 | tee "$log" | show_progress "$message" || status=$?
    [ "$status" -eq 0 ] || cat "$log" >&2
    return "$status"
}
