#!/bin/sh
# Compiles a decimal-comma locale (de_DE.UTF-8) into the given folder, so the tests that
# check number formatting under such a locale have one to switch to (they find it through
# LOCPATH). Without the locale sources the folder stays empty and those tests skip.
out=$1
mkdir -p "$out"
if command -v localedef >/dev/null 2>&1 && [ -f /usr/share/i18n/locales/de_DE ]; then
  localedef -c -i de_DE -f UTF-8 "$out/de_DE.UTF-8" >/dev/null 2>&1 || true
fi
touch "$out/.stamp"
