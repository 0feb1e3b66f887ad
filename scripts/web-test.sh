#!/bin/sh
# Tests of the WebAssembly build made by scripts/web.sh, beside the desktop build of
# scripts/setup.sh: the core's GoogleTest suite run by node, then the command line run by node
# against the desktop program, byte for byte (standard output, error output and exit status),
# on every example, every test project and every project input of the fuzz corpus, for each
# call that draws nothing, and on several hundred random projects made afresh each run
# (BALKA_RANDOM_SEED repeats a run's; its seed is printed).
set -eu
cd "$(dirname "$0")/.."

fail() {
    echo "Тесты WebAssembly: $*" >&2
    exit 1
}

command -v node >/dev/null 2>&1 || fail "нет node (его ставит scripts/web.sh)."
for file in build-web/tests/balka_core_tests.js build-web/cli/dravolit-balka.js; do
    [ -f "$file" ] || fail "нет $file: сначала выполните scripts/web.sh."
done
[ -x build/dravolit-balka ] || fail "нет build/dravolit-balka: сначала выполните scripts/setup.sh."
[ -x build/balka_random_projects ] ||
    fail "нет build/balka_random_projects: сначала выполните scripts/setup.sh."

# Left to the desktop build: what needs libjpeg (the web build refuses JPEG pictures), FIFOs,
# devices and sockets, hard links (node's file system has none of them), and child processes.
no_jpeg="JpegWriterTest.*:ReportPictureTest.*:DesignDialogTest.CalculationShowsItsResultsAndMarksTheProjectCalculated"
no_jpeg="$no_jpeg:DesignDialogTest.ReportPictureFailureEndsTheCalculationBeforeItsResults"
no_jpeg="$no_jpeg:CommandLineTest.ReportAndPictureAreWrittenIntoTheFolder"
no_jpeg="$no_jpeg:CommandLineTest.PdfWithoutTheToolkitFailsWithTheReason:CommandLinePdfTest.*"
no_jpeg="$no_jpeg:CommandLineTargetTest.ADashNameIsWrittenThroughDotSlash"
no_jpeg="$no_jpeg:CommandLineTargetTest.APdfOfTheLongestNameIsWritten"
no_jpeg="$no_jpeg:CommandLineOddInputTest.AReportThatCannotBeWrittenLeavesNoPictureEither"
no_jpeg="$no_jpeg:CommandLineOddInputTest.APdfThroughALinkReplacesItsTargetWithTheModeKept"
no_special_files="FileAccessTest.AFifoIsRefusedAndStaysAFifo:FileAccessTest.ALinkToAFifoIsRefused"
no_special_files="$no_special_files:FileAccessTest.AFolderAndASocketAreRefused"
no_special_files="$no_special_files:FileAccessTest.ADeviceIsRefusedAndStaysADevice"
no_special_files="$no_special_files:CommandLineOddInputTest.APdfIntoAFifoIsRefusedAndTheFifoStays"
no_hard_links="FileAccessTest.AHardLinkedFileKeepsItsLinks:FileAccessTest.TheLongestNameIsWrittenAndReplaced"
no_hard_links="$no_hard_links:FileAccessTest.TheSameFileIsKnownWhateverItsName:Targets/ProjectTargetTest.*"
no_hard_links="$no_hard_links:FirstUseTest.DefaultsAreCopiedIntoTheUsersFolder"
no_hard_links="$no_hard_links:FirstUseTest.TheUsersOwnFilesAreNeverReplaced"
no_hard_links="$no_hard_links:FirstUseTest.AMissingDefaultKeepsTheUsersFolder"
no_processes="SpawnedToolRunnerTest.WaitsForTheProgramToEnd"
echo "== Тесты ядра под node"
node build-web/tests/balka_core_tests.js --gtest_brief=1 \
    --gtest_filter="-$no_jpeg:$no_special_files:$no_hard_links:$no_processes" ||
    fail "тесты ядра под node не прошли."

# Each call runs once with all the projects (each under its "==> ФАЙЛ <==" line), and the JSON
# once per project too; the separator is the comma of the C locale in both builds.
out=build-web/compare
rm -rf "$out"
mkdir -p "$out"
find examples tests/data tests/fuzz/corpus/project tests/fuzz/regressions/project -type f \
    ! -name '.*' ! -name '*.html' ! -name '*.txt' | LC_ALL=C sort >"$out/projects"
[ -s "$out/projects" ] || fail "не найдено ни одного проекта."

