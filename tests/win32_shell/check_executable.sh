#!/usr/bin/env bash
# Checks the built Windows program as a file: it imports system DLLs only (no compiler runtime
# or other DLL to ship beside it) and stays within its size limit.
#   check_executable.sh OBJDUMP PROGRAM.exe MAX_BYTES
set -euo pipefail
objdump="$1" program="$2" max_bytes="$3"

# DLLs that every Windows installation carries in its system folder.
system_dlls='^(advapi32|comctl32|comdlg32|gdi32|imm32|kernel32|msvcrt|ole32|oleacc|oleaut32|shell32|shlwapi|user32|uxtheme|version|winmm)\.dll$'
mapfile -t imports < <("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
((${#imports[@]})) || { echo "no imports found in $program" >&2; exit 1; }
status=0
for dll in "${imports[@]}"; do
    if ! [[ "${dll,,}" =~ $system_dlls ]]; then
        echo "imports a DLL that is not the system's: $dll" >&2
        status=1
    fi
done

size=$(stat -c %s "$program")
if ((size > max_bytes)); then
    echo "$program is $size bytes, more than $max_bytes" >&2
    status=1
fi
echo "imports: ${imports[*]}; size: $size bytes"
exit "$status"
