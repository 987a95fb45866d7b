#!/usr/bin/env bash
# The program's folder as the zip holds it, and the setup, checked as files: every exe and DLL with
# ASLR (64-bit entropy) and DEP; every import one of the folder's Qt DLLs or Windows' own; the version
# resource of the exe and the setup; the licence of every third-party component in the DLLs shipped;
# Windows' line ends in every text. Usage: folder.sh ZIP SETUP (names and tools in the environment:
# VERSION, PRODUCT_NAME, INTERNAL_NAME, QT, OBJDUMP, WINDOWS_DLLS).
. "$(dirname "$0")/../support/fail-loudly.sh"
zip=$1 setup=$2
fail() { echo "folder: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
folder=$work/$INTERNAL_NAME
[ -f "$folder/rechnado.exe" ] || fail "the zip holds no $INTERNAL_NAME/rechnado.exe"

has_version_resource() {
    local entry
    for entry in "$VERSION" "$PRODUCT_NAME" "$INTERNAL_NAME"; do
        strings -el "$1" | grep -xF "$entry" >/dev/null || fail "'$entry' is not in the version resource of ${1##*/}"
    done
}
has_version_resource "$folder/rechnado.exe"
has_version_resource "$setup"

mapfile -t pe_files < <(cd "$folder" && find . -name '*.exe' -o -name '*.dll' | sort)
for pe in "${pe_files[@]}"; do
    flags=$("$OBJDUMP" -p "$folder/$pe" | sed -n '/^DllCharacteristics/,/^SizeOfStackReserve/p')
    for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
        grep -qw "$flag" <<<"$flags" || fail "${pe#./} lacks $flag"
    done
    for dll in $("$OBJDUMP" -p "$folder/$pe" | sed -n 's/^\s*DLL Name: //p'); do
        [ -f "$folder/$dll" ] || [ -f "$WINDOWS_DLLS/${dll,,}" ] || [[ ${dll,,} =~ ^(api|ext)-ms-win- ]] ||
            fail "${pe#./} imports $dll, which is neither in the folder nor Windows' own"
    done
done
# NSIS's stock stub strips its relocations, so it gets no ASLR; it has DEP.
"$OBJDUMP" -p "$setup" | grep -w NX_COMPAT >/dev/null || fail "the setup lacks NX_COMPAT"
# Every DLL of the folder is loaded by the exe or a plugin: none is there for nothing.
imported=$(for pe in "${pe_files[@]}"; do "$OBJDUMP" -p "$folder/$pe" | sed -n 's/^\s*DLL Name: //p'; done | sort -u)
for dll in $(cd "$folder" && ls ./*.dll | sed 's|^\./||'); do
    grep -qxF "$dll" <<<"$imported" || fail "$dll is shipped but nothing imports it"
done

# The licences: every component the Qt build compiled into a shipped DLL has its text and its line
# in Qt.txt.
licences=$folder/Lizenzen
for file in LGPL-3.0.txt GPL-3.0.txt Qt.txt mingw-w64.txt qt-translations.txt; do
    [ -s "$licences/$file" ] || fail "Lizenzen/$file is missing"
done
shipped=$(cd "$folder" && find . -name '*.dll' -printf '%P\n' | sed 's|^Qt6|bin/Qt6|; s|^\([a-z]*/q\)|plugins/\1|')
ids=$(awk -F'\t' 'NR == FNR { ship[$0] = 1; next } ship[$1] { print $3 }' <(echo "$shipped") "$QT/rechnado-legal/attributions-by-dll" | sort -u)
[ -n "$ids" ] || fail "no third-party components known for the shipped DLLs"
for id in $ids; do
    [ -s "$licences/$id.txt" ] || fail "Lizenzen/$id.txt is missing"
    grep -q "^  $id\.txt: " "$licences/Qt.txt" || fail "Qt.txt does not name $id.txt"
done
for text in "$folder"/*.txt "$licences"/*.txt; do
    [ "$(tail -c 2 "$text" | od -An -tx1 | tr -d ' ')" = 0d0a ] || fail "${text#"$folder"/} lacks its last line end"
    ! grep -q $'[^\r]$' "$text" || fail "${text#"$folder"/} has a line without Windows' line end"
done
echo "folder: $(find "$folder" -type f | wc -l) files, ${#pe_files[@]} PE files with ASLR and DEP, importing Qt's and Windows' own DLLs only, $(wc -w <<<"$ids") third-party licences; the setup has DEP and the version resource"