runs=0
differences=0
# compare NAME ARGUMENT...: the same call of both builds.
compare() {
    name="$1"
    shift
    native_status=0
    LC_ALL=C build/dravolit-balka "$@" >"$out/$name.native.out" 2>"$out/$name.native.err" ||
        native_status=$?
    web_status=0
    LC_ALL=C node build-web/cli/dravolit-balka.js "$@" >"$out/$name.web.out" \
        2>"$out/$name.web.err" || web_status=$?
    runs=$((runs + 1))
    if [ "$native_status" -ne "$web_status" ] ||
        ! cmp -s "$out/$name.native.out" "$out/$name.web.out" ||
        ! cmp -s "$out/$name.native.err" "$out/$name.web.err"; then
        differences=$((differences + 1))
        echo "Различие: dravolit-balka $* (код $native_status и $web_status)" >&2
        diff "$out/$name.native.out" "$out/$name.web.out" | head -n 10 >&2 || true
        diff "$out/$name.native.err" "$out/$name.web.err" | head -n 10 >&2 || true
    fi
}

echo "== Командная строка под node и настольная, побайтно"
compare help --help
compare version --version
compare wrong --calc
compare missing --calc build-web/compare/нет-такого.lvl --json
set --
while IFS= read -r project; do
    set -- "$@" "$project"
done <"$out/projects"
compare all --calc "$@"
compare all-json --calc "$@" --json
compare all-select --calc "$@" --select
compare all-select-json --calc "$@" --select --json
compare all-at --calc "$@" --at 0 --at 1,3 --at 2.5 --at 100 --at x
compare all-at-json --calc "$@" --at 0,75 --at 3 --json
index=0
while IFS= read -r project; do
    index=$((index + 1))
    compare "$index-json" --calc "$project" --json
done <"$out/projects"

# Random projects: every feature of a beam and of the design in many combinations, each project
# its own JSON line (and its own section of the summary) in one call of each build.
seed="${BALKA_RANDOM_SEED:-$(date +%s)}"
random_count="${BALKA_RANDOM_COUNT:-400}"
echo "== Случайные проекты: $random_count, зерно $seed"
build/balka_random_projects "$out/random" "$random_count" "$seed" ||
    fail "случайные проекты не записаны."
set --
for index in $(seq 1 "$random_count"); do
    set -- "$@" "$out/random/random-$seed-$index.lvl"
done
compare random --calc "$@"
compare random-json --calc "$@" --json
compare random-at-json --calc "$@" --at 0,5 --at 1.3 --at 4 --json
shift $(($# - 40))
compare random-select-json --calc "$@" --select --json

echo "$runs вызовов, различий: $differences (вывод обеих сборок: $out)"

# What the web build cannot do it refuses with the reason and exit status 2, writing nothing.
echo "== Отказы сборки WebAssembly"
# refused NAME ARGUMENT...: the call fails with status 2, a reason on stderr and no file.
refused() {
    name="$1"
    shift
    status=0
    LC_ALL=C node build-web/cli/dravolit-balka.js "$@" >"$out/$name.out" 2>"$out/$name.err" ||
        status=$?
    [ "$status" -eq 2 ] && [ -s "$out/$name.err" ] && [ ! -e "$out/$name.made" ] ||
        fail "dravolit-balka.js $* не отказал как следует (код $status)."
    cat "$out/$name.err"
}
refused desktop
refused report --calc examples/Перекрытие.lvl --report "$out/report.made"
refused pdf --calc examples/Перекрытие.lvl --pdf "$out/pdf.made"
refused chart --calc examples/Перекрытие.lvl --select --chart "$out/chart.made"
[ "$differences" -eq 0 ] || fail "вывод командной строки под node отличается от настольной."

# The separator follows the user's locale, from node's locale data where emscripten has none:
# the comma under C and Russian, the point under English, which then reads only points.
echo "== Разделитель дробной части по локали"
separator() {
    LC_ALL="$1" node build-web/cli/dravolit-balka.js --calc "$2" 2>&1 | head -n 2 | tail -n 1
}
sed 's/\([0-9]\),\([0-9]\)/\1.\2/g' examples/Перекрытие.lvl >"$out/points.lvl"
for check in "C|examples/Перекрытие.lvl|длина: 7,8 м" "ru_RU.UTF-8|examples/Перекрытие.lvl|длина: 7,8 м" \
    "en_US.UTF-8|$out/points.lvl|длина: 7.8 м" "xx_XX|examples/Перекрытие.lvl|длина: 7,8 м"; do
    locale="${check%%|*}"
    rest="${check#*|}"
    line="$(separator "$locale" "${rest%%|*}")"
    case "$line" in
    *"${rest#*|}"*) echo "$locale: $line" ;;
    *) fail "под LC_ALL=$locale командная строка под node пишет: $line" ;;
    esac
done

# The page's help, written from the manual: every link and picture leads somewhere.
echo "== Справка страницы"
python3 tests/docs/CheckDocLinks.py . build-web/site/help || fail "в справке страницы неверные ссылки."

# The page, opened from disk in headless Chromium and used as a person uses it.
./scripts/page-test.sh
