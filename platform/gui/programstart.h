// What every program of the system does first: set up the dialog provider
// (Qt dialogs, or the file-driven answerer when a test asked for one) and the
// window-caption record that goes with it.
//
// A test that starts a real program sets VELMORA_ANTWORTEN to an answer file
// and/or VELMORA_PROTOKOLL to a record file (see FileAnswerer in
// platform/core/dialogs.h): the program then shows no dialog, takes every
// answer from the answer file, and appends every dialog and every caption of
// a top-level window (when it is shown and when its title changes) to the
// record file. A line "Schließen" appended to the answer file closes all the
// program's windows, as a click on their close boxes would.
#pragma once

class QApplication;
class QString;

namespace plat {

// Prepares the running program; called once right after the QApplication is
// created. programTitle is the application title that boxes without a title
// of their own show.
void programStart(QApplication &app, const QString &programTitle);

} // namespace plat
