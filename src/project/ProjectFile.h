// The .lvl project file: the layout of ProjectData in a profile file. Writing replaces the whole
// file in one piece; what the file held beyond the project is written back after the project's
// own parts. Reading never checks the cells' texts (the recalculation after opening
// checks every number against its range, naming the table, row and column); a missing section
// or key reads as its default and is listed as missing, and a file with none of the project's
// sections is no project file at all. Numbers with fractions are the cells' own texts, so a
// file reads back right under the decimal separator it was written with.
#pragma once

#include "workspace/ProjectData.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace balka {

// Throws FileError with a Russian text naming the file when it cannot be written; the old file
// is then left whole. The counts must lie between 0 and the tables' data rows
// (std::invalid_argument otherwise, before anything is written). The project's own sections come
// first, in their order; data.UnusedFileParts is written with them as WriteUnusedParts says, a
// line the project now reads left out.
void WriteProjectFile(const std::filesystem::path& path, const ProjectData& data);

// A key named with its section, as the messages name it.
struct SectionKey {
    std::string Section;
    std::string Key;

    bool operator==(const SectionKey&) const = default;
};

struct ProjectFileContents {
    ProjectData Data;
    // What a complete project has and the file lacks, each read as its default: a section
    // ("раздел [Пролет 3]", also for rows the counts declare but the file does not hold), a key
    // ("[Геометрия] Угол"; a count the file lacks while it holds rows of its table names them:
    // "[Нагрузки] Количество нагрузок (а разделы [Нагрузка 1], [Нагрузка 2] есть)"), or a
    // value that does not convert or names no item of its list ("[Геометрия] Левая опора = 7",
    // "[Опора 1] Жесткость = 100 (заделка ...)"). Only the items of a wrong value hold " = ".
    // Empty for a complete file.
    std::vector<std::string> Missing;
    // The items of Missing whose values a calculation would take: every one but a key of a
    // row section that the row's kind does not use. A batch refuses the file for them.
    std::vector<std::string> Refused;
    // A count declares more rows than the file has sections for: the rows it lacks read as the
    // default cells, values the file never held.
    bool RowsAbsent = false;
    // Of the keys listed missing, those of a row section the file holds that the row's
    // calculation takes as a value of the beam, each read as "1", a value the file never held:
    // a span's length; a load's kind, value and two factors, and as its kind needs them its
    // span, start, length and end value; every key of a hole.
    std::vector<SectionKey> MissingValues;
    // What the file holds and the project does not use, as FindUnusedParts lists it
    // ("раздел [Примечание]", "[Геометрия] Заметка"); Data.UnusedFileParts keeps it for saving.
    std::vector<std::string> Unused;
};

// Far above any project (100 spans, 1000 loads and 1000 holes take under half a megabyte): a
// larger file is refused before it is read.
constexpr std::uintmax_t kMaxProjectFileBytes = 4 * 1024 * 1024;

// Throws FileError with a Russian text naming the file when it is larger than
// kMaxProjectFileBytes, cannot be read, has none of the sections [Геометрия], [Нагрузки],
// [Отверстия] and [Расчет], holds a byte that is no text (the text names its line and its code),
// or holds a count that is not a whole number from 0 to its table's limit (kMaxSpanCount,
// kMaxLoadCount, kMaxHoleCount; the text names the section and the key).
// An end-support value other than 1..3 leaves that list without a chosen item. The tables come
// back numbered in column 0. The bearing lengths are optional: a support without its
// "Опора i" section has none given, and one whose value is no whole number of millimetres in
// range is listed and has none given. So are the hinges (a file without "[Шарниры]" has none)
// and the supports' stiffness and settlement, read as the texts they are; a fixed end's are
// listed and left out.
ProjectFileContents ReadProjectFile(const std::filesystem::path& path);

} // namespace balka
