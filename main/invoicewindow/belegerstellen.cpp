// The invoice window's documents: creating an invoice (printed or not), a
// confirmation or an offer from the rows that are due, showing a stored
// document again and cancelling one.
//
// The rows of a new document are taken, their older lines deleted and the
// document created in one write transaction, begun before the rows' stored
// states are read: a second workstation whose grid still shows the rows
// open waits for the first one's commit, then finds them billed and takes
// nothing. No message is shown while the transaction is open.
#include "main/invoicing/idliste.h"
#include "main/invoicewindow/frmrechnungpo.h"

#include "main/invoicewindow/fensterfalle.h"
#include "main/invoicewindow/rechnungsdialog.h"

#include "common/transaktion.h"
#include "main/documents/rechnungsdaten.h"
#include "main/invoicing/druckoptionen.h"
#include "main/invoicing/dokumentsaetze.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/heute.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/flexgrid.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace stavenor {

namespace {

constexpr qint32 kLachs = plat::statecolor::Salmon;
const QString kMarke = QStringLiteral("txtSchliessenMeldung");

// A cell or field read leniently: empty or no number counts as 0.
qint32 zahl(const QString &text)
{
    return plat::isNumericText(text) ? plat::CLng(QVariant(text)) : 0;
}

// An amount of a header field by the German number rule; empty is 0.
double betrag(const QString &text)
{
    return text.trimmed().isEmpty() ? 0 : plat::CDbl(QVariant(text));
}

// The hourglass while it lives.
class Sanduhr {
public:
    Sanduhr() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~Sanduhr() { QGuiApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr &) = delete;
    Sanduhr &operator=(const Sanduhr &) = delete;
};

// One row to be billed, as the grid shows it.
struct Kandidat {
    bool belegung;
    qint32 id;
};

// Whether the row is still open in the stored data and no line of an
// invoice other than `dokument`; read inside the creation's transaction.
bool nochOffen(const Kandidat &k, qint32 dokument)
{
    if (k.belegung) {
        plat::db::Recordset rs =
            Hauptdatenbank.openRecordset(QStringLiteral("SELECT Abgerechnet FROM tblBelegung WHERE ID = ?"), {k.id});
        if (rs.eof())
            return false;
        const QVariant stand = rs.value(0);
        if (!stand.isNull() && !stand.toString().isEmpty() && plat::CDbl(stand) != 0)
            return false;
    } else {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT AbgerechnetPo FROM tbRePosten WHERE IDRePosten = ?"), {k.id});
        if (rs.eof())
            return false;
        const QString stand = rs.value(0).toString();
        if (!stand.isEmpty() && stand != QStringLiteral("Nein"))
            return false;
    }
    const QString spalte = k.belegung ? QStringLiteral("IDBelegung") : QStringLiteral("IDPostenRe");
    return Hauptdatenbank
        .openRecordset(QStringLiteral("SELECT 1 FROM tbRechnungen_zu_Posten INNER JOIN tbRechnungen ON "
                                      "tbRechnungen.ReNummer = tbRechnungen_zu_Posten.IDRechnung WHERE "
                                      "tbRechnungen_zu_Posten.") +
                           spalte +
                           QStringLiteral(" = ? AND tbRechnungen.IST_Rechnung IN ('R', 'Y') AND "
                                          "tbRechnungen_zu_Posten.IDRechnung <> ? LIMIT 1"),
                       {k.id, dokument})
        .eof();
}

// An own number that does not begin with "R" is emptied before an invoice
// run when the shown document is no invoice yet, so that the invoice is
// numbered as one.
void rechnungsnummerVorbereiten(Rechnungsfenster &f)
{
    const qint32 nummer = zahl(f.txtRenummer());
    if (!objRechnung().IST_RechnungDB(nummer) && !f.txtReNummer_Eigen().startsWith(QLatin1Char('R')))
        f.txtReNummer_EigenSetzen(QString());
}

// What an allocation changes, as it stood before: the rows' billed states,
// the lines of the document and of its rows, the document's own row and
// the invoice numbers of the rows' payments. Taken inside the allocation's
// transaction, put back when the document run ends before the document's
// totals exist, so that nothing is billed and the number stays free.
struct Vorzustand {
    struct Zeilen {
        QStringList spalten;
        QList<QVariantList> werte;
    };
    qint32 dokument = 0;
    QString eigeneNummer;
    QList<qint32> belegungen;
    QList<qint32> posten;
    QList<std::pair<qint32, QVariant>> belegungsstände;
    QList<std::pair<qint32, QVariant>> postenstände;
    QList<std::pair<QVariant, QVariant>> zahlungen;
    Zeilen zuordnungen;
    Zeilen kopf;

