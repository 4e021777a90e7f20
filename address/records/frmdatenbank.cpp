// The folder settings dialog.
#include "address/records/frmdatenbank.h"

#include "address/records/fehlerfalle.h"
#include "platform/core/dialogs.h"
#include "platform/core/settingsstore.h"
#include "platform/core/twips.h"
#include "platform/gui/controlevents.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vovizu {

namespace {

const QString kAnwendung = QStringLiteral("Velmora");
const QString kAbschnitt = QStringLiteral("Adresse");

} // namespace

frmDatenbank::frmDatenbank(QWidget *parent) : QDialog(parent)
{
    using plat::ControlKind;
    setObjectName(QStringLiteral("frmDatenbank"));
    setWindowTitle(QStringLiteral("Datenbankpfade einstellen"));
    const QList<plat::ControlSpec> specs = {
        {QStringLiteral("lblDatenbankpfad"), ControlKind::Label,
         QStringLiteral("Pfade für die MS Word - Ausdrucke und die Datenquellen"), {120, 120, 6600, 315}},
        {QStringLiteral("lbQuelldaten"), ControlKind::Label, QStringLiteral("Word - Dokumente"), {120, 600, 6600, 255}},
        {QStringLiteral("txtWord"), ControlKind::TextBox, QString(), {120, 870, 6120, 315}, 0},
        {QStringLiteral("cmdÄndernWord"), ControlKind::CommandButton, QStringLiteral("..."), {6300, 870, 420, 315}, 1},
        {QStringLiteral("lbZentral"), ControlKind::Label, QStringLiteral("Quelldateien"), {120, 1350, 6600, 255}},
        {QStringLiteral("txtDaten"), ControlKind::TextBox, QString(), {120, 1620, 6120, 315}, 2},
        {QStringLiteral("cmdÄndernQuelle"), ControlKind::CommandButton, QStringLiteral("..."),
         {6300, 1620, 420, 315}, 3},
        {QStringLiteral("cmdSchliessen"), ControlKind::CommandButton, QStringLiteral("&Speichern"),
         {3480, 2160, 1560, 375}, 4},
        {QStringLiteral("cmdAbbrechen"), ControlKind::CommandButton, QStringLiteral("&Abbrechen"),
         {5160, 2160, 1560, 375}, 5},
        {QStringLiteral("lbHilfe"), ControlKind::Label, QString(), {120, 2700, 6600, 600}},
    };
    form_ = plat::buildForm(this, specs);
    setFixedSize(plat::twipsToPixels(6840), plat::twipsToPixels(3420));
    txtWord_ = form_.get<QLineEdit>(QStringLiteral("txtWord"));
    txtDaten_ = form_.get<QLineEdit>(QStringLiteral("txtDaten"));
    auto *hilfe = form_.get<QLabel>(QStringLiteral("lbHilfe"));
    hilfe->setWordWrap(true);
    const std::pair<const char *, const char *> hilfen[] = {
        {"txtWord", "Zeigt an, welcher Ordner für die Ablage der Word - Serienbriefe gewählt wurde.\r Dieser Ordner "
                    "kann aus der Übersicht heraus aufgerufen werden (Dokumente öffnen - Ordner für Word-Dokumente "
                    "öffnen)."},
        {"cmdÄndernWord", "Klicken Sie hier, um den Ordner für die Word-Dokumente neu festzulegen."},
        {"txtDaten", "Zeigt an, in welchem Ordner die Export Dateien abgelegt werden.\r Dieser Ordner kann aus der "
                     "Übersicht heraus aufgerufen werden (Dokumente öffnen - Ordner für Datenquellen öffnen)."},
        {"cmdÄndernQuelle", "Klicken Sie hier, um den Ordner für die Datenquellen neu festzulegen."},
        {"cmdSchliessen", "Speichert die gewählten Einstellungen."},
        {"cmdAbbrechen", "Schließt das Formular ohne zu speichern."},
    };
    for (const auto &[name, text] : hilfen)
        plat::setHelpLine(form_.control(QString::fromUtf8(name)), hilfe, QString::fromUtf8(text));
    for (const char *n : {"cmdÄndernWord", "cmdÄndernQuelle"})
        form_.control(QString::fromUtf8(n))->setToolTip(QStringLiteral("Datenbankpfad wählen"));
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    plat::onClick(form_.control(QStringLiteral("cmdÄndernWord")), [this] { cmdÄndernWord_Click(); });
    plat::onClick(form_.control(QStringLiteral("cmdÄndernQuelle")), [this] { cmdÄndernQuelle_Click(); });
    plat::onClick(form_.control(QStringLiteral("cmdSchliessen")), [this] { cmdSchliessen_Click(); });
    plat::onClick(form_.control(QStringLiteral("cmdAbbrechen")), [this] { cmdAbbrechen_Click(); });

    try {
        txtDaten_->setText(plat::getSetting(kAnwendung, kAbschnitt, QStringLiteral("DatenORdner")));
        txtWord_->setText(plat::getSetting(kAnwendung, kAbschnitt, QStringLiteral("WordOrdner")));
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmDatenbank::Ordnerwählen(QLineEdit *feld)
{
    try {
        plat::FileRequest anfrage;
        anfrage.filter = QStringLiteral("Textdateien (*.txt)|*.txt|");
        anfrage.fileName = QStringLiteral("Nicht ausfüllen");
        const std::optional<QString> pfad = plat::fileDialog(anfrage);
        if (!pfad || pfad->isEmpty())
            return;
        const qsizetype schnitt = qMax(pfad->lastIndexOf(QLatin1Char('/')), pfad->lastIndexOf(QLatin1Char('\\')));
        feld->setText(schnitt < 0 ? QString() : pfad->left(schnitt));
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmDatenbank::cmdÄndernWord_Click() { Ordnerwählen(txtWord_); }
void frmDatenbank::cmdÄndernQuelle_Click() { Ordnerwählen(txtDaten_); }

void frmDatenbank::cmdSchliessen_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        plat::saveSetting(kAnwendung, kAbschnitt, QStringLiteral("WordOrdner"), txtWord_->text());
        plat::saveSetting(kAnwendung, kAbschnitt, QStringLiteral("DatenOrdner"), txtDaten_->text());
    } catch (const plat::VbError &e) {
        QApplication::restoreOverrideCursor();
        FehlerMelden(e);
        return;
    }
    QApplication::restoreOverrideCursor();
}

void frmDatenbank::cmdAbbrechen_Click() { close(); }

} // namespace vovizu
