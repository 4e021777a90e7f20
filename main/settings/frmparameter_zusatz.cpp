// The settings dialog's page 4, "Zusatzspalten": the entries of the plan's
// two extra columns, one at a time, with first, previous, next, last, new,
// save and next, delete and the colour choice. Every save and delete of this
// page is written at once, whatever the dialog's later OK or cancel.
#include "main/settings/frmparameter.h"

#include "main/settings/einstellungsstatus.h"
#include "main/settings/feldregeln.h"
#include "main/settings/zusatzeintraege.h"
#include "main/startup/programmwerte.h"
#include "common/textzeichen.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/controlstate.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace stavenor {

namespace {

using plat::ControlKind;

constexpr int kRücktaste = 8;
constexpr qint32 kWeiß = 0xFFFFFF;
// Captions are typed with at most this many characters.
constexpr int kBeschriftungTippen = 3;

const QString kLinks = QStringLiteral("Spalte links");
const QString kRechts = QStringLiteral("Spalte rechts");

// The controls of page 4, relative to the page.
QList<plat::ControlSpec> zusatzSteuerelemente()
{
    return {
        {QStringLiteral("lbZusatzÜberschrift"), ControlKind::Label, QStringLiteral("Einrichten der Zusatzspalten"), {240, 180, 6000, 315}},
        {QStringLiteral("cboSpalten"), ControlKind::ListCombo, QString(), {3120, 690, 2000, 315}, 0},
        {QStringLiteral("lbBeschriftung"), ControlKind::Label, QStringLiteral("Beschriftung (max. 3 Zeichen)"), {240, 1185, 2800, 255}},
        {QStringLiteral("txtBeschriftung"), ControlKind::TextBox, QString(), {3120, 1140, 900, 315}, 1},
        {QStringLiteral("lbBedeutung"), ControlKind::Label, QStringLiteral("Bedeutung"), {240, 1635, 2400, 255}},
        {QStringLiteral("txtBedeutung"), ControlKind::TextBox, QString(), {3120, 1590, 5400, 315}, 2},
        {QStringLiteral("lbFarbe"), ControlKind::Label, QStringLiteral("Farbe"), {240, 2085, 2400, 255}},
        {QStringLiteral("fldColorZusatz"), ControlKind::Label, QString(), {3120, 2040, 900, 315}},
        {QStringLiteral("cmdFarbeSpalten"), ControlKind::CommandButton, QStringLiteral("Farbe &wählen"), {4140, 2010, 1600, 375}, 3},
        {QStringLiteral("lbID"), ControlKind::Label, QStringLiteral("Nummer"), {240, 2535, 2400, 255}},
        {QStringLiteral("txtID"), ControlKind::TextBox, QString(), {3120, 2490, 900, 315}},

        {QStringLiteral("cmdErster"), ControlKind::PictureButton, QString(), {240, 3960, 450, 375}, 4},
        {QStringLiteral("cmdVoriger"), ControlKind::PictureButton, QString(), {720, 3960, 450, 375}, 5},
        {QStringLiteral("cmdNächsterDS"), ControlKind::PictureButton, QString(), {1200, 3960, 450, 375}, 6},
        {QStringLiteral("cmdLetzter"), ControlKind::PictureButton, QString(), {1680, 3960, 450, 375}, 7},
        {QStringLiteral("cmdNeu"), ControlKind::CommandButton, QStringLiteral("&Neu"), {2400, 3960, 1400, 375}, 8},
        {QStringLiteral("cmdNächsterZusatz"), ControlKind::CommandButton, QStringLiteral("Speichern und &Nächster"), {3900, 3960, 2400, 375}, 9},
        {QStringLiteral("cmdLöschen"), ControlKind::CommandButton, QStringLiteral("&Löschen"), {6400, 3960, 1400, 375}, 10},
    };
}

} // namespace

// --- Controls ----------------------------------------------------------------------