    // The own number of the document before the run changed its letter.
    void eigeneNummerSetzen(const QVariant &nummer)
    {
        eigeneNummer = nummer.toString();
        const int spalte = kopf.spalten.indexOf(
            QRegularExpression(QStringLiteral("^renummer_eigen$"), QRegularExpression::CaseInsensitiveOption));
        if (spalte >= 0)
            for (QVariantList &zeile : kopf.werte)
                zeile[spalte] = nummer;
    }
};

std::optional<Vorzustand> &letzterVorzustand()
{
    static std::optional<Vorzustand> vorzustand;
    return vorzustand;
}

// The placeholders of an "IN (…)" over the keys, with the keys to bind; an
// empty list matches nothing.
IdListe idListe(const QList<qint32> &ids)
{
    IdListe l;
    QStringList fragen;
    for (qint32 id : ids) {
        fragen << QStringLiteral("?");
        l.werte << id;
    }
    l.platzhalter = fragen.isEmpty() ? QStringLiteral("NULL") : fragen.join(QStringLiteral(", "));
    return l;
}

Vorzustand::Zeilen zeilenLesen(const QString &sql, const QVariantList &werte)
{
    Vorzustand::Zeilen z;
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(sql, werte);
    for (int i = 0; i < rs.fieldCount(); ++i)
        z.spalten << rs.fieldName(i);
    for (; !rs.eof(); rs.moveNext()) {
        QVariantList zeile;
        for (int i = 0; i < rs.fieldCount(); ++i)
            zeile << rs.value(i);
        z.werte << zeile;
    }
    return z;
}

void zeilenEinfügen(const QString &tabelle, const Vorzustand::Zeilen &z)
{
    if (z.werte.isEmpty())
        return;
    QStringList fragen;
    for (int i = 0; i < z.spalten.size(); ++i)
        fragen << QStringLiteral("?");
    const QString sql = QStringLiteral("INSERT INTO ") + tabelle + QStringLiteral(" (") +
                        z.spalten.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                        fragen.join(QStringLiteral(", ")) + QLatin1Char(')');
    for (const QVariantList &zeile : z.werte)
        Hauptdatenbank.execute(sql, zeile);
}

// The state before the allocation of `belegungen` and `posten` to
// `dokument` (0: a new one); read inside its transaction, before it writes.
Vorzustand vorzustandLesen(qint32 dokument, const QString &eigeneNummer, const QList<ZuordnungEintrag> &einträge)
{
    Vorzustand v;
    v.dokument = dokument;
    v.eigeneNummer = eigeneNummer;
    for (const ZuordnungEintrag &e : einträge) {
        if (e.IDBelegung > 0)
            v.belegungen << e.IDBelegung;
        else
            v.posten << e.IDPosten;
    }
    const IdListe belegungen = idListe(v.belegungen);
    const IdListe posten = idListe(v.posten);
    for (plat::db::Recordset rs = Hauptdatenbank.openRecordset(
             QStringLiteral("SELECT ID, Abgerechnet FROM tblBelegung WHERE ID IN (") + belegungen.platzhalter +
                 QLatin1Char(')'),
             belegungen.werte);
         !rs.eof(); rs.moveNext())
        v.belegungsstände.append({rs.value(0).toInt(), rs.value(1)});
    for (plat::db::Recordset rs = Hauptdatenbank.openRecordset(
             QStringLiteral("SELECT IDRePosten, AbgerechnetPo FROM tbRePosten WHERE IDRePosten IN (") + posten.platzhalter +
                 QLatin1Char(')'),
             posten.werte);
         !rs.eof(); rs.moveNext())
        v.postenstände.append({rs.value(0).toInt(), rs.value(1)});
    for (plat::db::Recordset rs = Hauptdatenbank.openRecordset(
             QStringLiteral("SELECT rowid, IdRechnung FROM tbZahlung WHERE IdBelegung IN (") + belegungen.platzhalter +
                 QLatin1Char(')'),
             belegungen.werte);
         !rs.eof(); rs.moveNext())
        v.zahlungen.append({rs.value(0), rs.value(1)});
    v.zuordnungen = zeilenLesen(QStringLiteral("SELECT * FROM tbRechnungen_zu_Posten WHERE IDRechnung = ? OR "
                                               "IDBelegung IN (") +
                                    belegungen.platzhalter + QStringLiteral(") OR IDPostenRe IN (") +
                                    posten.platzhalter + QLatin1Char(')'),
                                QVariantList{dokument} + belegungen.werte + posten.werte);
    v.kopf = zeilenLesen(QStringLiteral("SELECT * FROM tbRechnungen WHERE ReNummer = ?"), {dokument});
    return v;
}

// Puts back what the allocation to document `nummer` changed, in one write
// transaction: the document made by it is gone, one that existed is as it
// was, and the rows are open again.
void vorzustandZurücksetzen(const Vorzustand &v, qint32 nummer)
{
    InEinerTransaktion(Hauptdatenbank, [&] {
        const IdListe belegungen = idListe(v.belegungen);
        const IdListe posten = idListe(v.posten);
        Hauptdatenbank.execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten WHERE IDRechnung IN (?, ?) OR "
                                              "IDBelegung IN (") +
                                   belegungen.platzhalter + QStringLiteral(") OR IDPostenRe IN (") +
                                   posten.platzhalter + QLatin1Char(')'),
                               QVariantList{nummer, v.dokument} + belegungen.werte + posten.werte);
        zeilenEinfügen(QStringLiteral("tbRechnungen_zu_Posten"), v.zuordnungen);
        Hauptdatenbank.execute(QStringLiteral("DELETE FROM tbRechnungen WHERE ReNummer IN (?, ?)"),
                               {nummer, v.dokument});
        zeilenEinfügen(QStringLiteral("tbRechnungen"), v.kopf);
        for (const auto &[id, stand] : v.belegungsstände)
            Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = ? WHERE ID = ?"), {stand, id});
        for (const auto &[id, stand] : v.postenstände)
            Hauptdatenbank.execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = ? WHERE IDRePosten = ?"),
                                   {stand, id});
        for (const auto &[zeile, rechnung] : v.zahlungen)
            Hauptdatenbank.execute(QStringLiteral("UPDATE tbZahlung SET IdRechnung = ? WHERE rowid = ?"),
                                   {rechnung, zeile});
    });
}

