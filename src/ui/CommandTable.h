// The main window's commands: their menus in order, each command's menu caption, toolbar hint
// and pictogram, where the groups end, and the keys that run them.
#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QList>

#include <span>

namespace balka {

enum class Command {
    NewProject,
    Open,
    Save,
    SaveAs,
    Diagrams,
    Report,
    Preview,
    Print,
    ExportPdf,
    ExportWord,
    Exit,
    Undo,
    Redo,
    Geometry,
    Loads,
    Template,
    Holes,
    Hinges,
    Design,
    Reactions,
    Catalogue,
    Material,
    Register,
    Unregister,
    Help,
    About,
};

struct CommandText {
    Command command;
    const char* caption;
    const char* hint;    // toolbar hint; nullptr for menu-only commands
    const char* picture; // named pictogram of the menu item and the button; nullptr for none
};

struct CommandMenu {
    const char* Title; // with the "&" of its key: "&Файл"
    std::span<const CommandText> Items;
};

// The menus of the menu bar, in order.
std::span<const CommandMenu> CommandMenus();

// Groups end after these commands, in the menu and on the toolbar.
bool EndsGroup(Command command);

// The command's own pictogram, its background see-through so it sits on any toolbar or menu.
QIcon CommandIcon(const CommandText& item);

// The keys of a Linux desktop program; redo answers both of its usual keys.
QList<QKeySequence> CommandKeys(Command command);

} // namespace balka
