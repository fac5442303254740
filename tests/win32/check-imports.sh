#!/usr/bin/env bash
# The built .exe is a GUI program that imports only DLLs every Windows has:
# no C++ runtime, libgcc or winpthread DLL next to it.
#   check-imports.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=$1 exe=$2
allowed=" KERNEL32.dll USER32.dll GDI32.dll COMCTL32.dll IMM32.dll msvcrt.dll ADVAPI32.dll SHELL32.dll comdlg32.dll "
dump=$("$objdump" -p "$exe")
status=0
imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$dump")
[ -n "$imports" ] || { echo "$exe: no import table found"; exit 1; }
for dll in $imports; do
  case $allowed in
    *" $dll "*) ;;
    *) echo "$exe imports $dll, which is no system DLL"; status=1 ;;
  esac
done
grep -Eq '^Subsystem\s+0+2\s' <<<"$dump" || { echo "$exe is not a Windows GUI program"; status=1; }
echo "imports:" $imports
exit $status
