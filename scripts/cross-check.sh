#!/usr/bin/env bash
# Builds the Qt-free Windows sources (the bridge library mbrlink.dll and the platform layer it
# links) with the mingw-w64 cross compilers for 32-bit and 64-bit Windows, warnings as errors,
# and checks what a Windows program sees of the DLL: exactly the eleven plain export names,
# __stdcall on 32-bit Windows, and no DLL but the system's and Windows Sockets 1.1 behind it.
set -euo pipefail
cd "$(dirname "$0")/.."

# Bytes of arguments each export takes on 32-bit Windows, which a __stdcall callee removes.
declare -A argumentBytes=(
    [mbrlink_Send]=12 [mbrlink_Send_NoInit]=12 [mbr_SSTP_Send]=16 [mbrlink_GetList]=8
    [mbrlink_GetRep]=20 [mbrlink_EndScript]=12 [mbrlink_LoadScript]=16 [mbrlink_Version]=0
    [mbrlink_Init]=0 [mbrlink_CheckZMemo]=0 [mbrlink_CheckUkagaka]=0
)
expectedNames=$(printf '%s\n' "${!argumentBytes[@]}" | sort)
allowedImports=$'kernel32.dll\nmsvcrt.dll\nwsock32.dll'

fail() {
    echo "cross-check: $*" >&2
    exit 1
}

build() {
    local arch=$1 dir=build-mingw-$1
    cmake -S . -B "$dir" -G Ninja --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE="cmake/mingw-w64-$arch.cmake" \
        -DNORVANE_BRIDGE_ONLY=ON -DCMAKE_BUILD_TYPE=Release -DNORVANE_WERROR=ON >/dev/null
    cmake --build "$dir" >/dev/null
}

# Lines "[index] text" of one table in objdump -p's report, up to the blank line that ends it.
table() {
    awk -v title="$1" 'index($0, title) == 1 { on = 1; next } on && /^$/ { exit } on' <<<"$2"
}

check() {
    local arch=$1 dll=build-mingw-$1/bin/mbrlink.dll report names imports
    report=$("$arch-w64-mingw32-objdump" -p "$dll")
    names=$(table '[Ordinal/Name Pointer] Table' "$report" | awk '{ print $NF }' | sort)
    [ "$names" = "$expectedNames" ] || fail "$arch exports"$'\n'"$names"
    imports=$(awk '/DLL Name:/ { print tolower($3) }' <<<"$report" | sort)
    [ "$imports" = "$allowedImports" ] || fail "$arch imports"$'\n'"$imports"
    [ "$arch" = i686 ] && checkStdcall "$dll" "$report"
    return 0
}

# The export table has names and addresses only; the calling convention shows in the DLL's own
# symbol table. GCC names a 32-bit __stdcall function _name@N, N being the bytes of arguments
# that the callee removes with "ret N"; a cdecl function would be plain _name. So each plain
# export must point at the very address of _name@N with the N above.
checkStdcall() {
    local dll=$1 report=$2 base symbols index name rva
    local -A rvaAt
    base=$(awk '$1 == "ImageBase" { print $2 }' <<<"$report")
    symbols=$(i686-w64-mingw32-nm "$dll")
    # "[   0] +base[   1] 2250 Export RVA": the entry's index, its ordinal, its address.
    while read -r index _ _ rva _; do
        rvaAt[$index]=$rva
    done < <(table 'Export Address Table -- Ordinal Base' "$report" | tr -d '[]')
    # "[   0] mbr_SSTP_Send": the index of the name's entry in the address table, the name.
    while read -r index name; do
        rva=${rvaAt[$index]:-}
        [ -n "$rva" ] || fail "no address for $name"
        grep -qix "$(printf '%08x' $((0x$base + 0x$rva))) T _${name}@${argumentBytes[$name]}" <<<"$symbols" ||
            fail "$name is not __stdcall with ${argumentBytes[$name]} bytes of arguments"
    done < <(table '[Ordinal/Name Pointer] Table' "$report" | tr -d '[]')
}

for arch in i686 x86_64; do
    build "$arch"
    check "$arch"
done
echo "cross-check: mbrlink.dll for i686 and x86_64 exports the eleven names (__stdcall on i686)"