const QString kNichtsAbrechenbar =
    QStringLiteral("Es wurden keine Einträge gefunden, die abgerechnet werden können. Überprüfen Sie bitte die "
                   "Einträge 'warten'.");
const QString kNichtDurchgeführt = QStringLiteral("Der Vorgang konnte nicht durchgeführt werden.");
const QString kAufgeteilt =
    QStringLiteral("Für diesen Eintrag existiert keine Rechnung. Die Reservierung wurde aufgeteilt.");

} // namespace

Rechnungsfenster::Belegdruck &Rechnungsfenster::BelegdruckAufrufe()
{
    static Belegdruck aufrufe{
        [](bool Bestätigung, bool Angebot, qint32 RechnungsNummer) {
            cldWordSchnittstelle wort;
            return wort.DruckenRechnung(Bestätigung, Angebot, RechnungsNummer);
        },
        [](const QString &Vorlage) { RechnungsvorlageZeigen(Vorlage); }};
    return aufrufe;
}

void Rechnungsfenster::belegeVerbinden()
{
    plat::onClick(form_.control(QStringLiteral("cmdDrucken")), [this] { cmdDrucken_Click(); });
    for (int i = 0; i < 3; ++i)
        plat::onClick(form_.control(QStringLiteral("cmdEinzelRechnung"), i), [this, i] { cmdEinzelRechnung_Click(i); });
    plat::onClick(form_.control(QStringLiteral("cmdAngebot")), [this] { cmdAngebot_Click(); });
    for (auto [name, tun] : {std::pair{"mnuTeilen", &Rechnungsfenster::mnuTeilen_Click},
                             std::pair{"mnuKeineTeilung", &Rechnungsfenster::mnuKeineTeilung_Click}})
        QObject::connect(plat::findMenuEntry(dialog_.data(), QString::fromUtf8(name)), &QAction::triggered, dialog_.data(),
                         [this, tun] { (this->*tun)(); });
}

// --- The click handlers --------------------------------------------------------------------

// The questions before an invoice or confirmation: the field holding the
// focus checked as leaving it would (a taken own number is emptied), the
// billing address, the unsaved item and today's date for a confirmation's
// number.
bool Rechnungsfenster::BelegFragen()
{
    if (!plat::checkFocusedControl(dialog_) || !RechnungsadresseGeprüft() || !PostenSpeichernFragen())
        return false;
    if (HeutigesDatumFragen() && plat::msgBox(QStringLiteral("Heutiges Datum benutzen?"), plat::vbYesNo) == plat::vbYes)
        TextSetzen(QStringLiteral("txtDatumRechnung"), plat::CStr(plat::Heute()));
    return true;
}

void Rechnungsfenster::cmdDrucken_Click()
{
    if (!RechnungsfensterGeladen || !dialog_)
        return;
    try {
        if (!BelegFragen())
            return;
        QPushButton *bezahlen = knopf(QStringLiteral("cmdBezahlen"));
        MitHeutigemDatum = plat::backColor(bezahlen) == kLachs || !knopf(QStringLiteral("cmdEinzelRechnung"), 2)->isHidden();
        BelegKnöpfeSperren();
        DokumentOptionenSetzen(QStringLiteral("R"));
        DruckModusRechnung = true;
        if (zahl(Text(QStringLiteral("txtRenummer"))) != 0)
            rechnungsnummerVorbereiten(*this);
        BelegErstellenDrucken(false, false, false);
        DruckModusRechnung = false;
        SteuerelementeAktualisieren();
    } catch (const plat::VbError &e) {
        DruckModusRechnung = false;
        FehlerMelden(e);
    }
    if (QPushButton *drucken = knopf(QStringLiteral("cmdDrucken")))
        drucken->setEnabled(true);
}

