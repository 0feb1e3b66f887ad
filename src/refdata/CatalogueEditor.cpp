/*
 * Keeps the section catalogue and a grid that mirrors it, and carries out the window's actions on
 * both. An add or delete works on a copy of the catalogue: Store writes the copy to the file
 * first, and only then does Adopt take it and rebuild the whole grid. After that, Notify refreshes
 * the attached view and calls OnChanged. A toggle changes catalogue_ and one grid cell in place
 * before it writes. With no view attached, the refresh and focus requests do nothing.
 */
#include "refdata/CatalogueEditor.h"

#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "model/Ranges.h"
#include "model/TextEncoding.h"

#include <cmath>
#include <cstdint>

namespace balka {

namespace {

// The refusals of the two add buttons, width box first.
struct AddMessages {
    const char* Empty;
    const char* NotAboveZero;
    const char* Duplicate;
};

constexpr AddMessages WidthMessages = {"Укажите значение добавляемой ширины.",
                                       "Значение ширины должно быть больше нуля.",
                                       "Такое значение ширины уже есть в сортаменте."};
constexpr AddMessages HeightMessages = {"Укажите значение добавляемой высоты.",
                                        "Значение высоты должно быть больше нуля.",
                                        "Такое значение высоты уже есть в сортаменте."};
constexpr const char* NotANumber = "Указанное значение не является числом.";

// std::to_string gives no leading zeros, so these texts read "200" and never "0200".
std::vector<std::string> SizeTexts(const std::vector<int32_t>& sizes) {
    std::vector<std::string> texts;
    for (const int32_t size : sizes) {
        texts.push_back(std::to_string(size));
    }
    return texts;
}

} // namespace

// The two empty headers give the grid the same shape that Adopt builds for an empty catalogue,
// until LoadCatalogue runs.
CatalogueEditor::CatalogueEditor(std::filesystem::path file, MessageSink& messages)
    : file_(std::move(file)), messages_(messages), grid_({"", ""}) {}

void CatalogueEditor::LoadCatalogue() {
    const auto bytes = ReadWholeFile(file_);
    // A file that cannot be read becomes a reading with no catalogue and its own fault text, so
    // both kinds of failure share the one message.
    CatalogueReading reading = bytes ? ParseCatalogue(DecodeFileText(*bytes))
                                     : CatalogueReading{std::nullopt, "файл не удалось прочитать"};
    if (!reading.Catalogue) {
        messages_.ShowMessage("Произошли ошибки при загрузке сортамента. Проверьте наличие в одной "
                              "директории с программой файла \"sortament.txt\". Файл \"" +
                              file_.string() + "\", " + reading.Fault + ".");
        // The empty catalogue still goes through Adopt, so the grid is rebuilt even after a failed
        // load.
        reading.Catalogue = SectionCatalogue{};
    }
    Adopt(std::move(*reading.Catalogue));
    // A load refreshes the view directly and does not call OnChanged.
    if (view_ != nullptr) {
        view_->Refresh();
    }
}

bool CatalogueEditor::SizeKeyPress(NumericBox& box, char32_t key) {
    return FilterNumericKey(box, key, MinusSign::Refused, NumberKind::Integer);
}

void CatalogueEditor::AddWidth(std::string_view boxText) {
    AddSize(Axis::Width, boxText);
}

void CatalogueEditor::AddHeight(std::string_view boxText) {
    AddSize(Axis::Height, boxText);
}

void CatalogueEditor::AddSize(Axis axis, std::string_view boxText) {
    const AddMessages& messages = axis == Axis::Width ? WidthMessages : HeightMessages;
    const char* box = axis == Axis::Width ? "edWidth" : "edHeight";
    // A refusal shows its text and then returns focus to the box of the refused value.
    const auto refuse = [&](const std::string& text) {
        messages_.ShowMessage(text);
        Focus(box);
    };
    if (boxText.empty()) {
        refuse(messages.Empty);
        return;
    }
    const auto number = TryTextToDouble(boxText);
    // A pasted fraction counts by its whole part; sizes beyond int32 are no size at all.
    const double whole = number ? std::trunc(*number) : 0.0;
    // "3000000000" is above INT32_MAX and is refused as not a number; "0.7" truncates to 0 and is
    // refused below as not above zero.
    if (!number || whole > INT32_MAX) {
        refuse(NotANumber);
        return;
    }
    if (whole <= 0) {
        refuse(messages.NotAboveZero);
        return;
    }
    const Quantity range = axis == Axis::Width ? Quantity::SectionWidth : Quantity::SectionHeight;
    // The range limit is checked before the cast, so the cast below only sees values between 1 and
    // that limit.
    if (IsAboveHighest(range, static_cast<float>(whole))) {
        refuse(TooLargeMessage(range));
        return;
    }
    const auto size = static_cast<int32_t>(whole);
    const bool present =
        axis == Axis::Width ? HasWidth(catalogue_, size) : HasHeight(catalogue_, size);
    if (present) {
        // A duplicate is refused without moving the focus.
        messages_.ShowMessage(messages.Duplicate);
        return;
    }
    // The change is made on a copy, so a failed write leaves catalogue_ and the grid as they were.
    SectionCatalogue changed = catalogue_;
    if (axis == Axis::Width) {
        InsertWidth(changed, size);
    } else {
        InsertHeight(changed, size);
    }
    if (Store(std::move(changed))) {
        Notify(Change::SizeLists);
    }
}

void CatalogueEditor::DeleteRow(int row) {
    // A row outside 1..number of widths, such as 0 for no selection, deletes nothing but still
    // refreshes and notifies. A declined question or a failed write returns before any notice.
    if (row >= 1 && static_cast<size_t>(row) <= catalogue_.Widths.size()) {
        const int32_t width = catalogue_.Widths[static_cast<size_t>(row - 1)];
        if (!ConfirmDeletion("ширину " + std::to_string(width))) {
            return;
        }
        SectionCatalogue changed = catalogue_;
        RemoveWidth(changed, static_cast<size_t>(row - 1));
        if (!Store(std::move(changed))) {
            return;
        }
    }
    Notify(Change::SizeLists);
}

void CatalogueEditor::DeleteColumn(int column) {
    // A column is indexed the same way against the heights, with the same cases as DeleteRow.
    if (column >= 1 && static_cast<size_t>(column) <= catalogue_.Heights.size()) {
        const int32_t height = catalogue_.Heights[static_cast<size_t>(column - 1)];
        if (!ConfirmDeletion("высоту " + std::to_string(height))) {
            return;
        }
        SectionCatalogue changed = catalogue_;
        RemoveHeight(changed, static_cast<size_t>(column - 1));
        if (!Store(std::move(changed))) {
            return;
        }
    }
    Notify(Change::SizeLists);
}

bool CatalogueEditor::ConfirmDeletion(const std::string& size) const {
    // The file is rewritten at once and the project's undo does not reach it: the user says yes.
    return messages_.Confirm("Удалить " + size +
                             " мм из сортамента? Файл \"sortament.txt\" будет перезаписан, "
                             "удаление нельзя отменить.");
}

void CatalogueEditor::ToggleSize(int column, int row) {
    // Row j and column k index Marks[j-1][k-1], the same layout that Adopt puts into the grid.
    if (row < 1 || static_cast<size_t>(row) > catalogue_.Widths.size() || column < 1 ||
        static_cast<size_t>(column) > catalogue_.Heights.size()) {
        return;
    }
    SizeMark& mark =
        catalogue_.Marks[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
    if (mark == SizeMark::None) {
        return;
    }
    mark = mark == SizeMark::Available ? SizeMark::Unavailable : SizeMark::Available;
    // The grid cell takes the mark as a one-character text, in the same way that Adopt fills it.
    grid_.SetCell(column, row, std::string(1, static_cast<char>(mark)));
    // The grid keeps the new mark even when the file cannot take it.
    if (!ReadWholeFile(file_)) {
        messages_.ShowMessage(
            "Изменения не были внесены в файл \"sortament.txt\", так как он отсутсвует.");
    } else {
        try {
            WriteFileReplacing(file_, FormatCatalogue(catalogue_));
        } catch (const FileError& error) {
            messages_.ShowMessage(error.what());
        }
    }
    Notify(Change::Availability);
    Focus("bOK");
}

CatalogueEditor::Geometry CatalogueEditor::Sizes() const {
    const int n = static_cast<int>(catalogue_.Widths.size());
    const int m = static_cast<int>(catalogue_.Heights.size());
    Geometry geometry;
    // Up to 9 widths and 9 heights the grid stays 394×184. With 12 widths the height is 22 + 18·12
    // = 238 and the window height is 383; with 10 heights the width is 43 + 39·10 = 433 and the
    // window width is 457.
    geometry.GridHeight = n > 9 ? 22 + RowHeight * n : 184;
    geometry.GridWidth = m > 9 ? 43 + ColumnWidth * m : 394;
    geometry.WindowWidth = geometry.GridWidth + 24;
    geometry.WindowHeight = geometry.GridHeight + 145;
    return geometry;
}

std::vector<std::string> CatalogueEditor::WidthTexts() const {
    return SizeTexts(catalogue_.Widths);
}

std::vector<std::string> CatalogueEditor::HeightTexts() const {
    return SizeTexts(catalogue_.Heights);
}

// The texts are rebuilt from the catalogue, so j and k index Marks as width and height. If the
// width is found but the height is not, the result is false.
bool CatalogueEditor::IsAvailable(std::string_view widthText, std::string_view heightText) const {
    const std::vector<std::string> widths = WidthTexts();
    const std::vector<std::string> heights = HeightTexts();
    for (size_t j = 0; j < widths.size(); ++j) {
        if (widths[j] != widthText) {
            continue;
        }
        for (size_t k = 0; k < heights.size(); ++k) {
            if (heights[k] == heightText) {
                return catalogue_.Marks[j][k] == SizeMark::Available;
            }
        }
        return false;
    }
    return false;
}

// Writing comes before Adopt, so the file and the model change together or neither changes.
bool CatalogueEditor::Store(SectionCatalogue changed) {
    try {
        WriteFileReplacing(file_, FormatCatalogue(changed));
    } catch (const FileError& error) {
        messages_.ShowMessage(error.what());
        return false;
    }
    Adopt(std::move(changed));
    return true;
}

void CatalogueEditor::Adopt(SectionCatalogue catalogue) {
    catalogue_ = std::move(catalogue);
    // Header 0 is the empty corner above the width column. With no heights an extra empty header
    // keeps the grid two columns wide.
    std::vector<std::string> headers = {""};
    for (const std::string& height : HeightTexts()) {
        headers.push_back(height);
    }
    if (headers.size() == 1) {
        headers.emplace_back();
    }
    grid_ = TextTable(std::move(headers));
    // Row j+1 holds width j in column 0 and its marks in columns 1..number of heights, so Marks
    // must be one row per width and one column per height.
    grid_.SetDataRowCount(static_cast<int>(catalogue_.Widths.size()));
    const std::vector<std::string> widths = WidthTexts();
    for (size_t j = 0; j < widths.size(); ++j) {
        const int row = static_cast<int>(j) + 1;
        grid_.SetCell(0, row, widths[j]);
        for (size_t k = 0; k < catalogue_.Heights.size(); ++k) {
            grid_.SetCell(static_cast<int>(k) + 1, row,
                          std::string(1, static_cast<char>(catalogue_.Marks[j][k])));
        }
    }
}

void CatalogueEditor::Notify(Change change) const {
    if (view_ != nullptr) {
        view_->Refresh();
    }
    if (OnChanged) {
        OnChanged(change);
    }
}

void CatalogueEditor::Focus(const char* controlName) const {
    if (view_ != nullptr) {
        view_->FocusField(controlName);
    }
}

} // namespace balka
