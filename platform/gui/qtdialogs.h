// The dialog provider of the running programs: Qt's message box, input
// dialog, file, colour and print dialogs with German texts. The builders
// create a dialog for a request without showing it.
#pragma once

#include "platform/core/dialogs.h"

#include <QStringList>
#include <memory>

class QColorDialog;
class QDialogButtonBox;
class QFileDialog;
class QInputDialog;
class QMessageBox;
class QWidget;

namespace plat {

class QtDialogs : public DialogProvider {
public:
    int message(const MessageRequest &request) override;
    std::optional<QString> input(const InputRequest &request) override;
    std::optional<QString> file(const FileRequest &request) override;
    std::optional<qint32> color(qint32 initial) override;
    bool printer(PrinterSetup &setup) override;

    // The message box for a request: the set's buttons with German texts, the
    // icon, the default button, Cancel (or OK alone) as the Escape button.
    static std::unique_ptr<QMessageBox> buildMessageBox(const MessageRequest &request, QWidget *parent = nullptr);
    // The VB answer of the button a message box was closed with; the
    // cancelling answer of the set when it was closed without one.
    static int answerOf(const QMessageBox &box, Buttons buttons);
    // The input dialog for a request, placed at its position when it has one.
    static std::unique_ptr<QInputDialog> buildInputDialog(const InputRequest &request, QWidget *parent = nullptr);
    // The file dialog for a request.
    static std::unique_ptr<QFileDialog> buildFileDialog(const FileRequest &request, QWidget *parent = nullptr);
    // The colour dialog starting from a VB colour number.
    static std::unique_ptr<QColorDialog> buildColorDialog(qint32 initial, QWidget *parent = nullptr);
};

// Qt's name filters for a VB filter text ("Text|Pattern|Text|Pattern…",
// patterns separated by ";"): one "Text (patterns)" per pair, the patterns
// written so that they match without regard to case, "*.*" as "*", and a
// pattern ending in ".doc" joined by its ".docx" form.
QStringList qtNameFilters(const QString &vbFilter);

// The file a name typed into the print dialog names: "~" at its start is the
// home folder, a name without a folder one of the home folder (where the job
// is written), "." and ".." resolved.
QString druckdateiPfad(const QString &getippt);

// Gives the standard buttons of a button box their German texts.
void germanButtonTexts(QDialogButtonBox *box);

} // namespace plat