void Rechnungsfenster::cmdEinzelRechnung_Click(int index)
{
    if (!RechnungsfensterGeladen || !dialog_)
        return;
    try {
        if (!BelegFragen())
            return;
        if (index == 0) {
            BelegKnöpfeSperren();
            DokumentOptionenSetzen(QStringLiteral("R"));
            DruckModusRechnung = true;
            if (!txtReNummer_Eigen().isEmpty())
                rechnungsnummerVorbereiten(*this);
            BelegErstellenDrucken(false, false, true);
            DruckModusRechnung = false;
            SteuerelementeAktualisieren();
            knopf(QStringLiteral("cmdDrucken"))->setEnabled(true);
            return;
        }
        BelegKnöpfeSperren();
        if (index == 2)
            DokumentOptionenSetzen(QStringLiteral("B"));
        DruckModusRechnung = false;
        const bool anzahlung = chAnzahlung();
        chAnzahlungSetzen(false);
        const QString eigen = txtReNummer_Eigen();
        if (index == 2 && !eigen.trimmed().isEmpty() && txtRenummer() != QStringLiteral("0"))
            txtReNummer_EigenSetzen(QLatin1Char('B') + eigen.mid(1));
        const qint32 gewählt = zahl(zelle(grid_->Row(), 0));
        BelegLaufAktiv = true;
        bool erstellt = true;
        if (index == 2) {
            AngebotBestätigungLäuft = true;
            erstellt = BelegErstellenDrucken(true, false, true);
            AngebotBestätigungLäuft = false;
        } else {
            const QString eigene = txtReNummer_Eigen();
            const QString nomen = eigene.startsWith(QLatin1Char('R'))   ? QStringLiteral("die Rechnung")
                                  : eigene.startsWith(QLatin1Char('B')) ? QStringLiteral("die Bestätigung")
                                                                        : QStringLiteral("das Angebot");
            if (plat::msgBox(QStringLiteral("Möchen Sie ") + nomen + QStringLiteral(" stornieren?"), plat::vbYesNo,
                             FensterTitel) != plat::vbYes) {
                BelegLaufAktiv = false;
                SteuerelementeAktualisieren();
                return;
            }
            BelegZuordnen(1, zahl(txtRenummer()), false);
            objRechnung().RechDatum = plat::zeroDate();
            objRechnung().Renummer_eigen = QStringLiteral("0");
        }
        BelegLaufAktiv = false;
        txtRenummer_Change();
        FlexgridAuswählenPosten(gewählt);
        TextSetzen(QStringLiteral("txtAbgerechnet"), QStringLiteral("Offen"));
        TextSetzen(kMarke, QStringLiteral("0"));
        if (index == 2 && erstellt) {
            BelegAnzeigen(2);
            objRechnung().IST_Rechnung_Sezten(QStringLiteral("B"), zahl(txtRenummer()));
        }
        if (RechnungsfensterGeladen && dialog_) {
            SteuerelementeAktualisieren();
            chAnzahlungSetzen(anzahlung);
        }
    } catch (const plat::VbError &e) {
        AngebotBestätigungLäuft = false;
        BelegLaufAktiv = false;
        DruckModusRechnung = false;
        FehlerMelden(e);
        SteuerelementeAktualisieren();
    }
}

void Rechnungsfenster::cmdAngebot_Click()
{
    if (!RechnungsfensterGeladen || !dialog_)
        return;
    try {
        if (!plat::checkFocusedControl(dialog_) || !PostenSpeichernFragen())
            return;
        knopf(QStringLiteral("cmdAngebot"))->setVisible(false);
        DokumentOptionenSetzen(QStringLiteral("A"));
        DruckModusRechnung = false;
        chAnzahlungSetzen(false);
        const qint32 gewählt = zahl(zelle(grid_->Row(), 0));
        const QString eigen = txtReNummer_Eigen();
        if (!eigen.trimmed().isEmpty() && eigen != QStringLiteral("0"))
            txtReNummer_EigenSetzen(QLatin1Char('A') + eigen.mid(1));
        BelegLaufAktiv = true;
        AngebotBestätigungLäuft = true;
        const bool erstellt = BelegErstellenDrucken(true, true, false);
        AngebotBestätigungLäuft = false;
        BelegLaufAktiv = false;
        FlexgridAuswählenPosten(gewählt);
        txtRenummer_Change();
        TextSetzen(QStringLiteral("txtAbgerechnet"), QStringLiteral("Offen"));
        QPushButton *bezahlen = knopf(QStringLiteral("cmdBezahlen"));
        bezahlen->setEnabled(false);
        plat::setBackColor(bezahlen, kLachs);
        bezahlen->setText(QStringLiteral("Bezahlen"));
        TextSetzen(kMarke, QStringLiteral("0"));
        if (erstellt) {
            BelegAnzeigen(3);
            objRechnung().IST_Rechnung_Sezten(QStringLiteral("A"), zahl(txtRenummer()));
        }
        if (RechnungsfensterGeladen && dialog_) {
            SteuerelementeAktualisieren();
            knopf(QStringLiteral("cmdAngebot"))->setVisible(true);
        }
    } catch (const plat::VbError &e) {
        AngebotBestätigungLäuft = false;
        BelegLaufAktiv = false;
        FehlerMelden(e);
        if (QPushButton *angebot = knopf(QStringLiteral("cmdAngebot")))
            angebot->setVisible(true);
    }
}

