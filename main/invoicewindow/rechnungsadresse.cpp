// The invoice window's tab "Rechnungsadresse ändern": the address box with its
// typing search, the address shown beside it, assigning it as billing address
// of the marked rows, the list refresh, the check before other actions, the
// account overview, and the address program started for the address with the
// take-over of its answer.
#include "main/invoicewindow/frmrechnungpo.h"

#include "main/invoicewindow/fensterfalle.h"
#include "main/invoicewindow/rechnungsdialog.h"

#include "main/guests/clsadresse.h"
#include "main/guests/gastadresse.h"
#include "main/reservation/adressantwort.h"
#include "main/startup/adressprogramm.h"
#include "main/startup/kontofenster.h"
#include "main/startup/programmwerte.h"

#include "platform/core/dialogs.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/datacombo.h"
#include "platform/gui/flexgrid.h"
#include "platform/ipc/clipboard.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace stavenor {

namespace {

const QString kIDadresse = QStringLiteral("txtIDadresse");

// A text read as a number: 0 for an empty or non-numeric one.
qint32 alsZahl(const QString &text)
{
    return plat::CLng(plat::Val(text));
}

} // namespace

bool Rechnungsfenster::RechnungsadresseGeprüft()
{
    return RechnungsadressePruefen();
}

qint32 Rechnungsfenster::gebundeneAdresse() const
{
    return alsZahl(cboGastNeu());
}

// txtIDadresse follows the bound ID; "0" when no address is chosen.
void Rechnungsfenster::IDadresseFolgen()
{
    const QString id = cboGastNeu();
    TextSetzen(kIDadresse, id.isEmpty() ? QStringLiteral("0") : id);
}

void Rechnungsfenster::rechnungsadresseVerbinden()
{
    plat::DataCombo *box = gastNeu();
    plat::onChange(box, [this] { cboGastNeu_Change(); });
    plat::onClick(box, [this] { cboGastNeu_Click(); });
    plat::onKeyPress(box, [this](int &taste) { cboGastNeu_KeyPress(taste); });
    plat::onKeyUp(box, [this](int &, int) { IDadresseFolgen(); });
    plat::onDblClick(box, [this] { mitFalle([this] { AdressverwaltungAufrufen(); }); });
    plat::onValidate(box, [this](bool &abbrechen) { cboGastNeu_Validate(abbrechen); });
    plat::onClick(form_.control(QStringLiteral("cmdAdressZU")), [this] { cmdAdressZU_Click(); });
    plat::onClick(form_.control(QStringLiteral("cmdAktualisieren")), [this] { cmdAktualisieren_Click(); });
    plat::onClick(form_.control(QStringLiteral("cmdÜebersicht")), [this] { cmdÜebersicht_Click(); });
    plat::onClick(form_.control(QStringLiteral("cmdADressverw")), [this] {
        mitFalle([this] { AdressverwaltungAufrufen(); });
    });
    if (QAction *menü = plat::findMenuEntry(dialog_, QStringLiteral("mnuAdress")))
        QObject::connect(menü, &QAction::triggered, dialog_, [this] { mnuAdress_Click(); });

    timeAdresse_ = new QTimer(dialog_);
    timeAdresse_->setObjectName(QStringLiteral("timeAdresse"));
    timeAdresse_->setInterval(300);
    tor_.connectTimer(timeAdresse_, [this] { timeAdresse_Timer(); });
}

// --- The address box ------------------------------------------------------------------------

void Rechnungsfenster::AdresseAnzeigen(qint32 IDAdresse)
{
    if (IDAdresse == 0)
        IDAdresse = gebundeneAdresse();
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT Address.FirstName, Address.Address, Address.PostalCode, Address.City FROM Address "
                       "WHERE Address.ID = ?"),
        {IDAdresse});
    if (!rs.eof()) {
        int spalte = 0;
        for (const char *name : {"txtVorname", "fldStraße", "fldPLZ", "fldStadt"}) {
            const QVariant wert = rs.value(spalte++);
            TextSetzen(QString::fromUtf8(name), wert.isNull() ? QString() : wert.toString());
        }
    }
    rs.close();
}

void Rechnungsfenster::cboGastNeu_Change()
{
    mitFalle([this] {
        IDadresseFolgen();
        AdresseAnzeigen(0);
        if (option(QStringLiteral("opRePosten"), 1)->isChecked()) {
            PostenFiltern(true);
            FlexgridAuswählenPosten(0);
        }
        TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("0"));
    });
}

