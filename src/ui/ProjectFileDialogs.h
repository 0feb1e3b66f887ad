// The file dialogs of the project commands: "Загрузить", "Сохранить" and "Сохранить как" of the
// main window, asking for a path and handing it to the project commands.
#pragma once

#include <QString>

namespace balka {

class MainWindow;
class Workspace;

void ConnectProjectFileCommands(MainWindow& window, Workspace& workspace);

// Where "Загрузить" and "Сохранить как" open: the folder of the open project, else the one
// last used, else the program's examples, else the home folder.
QString StartFolder(const Workspace& workspace);

} // namespace balka