// --- The steps of a run -----------------------------------------------------------------------

bool Rechnungsfenster::HeutigesDatumFragen()
{
    const QString eigen = Text(QStringLiteral("txtReNummer_Eigen"));
    if (eigen.isEmpty() || (eigen.front() != QLatin1Char('b') && eigen.front() != QLatin1Char('B')))
        return false;
    const QString datum = Text(QStringLiteral("txtDatumRechnung"));
    if (datum.isEmpty() || !plat::IsDate(datum))
        return false;
    return plat::CDate(datum).date() != plat::Heute();
}

void Rechnungsfenster::BelegKnöpfeSperren()
{
    knopf(QStringLiteral("cmdAngebot"))->setEnabled(false);
    knopf(QStringLiteral("cmdEinzelRechnung"), 1)->setEnabled(false);
    knopf(QStringLiteral("cmdEinzelRechnung"), 2)->setEnabled(false);
    knopf(QStringLiteral("cmdDrucken"))->setEnabled(false);
}

void Rechnungsfenster::DokumentOptionenSetzen(const QString &Art)
{
    DruckoptionenÜbernehmen(Art, chFruestueckUnterdruecken());
}

// The reservations whose payments without invoice the run would leave
// unassigned: for a new invoice those reached only through the open items of
// the billing address (the payments of a reservation billed as a row go to
// the invoice with it), else those of the shown document; "0" for none.
QString Rechnungsfenster::BelegBelegungen() const
{
    QStringList ids;
    const qint32 nummer = zahl(Text(QStringLiteral("txtRenummer")));
    if (nummer == 0) {
        const QString adresse = QString::number(zahl(cboGastNeu()));
        QList<qint32> zeilen;
        QList<qint32> über;
        for (int i = 1; i < grid_->Rows(); ++i) {
            if (zelle(i, 5) != QStringLiteral("Nein") || zelle(i, 2) != adresse)
                continue;
            const qint32 id = zahl(zelle(i, 0));
            if (zelle(i, 1) == QStringLiteral("B"))
                zeilen << id;
            else
                über << objRechnung().IDBelegungFinden(id);
        }
        for (qint32 id : std::as_const(über))
            if (!zeilen.contains(id))
                ids << QString::number(id);
    } else {
        const QString alle = objRechnung().AlleBelegungenFindenFuerRechnung(nummer);
        if (!alle.isEmpty())
            ids << alle;
    }
    return ids.isEmpty() ? QStringLiteral("0") : ids.join(QLatin1Char(','));
}

// Returns false when the run ended before its document was made or shown.
bool Rechnungsfenster::BelegErstellenDrucken(bool Bestätigung, bool Angebot, bool KeinAusdruck)
{
    try {
        const bool IstRechnung = !Bestätigung && !Angebot;
        if (IstRechnung && !KeinAusdruck && strZahlungR == QStringLiteral("Ja") &&
            objRechnung().NochNichtZugeordneteZahlungen(BelegBelegungen())) {
            if (zelle(grid_->Row(), 5) == QStringLiteral("Ja")) {
                plat::msgBox(QStringLiteral("Die Rechnung kann noch nicht gedruckt werden, weil es noch nicht "
                                            "zugeordnete Zahlungen gibt.") +
                                 QStringLiteral(" Ordnen Sie zunächst die Zahlungen zu."),
                             plat::vbOKOnly | plat::vbCritical, FensterTitel);
                ZahlungenAnzeigen(false);
                return false;
            }
            if (plat::msgBox(QStringLiteral("Die Rechnung kann noch nicht gedruckt werden, weil es noch nicht "
                                            "zugeordnete Zahlungen gibt. ") +
                                 QStringLiteral("Möchten Sie jetzt die Rechnung ohne Druck erstellen?"),
                             plat::vbYesNo | plat::vbQuestion, QStringLiteral("Konflikte mit Zahlungen")) != plat::vbYes)
                return false;
            KeinAusdruck = true;
            MitHeutigemDatum = false;
        }

        // A document that exists is only printed again (not in an offer window).
        if (!Steuerelement(QStringLiteral("txtReNummer_Eigen"))->isEnabled()) {
            if (!Ist_Angebot)
                BelegAnzeigen(0);
            return true;
        }

        // A discount typed gross goes into the document as a net amount; the
        // body lowers the gross total by exactly the typed amount and hands
        // back the net it took off, which the document keeps.
        struct BruttorabattEndet {
            ~BruttorabattEndet() { objRechnung().RabattBrutto = 0; }
        } bisZumEnde;
        if (cboRabatt() == QStringLiteral("Betrag (brutto)") && plat::isNumericText(cboRabatt_betrag())) {
            objRechnung().RabattBrutto = plat::parseGermanNumber(cboRabatt_betrag());
            cboRabatt_betragSetzen(RabattNetto(cboRabatt_betrag()));
            cboRabattSetzen(QStringLiteral("Betrag"));
        }
        qint32 gezeigt = zahl(txtRenummer());
        // The own number as stored before this run gave it its letter.
        QVariant eigeneVorher;
        if (gezeigt != 0)
            eigeneVorher = Hauptdatenbank
                               .openRecordset(QStringLiteral("SELECT Renummer_eigen FROM tbRechnungen WHERE ReNummer = ?"),
                                              {gezeigt})
                               .value(0);
        objRechnung().ReDatenSpeichern(gezeigt);

        bool gedruckt = true;
        if (SpeichernOffen) {
            SpeichernOffen = false;
        } else {
            letzterVorzustand().reset();
            if (BelegZuordnen(0, 0, IstRechnung) != Zuordnung::Erledigt)
                return false;
            if (letzterVorzustand() && gezeigt != 0)
                letzterVorzustand()->eigeneNummerSetzen(eigeneVorher);
            // No document and no totals for number 0.
            if (zahl(txtRenummer()) == 0) {
                plat::msgBox(kNichtDurchgeführt, plat::vbOKOnly, FensterTitel);
                return false;
            }
            if (Belegpunkt)
                Belegpunkt(QStringLiteral("abgeschlossen"));
            const Belegdaten daten = BelegdruckAufrufe().Drucken(Bestätigung, Angebot, zahl(txtRenummer()));
            if (daten == Belegdaten::OhneBeträge) {
                // The document has no totals: it is taken back whole.
                BelegZurücknehmen();
                return false;
            }
            gedruckt = daten == Belegdaten::Geschrieben;
            BelegSummenSchreiben();
        }
        if (!Ist_Angebot && !KeinAusdruck && gedruckt)
            BelegdruckAufrufe().Vorlage(QStringLiteral("\\rechnung.doc"));
        TextSetzen(kMarke, QStringLiteral("0"));
        return true;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        SpeichernOffen = false;
        if (QPushButton *drucken = knopf(QStringLiteral("cmdDrucken")))
            drucken->setEnabled(true);
        return false;
    }
}