void frmParameter::zusatzseiteAnlegen(QWidget *seite)
{
    seiteAufbauen(seite, zusatzSteuerelemente());

    überschriftFett(QStringLiteral("lbZusatzÜberschrift"));
    auto *spalten = form_.get<QComboBox>(QStringLiteral("cboSpalten"));
    spalten->addItems({kLinks, kRechts});
    spalten->setToolTip(QStringLiteral("kann in dieser Spalte erscheinen"));
    auto *farbe = form_.get<QLabel>(QStringLiteral("fldColorZusatz"));
    farbe->setFrameShape(QFrame::Panel);
    farbe->setFrameShadow(QFrame::Sunken);
    plat::setBackColor(farbe, kWeiß);
    // The key is the database's: shown, never typed.
    plat::setLocked(form_.control(QStringLiteral("txtID")), true);
    plat::setTabStop(form_.control(QStringLiteral("txtID")), false);
    // Every text takes at most its field's size.
    form_.get<QLineEdit>(QStringLiteral("txtBeschriftung"))->setMaxLength(50);
    form_.get<QLineEdit>(QStringLiteral("txtBedeutung"))->setMaxLength(255);

    blätterknöpfeBebildern({"cmdErster", "cmdVoriger", "cmdNächsterDS", "cmdLetzter"});
    for (const char *name : {"cmdFarbeSpalten", "cmdNeu", "cmdNächsterZusatz", "cmdLöschen"})
        form_.get<QPushButton>(QString::fromUtf8(name))->setAutoDefault(false);
}

void frmParameter::zusatzHandlerVerbinden()
{
    auto c = [this](const char *name) { return form_.control(QString::fromUtf8(name)); };
    auto hilfe = [this](QWidget *w, const QString &text) { plat::setHelpLine(w, lbHilfe_, text); };
    const plat::Handler geändert = [this] { übernehmenAktivieren(); };

    plat::onClick(c("cboSpalten"), geändert);
    plat::onKeyPress(c("cboSpalten"), [](int &keyAscii) { keyAscii = 0; });
    TextfeldEinrichten(c("txtBedeutung"), doppAnf_, geändert);
    auto *beschriftung = form_.get<QLineEdit>(QStringLiteral("txtBeschriftung"));
    TextfeldEinrichten(beschriftung, doppAnf_, geändert);
    plat::onKeyPress(beschriftung, [beschriftung](int &keyAscii) {
        if (TextzeichenVerweigert(keyAscii))
            keyAscii = 0;
        else if (keyAscii != kRücktaste && beschriftung->text().size() >= kBeschriftungTippen &&
                 beschriftung->selectedText().size() != beschriftung->text().size())
            keyAscii = 0;
    });

    plat::onClick(c("cmdErster"), [this] { zusatzErster(); });
    plat::onClick(c("cmdVoriger"), [this] { zusatzVoriger(); });
    plat::onClick(c("cmdNächsterDS"), [this] { zusatzNächster(); });
    plat::onClick(c("cmdLetzter"), [this] { zusatzLetzter(); });
    plat::onClick(c("cmdNeu"), [this] { zusatzNeu(); });
    plat::onClick(c("cmdNächsterZusatz"), [this] { zusatzSpeichernUndNächster(); });
    plat::onClick(c("cmdLöschen"), [this] { zusatzLöschen(); });
    plat::onClick(c("cmdFarbeSpalten"), [this] { zusatzFarbeWählen(); });
    plat::onLostFocus(c("cmdLöschen"), [this] {
        if (cmdStandard_->isEnabled() && cmdStandard_->isVisible())
            cmdStandard_->setFocus(Qt::OtherFocusReason);
    });

    hilfe(c("txtBeschriftung"), QStringLiteral("Sie können drei Buchstaben benutzen um die Bedeutung des "
                                               "Spalteneintrags festzulegen (z.B. PG1 für Preisgruppe 1)"));
    hilfe(c("txtBedeutung"), QStringLiteral("Die Bedeutung der oben festgelegten Abkürzung wird in der Übersicht im "
                                            "Hilfefenster angezeigt."));
    hilfe(c("fldColorZusatz"), QStringLiteral("Kontrollfeld für die gewählte Farbe."));
    hilfe(c("cmdFarbeSpalten"), QStringLiteral("Wählen Sie hier die Farbe für den Eintrag der Spalte aus."));
    hilfe(c("cmdErster"), QStringLiteral("Springt zum ersten Datensatz"));
    hilfe(c("cmdVoriger"), QStringLiteral("Springt zum vorherigen Datensatz"));
    hilfe(c("cmdNächsterDS"), QStringLiteral("Springt zum nächsten Datensatz"));
    hilfe(c("cmdLetzter"), QStringLiteral("Springt zum letzten Datensatz"));
    hilfe(c("cmdNeu"), QStringLiteral("Leert die Eingabfelder neue Daten aufzunehmen."));
    hilfe(c("cmdNächsterZusatz"), QStringLiteral("Speichert die Änderungen und springt einen Datensatz weiter"));
    hilfe(c("cmdLöschen"), QStringLiteral("Löscht den gewählten Eintrag."));
}

