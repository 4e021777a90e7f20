// The Qt dialogs of the programs: German button texts, VB's answers, the
// icon and default button of a message box, VB filter texts in file dialogs.
#include "platform/gui/qtdialogs.h"

#include "platform/core/twips.h"
#include "platform/gui/oberflaechenschrift.h"
#include "platform/gui/printer.h"
#include "platform/gui/textpruefung.h"

#include "tests/gui/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <QTest>
#include <QTimer>
#include <QCursor>
#include <QGuiApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace plat;

namespace {

// The texts of a box's buttons, sorted: the button box lays them out in the
// desktop's order.
QStringList buttonTexts(const QMessageBox &box)
{
    QStringList out;
    for (QAbstractButton *b : box.buttons())
        out << b->text();
    out.sort();
    return out;
}

} // namespace

TEST(QtMeldungen, KnoepfeMitDeutschenTextenSymbolUndStandardknopf)
{
    const struct {
        int style;
        QStringList texts;
        QMessageBox::Icon icon;
        const char *defaultText;
        const char *escapeText; // "" when Escape has no button of its own
    } cases[] = {
        {vbOKOnly, {"OK"}, QMessageBox::NoIcon, "OK", "OK"},
        {vbOKCancel + vbInformation, {"OK", "Abbrechen"}, QMessageBox::Information, "OK", "Abbrechen"},
        {vbAbortRetryIgnore + vbCritical + vbDefaultButton2, {"Beenden", "Wiederholen", "Ignorieren"},
         QMessageBox::Critical, "Wiederholen", ""},
        {vbYesNoCancel + vbQuestion + vbDefaultButton3, {"Ja", "Nein", "Abbrechen"}, QMessageBox::Question, "Abbrechen",
         "Abbrechen"},
        {vbYesNo + vbExclamation + vbDefaultButton2, {"Ja", "Nein"}, QMessageBox::Warning, "Nein", ""},
        {vbRetryCancel + vbCritical, {"Wiederholen", "Abbrechen"}, QMessageBox::Critical, "Wiederholen", "Abbrechen"},
    };
    for (const auto &c : cases) {
        const auto box = QtDialogs::buildMessageBox(MessageRequest::fromStyle("Text", c.style, "Titel"));
        QStringList expected = c.texts;
        expected.sort();
        EXPECT_EQ(buttonTexts(*box), expected) << c.style;
        EXPECT_EQ(box->icon(), c.icon) << c.style;
        ASSERT_NE(box->defaultButton(), nullptr) << c.style;
        EXPECT_EQ(box->defaultButton()->text(), QString::fromUtf8(c.defaultText)) << c.style;
        if (*c.escapeText) {
            ASSERT_NE(box->escapeButton(), nullptr) << c.style;
            EXPECT_EQ(box->escapeButton()->text(), QString::fromUtf8(c.escapeText)) << c.style;
        }
        EXPECT_EQ(box->windowTitle(), "Titel");
    }
}

TEST(QtMeldungen, EinLeererTitelZeigtKeinenTitelText)
{
    // The window system would put the program's name into an empty title bar.
    EXPECT_EQ(QtDialogs::buildMessageBox(MessageRequest::fromStyle("Text", vbOKOnly, ""))->windowTitle(), " ");
    EXPECT_EQ(QtDialogs::buildInputDialog(InputRequest{"Frage", "", "", std::nullopt})->windowTitle(), " ");
    EXPECT_EQ(QtDialogs::buildInputDialog(InputRequest{"Frage", "Titel", "", std::nullopt})->windowTitle(), "Titel");
}

TEST(QtMeldungen, TextMitZeilenumbruchBleibtKlartext)
{
    const auto box = QtDialogs::buildMessageBox(
        MessageRequest::fromStyle("Zeile <b>1</b>\r\nZeile 2", vbOKOnly, "T"));
    EXPECT_EQ(box->text(), "Zeile <b>1</b>\nZeile 2");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
}

