#!/usr/bin/env bash
# Puts the built program into a folder of its own, outside the source tree,
# and prints that folder. The diary's files live beside the program there,
# where no rebuild, `rm -rf build` or `git clean` can reach them.
set -euo pipefail
cd "$(dirname "$0")/.."

folder="${XDG_DATA_HOME:-$HOME/.local/share}/yanzhou-diary"
mkdir -p "$folder"
chmod 700 "$folder"  # it holds the diary

# Beside the running program, then renamed over it: a copy of the program
# that is running keeps its file.
install -m 0755 build/diary "$folder/.diary.new"
mv -f "$folder/.diary.new" "$folder/diary"

diary_files=(rj.bak Skin.ini rj.fdb)
scratch=""
cleanup() {
    [ -z "$scratch" ] || rm -rf "$scratch"
    for name in "${diary_files[@]}"; do rm -f "$folder/.$name.carried"; done
}
trap cleanup EXIT

# A database goes over through SQLite's backup, which first plays back a
# journal that a killed writer left beside it. That happens on copies in a
# scratch folder, so that build/ stays as it was whatever comes of it, and
# the result must pass SQLite's check of every page.
carry_database() {
    local name="$1" file
    scratch="${scratch:-$(mktemp -d)}"
    rm -f "$scratch"/*
    for file in "build/$name" "build/$name-journal" "build/$name-wal" "build/$name-shm"; do
        [ ! -e "$file" ] || cp -p "$file" "$scratch/" || return 1
    done
    (cd "$folder" && sqlite3 "$scratch/$name" ".backup '.$name.carried'") &&
        [ "$(sqlite3 "$folder/.$name.carried" 'PRAGMA quick_check')" = ok ]
}

# A diary that earlier builds kept in build/ moves over once, and only into
# a folder that holds none yet. Every file is made ready beside its place
# first; only when all of them are sound do they take their names, rj.fdb
# last, and leave build/. Until then build/ is not touched.
if [ ! -e "$folder/rj.fdb" ]; then
    if [ -e build/rj.fdb ] || [ -e build/rj.bak ]; then
        command -v sqlite3 >/dev/null || {
            echo "sqlite3 is needed to carry the diary in build/ over (scripts/install-deps.sh installs it); build/ is left as it was" >&2
            exit 1
        }
    fi
    moving=()
    for name in "${diary_files[@]}"; do
        [ -e "build/$name" ] && [ ! -e "$folder/$name" ] || continue
        if [ "$name" = Skin.ini ]; then
            cp -p "build/$name" "$folder/.$name.carried"
        elif ! carry_database "$name"; then
            echo "build/$name does not pass SQLite's check; nothing was moved and build/ is as it was" >&2
            exit 1
        fi
        chmod 600 "$folder/.$name.carried"
        moving+=("$name")
    done
    for name in "${moving[@]}"; do
        mv "$folder/.$name.carried" "$folder/$name"
        rm -f "build/$name" "build/$name-journal" "build/$name-wal" "build/$name-shm"
        echo "moved build/$name to $folder" >&2
    done
elif [ -e build/rj.fdb ]; then
    echo "build/rj.fdb stays where it is: $folder already holds a diary" >&2
fi

echo "$folder"