// The allocation of the run that ended before its totals is put back, and
// the window shows the rows open and no document.
void Rechnungsfenster::BelegZurücknehmen()
{
    std::optional<Vorzustand> vorzustand;
    std::swap(vorzustand, letzterVorzustand());
    if (!vorzustand)
        return;
    vorzustandZurücksetzen(*vorzustand, zahl(txtRenummer()));
    RechnungsZuordnungen.clear();
    for (const char *name : {"txtMWST", "txtNetto", "txtBrutto"})
        TextSetzen(QString::fromUtf8(name), QString());
    const qint32 gewählt = zahl(zelle(grid_->Row(), 0));
    txtRenummerSetzen(QString::number(vorzustand->dokument));
    txtReNummer_EigenSetzen(vorzustand->eigeneNummer);
    FlexgridFüllenPosten(gewählt, option(QStringLiteral("opRePosten"), 1)->isChecked() ? zahl(cboGastNeu()) : 0,
                         option(QStringLiteral("opAnzeige"), 1)->isChecked());
    FlexgridAuswählenPosten(gewählt);
    objRechnung().RechnungsdatumZahlartFinden(vorzustand->dokument);
    txtRenummer_Change();
    TextSetzen(kMarke, QStringLiteral("0"));
}

// The amounts and the discount of the header into the shown document, every
// value bound.
void Rechnungsfenster::BelegSummenSchreiben()
{
    const double mwst = betrag(txtMWST());
    const double brutto = betrag(txtBrutto());
    const qint32 nummer = zahl(txtRenummer());
    const QString art = cboRabatt();
    const QString text = cboRabattText();
    QString sql = QStringLiteral("UPDATE tbRechnungen SET BetragMWST = ?, BetragBrutto = ?");
    QVariantList werte{mwst, brutto};
    if (!art.trimmed().isEmpty() && !cboRabatt_betrag().trimmed().isEmpty()) {
        const bool skonto = text.toLower() == QStringLiteral("skonto");
        const QString feld = art.contains(QStringLiteral("Betrag")) && !skonto ? QStringLiteral("Rabatt_Betrag")
                             : art == QStringLiteral("Prozent") && !skonto   ? QStringLiteral("Rabatt_Proz")
                                                                             : QStringLiteral("Skonto_Proz");
        sql += QStringLiteral(", ") + feld + QStringLiteral(" = ?, Rabatt_Bezeichnung = ?");
        werte << betrag(cboRabatt_betrag()) << text;
    }
    sql += QStringLiteral(" WHERE ReNummer = ?");
    werte << nummer;
    Hauptdatenbank.execute(sql, werte);
    txtMWSTSetzen(plat::Format(mwst, QStringLiteral("#,##0.00")));
    txtBruttoSetzen(plat::Format(brutto, QStringLiteral("#,##0.00")));
}

// --- Allocation ---------------------------------------------------------------------------------