TEST(QtMeldungen, AngeklickterKnopfGibtDieVbAntwort)
{
    QtDialogs qt;
    const struct {
        int style;
        const char *click;
        int answer;
    } cases[] = {
        {vbYesNo, "Nein", vbNo},
        {vbYesNo, "Ja", vbYes},
        {vbYesNoCancel, "Abbrechen", vbCancel},
        {vbAbortRetryIgnore, "Ignorieren", vbIgnore},
        {vbAbortRetryIgnore, "Beenden", vbAbort},
        {vbRetryCancel, "Wiederholen", vbRetry},
        {vbOKCancel, "OK", vbOK},
    };
    for (const auto &c : cases) {
        testgui::onNextModal([&](QWidget *w) { testgui::clickButton(w, QString::fromUtf8(c.click)); });
        EXPECT_EQ(qt.message(MessageRequest::fromStyle("Frage?", c.style, "T")), c.answer) << c.click;
    }
    // Closed without a button (Escape, the close box): the answer that cancels.
    testgui::onNextModal([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    EXPECT_EQ(qt.message(MessageRequest::fromStyle("Frage?", vbYesNoCancel, "T")), vbCancel);
}

// A box asked while the program shows the hourglass shows the normal
// pointer, as the desktop's own boxes do; the hourglass is back after it.
TEST(QtMeldungen, UnterDerSanduhrMitNormalemZeiger)
{
    QtDialogs qt;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const auto zeigerImDialog = [] {
        auto form = std::make_shared<Qt::CursorShape>(Qt::WaitCursor);
        testgui::onNextModal([form](QWidget *w) {
            if (const QCursor *c = QGuiApplication::overrideCursor())
                *form = c->shape();
            static_cast<QDialog *>(w)->reject();
        });
        return form;
    };
    auto form = zeigerImDialog();
    qt.message(MessageRequest::fromStyle("Frage?", vbYesNo, "T"));
    EXPECT_EQ(*form, Qt::ArrowCursor);
    form = zeigerImDialog();
    qt.input(InputRequest{"Anzahl?", "T", "1", {}});
    EXPECT_EQ(*form, Qt::ArrowCursor);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtEingabe, AufforderungVorschlagUndDeutscheKnoepfe)
{
    InputRequest request{"Geben Sie das Anfangsdatum der Darstellung ein:", "Zeitleiste verschieben", "01.05.2010",
                         QPoint(1500, 3000)};
    const auto dlg = QtDialogs::buildInputDialog(request);
    EXPECT_EQ(dlg->windowTitle(), "Zeitleiste verschieben");
    EXPECT_EQ(dlg->labelText(), request.prompt);
    EXPECT_EQ(dlg->textValue(), "01.05.2010");
    EXPECT_EQ(dlg->okButtonText(), "OK");
    EXPECT_EQ(dlg->cancelButtonText(), "Abbrechen");
    EXPECT_EQ(dlg->pos(), QPoint(twipsToPixels(1500), twipsToPixels(3000)));
}

TEST(QtEingabe, OkGibtDenTextAbbrechenNichts)
{
    QtDialogs qt;
    ScopedDialogs scope(qt);
    testgui::onNextModal([](QWidget *w) {
        w->findChild<QLineEdit *>()->setText("42");
        testgui::clickButton(w, "OK");
    });
    EXPECT_EQ(inputBox("Anzahl?", "T", "1"), "42");
    testgui::onNextModal([](QWidget *w) { testgui::clickButton(w, "Abbrechen"); });
    EXPECT_EQ(inputBox("Anzahl?", "T", "1"), QString());
}

TEST(QtDateiauswahl, VbFilterWerdenZuQtFiltern)
{
    EXPECT_EQ(qtNameFilters("Stavenor.mdb(Stavenor.mdb)|Stavenor.mdb|Access Datenbanken (*.mdb)|*.mdb|"),
              QStringList({"Stavenor.mdb(Stavenor.mdb) ([sS][tT][aA][vV][eE][nN][oO][rR].[mM][dD][bB])",
                           "Access Datenbanken (*.mdb) (*.[mM][dD][bB])"}));
    EXPECT_EQ(qtNameFilters("Word (*.doc)|*.doc;*.rtf|Alle|*.*"),
              QStringList({"Word (*.doc) (*.[dD][oO][cC] *.[dD][oO][cC][xX] *.[rR][tT][fF])", "Alle (*)"}));
    EXPECT_EQ(qtNameFilters(""), QStringList());
}

TEST(QtDateiauswahl, DialogMitFilterOrdnerUndVorgeschlagenemNamen)
{
    QTemporaryDir tmp;
    FileRequest request;
    request.filter = "Zentral.mdb|Zentral.mdb|Access Datenbanken (*.mdb)|*.mdb|";
    request.filterIndex = 2;
    request.initialFolder = tmp.path();
    request.fileName = "Zentral.mdb";
    auto dlg = QtDialogs::buildFileDialog(request);
    EXPECT_EQ(dlg->windowTitle(), "Öffnen");
    EXPECT_EQ(dlg->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dlg->nameFilters().size(), 2);
    EXPECT_TRUE(dlg->selectedNameFilter().startsWith("Access Datenbanken")) << dlg->selectedNameFilter().toStdString();
    EXPECT_EQ(dlg->directory().absolutePath(), QDir(tmp.path()).absolutePath());
    EXPECT_EQ(dlg->labelText(QFileDialog::Reject), "Abbrechen");
    EXPECT_EQ(dlg->labelText(QFileDialog::Accept), "Öffnen");

    request.save = true;
    request.title = "Sicherungsort";
    dlg = QtDialogs::buildFileDialog(request);
    EXPECT_EQ(dlg->windowTitle(), "Sicherungsort");
    EXPECT_EQ(dlg->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dlg->labelText(QFileDialog::Accept), "Speichern");
}

TEST(QtDateiauswahl, AuswahlUndAbbruch)
{
    QTemporaryDir tmp;
    QFile(tmp.filePath("Zentral.mdb")).open(QIODevice::WriteOnly);
    QtDialogs qt;
    FileRequest request;
    request.filter = "Access Datenbanken (*.mdb)|*.mdb|";
    request.initialFolder = tmp.path();
    request.fileName = "Zentral.mdb";
    testgui::onNextModal([](QWidget *w) { static_cast<QDialog *>(w)->accept(); });
    EXPECT_EQ(qt.file(request), std::optional<QString>(tmp.filePath("Zentral.mdb")));
    testgui::onNextModal([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    EXPECT_EQ(qt.file(request), std::nullopt);
}

TEST(QtFarbauswahl, VbFarbnummerHinUndZurueck)
{
    const auto dlg = QtDialogs::buildColorDialog(0xADFF95);
    EXPECT_EQ(dlg->currentColor(), QColor(0x95, 0xFF, 0xAD));
    const QDialogButtonBox *box = dlg->findChild<QDialogButtonBox *>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->button(QDialogButtonBox::Cancel)->text(), "Abbrechen");

    QtDialogs qt;
    testgui::onNextModal([](QWidget *w) {
        static_cast<QColorDialog *>(w)->setCurrentColor(QColor(255, 0, 0));
        testgui::clickButton(w, "OK");
    });
    EXPECT_EQ(qt.color(0xADFF95), std::optional<qint32>(255));
    testgui::onNextModal([](QWidget *w) { testgui::clickButton(w, "Abbrechen"); });
    EXPECT_EQ(qt.color(0xADFF95), std::nullopt);
}

namespace {

// The print dialog's choice of printer, by the entry's text, and its output
// file box.
QComboBox *druckerListe(QWidget *dlg)
{
    return dlg->findChild<QComboBox *>(QStringLiteral("printers"));
}

QLineEdit *dateiFeld(QWidget *dlg)
{
    return dlg->findChild<QLineEdit *>(QStringLiteral("filename"));
}

} // namespace

// The user types a file name into the print dialog, over the one it proposed
// or after choosing printing into a file: the job goes to the typed file.
TEST(QtDruckdialog, EinGetippterDateinameIstDieWahl)
{
    QTemporaryDir tmp;
    QtDialogs qt;
    const QString vorgabe = tmp.filePath("vorgabe.pdf");
    const QString getippt = tmp.filePath("getippt.pdf");
    struct Fall {
        const char *name;
        QString vorher; // the file the dialog proposes; empty: the printer
    } faelle[] = {{"über der Vorgabe", vorgabe}, {"ohne Vorgabe", QString()}};
    for (const Fall &f : faelle) {
        PrinterSetup setup;
        setup.pdfFile = f.vorher;
        testgui::onNextModal([&](QWidget *w) {
            QComboBox *liste = druckerListe(w);
            ASSERT_NE(liste, nullptr);
            liste->setCurrentIndex(liste->count() - 1); // printing into a PDF file
            QLineEdit *feld = dateiFeld(w);
            ASSERT_NE(feld, nullptr);
            ASSERT_TRUE(feld->isEnabled());
            feld->setFocus();
            feld->selectAll();
            QTest::keyClick(feld, Qt::Key_Delete);
            QTest::keyClicks(feld, getippt);
            testgui::clickButton(w, "Drucken");
        });
        ASSERT_TRUE(qt.printer(setup)) << f.name;
        EXPECT_EQ(setup.pdfFile, getippt) << f.name;
    }
}

// A name typed with the home folder's "~" or without a folder is a file of
// the home folder; the job is written where the dialog said, and a job that
// could not be written says so.
TEST(QtDruckdialog, EinGetippterNameImHeimordnerWirdGeschrieben)
{
    QTemporaryDir heim;
    const QByteArray vorher = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(heim.path()));
    QtDialogs qt;
    ScopedDialogs scoped(qt);
    const struct {
        const char *getippt;
        const char *datei;
    } faelle[] = {{"~/plan.pdf", "plan.pdf"}, {"~/Druck/plan.pdf", "Druck/plan.pdf"}, {"nur.pdf", "nur.pdf"}};
    QDir(heim.path()).mkdir("Druck");
    for (const auto &f : faelle) {
        plat::Printer drucker;
        testgui::onNextModal([&](QWidget *w) {
            QComboBox *liste = druckerListe(w);
            liste->setCurrentIndex(liste->count() - 1);
            QLineEdit *feld = dateiFeld(w);
            feld->setFocus();
            feld->selectAll();
            QTest::keyClick(feld, Qt::Key_Delete);
            QTest::keyClicks(feld, QString::fromUtf8(f.getippt));
            // A warning of the dialog's own about the file is a failure.
            QTimer::singleShot(0, qApp, [w, &f] {
                if (QWidget *warnung = QApplication::activeModalWidget(); warnung && warnung != w) {
                    ADD_FAILURE() << f.getippt << ": " << warnung->windowTitle().toStdString();
                    static_cast<QDialog *>(warnung)->reject();
                    static_cast<QDialog *>(w)->reject();
                }
            });
            QTest::keyClick(feld, Qt::Key_Return);
        });
        ASSERT_TRUE(drucker.showPrinterDialog()) << f.getippt;
        drucker.print("Hallo");
        drucker.endDoc();
        EXPECT_TRUE(QFile::exists(heim.filePath(QString::fromUtf8(f.datei)))) << f.getippt;
    }
    qputenv("HOME", vorher);
}

// In the interface font Qt's own dialogs show their texts whole: the colour
// dialog's "HTML:" as its four letters (the face would join T and M into a
// trade mark sign), every label and button of the colour, file and message
// dialogs, and the file dialog's columns wide enough for a folder's type and
// date.
TEST(QtDialogeInDerOberflaechenschrift, TexteGanz)
{
    const QFont vorher = QApplication::font();
    useInterfaceFont();
    const QFontMetrics fm(QApplication::font());
    EXPECT_EQ(fm.horizontalAdvance("HTML"), fm.horizontalAdvance("H") + fm.horizontalAdvance("T") +
                                                fm.horizontalAdvance("M") + fm.horizontalAdvance("L"));
    const auto ganz = [](const QWidget &w) {
        QStringList schnitte;
        for (const CutText &c : cutTexts(&w))
            schnitte << describe(c);
        return schnitte.join('\n').toStdString();
    };
    auto farbe = QtDialogs::buildColorDialog(0xFFFFFF);
    farbe->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(ganz(*farbe), "");

    QTemporaryDir tmp;
    ASSERT_TRUE(QDir(tmp.path()).mkdir("Sicherungen"));
    FileRequest request;
    request.initialFolder = tmp.path();
    auto datei = QtDialogs::buildFileDialog(request);
    datei->show();
    auto *liste = datei->findChild<QTreeView *>("treeView");
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->model()->rowCount(liste->rootIndex()) > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(ganz(*datei), "");
    QStyleOptionViewItem art;
    art.initFrom(liste);
    for (int zeile = 0; zeile < liste->model()->rowCount(liste->rootIndex()); ++zeile)
        for (const int spalte : {1, 2, 3}) {
            const QModelIndex zelle = liste->model()->index(zeile, spalte, liste->rootIndex());
            EXPECT_GE(liste->header()->sectionSize(spalte), liste->itemDelegate()->sizeHint(art, zelle).width())
                << zelle.data().toString().toStdString();
        }

    const MessageRequest meldung =
        MessageRequest::fromStyle("Die Sicherung ist abgeschlossen.", vbOKCancel + vbInformation, "Stavenor");
    auto box = QtDialogs::buildMessageBox(meldung);
    box->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(ganz(*box), "");
    QApplication::setFont(vorher);
}

// A short message or question under a long title: the box is as wide as the
// title needs in the frame's title bar, so that the desktop does not cut it
// ("Adress... waltung"); a box wide for its text stays as it is.
TEST(QtDialogeInDerOberflaechenschrift, TitelGanzInDerTitelleiste)
{
    const QFont vorher = QApplication::font();
    useInterfaceFont();
    const auto gezeigt = [](QDialog &d) {
        d.show();
        QCoreApplication::processEvents();
        const std::optional<CutText> schnitt = cutCaption(&d);
        d.hide();
        return schnitt ? describe(*schnitt).toStdString() : std::string();
    };
    const struct {
        const char *titel;
        const char *text;
    } meldungen[] = {
        {"Adressverwaltung", "Vorgang abgeschlossen."},
        {"Adresse übernehmen", "Adresse übernehmen?"},
        {"Adressen zusammenlegen", "Ja"},
    };
    for (const auto &m : meldungen) {
        auto box = QtDialogs::buildMessageBox(MessageRequest::fromStyle(m.text, vbOKOnly, m.titel));
        EXPECT_EQ(gezeigt(*box), "") << m.titel;
    }
    auto eingabe = QtDialogs::buildInputDialog(InputRequest{"Bitte geben Sie das Anfangsdatum ein.",
                                                            "Anfangsdatum für die Suche nach Geburststagen",
                                                            "01.3.2010", std::nullopt});
    EXPECT_EQ(gezeigt(*eingabe), "");

    const QString langerText = QStringLiteral("Die Sicherung ist abgeschlossen. ").repeated(6);
    auto breit = QtDialogs::buildMessageBox(MessageRequest::fromStyle(langerText, vbOKOnly, "Stavenor"));
    auto ohne = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral("Stavenor"), langerText);
    ohne->addButton(QMessageBox::Ok);
    breit->show();
    ohne->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(breit->width(), ohne->width());
    QApplication::setFont(vorher);
}
