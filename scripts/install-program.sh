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

# A diary that earlier builds kept in build/ moves over once, and only into
# a folder that holds none yet. rj.fdb goes last: once it is there, the move
# is complete and build/ is left alone.
if [ ! -e "$folder/rj.fdb" ]; then
    for name in rj.bak Skin.ini rj.fdb; do
        if [ -e "build/$name" ] && [ ! -e "$folder/$name" ]; then
            cp -p "build/$name" "$folder/.$name.carried"
            mv "$folder/.$name.carried" "$folder/$name"
            rm "build/$name"
            echo "moved build/$name to $folder" >&2
        fi
    done
elif [ -e build/rj.fdb ]; then
    echo "build/rj.fdb stays where it is: $folder already holds a diary" >&2
fi

echo "$folder"
