#!/bin/sh
# The desktop's pictures for scripts/screenshots.sh, run inside Xvfb: the program opens
# examples/Перекрытие.lvl with a home folder of its own, each window is opened through the main
# window's menus (Alt, arrows, Enter) and taken by its own X window.
set -eu
out=$1
home=$(mktemp -d)
trap 'kill "$program" "$wm" 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_CACHE_HOME="$home/.cache" LC_ALL=C.UTF-8 LANG=C.UTF-8
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
build/dravolit-balka -style fusion examples/Перекрытие.lvl >/dev/null 2>&1 &
program=$!

# The X window of a title, waited for.
window() {
    xdotool search --sync --onlyvisible --name "$1" | head -n 1
}
take() {
    sleep 1
    import -window "$1" "$out/$2.png"
    echo "  $out/$2.png"
}
# A window taken by import shows nothing of what lies over it, so each window but the main one
# is taken off the screen once taken.
take_off() {
    take "$1" "$2"
    xdotool windowunmap --sync "$1"
}
main=$(window "Перекрытие")
xdotool windowsize --sync "$main" 1100 820
xdotool windowmove --sync "$main" 0 0
sleep 1
# A menu command: menu number (Файл 0, Правка 1, Проект 2, Сервис 3), item number in it.
command() {
    xdotool windowactivate --sync "$main"
    sleep 0.3
    xdotool key alt
    sleep 0.3
    i=0
    while [ "$i" -lt "$1" ]; do xdotool key Right; i=$((i + 1)); done
    xdotool key Down
    i=0
    while [ "$i" -lt "$2" ]; do xdotool key Down; i=$((i + 1)); done
    xdotool key Return
    sleep 1
}
take "$main" main-window

command 2 0
take_off "$(window '^Геометрия$')" geometry
command 2 1
take_off "$(window '^Нагрузки$')" loads
command 2 2
take_off "$(window '^Шаблон$')" template
command 2 3
take_off "$(window '^Отверстия$')" holes
command 2 4
take_off "$(window '^Шарниры$')" hinges
command 2 6
take_off "$(window '^Реакции опор$')" reactions
command 3 0
take_off "$(window '^Сортамент$')" catalogue
command 3 1
take_off "$(window '^Характеристики материала$')" material

# "Расчет": Enter in a box of the dialog calculates; the main window then draws the deflections.
command 2 5
design=$(window '^Расчет$')
xdotool windowmove --sync "$design" 1110 0
xdotool windowactivate --sync "$design"
xdotool key Tab Tab Tab Return
take_off "$design" design-dialog
xdotool windowactivate --sync "$main"
xdotool mousemove --window "$main" 330 560 click 1
xdotool mousemove --window "$main" 800 560
take "$main" deflection-and-readout
# The report in the main window: "Файл" → "Отчет".
command 0 5
take "$main" report
