// What the desktop commands need from Qt: the running program's file, the file icon
// drawn to PNG, and the desktop's default viewer for the help file.
#pragma once

#include "model/MessageSink.h"
#include "project/FileTypeCommands.h"
#include "workspace/ProgramFolders.h"

#include <QWidget>

#include <string>

namespace balka {

// The .lvl icon ("LVL") as PNG bytes.
std::string FileIconPng();
// The user's data folder from this process's environment and the running program with its icon.
TFileTypeSetup CurrentFileTypeSetup();
// The help page (a manual file's name without ".md") of a window, known by its title; a window
// the help has no page of its own for (the main window) opens the first page.
std::string HelpPageOf(const QWidget& window);
// "Справка" and F1: the help page in the desktop's browser (xdg-open). A browser that cannot be
// started, now or when xdg-open gives up, is told, naming the file.
void ShowHelp(const ProgramFolders& folders, const std::string& page, MessageSink& messages);

} // namespace balka
