// Qt's standard dialogs dressed as the programs' own: German button texts,
// VB's answers, VB's filter texts. The non-native file dialog is used so that
// its texts are German on every desktop.
#include "platform/gui/qtdialogs.h"

#include "platform/core/twips.h"
#include "platform/gui/application.h"
#include "platform/gui/textpruefung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QSpacerItem>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace plat {

namespace {

// The window title of a box: an empty title is shown as a blank, since the
// window system would fill an empty title bar with the program's name.
QString shownTitle(const QString &title)
{
    return title.isEmpty() ? QStringLiteral(" ") : title;
}

QMessageBox::StandardButton standardButton(int answer)
{
    switch (answer) {
    case vbOK:
        return QMessageBox::Ok;
    case vbCancel:
        return QMessageBox::Cancel;
    case vbAbort:
        return QMessageBox::Abort;
    case vbRetry:
        return QMessageBox::Retry;
    case vbIgnore:
        return QMessageBox::Ignore;
    case vbYes:
        return QMessageBox::Yes;
    case vbNo:
        return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

QMessageBox::Icon messageIcon(Icon icon)
{
    switch (icon) {
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// VB texts break lines with CR LF; Qt wants LF alone.
QString plainLines(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QWidget *dialogParent()
{
    return ownerWindow();
}

// A pattern that matches without regard to case in Qt's wildcard syntax.
QString caseFreePattern(const QString &pattern)
{
    QString out;
    for (QChar c : pattern) {
        const QChar lower = c.toLower(), upper = c.toUpper();
        if (lower != upper)
            out += QLatin1Char('[') + lower + upper + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

} // namespace

void germanButtonTexts(QDialogButtonBox *box)
{
    if (!box)
        return;
    static const struct {
        QDialogButtonBox::StandardButton button;
        const char *text;
    } texts[] = {
        {QDialogButtonBox::Ok, "OK"},           {QDialogButtonBox::Cancel, "Abbrechen"},
        {QDialogButtonBox::Yes, "Ja"},          {QDialogButtonBox::No, "Nein"},
        {QDialogButtonBox::Abort, "Beenden"},   {QDialogButtonBox::Retry, "Wiederholen"},
        {QDialogButtonBox::Ignore, "Ignorieren"}, {QDialogButtonBox::Open, "Öffnen"},
        {QDialogButtonBox::Save, "Speichern"},  {QDialogButtonBox::Close, "Schließen"},
    };
    for (const auto &t : texts)
        if (QPushButton *b = box->button(t.button))
            b->setText(QString::fromUtf8(t.text));
}

QStringList qtNameFilters(const QString &vbFilter)
{
    const QStringList parts = vbFilter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (QString p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            p = p.trimmed();
            if (p == QLatin1String("*.*")) {
                patterns << QStringLiteral("*");
                continue;
            }
            patterns << caseFreePattern(p);
            if (p.endsWith(QLatin1String(".doc"), Qt::CaseInsensitive))
                patterns << caseFreePattern(p + QLatin1Char('x'));
        }
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        out << parts[i] + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out;
}

std::unique_ptr<QMessageBox> QtDialogs::buildMessageBox(const MessageRequest &request, QWidget *parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(shownTitle(request.title));
    box->setTextFormat(Qt::PlainText);
    box->setText(plainLines(request.text));
    box->setIcon(messageIcon(request.icon));
    const QList<int> answers = buttonAnswers(request.buttons);
    for (int a : answers)
        box->addButton(standardButton(a))->setText(buttonText(a));
    box->setDefaultButton(standardButton(answers.value(request.defaultButton - 1, answers.first())));
    if (answers.contains(vbCancel))
        box->setEscapeButton(standardButton(vbCancel));
    else if (answers.size() == 1)
        box->setEscapeButton(standardButton(answers.first()));
    // A short text under a long title: the box is as wide as the title needs
    // in the frame's title bar, which the desktop would cut ("Adress...
    // waltung"). The message box sizes itself by its layout, so the width
    // goes in as a spacer row across it.
    if (auto *raster = qobject_cast<QGridLayout *>(box->layout()))
        raster->addItem(new QSpacerItem(captionRoom(box->windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                        raster->rowCount(), 0, 1, raster->columnCount());
    return box;
}

int QtDialogs::answerOf(const QMessageBox &box, Buttons buttons)
{
    const QList<int> answers = buttonAnswers(buttons);
    if (QAbstractButton *clicked = box.clickedButton()) {
        const QMessageBox::StandardButton sb = box.standardButton(clicked);
        for (int a : answers)
            if (standardButton(a) == sb)
                return a;
    }
    return cancellingAnswer(buttons);
}

std::unique_ptr<QInputDialog> QtDialogs::buildInputDialog(const InputRequest &request, QWidget *parent)
{
    auto dlg = std::make_unique<QInputDialog>(parent);
    dlg->setWindowTitle(shownTitle(request.title));
    dlg->setInputMode(QInputDialog::TextInput);
    dlg->setLabelText(plainLines(request.prompt));
    dlg->setTextValue(request.proposed);
    dlg->setOkButtonText(QStringLiteral("OK"));
    dlg->setCancelButtonText(QStringLiteral("Abbrechen"));
    // As wide as its title needs in the frame's title bar (its layout sets
    // its size).
    if (QLayout *layout = dlg->layout())
        layout->addItem(new QSpacerItem(captionRoom(dlg->windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    if (request.positionTwips)
        dlg->move(twipsToPixels(request.positionTwips->x()), twipsToPixels(request.positionTwips->y()));
    return dlg;
}

std::unique_ptr<QFileDialog> QtDialogs::buildFileDialog(const FileRequest &request, QWidget *parent)
{
    auto dlg = std::make_unique<QFileDialog>(parent);
    dlg->setOption(QFileDialog::DontUseNativeDialog);
    dlg->setOption(QFileDialog::HideNameFilterDetails);
    dlg->setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg->setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A save dialog replaces the chosen file without asking again.
    dlg->setOption(QFileDialog::DontConfirmOverwrite);
    dlg->setWindowTitle(!request.title.isEmpty() ? request.title
                        : request.save         ? QStringLiteral("Speichern unter")
                                               : QStringLiteral("Öffnen"));
    dlg->setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    dlg->setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    dlg->setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    dlg->setLabelText(QFileDialog::Accept, request.save ? QStringLiteral("Speichern") : QStringLiteral("Öffnen"));
    dlg->setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    const QStringList filters = qtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dlg->setNameFilters(filters);
        dlg->selectNameFilter(filters.value(request.filterIndex - 1, filters.first()));
    }
    if (!request.initialFolder.isEmpty())
        dlg->setDirectory(request.initialFolder);
    if (!request.fileName.isEmpty())
        dlg->selectFile(request.fileName);
    // The size, type and date columns as wide as their texts ("Verzeichnis",
    // the German dates), the name column taking the rest.
    if (auto *liste = dlg->findChild<QTreeView *>(QStringLiteral("treeView")))
        for (const int spalte : {1, 2, 3})
            liste->header()->setSectionResizeMode(spalte, QHeaderView::ResizeToContents);
    return dlg;
}

std::unique_ptr<QColorDialog> QtDialogs::buildColorDialog(qint32 initial, QWidget *parent)
{
    auto dlg = std::make_unique<QColorDialog>(parent);
    dlg->setOption(QColorDialog::DontUseNativeDialog);
    dlg->setWindowTitle(QStringLiteral("Farbe"));
    const QColor start = colorFromVb(initial);
    dlg->setCurrentColor(start.isValid() ? start : QColor(Qt::white));
    germanButtonTexts(dlg->findChild<QDialogButtonBox *>());
    return dlg;
}

namespace {

// Runs a box modally with the normal pointer over it, as the desktop's own
// boxes have it while the program shows the hourglass; the hourglass is back
// afterwards.
int zeigen(QDialog &dlg)
{
    const bool sanduhr = QGuiApplication::overrideCursor() != nullptr;
    if (sanduhr)
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    struct Zurück {
        bool an;
        ~Zurück()
        {
            if (an)
                QGuiApplication::restoreOverrideCursor();
        }
    } zurück{sanduhr};
    return dlg.exec();
}

} // namespace

int QtDialogs::message(const MessageRequest &request)
{
    const auto box = buildMessageBox(request, dialogParent());
    zeigen(*box);
    return answerOf(*box, request.buttons);
}

std::optional<QString> QtDialogs::input(const InputRequest &request)
{
    const auto dlg = buildInputDialog(request, dialogParent());
    if (zeigen(*dlg) != QDialog::Accepted)
        return std::nullopt;
    return dlg->textValue();
}

std::optional<QString> QtDialogs::file(const FileRequest &request)
{
    const auto dlg = buildFileDialog(request, dialogParent());
    if (zeigen(*dlg) != QDialog::Accepted || dlg->selectedFiles().isEmpty())
        return std::nullopt;
    return dlg->selectedFiles().first();
}

std::optional<qint32> QtDialogs::color(qint32 initial)
{
    const auto dlg = buildColorDialog(initial, dialogParent());
    if (zeigen(*dlg) != QDialog::Accepted)
        return std::nullopt;
    return vbColorFromQColor(dlg->selectedColor());
}

namespace {

// The print dialog takes a file name as the user types it: "~" at its start
// is the home folder, and a name without a folder is one of the home folder,
// as the job is written there. The name is completed when the user leaves
// the box or presses the print button, before the dialog checks the file.
void dateinamenVervollständigen(QPrintDialog &dlg)
{
    auto *feld = dlg.findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!feld)
        return;
    const auto vervollständigen = [feld] {
        if (feld->isEnabled()) {
            const QString pfad = druckdateiPfad(feld->text());
            if (pfad != feld->text())
                feld->setText(pfad);
        }
    };
    QObject::connect(feld, &QLineEdit::editingFinished, feld, vervollständigen);
    for (QDialogButtonBox *box : dlg.findChildren<QDialogButtonBox *>())
        if (QPushButton *ok = box->button(QDialogButtonBox::Ok); ok && box->parent() == &dlg)
            QObject::connect(ok, &QPushButton::pressed, feld, vervollständigen);
}

} // namespace

QString druckdateiPfad(const QString &getippt)
{
    const QString name = getippt.trimmed();
    if (name.isEmpty())
        return name;
    if (name == QLatin1String("~"))
        return QDir::homePath();
    if (name.startsWith(QLatin1String("~/")))
        return QDir::cleanPath(QDir::homePath() + name.mid(1));
    if (QDir::isRelativePath(name))
        return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + name);
    return QDir::cleanPath(name);
}

bool QtDialogs::printer(PrinterSetup &setup)
{
    QPrinter printer;
    if (!setup.printerName.isEmpty())
        printer.setPrinterName(setup.printerName);
    printer.setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setCopyCount(setup.copies);
    if (!setup.pdfFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(setup.pdfFile);
    }
    QPrintDialog dlg(&printer, dialogParent());
    dateinamenVervollständigen(dlg);
    dlg.setWindowTitle(QStringLiteral("Drucken"));
    if (QDialogButtonBox *box = dlg.findChild<QDialogButtonBox *>()) {
        germanButtonTexts(box);
        if (QPushButton *ok = box->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("Drucken"));
    }
    if (zeigen(dlg) != QDialog::Accepted)
        return false;
    setup.printerName = printer.printerName();
    setup.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    setup.copies = printer.copyCount();
    setup.pdfFile = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    return true;
}

} // namespace plat