void Rechnungsfenster::cboGastNeu_Click()
{
    mitFalle([this] {
        IDadresseFolgen();
        if (gebundeneAdresse() == 0)
            return;
        QCoreApplication::processEvents();
        plat::DataCombo *box = gastNeu();
        if (!box)
            return;
        if (box->text() == QStringLiteral(","))
            box->setText(QString());
        else
            AdresseAnzeigen(0);
    });
}

void Rechnungsfenster::cboGastNeu_KeyPress(int &taste)
{
    mitFalle([&] {
        if (taste == 126 || taste == 39 || taste == 59) {
            taste = 0;
            return;
        }
        if (taste == 13) {
            taste = 0;
            feld(QStringLiteral("txtVorname"))->setFocus();
            return;
        }
        plat::DataCombo *box = gastNeu();
        const QString text = box->text();
        if (text.isEmpty() && taste == 8)
            return;
        // The search text by the caret; the key is consumed where the text
        // already holds what it would type.
        const QString suchtext = SuchtextBilden(text, box->selStart(), taste);
        const int n = suchtext == QString(QChar(8)) ? 0 : int(suchtext.size());
        clsADresse adresse;
        if (adresse.AdrSuchen(suchtext) != 0) {
            taste = 0;
            box->setText(adresse.Suchname);
            box->setSelStart(n);
            box->setSelLength(int(adresse.Suchname.size()) - n);
            return;
        }
        box->setText(suchtext);
        for (const char *name : {"txtVorname", "fldPLZ", "fldStadt", "fldStraße"})
            TextSetzen(QString::fromUtf8(name), QString());
        TextSetzen(kIDadresse, QStringLiteral("0"));
        // The next character replaces the last one; a passed-on Backspace
        // removes the whole text.
        box->setSelStart(n == 0 ? 0 : n - 1);
        box->setSelLength(n == 0 ? int(suchtext.size()) : 1);
    });
}

void Rechnungsfenster::cboGastNeu_Validate(bool &abbrechen)
{
    mitFalle([&] {
        if (clsADresse().AdrSuchen(gastNeu()->text()) == 0) {
            plat::msgBox(QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste."), plat::vbOKOnly, FensterTitel);
            abbrechen = true;
        }
    });
}

// --- Assigning ---------------------------------------------------------------------------------

void Rechnungsfenster::StandardNeufüllen()
{
    const qint32 adresse = option(QStringLiteral("opRePosten"), 1)->isChecked() ? gebundeneAdresse() : 0;
    FlexgridFüllenPosten(alsZahl(Text(QStringLiteral("txtIDBelegung"))), adresse,
                         option(QStringLiteral("opAnzeige"), 1)->isChecked());
}

void Rechnungsfenster::cmdAdressZU_Click()
{
    mitFalle([this] {
        // A tick of the address watch waits until the assignment has ended.
        const plat::EventGate::Hold halten(tor_);
        ZuordnungLaeuft = true;
        const int von = std::min(grid_->Row(), grid_->RowSel());
        const int bis = std::max(grid_->Row(), grid_->RowSel());
        const bool einzeln = grid_->Row() == grid_->RowSel();
        for (int i = von; i <= bis; ++i) {
            if (i == bis)
                ZuordnungLaeuft = false;
            if (zelle(i, 5) == QStringLiteral("Ja")) {
                if (einzeln)
                    plat::msgBox(QStringLiteral("Dieser Posten wurde bereits abgerechnet. Zum Ändern stornieren Sie "
                                                "zunächst die Rechnung."),
                                 plat::vbOKOnly, FensterTitel);
                continue;
            }
            if (gastNeu()->text().trimmed().isEmpty()) {
                plat::msgBox(QStringLiteral("Wählen Sie zunächst einen Eintrag aus der Liste."), plat::vbOKOnly,
                             FensterTitel);
                return;
            }
            if (i == 0)
                continue;
            const qint32 id = alsZahl(zelle(i, 0));
            const bool gespeichert = zelle(i, 1) == QStringLiteral("B") ? BelegungAdresseZuordnen(id, gebundeneAdresse())
                                                                         : PostenAdresseZuordnen(id, gebundeneAdresse());
            if (!gespeichert)
                plat::msgBox(QStringLiteral("Die Zuordnung konnte nicht gespeichert werden."), plat::vbOKOnly,
                             FensterTitel);
        }
        StandardNeufüllen();
        const int zeile = std::min(von, grid_->Rows() - 1);
        FlexgridAuswählenPosten(alsZahl(zelle(zeile, 0)));
        ZuordnungLaeuft = false;
    });
}

// A row billed meanwhile (by another workstation too) keeps its address: the
// write tests the stored state.
bool Rechnungsfenster::BelegungAdresseZuordnen(qint32 IDBelegung, qint32 IDAdresse)
{
    if (IDAdresse == 0 || IDAdresse == -1)
        return false;
    Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET IDAdressRechnung = ? WHERE tblBelegung.ID = ? AND "
                                          "(tblBelegung.Abgerechnet IS NULL OR tblBelegung.Abgerechnet <> 1)"),
                           {IDAdresse, IDBelegung});
    if (Hauptdatenbank.recordsAffected() > 0)
        QCoreApplication::processEvents();
    if (!ZuordnungLaeuft)
        StandardNeufüllen();
    return true;
}