// --- Showing and saving an entry -------------------------------------------------------

void frmParameter::zusatzZeigen(const ZusatzEintrag &e)
{
    plat::setText(form_.control(QStringLiteral("cboSpalten")), e.Links ? kLinks : kRechts);
    plat::setText(form_.control(QStringLiteral("txtBedeutung")), e.Bedeutung);
    plat::setText(form_.control(QStringLiteral("txtBeschriftung")), e.Beschriftung);
    plat::setBackColor(form_.control(QStringLiteral("fldColorZusatz")), e.Farbe);
    plat::setText(form_.control(QStringLiteral("txtID")), QString::number(e.ZusatzFeld));
}

void frmParameter::subErstenZusatzAnzeigen()
{
    try {
        const QList<ZusatzEintrag> einträge = ZusätzeLesen(Hauptdatenbank, true);
        if (!einträge.isEmpty())
            zusatzZeigen(einträge.first());
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::subZusatzSpeichern()
{
    try {
        EinstellungenGespeichert = true;
        QWidget *id = form_.control(QStringLiteral("txtID"));
        if (plat::text(id).isEmpty())
            plat::setText(id, QStringLiteral("0"));
        ZusatzEintrag e;
        e.ZusatzFeld = plat::CLng(plat::Val(plat::text(id)));
        e.Bedeutung = plat::text(form_.control(QStringLiteral("txtBedeutung")));
        e.Beschriftung = plat::text(form_.control(QStringLiteral("txtBeschriftung")));
        e.Farbe = plat::backColor(form_.control(QStringLiteral("fldColorZusatz")));
        e.Links = plat::text(form_.control(QStringLiteral("cboSpalten"))).endsWith(QLatin1String("ks"));
        plat::setText(id, QString::number(ZusatzSchreiben(Hauptdatenbank, e)));
        // The rooms page can now choose from that column.
        const int spalte = e.Links ? 1 : 2;
        for (const QString &name : {QStringLiteral("cboSpalte%1").arg(spalte), QStringLiteral("txtFarbe%1TEST").arg(spalte),
                                    QStringLiteral("lblSpalte%1").arg(spalte)})
            form_.control(name)->setVisible(true);
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

bool frmParameter::zusatzSpeichernFragen()
{
    if (cmdÜbernehmen_->isEnabled() &&
        plat::msgBox(QStringLiteral("Änderungen speichern?"), plat::vbYesNo + plat::vbQuestion) == plat::vbYes) {
        if (!plat::checkFocusedControl(this))
            return false;
        subZusatzSpeichern();
    }
    return true;
}

// --- Navigation, new, delete, colour ----------------------------------------------------------

void frmParameter::zusatzErster()
{
    try {
        if (!zusatzSpeichernFragen())
            return;
        subErstenZusatzAnzeigen();
        cmdÜbernehmen_->setEnabled(false);
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::zusatzLetzter()
{
    try {
        if (!zusatzSpeichernFragen())
            return;
        const QList<ZusatzEintrag> einträge = ZusätzeLesen(Hauptdatenbank, false);
        if (!einträge.isEmpty())
            zusatzZeigen(einträge.last());
        cmdÜbernehmen_->setEnabled(false);
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::zusatzNächster()
{
    try {
        if (!zusatzSpeichernFragen())
            return;
        const qint32 id = plat::CLng(plat::Val(plat::text(form_.control(QStringLiteral("txtID")))));
        if (id == 0)
            return;
        const QList<ZusatzEintrag> einträge = ZusätzeLesen(Hauptdatenbank, false);
        qsizetype hier = 0;
        while (hier < einträge.size() && einträge[hier].ZusatzFeld != id)
            ++hier;
        // An entry deleted meanwhile leaves no row to move on from.
        if (hier == einträge.size())
            throw plat::VbError(plat::err::NoCurrentRecord);
        if (hier + 1 == einträge.size()) {
            if (NeuOhneNachfrage_ || plat::msgBox(QStringLiteral("Einen neuen Datensatz anlegen?"),
                                                  plat::vbYesNo + plat::vbQuestion) == plat::vbYes)
                plat::press(form_.get<QPushButton>(QStringLiteral("cmdNeu")));
        } else {
            zusatzZeigen(einträge[hier + 1]);
        }
        NeuOhneNachfrage_ = false;
        cmdÜbernehmen_->setEnabled(false);
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::zusatzVoriger()
{
    try {
        if (!zusatzSpeichernFragen())
            return;
        QWidget *idFeld = form_.control(QStringLiteral("txtID"));
        if (plat::text(idFeld).isEmpty())
            plat::setText(idFeld, QStringLiteral("0"));
        const qint32 id = plat::CLng(plat::Val(plat::text(idFeld)));
        const QList<ZusatzEintrag> einträge = ZusätzeLesen(Hauptdatenbank, false);
        if (!einträge.isEmpty()) {
            // Without the key the scan ends on the last row.
            qsizetype hier = 0;
            while (hier < einträge.size() - 1 && einträge[hier].ZusatzFeld != id)
                ++hier;
            if (einträge[hier].ZusatzFeld != id)
                zusatzZeigen(einträge.last());
            else if (hier > 0)
                zusatzZeigen(einträge[hier - 1]);
        }
        cmdÜbernehmen_->setEnabled(false);
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::zusatzNeu()
{
    try {
        if (!zusatzSpeichernFragen())
            return;
        plat::setText(form_.control(QStringLiteral("cboSpalten")), kLinks);
        plat::setBackColor(form_.control(QStringLiteral("fldColorZusatz")), kWeiß);
        for (const char *name : {"txtID", "txtBedeutung", "txtBeschriftung"})
            plat::setText(form_.control(QString::fromUtf8(name)), QString());
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::zusatzSpeichernUndNächster()
{
    try {
        if (!plat::checkFocusedControl(this))
            return;
        cmdÜbernehmen_->setEnabled(false);
        NeuOhneNachfrage_ = true;
        subZusatzSpeichern();
        plat::press(form_.get<QToolButton>(QStringLiteral("cmdNächsterDS")));
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::zusatzLöschen()
{
    const bool warAktiv = cmdÜbernehmen_->isEnabled();
    try {
        const QString id = plat::text(form_.control(QStringLiteral("txtID")));
        if (id.isEmpty())
            return;
        const qint32 schlüssel = plat::CLng(plat::Val(id));
        const QString verwendet = QStringLiteral("Der Datensatz kann nicht gelöscht werden. Er wird noch verwendet.");
        if (!ZusatzFrei(Hauptdatenbank, schlüssel)) {
            plat::msgBox(verwendet, plat::vbOKOnly + plat::vbExclamation);
        } else if (plat::msgBox(QStringLiteral("Diesen Datensatz Löschen?"), plat::vbYesNo + plat::vbQuestion) ==
                   plat::vbYes) {
            // A room may have taken the entry meanwhile on another workstation.
            if (ZusatzLöschenWennFrei(Hauptdatenbank, schlüssel))
                plat::press(form_.get<QToolButton>(QStringLiteral("cmdErster")));
            else
                plat::msgBox(verwendet, plat::vbOKOnly + plat::vbExclamation);
        }
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
    cmdÜbernehmen_->setEnabled(warAktiv);
}

void frmParameter::zusatzFarbeWählen()
{
    try {
        QWidget *farbe = form_.control(QStringLiteral("fldColorZusatz"));
        // Cancel changes nothing and says nothing.
        if (const std::optional<qint32> gewählt = plat::colorDialog(plat::backColor(farbe))) {
            plat::setBackColor(farbe, *gewählt);
            übernehmenAktivieren();
        }
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

} // namespace stavenor
