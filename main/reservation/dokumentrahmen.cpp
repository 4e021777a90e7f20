// The reservation dialog's document and billing buttons: the document run,
// the invoice flow and the payment window.
#include "main/reservation/dokumentrahmen.h"

#include "main/documents/dokumentwerte.h"
#include "main/documents/reservierungsdaten.h"
#include "main/invoicing/rechnungsposten.h"
#include "main/reservation/dokumentsummen.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/reservation/reservierungsrahmen.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsfenster.h"
#include "main/startup/rechnungsobjekt.h"
#include "main/startup/zahlungsfenster.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/datacombo.h"

#include <QAbstractButton>
#include <QApplication>

namespace stavenor {

namespace {

using plat::statecolor::Green;
using plat::statecolor::Salmon;

const QString kBestätigungsmodus = QStringLiteral("Bestätigung (ein&f.)");
const QString kNichtGespeichert = QStringLiteral("Die Reservierung konnte nicht gespeichert werden.");
const QString kBereitsAbgerechnet = QStringLiteral("Diese Reservierung wurde bereits abgerechnet.");

void ereignisse()
{
    QApplication::processEvents();
}

// The numeric value of a text (its leading number), as a reservation ID.
qint32 nummer(const QString &text)
{
    return plat::CLng(plat::Val(text));
}

// Raised and lowered with the scope of a run.
struct Lauf {
    bool &flagge;
    explicit Lauf(bool &f) : flagge(f) { flagge = true; }
    ~Lauf() { flagge = false; }
};

} // namespace

Dokumentrahmen::Dokumentrahmen(ReservierungsFenster &fenster) : f_(fenster)
{
    plat::onClick(c("cmdRechnung"), [this] { cmdRechnung_Click(); });
    plat::onClick(c("cmdAbgerechnet"), [this] { cmdAbgerechnet_Click(); });
    plat::onClick(c("cmdBezahlt"), [this] { cmdBezahlt_Click(); });
    plat::onClick(c("cmdZahlDetails"), [this] { cmdZahlDetails_Click(); });
    plat::onClick(c("cmdAnmeldung"), [this] { cmdAnmeldung_Click(); });
    plat::onClick(c("cmdBestVorschau"), [this] { cmdBestVorschau_Click(); });
    hilfezeilenSetzen();
    // A new window: open and not paid.
    plat::setBackColor(c("cmdAbgerechnet"), Salmon);
    plat::setBackColor(c("cmdBezahlt"), Salmon);
}

QWidget *Dokumentrahmen::c(const char *name) const
{
    return RahmenSteuerelement(f_, name);
}

QString Dokumentrahmen::text(const char *name) const
{
    return plat::text(c(name));
}

bool Dokumentrahmen::abgerechnet() const
{
    return plat::backColor(c("cmdAbgerechnet")) == Green;
}

bool Dokumentrahmen::angebotsmodus() const
{
    return text("cmdBestVorschau") != kBestätigungsmodus;
}

void Dokumentrahmen::VorschauFreigeben()
{
    c("cmdBestVorschau")->setEnabled(!abgerechnet());
}

void Dokumentrahmen::hilfezeilenSetzen()
{
    QWidget *hilfe = c("sspHilfe");
    plat::setHelpLine(c("cmdRechnung"), hilfe,
                      QStringLiteral("Öffnet die Übersicht für die Angebots-, Rechnungs- bzw. Bestätigungserstellung."));
    plat::setHelpLine(c("cmdAbgerechnet"), hilfe,
                      QStringLiteral("Wenn die Reservierung bereits abgerechnet wurde, können keine Änderungen mehr "
                                     "vorgenommen werden, ohne vorher die Rechnung zu stornieren."));
    plat::setHelpLine(c("cmdBezahlt"), hilfe,
                      QStringLiteral("Dieses Feld wird nur grün gekennzeichnet, wenn die Reservierung und die "
                                     "Zusatzposten dieser") +
                          QStringLiteral(" Reervierung abgerechnet und bezahlt wurden."));
    plat::setHelpLine(c("cmdZahlDetails"), hilfe,
                      QStringLiteral("Öffnet die Übersicht über Rechnungen und Zahlungen und ermöglicht die Eingabe "
                                     "von z.B. Anzahlungen."));
    plat::setHelpLine(c("cmdAnmeldung"), hilfe, QStringLiteral("Öffnet die Anmeldung und checkt den Gast ein."));
    // The preview button's line follows its mode and the booking type.
    plat::onMouseMove(c("cmdBestVorschau"), [this](int, int, double, double) {
        QString zeile;
        if (!angebotsmodus())
            zeile = QStringLiteral("Öffnet eine einfache Reservierungsbestätigung.");
        else if (text("cboArt") == QLatin1String("Angebot"))
            zeile = QStringLiteral("Speichert das Angebot und öffnet die Druckvorschau.");
        else
            zeile = QStringLiteral("Speichert die Reservierung in der Warteposition und öffnet die Vorschau des "
                                   "Angebots.");
        plat::setText(c("sspHilfe"), zeile);
    });
}

// --- The document run ---------------------------------------------------------------

void Dokumentrahmen::ReservierungsdokumentErstellen(bool IstAngebot, bool IstAnmeldung)
{
    const Lauf lauf(laufAktiv_);
    try {
        if (!IstAnmeldung && abgerechnet()) {
            plat::msgBox(kBereitsAbgerechnet, plat::vbOKOnly, FensterTitel);
            return;
        }
        DokumentIstBestätigung = true;
        if (!f_.Reserv()) {
            // A half-loaded reservation's refusal has been shown by Reserv.
            if (!f_.UnvollständigGeladen())
                plat::msgBox(kNichtGespeichert, plat::vbOKOnly, QStringLiteral("Speicherkontrolle"));
            return;
        }
        ereignisse();
        if (!IstAnmeldung) {
            Rechnungsposten posten(f_, &f_);
            posten.setWindowTitle(IstAngebot ? QStringLiteral("Weitere Posten für das Angebot")
                                             : QStringLiteral("Weitere Posten für die Reservierung"));
            posten.ZeigenModal();
            if (ZusatzpostenAbgebrochen) {
                ZusatzpostenAbgebrochen = false;
                return;
            }
        } else {
            AnmeldungssummenSetzen(text("fldPreis"));
        }
        EurosummenPrüfen(text("frPreise"));
        DokumentWährung = WährungText;
        DruckenReservierung(f_, IstAngebot, IstAnmeldung);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Dokumentrahmen::cmdAnmeldung_Click()
{
    if (laufAktiv_)
        return;
    QWidget *knopf = c("cmdAnmeldung");
    // Enabled again as it was: offer mode keeps it disabled.
    const bool aktiv = knopf->isEnabled();
    try {
        knopf->setEnabled(false);
        if (angebotsmodus()) {
            plat::msgBox(QStringLiteral("Für ein Angebot kann keine Anmeldung gedruckt werden."), plat::vbOKOnly);
        } else {
            InWarteposition = false;
            DokumentVorschau = true;
            ereignisse();
            ReservierungsdokumentErstellen(false, true);
            if (text("lbChecked") == QLatin1String("&Checked out") &&
                plat::msgBox(QStringLiteral("Gast einchecken?"), plat::vbYesNo + plat::vbQuestion) == plat::vbYes)
                f_.Status().CheckedKlick();
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    knopf->setEnabled(aktiv);
}

void Dokumentrahmen::cmdBestVorschau_Click()
{
    if (laufAktiv_)
        return;
    try {
        c("cmdBestVorschau")->setEnabled(false);
        if (abgerechnet()) {
            plat::msgBox(kBereitsAbgerechnet, plat::vbOKOnly, FensterTitel);
        } else if (!angebotsmodus()) {
            InWarteposition = false;
            DokumentVorschau = true;
            ereignisse();
            ReservierungsdokumentErstellen(false, false);
        } else {
            InWarteposition = text("fldZimmer").isEmpty();
            DokumentVorschau = true;
            ereignisse();
            ReservierungsdokumentErstellen(true, false);
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    VorschauFreigeben();
}

// --- The invoice flow -----------------------------------------------------------------

void Dokumentrahmen::cmdRechnung_Click()
{
    RechnungsfensterÖffnen();
}

void Dokumentrahmen::cmdAbgerechnet_Click()
{
    RechnungsfensterÖffnen();
}

void Dokumentrahmen::RechnungsfensterÖffnen()
{
    QWidget *knopf = c("cmdRechnung");
    try {
        ereignisse();
        knopf->setEnabled(false);
        if (text("Änderung") == QLatin1String("Ja") && plat::backColor(c("cmdAbgerechnet")) == Salmon) {
            // The invoice flow never parks the reservation: an earlier offer
            // run may have left the waiting position raised.
            InWarteposition = false;
            if (!f_.Reserv()) {
                if (!f_.UnvollständigGeladen())
                    plat::msgBox(kNichtGespeichert, plat::vbOKOnly + plat::vbCritical, FensterTitel);
                knopf->setEnabled(true);
                return;
            }
        }
        if (text("AdressÄnderung") == QLatin1String("Ja") &&
            plat::msgBox(QStringLiteral("Änderungen der Adresse speichern?"), plat::vbYesNo, FensterTitel) == plat::vbYes)
            plat::press(qobject_cast<QAbstractButton *>(c("cmdAdresseSpeichern")));
        if (nummer(text("fldID")) == 0) {
            plat::msgBox(QStringLiteral("Bitte speichern Sie zunächst die Reservierung."), plat::vbOKOnly, FensterTitel);
            knopf->setEnabled(true);
            return;
        }
        frmRechnungPo &rechnung = frmRechnungPo::Instanz();
        // An invoice window shown already (this dialog was opened from it,
        // through the account window) keeps its reservation.
        if (rechnung.Angezeigt())
            throw plat::VbError(400);
        const qint32 id = plat::CLng(QVariant(text("fldID")));
        rechnung.IDBelegung = id;
        rechnung.sVon = text("fldVon");
        rechnung.sBis = text("fldBis");
        rechnung.AnzGaeste = qint16(plat::CInt(plat::Val(text("fldAnzahlGäste"))));
        ereignisse();
        rechnung.Ist_Angebot = text("cboArt") == QLatin1String("Angebot") || text("fldZimmer").isEmpty();
        ereignisse();
        if (rechnung.Laden()) {
            rechnung.Entladen();
        } else {
            ereignisse();
            rechnung.txtIDBelegungSetzen(text("fldID"));
            rechnung.ZeigenModal();
            ereignisse();
            f_.AbgerechnetAnzeigen();
            f_.BezahltAnzeigen();
            // The invoice window may have changed the stored invoice address.
            plat::db::Recordset rs = Hauptdatenbank.openRecordset(
                QStringLiteral("SELECT IDAdressRechnung, ID FROM tblBelegung WHERE ID = ?"), {id});
            if (!rs.eof()) {
                const QVariant gespeichert = rs.value(QStringLiteral("IDAdressRechnung"));
                auto *box = qobject_cast<plat::DataCombo *>(c("cboAdrRechnung"));
                if (!gespeichert.isNull() && gespeichert.toString() != box->boundText().toString()) {
                    box->setBoundText(gespeichert);
                    f_.ÄnderungSetzen(QStringLiteral("Nein"));
                }
            }
            rs.close();
        }
    } catch (const plat::VbError &e) {
        if (e.number() == 400)
            plat::msgBox(QStringLiteral("Das Rechnungsformular ist bereits geöffnet."), plat::vbOKOnly);
        else
            FehlerMelden(e);
    }
    knopf->setEnabled(true);
}

// --- Payments ---------------------------------------------------------------------------

void Dokumentrahmen::cmdZahlDetails_Click()
{
    ZahlungsfensterÖffnen();
}

void Dokumentrahmen::ZahlungsfensterÖffnen()
{
    try {
        f_.Sanduhr(true);
        if (nummer(text("fldID")) == 0) {
            plat::msgBox(QStringLiteral("Bitte speichern Sie zunächst die Daten der Reservierung."),
                         plat::vbOKOnly + plat::vbInformation, FensterTitel);
        } else {
            qint32 id = plat::CLng(QVariant(text("fldID")));
            const qint32 eigene = id;
            ZahlungIDListe = objRechnung().AlleBelegungenAufListen(id, 0);
            ereignisse();
            ZahlungMerker2 = true;
            ZahlungModus = QStringLiteral("IDBelegung");
            ereignisse();
            f_.Sanduhr(false);
            ZahlungMerker1 = 0;
            frmZahlung::Instanz().IDBelegungbeiTeilzahlung = eigene;
            frmZahlung::Instanz().ZeigenModal();
            ereignisse();
            f_.AbgerechnetAnzeigen();
            f_.BezahltAnzeigen();
        }
    } catch (const plat::VbError &e) {
        f_.Sanduhr(false);
        FehlerMelden(e);
    }
    f_.Sanduhr(false);
}

void Dokumentrahmen::cmdBezahlt_Click()
{
    try {
        if (nummer(text("fldID")) == 0) {
            plat::msgBox(QStringLiteral("Bitte speichern Sie zunächst die Daten."), plat::vbOKOnly + plat::vbInformation,
                         FensterTitel);
            return;
        }
        if (!abgerechnet()) {
            plat::msgBox(QStringLiteral("Es wurden noch nicht alle Posten dieser Reservierung abgerechnet."),
                         plat::vbOKOnly + plat::vbCritical, QStringLiteral("Hinweis"));
            RechnungsfensterÖffnen();
            return;
        }
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT tbRechnungen_zu_Posten.IDRechnung, tbRechnungen_zu_Posten.IDBelegung "
                           "FROM tbRechnungen_zu_Posten WHERE tbRechnungen_zu_Posten.IDBelegung = ?"),
            {plat::CLng(QVariant(text("fldID")))});
        const bool ohneZeile = rs.eof();
        rs.close();
        if (ohneZeile)
            RechnungsfensterÖffnen();
        else
            ZahlungsfensterÖffnen();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

} // namespace stavenor