bool Rechnungsfenster::PostenAdresseZuordnen(qint32 IDRePosten, qint32 IDAdresse)
{
    if (IDAdresse == 0 || IDAdresse == -1)
        return false;
    Hauptdatenbank.execute(QStringLiteral("UPDATE tbRePosten SET IDAdressePo = ? WHERE tbRePosten.IDRePosten = ? AND "
                                          "(tbRePosten.AbgerechnetPo IS NULL OR tbRePosten.AbgerechnetPo <> 'Ja')"),
                           {IDAdresse, IDRePosten});
    if (Hauptdatenbank.recordsAffected() > 0)
        QCoreApplication::processEvents();
    if (!ZuordnungLaeuft)
        StandardNeufüllen();
    return true;
}

void Rechnungsfenster::cmdAktualisieren_Click()
{
    bool ganz = false;
    const int zahl = Text(kIDadresse).trimmed().toInt(&ganz);
    const QString id = QString::number(ganz ? zahl : 0);
    gastNeu()->refresh();
    cboGastNeuSetzen(id);
    TextSetzen(kIDadresse, id);
}

// --- The check before other actions -------------------------------------------------------------

bool Rechnungsfenster::RechnungsadressePruefen()
{
    if (!grid_)
        return true;
    // Every data row with an ID is compared, row 1 (where the window opens)
    // included.
    const int r = grid_->Row();
    if (r < 1 || alsZahl(zelle(r, 0)) == 0 || gebundeneAdresse() == alsZahl(zelle(r, 2)))
        return true;
    switch (plat::msgBox(QStringLiteral("Geänderte Rechnungsadresse speichern?"), plat::vbYesNoCancel | plat::vbQuestion,
                         QStringLiteral("Rechnungsadresse zuordnen"))) {
    case plat::vbCancel:
        return false;
    case plat::vbNo:
        cboGastNeuSetzen(QString::number(alsZahl(zelle(r, 2))));
        return true;
    default:
        cmdAdressZU_Click();
        QCoreApplication::processEvents();
        return true;
    }
}

// --- The account overview and the address program ----------------------------------------------

void Rechnungsfenster::cmdÜebersicht_Click()
{
    mitFalle([this] {
        frmZahlungAdr &konto = frmZahlungAdr::Instanz();
        konto.IDBelegung = alsZahl(Text(QStringLiteral("txtIDBelegung")));
        const qint32 adresse = gebundeneAdresse();
        if (adresse == 0) {
            plat::msgBox(QStringLiteral("Wählen Sie einen Eintrag im Feld 'Nachname'."), plat::vbInformation,
                         FensterTitel);
            return;
        }
        konto.IDAdresse = adresse;
        QCoreApplication::processEvents();
        konto.ZeigenModal();
    });
}

void Rechnungsfenster::AdressverwaltungAufrufen()
{
    const QString gebunden = cboGastNeu();
    const QString argument = plat::Val(gebunden) >= 1 ? gebunden : QStringLiteral("0");
    const std::optional<qint64> prozess =
        AdressprogrammStarten(argument, [this] { timeAdresse_->start(); }, false);
    if (prozess)
        wache_.gestartet(*prozess);
}

void Rechnungsfenster::mnuAdress_Click()
{
    mitFalle([this] {
        const QString gebunden = cboGastNeu();
        AdressprogrammStarten(plat::Val(gebunden) >= 1 ? gebunden : QString(), nullptr, false);
    });
}

void Rechnungsfenster::timeAdresse_Timer()
{
    if (!dialog_ || !timeAdresse_)
        return;
    mitFalle([this] {
        if (wache_.vorhanden())
            return;
        const bool gesperrt = !Steuerelement(QStringLiteral("txtDatumRechnung"))->isEnabled();
        timeAdresse_->stop();
        plat::DataCombo *box = gastNeu();
        if (ZuletztFokussierteAdressbox(dialog_) == box)
            AdressantwortAnbieten(*box, gesperrt, [box](qint32 aktuell) {
                box->refresh();
                box->setBoundText(QString::number(aktuell));
            });
        plat::ipc::clearClipboard();
        timeAdresse_->stop();
    });
}

} // namespace stavenor
