/*
 * Holds the commands as static arrays, one per menu, gathered in kMenus in menu-bar order and
 * handed out by CommandMenus as a span. Each item pairs a command with its menu caption, an
 * optional toolbar hint and an optional picture name. CommandIcon turns that picture name into an
 * icon. EndsGroup and CommandKeys answer by command alone, apart from the tables.
 */
#include "ui/CommandTable.h"

#include "graphics/CommandPictures.h"
#include "ui/ResourcePicture.h"

#include <QApplication>
#include <QStyle>

namespace balka {

namespace {

// Menu captions, toolbar hints and pictograms, in menu order.
const CommandText kFileMenu[] = {
    {Command::NewProject, "Новый проект", "Новый", "CMD_NEW"},
    {Command::Open, "Загрузить", "Открыть", "CMD_OPEN"},
    {Command::Save, "Сохранить", "Сохранить", "CMD_SAVE"},
    {Command::SaveAs, "Сохранить как", "Сохранить как", "CMD_SAVEAS"},
    {Command::Diagrams, "Эпюры", "Эпюры", "CMD_DIAGRAMS"},
    {Command::Report, "Отчет", "Отчет", "CMD_REPORT"},
    {Command::Preview, "Предварительный просмотр", "Предварительный просмотр", "CMD_PREVIEW"},
    {Command::Print, "Печать", "Печать", "CMD_PRINT"},
    {Command::ExportPdf, "Экспорт в PDF", "Экспорт в PDF", "CMD_PDF"},
    {Command::ExportWord, "Экспорт в Word", "Экспорт в Word", "CMD_WORD"},
    {Command::Exit, "Выход", nullptr, nullptr},
};
// Undo and Redo name no picture, so CommandIcon gives them theme icons instead.
const CommandText kEditMenu[] = {
    {Command::Undo, "Отменить", "Отменить", nullptr},
    {Command::Redo, "Повторить", "Повторить", nullptr},
};
// Hinges has a picture but no hint, the one item of this menu kept off the toolbar.
const CommandText kProjectMenu[] = {
    {Command::Geometry, "Геометрия", "Геометрия", "CMD_GEOMETRY"},
    {Command::Loads, "Нагрузки", "Нагрузки", "CMD_LOADS"},
    {Command::Template, "Шаблон", "Шаблон", "CMD_TEMPLATE"},
    {Command::Holes, "Отверстия", "Отверстия", "CMD_HOLES"},
    {Command::Hinges, "Шарниры", nullptr, "CMD_HINGES"},
    {Command::Design, "Расчет", "Расчет", "CMD_DESIGN"},
    {Command::Reactions, "Реакции опор", "Реакции опор", "CMD_REACTIONS"},
};
const CommandText kServiceMenu[] = {
    {Command::Catalogue, "Сортамент", "Сортамент", "CMD_CATALOGUE"},
    {Command::Material, "Характеристики материала", "Характеристики Dravolit", "CMD_MATERIAL"},
};
const CommandText kRegistrationMenu[] = {
    {Command::Register, "Зарегистрировать", nullptr, nullptr},
    {Command::Unregister, "Отменить регистрацию", nullptr, nullptr},
};
const CommandText kHelpMenu[] = {
    {Command::Help, "Справка", nullptr, nullptr},
    {Command::About, "О программе", nullptr, nullptr},
};

// Each menu's span takes its length from its array, so adding an item to an array lengthens its
// menu with no count to update.
const CommandMenu kMenus[] = {
    {"&Файл", kFileMenu},
    {"&Правка", kEditMenu},
    {"Пр&оект", kProjectMenu},
    {"&Сервис", kServiceMenu},
    {"&Регистрация", kRegistrationMenu},
    {"По&мощь", kHelpMenu},
};

} // namespace

// The span points at static storage that lasts for the whole run.
std::span<const CommandMenu> CommandMenus() {
    return kMenus;
}

// The File menu splits into four groups: New through Save As, Diagrams and Report, Preview through
// Export to Word, and Exit. Redo and Reactions are each the last item of their menus.
bool EndsGroup(Command command) {
    return command == Command::SaveAs || command == Command::Report ||
           command == Command::ExportWord || command == Command::Redo ||
           command == Command::Reactions;
}

// Help keeps the toolkit's usual question mark.
QIcon CommandIcon(const CommandText& item) {
    // A named picture wins over every other case. Its CommandPictureBackground colour becomes
    // transparent.
    if (item.picture != nullptr) {
        return QIcon(TransparentResourcePicture(item.picture, CommandPictureBackground));
    }
    if (item.command == Command::Help) {
        return QApplication::style()->standardIcon(QStyle::SP_DialogHelpButton);
    }
    if (item.command == Command::Undo) {
        // fromTheme falls back to the style's arrow when the desktop theme has no such icon.
        return QIcon::fromTheme(QStringLiteral("edit-undo"),
                                QApplication::style()->standardIcon(QStyle::SP_ArrowBack));
    }
    if (item.command == Command::Redo) {
        return QIcon::fromTheme(QStringLiteral("edit-redo"),
                                QApplication::style()->standardIcon(QStyle::SP_ArrowForward));
    }
    // Exit, Register, Unregister and About have no picture and no case above, so they get a null
    // icon.
    return {};
}

QList<QKeySequence> CommandKeys(Command command) {
    switch (command) {
    case Command::NewProject:
        return {QKeySequence(QStringLiteral("Ctrl+N"))};
    case Command::Open:
        return {QKeySequence(QStringLiteral("Ctrl+O"))};
    case Command::Save:
        return {QKeySequence(QStringLiteral("Ctrl+S"))};
    case Command::SaveAs:
        return {QKeySequence(QStringLiteral("Ctrl+Shift+S"))};
    case Command::Print:
        return {QKeySequence(QStringLiteral("Ctrl+P"))};
    case Command::Exit:
        return {QKeySequence(QStringLiteral("Ctrl+Q"))};
    case Command::Undo:
        return {QKeySequence(QStringLiteral("Ctrl+Z"))};
    case Command::Redo:
        // Redo returns two sequences, and either one triggers it.
        return {QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                QKeySequence(QStringLiteral("Ctrl+Y"))};
    case Command::Help:
        return {QKeySequence(QStringLiteral("F1"))};
    // Every command not listed above gets an empty list, meaning no shortcut.
    default:
        return {};
    }
}

} // namespace balka
