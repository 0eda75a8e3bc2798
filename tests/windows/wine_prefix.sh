# Wine prefixes for the tests of the Windows build, sourced by wine_run.sh
# and the end-to-end tests. Making a prefix takes Wine some fifteen
# seconds or more, so one is made once per build folder and each run gets
# a copy of its own: no run sees what another left, and no two share a
# wineserver.

# Quiet, and without the prompts for Mono and Gecko, which nothing here
# needs.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# make_wine_prefix WINE_DIR RUN: RUN/prefix, a fresh copy of the prefix
# kept in WINE_DIR (made first if need be), and RUN/home, whose ALSA
# configuration is a silent device: without a sound card DirectSound would
# not open at all.
make_wine_prefix() {
    local wine_dir=$1 run=$2
    mkdir -p "$wine_dir"
    (
        flock 9
        if [ ! -e "$wine_dir/template/.ready" ]; then
            rm -rf "$wine_dir/template"
            mkdir -p "$wine_dir/template/home"
            WINEPREFIX="$wine_dir/template/prefix" HOME="$wine_dir/template/home" \
                wineboot --init >"$wine_dir/template/wineboot.log" 2>&1
            WINEPREFIX="$wine_dir/template/prefix" wineserver --wait
            touch "$wine_dir/template/.ready"
        fi
    ) 9>"$wine_dir/template.lock"
    # Windows' own files (some 700 MB of drive_c) as hard links: they are
    # only ever read, and whatever a program writes is a file of its own.
    # The registry and the rest of the prefix's own files are copied.
    mkdir "$run/prefix"
    cp -a $(find "$wine_dir/template/prefix" -mindepth 1 -maxdepth 1 ! -name drive_c) "$run/prefix/"
    cp -al "$wine_dir/template/prefix/drive_c" "$run/prefix/drive_c"
    mkdir -p "$run/home"
    printf 'pcm.!default { type null }\nctl.!default { type null }\n' >"$run/home/.asoundrc"
}

# wine_env RUN COMMAND...: runs a command in RUN's prefix.
wine_env() {
    local run=$1
    shift
    WINEPREFIX="$run/prefix" HOME="$run/home" "$@"
}

# end_wine RUN: nothing of Wine's is left running in RUN's prefix.
end_wine() {
    [ -d "$1/prefix" ] || return 0
    WINEPREFIX="$1/prefix" wineserver --kill 2>/dev/null || true
    WINEPREFIX="$1/prefix" wineserver --wait 2>/dev/null || true
}

# The Windows user's own folder for programs' data (%APPDATA%) in RUN's
# prefix, as a path on this machine.
wine_appdata() {
    echo "$1/prefix/drive_c/users/$(id -un)/AppData/Roaming"
}