Rechnungsfenster::Zuordnung Rechnungsfenster::BelegZuordnen(int Modus, qint32 RechnungsNummer, bool IstRechnung)
{
    try {
        for (const char *name : {"txtMWST", "txtNetto", "txtBrutto"})
            if (Text(QString::fromUtf8(name)).trimmed().isEmpty())
                TextSetzen(QString::fromUtf8(name), QStringLiteral("0,00"));
        int zeile = grid_->Row();
        if (SpeichernOffen) {
            SpeichernOffen = false;
            return Zuordnung::Abgebrochen;
        }
        const bool einzel = option(QStringLiteral("opAnzeige"), 1)->isChecked();
        const bool gefiltert = option(QStringLiteral("opRePosten"), 1)->isChecked();
        qint32 gewählt = 0;
        Zuordnung ergebnis = Zuordnung::Erledigt;
        // A row that cannot be billed or cancelled: the message, nothing else.
        const auto abbrechen = [this](const QString &meldung) {
            plat::msgBox(meldung, plat::vbOKOnly, FensterTitel);
            TextSetzen(kMarke, QStringLiteral("0"));
            return Zuordnung::Abgebrochen;
        };

        if (Modus == 0) {
            if (zelle(zeile, 5) == QStringLiteral("Ja") && zahl(txtRenummer()) == 0)
                return abbrechen(kAufgeteilt);
            gewählt = zahl(zelle(zeile, 0));
            if (!gefiltert) {
                FilterAuswahlAus = AnsichtGesperrt = true;
                optionSetzen(QStringLiteral("opAnzeige"), 0);
                AnsichtGesperrt = false;
                optionSetzen(QStringLiteral("opRePosten"), 1);
                FilterAuswahlAus = false;
                FlexgridAuswählenPosten(gewählt);
                zeile = grid_->Row();
            }
            ergebnis = ZeilenZuordnen(IstRechnung);
            if (ergebnis == Zuordnung::NichtsAbrechenbar)
                return ergebnis;
            // A chosen row that was not billed (held back) is not the
            // document's: the first billed row is chosen again, so that the
            // window shows the new document and the run prints its number.
            if (ergebnis == Zuordnung::Erledigt && !RechnungsZuordnungen.isEmpty()) {
                const bool dabei = std::any_of(RechnungsZuordnungen.cbegin(), RechnungsZuordnungen.cend(),
                                               [&](const ZuordnungEintrag &e) {
                                                   return (e.IDBelegung != 0 ? e.IDBelegung : e.IDPosten) == gewählt;
                                               });
                if (!dabei) {
                    const ZuordnungEintrag &erste = RechnungsZuordnungen.first();
                    gewählt = erste.IDBelegung != 0 ? erste.IDBelegung : erste.IDPosten;
                }
            }
        } else {
            if (zelle(zeile, 5) == QStringLiteral("Nein") && RechnungsNummer == 0)
                return abbrechen(QStringLiteral("Dieser Posten wurde noch nicht abgerechnet."));
            if (RechnungsNummer == 0)
                return abbrechen(kAufgeteilt);
            qint32 nummer = RechnungsNummer;
            if (!objRechnung().ReZuordnungen(true, 0, plat::zeroDate(), nummer, QString(), AngebotBestätigungLäuft,
                                             IstRechnung)) {
                plat::msgBox(kNichtDurchgeführt, plat::vbOKOnly, FensterTitel);
                return Zuordnung::Abgebrochen;
            }
            TextSetzen(QStringLiteral("cboAbgerechnet"), QStringLiteral("Nein"));
        }

        // The common end: the view and filter of before, the row of before.
        if (zeile + 1 > grid_->Rows())
            zeile = 1;
        if (option(QStringLiteral("opAnzeige"), 1)->isChecked() != einzel) {
            AnsichtGesperrt = true;
            optionSetzen(QStringLiteral("opAnzeige"), einzel ? 1 : 0);
            AnsichtGesperrt = false;
        }
        if (option(QStringLiteral("opRePosten"), 1)->isChecked() != gefiltert) {
            FilterGesperrt = true;
            optionSetzen(QStringLiteral("opRePosten"), gefiltert ? 1 : 0);
            FilterGesperrt = false;
        }
        FlexgridFüllenPosten(zahl(zelle(zeile, 0)), gefiltert ? zahl(cboGastNeu()) : 0, einzel);
        FlexgridAuswählenPosten(gewählt);
        if (Modus == 1) {
            for (const char *name : {"txtMWST", "txtNetto", "txtBrutto", "cboRabatt_betrag"})
                TextSetzen(QString::fromUtf8(name), QString());
            TextSetzen(QStringLiteral("cboRabattText"), QStringLiteral("Rabatt"));
            TextSetzen(QStringLiteral("cboRabatt"), QStringLiteral("Betrag"));
            TextSetzen(QStringLiteral("cboZahlart"), QStringLiteral("Bar"));
            chAnzahlungSetzen(false);
        } else {
            objRechnung().RechnungsdatumZahlartFinden(zahl(txtRenummer()));
            txtRenummer_Change();
        }
        TextSetzen(kMarke, QStringLiteral("0"));
        return ergebnis;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        SpeichernOffen = false;
        return Zuordnung::Abgebrochen;
    }
}

// The rows of the address box's billing address that are open ("Nein"), in
// grid order, allocated to the document in one transaction: only those the
// stored data still shows open and on no other invoice; their older lines
// are deleted first. The messages come after the transaction.
Rechnungsfenster::Zuordnung Rechnungsfenster::ZeilenZuordnen(bool IstRechnung)
{
    const QString adresse = QString::number(zahl(cboGastNeu()));
    RechnungsZuordnungen.clear();
    if (zelle(1, 0).isEmpty())
        return Zuordnung::Abgebrochen;
    QList<Kandidat> kandidaten;
    for (int i = 1; i < grid_->Rows(); ++i)
        if (zelle(i, 2) == adresse && zelle(i, 5) == QStringLiteral("Nein"))
            kandidaten.append({zelle(i, 1) == QStringLiteral("B"), zahl(zelle(i, 0))});

    std::optional<plat::VbError> fehler;
    bool keine = kandidaten.isEmpty();
    if (!keine) {
        Sanduhr sanduhr;
        try {
            Hauptdatenbank.beginTrans();
            qint32 nummer = zahl(txtRenummer());
            for (const Kandidat &k : std::as_const(kandidaten))
                if (nochOffen(k, nummer))
                    RechnungsZuordnungen.append(k.belegung ? ZuordnungEintrag{k.id, 0} : ZuordnungEintrag{0, k.id});
            if (!RechnungsZuordnungen.isEmpty())
                letzterVorzustand() = vorzustandLesen(nummer, txtReNummer_Eigen(), RechnungsZuordnungen);
            for (const ZuordnungEintrag &e : std::as_const(RechnungsZuordnungen))
                Hauptdatenbank.execute(e.IDBelegung > 0
                                           ? QStringLiteral("DELETE FROM tbRechnungen_zu_Posten WHERE IDBelegung = ?")
                                           : QStringLiteral("DELETE FROM tbRechnungen_zu_Posten WHERE IDPostenRe = ?"),
                                       {e.IDBelegung > 0 ? e.IDBelegung : e.IDPosten});
            if (RechnungsZuordnungen.isEmpty()) {
                keine = true;
                Hauptdatenbank.rollback();
            } else if (objRechnung().ReZuordnungen(false, zahl(adresse), QDateTime(), nummer, cboZahlart(),
                                                   AngebotBestätigungLäuft, IstRechnung)) {
                Hauptdatenbank.commitTrans();
            } else {
                Hauptdatenbank.rollback();
                fehler = plat::VbError(0, QString());
            }
        } catch (const plat::VbError &e) {
            if (Hauptdatenbank.isOpen() && Hauptdatenbank.inTransaction())
                Hauptdatenbank.rollback();
            fehler = e;
        }
    }
    if (keine) {
        RechnungsZuordnungen.clear();
        plat::msgBox(kNichtsAbrechenbar, plat::vbOKOnly, FensterTitel);
        return Zuordnung::NichtsAbrechenbar;
    }
    if (fehler) {
        RechnungsZuordnungen.clear();
        if (!fehler->description().isEmpty())
            FehlerMelden(*fehler);
        plat::msgBox(kNichtDurchgeführt, plat::vbOKOnly, FensterTitel);
        return Zuordnung::Abgebrochen;
    }
    return Zuordnung::Erledigt;
}

// --- Showing a stored document -----------------------------------------------------------------

bool Rechnungsfenster::BelegAnzeigen(int Belegart)
{
    const qint32 nummer = zahl(txtRenummer());
    const bool verloren =
        !Hauptdatenbank
             .openRecordset(QStringLiteral("SELECT tbRechnungen.ReNummer FROM ((tbRechnungen INNER JOIN "
                                           "tbRechnungen_zu_Posten ON tbRechnungen.ReNummer = "
                                           "tbRechnungen_zu_Posten.IDRechnung) LEFT JOIN tbRePosten ON "
                                           "tbRechnungen_zu_Posten.IDPostenRe = tbRePosten.IDRePosten) LEFT JOIN "
                                           "tblBelegung ON tbRechnungen_zu_Posten.IDBelegung = tblBelegung.ID WHERE "
                                           "tbRechnungen.ReNummer = ? AND tbRePosten.IDRePosten IS NULL AND "
                                           "tblBelegung.ID IS NULL LIMIT 1"),
                            {nummer})
             .eof();
    if (verloren) {
        plat::msgBox(QStringLiteral("Posten dieser Rechnung wurden bereits gelöscht. Eine Anzeige ist nicht mehr "
                                    "möglich."),
                     plat::vbOKOnly, FensterTitel);
        return false;
    }
    if (BelegdruckAufrufe().Drucken(false, false, nummer) != Belegdaten::Geschrieben)
        return false;
    BelegdruckAufrufe().Vorlage(Belegart == 2   ? QStringLiteral("\\Bestät.doc")
                                : Belegart == 0 ? QStringLiteral("\\rechnung.doc")
                                                : QStringLiteral("\\VarAngebot.doc"));
    return true;
}

} // namespace stavenor
