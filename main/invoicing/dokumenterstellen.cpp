// Creating, re-saving and cancelling documents, and storing their totals.
//
// Each operation is one write transaction on Hauptdatenbank, which takes the
// write lock of the front end and its linked files when it begins: a second
// workstation's creation waits until the first has committed and then reads
// the numbers the first one wrote. No window events run inside the
// transactions (a handler run there would write into the open transaction);
// the hourglass shows instead.
#include "main/invoicing/dokumentnummern.h"
#include "main/invoicing/dokumentsaetze.h"

#include "main/invoicing/clsrechnungabrechnen.h"
#include "main/invoicing/clsrechnungdetail.h"

#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsfenster.h"
#include "main/startup/rechnungsobjekt.h"

#include "platform/core/error.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

#include <exception>
#include <functional>
#include <utility>

namespace stavenor {

namespace {

using plat::db::Recordset;

// The hourglass while it lives (only in a program with windows).
class Sanduhr {
public:
    Sanduhr() : an_(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (an_)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~Sanduhr()
    {
        if (an_)
            QGuiApplication::restoreOverrideCursor();
    }
    Sanduhr(const Sanduhr &) = delete;
    Sanduhr &operator=(const Sanduhr &) = delete;

private:
    bool an_;
};

// The kind of discount the window's boxes describe.
enum class Rabattart { Keiner, Betrag, Prozent, Skonto };

// A text box's amount as the totals update stores it: "" becomes "0", then
// the value formatted "0.00" ("1.234,50" becomes "1234,50"), written back.
// Returns the amount.
double betragsfeld(const QString &text, const std::function<void(const QString &)> &setzen)
{
    const QString t = plat::Format(text.isEmpty() ? QStringLiteral("0") : text, QStringLiteral("0.00"));
    setzen(t);
    return plat::CDbl(QVariant(t));
}

// The payment-term basis: "N" after the document date, "Y" before the
// arrival, "G" split.
QString bezugZahlungsziel(int opBerechnung)
{
    if (opBerechnung == 1)
        return QStringLiteral("Y");
    if (opBerechnung == 0)
        return QStringLiteral("N");
    return QStringLiteral("G");
}

// A text box's value for a field of another type: Null when it is empty.
QVariant oderNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Writes the header fields the window holds into the row being edited or
// added, its ReNummer set; a printed number another document bears is
// refused there, inside the transaction that stores the document.
void kopfSchreiben(Recordset &rs, const frmRechnungPo &f)
{
    GedruckteNummerFreiPrüfen(f.txtReNummer_Eigen(), plat::CLng(rs.value(QStringLiteral("ReNummer"))));
    rs.setValue(QStringLiteral("Renummer_eigen"), f.txtReNummer_Eigen());
    rs.setValue(QStringLiteral("DatumRe"), oderNull(f.txtDatumRechnung()));
    const QString zahlart = f.cboZahlart();
    rs.setValue(QStringLiteral("Zahlart"), zahlart.trimmed().isEmpty() ? QStringLiteral("Ohne") : zahlart);
    rs.setValue(QStringLiteral("IDAdresseRe"), oderNull(f.cboGastNeu()));
    rs.setValue(QStringLiteral("Anzahlung"), f.chAnzahlung() ? QStringLiteral("Y") : QStringLiteral("N"));
    rs.setValue(QStringLiteral("RE_TEXT1"), f.txtReText());
    rs.setValue(QStringLiteral("Anz_Vor_Reise"), bezugZahlungsziel(f.opBerechnung()));
}

const QString kKopfAbfrage = QStringLiteral(
    "SELECT IDAdresseRe, DatumRe, Renummer_eigen, Rabatt_Proz, Rabatt_Betrag, Skonto_Proz, Rabatt_Bezeichnung, "
    "BezahltDatumRe, Zahlart, ReNummer, Anzahlung, RE_TEXT1, RE_TEXT2, ReZaehler, BesZaehler, Anz_Vor_Reise "
    "FROM tbRechnungen WHERE ReNummer = ?");

// The totals update: the VAT and gross totals and the one discount of the
// window, bound as numbers; the discount's other two fields are emptied, so
// that an older one is never printed instead. Writes the number into
// txtRenummer with NichtFüllen set.
void summenSpeichern(qint32 nummer)
{
    frmRechnungPo &f = frmRechnungPo::Instanz();
    const double mwst = betragsfeld(f.txtMWST(), [&](const QString &t) { f.txtMWSTSetzen(t); });
    const double brutto = betragsfeld(f.txtBrutto(), [&](const QString &t) { f.txtBruttoSetzen(t); });
    betragsfeld(f.txtNetto(), [&](const QString &t) { f.txtNettoSetzen(t); });
    const double rabatt = betragsfeld(f.cboRabatt_betrag(), [&](const QString &t) { f.cboRabatt_betragSetzen(t); });

    const QString art = f.cboRabatt();
    const QString bezeichnung = f.cboRabattText();
    const bool skontoText = bezeichnung.toLower() == QLatin1String("skonto");
    Rabattart fall = Rabattart::Keiner;
    if (!art.trimmed().isEmpty() && rabatt != 0) {
        if (art.contains(QLatin1String("Betrag")) && !skontoText)
            fall = Rabattart::Betrag;
        else if (art == QLatin1String("Prozent") && !skontoText)
            fall = Rabattart::Prozent;
        else
            fall = Rabattart::Skonto;
    }
    const QVariant leer;
    const QVariant wert(rabatt);
    QString sql = QStringLiteral("UPDATE tbRechnungen SET BetragMWST = ?, BetragBrutto = ?, "
                                 "Rabatt_Betrag = ?, Rabatt_Proz = ?, Skonto_Proz = ?");
    QVariantList werte{mwst, brutto, fall == Rabattart::Betrag ? wert : leer, fall == Rabattart::Prozent ? wert : leer,
                       fall == Rabattart::Skonto ? wert : leer};
    if (fall != Rabattart::Keiner) {
        sql += QStringLiteral(", Rabatt_Bezeichnung = ?");
        werte << bezeichnung;
    }
    sql += QStringLiteral(" WHERE ReNummer = ?");
    werte << nummer;
    Hauptdatenbank.execute(sql, werte);

    f.txtMWSTSetzen(plat::Format(mwst, QStringLiteral("#,##0.00")));
    f.txtBruttoSetzen(plat::Format(brutto, QStringLiteral("#,##0.00")));
    f.NichtFüllen = true;
    f.txtRenummerSetzen(QString::number(nummer));
    f.NichtFüllen = false;
}

// Runs `arbeit` in one transaction of Hauptdatenbank with the hourglass and
// returns true once it is committed. A failure is rolled back; outside any
// caller's transaction `nachFehler` runs and the error is shown afterwards,
// and false is returned; inside a caller's transaction `nachFehler` runs and
// the error goes on to the caller, which shows it after its own rollback.
bool inTransaktion(const std::function<void()> &arbeit, const std::function<void()> &nachFehler)
{
    try {
        {
            Sanduhr sanduhr;
            Hauptdatenbank.beginTrans();
            try {
                arbeit();
                Hauptdatenbank.commitTrans();
            } catch (...) {
                if (Hauptdatenbank.isOpen() && Hauptdatenbank.inTransaction())
                    Hauptdatenbank.rollback();
                throw;
            }
        }
        return true;
    } catch (const plat::VbError &e) {
        nachFehler();
        if (Hauptdatenbank.isOpen() && Hauptdatenbank.inTransaction())
            throw;
        FehlerMelden(e);
        return false;
    }
}

// Creates or re-saves the document `nummer` (0: a new one, whose number is
// handed back).
void erstellen(clsRechnung &r, qint32 &nummer, bool KeinAusdruck, bool IStrechnung)
{
    frmRechnungPo &f = frmRechnungPo::Instanz();
    const QString buchstabe = Dokumentbuchstabe(IStrechnung);
    qint32 neu = nummer;
    {
        Recordset rs = Hauptdatenbank.openRecordset(kKopfAbfrage, {nummer});
        if (nummer != 0) {
            rs.edit();
        } else {
            neu = NeueDokumentnummer(r.FreieFüllenAngebot == QLatin1String("Alle"));
            rs.addNew();
        }
        rs.setValue(QStringLiteral("ReNummer"), neu);
        // A document keeps the counter of its kind once it has one; only a
        // document without one draws a counter. The other kind's stays.
        const QString zählerfeld = IStrechnung ? QStringLiteral("ReZaehler") : QStringLiteral("BesZaehler");
        QVariant zähler = nummer != 0 ? rs.value(zählerfeld) : QVariant();
        if (zähler.isNull()) {
            zähler = IStrechnung ? r.NaechsterReZaehler() : r.NaechsterBesZaehler();
            rs.setValue(zählerfeld, zähler);
        }
        if (GedruckteNummerFehlt(f.txtReNummer_Eigen()))
            f.txtReNummer_EigenSetzen(GedruckteNummer(buchstabe, r.VorNummer, zähler.toInt(), r.NachNummer, f.txtDatum()));
        kopfSchreiben(rs, f);
        rs.update();
    }
    summenSpeichern(neu);

    Hauptdatenbank.execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten WHERE IDRechnung = ?"), {neu});
    const QVariant höchste =
        Hauptdatenbank.openRecordset(QStringLiteral("SELECT max(Reihenfolge) FROM tbRechnungen_zu_Posten")).value(0);
    qint32 position = höchste.isNull() ? 1 : höchste.toInt() + 1;

    for (const ZuordnungEintrag &eintrag : std::as_const(RechnungsZuordnungen)) {
        if (objRechnung().RechnungFinden(eintrag.IDBelegung, eintrag.IDPosten) != 0)
            continue;
        // The payments booked on a reservation billed here go to the invoice
        // with it, whether or not items of the stay are still open.
        if (eintrag.IDBelegung > 0 && IStrechnung)
            Hauptdatenbank.execute(
                QStringLiteral("UPDATE tbZahlung SET IdRechnung = ? WHERE IdBelegung = ? AND IdRechnung IS NULL"),
                {neu, eintrag.IDBelegung});
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, IDPostenRe, IDBelegung, "
                                              "Reihenfolge) VALUES (?, ?, ?, ?)"),
                               {neu, eintrag.IDPosten, eintrag.IDBelegung, position});
        ++position;
    }

    if (!KeinAusdruck) {
        Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = ? WHERE ID IN "
                                              "(SELECT IDBelegung FROM tbRechnungen_zu_Posten WHERE IDRechnung = ?)"),
                               {Abrechnungsstatus::Abgerechnet, neu});
        Hauptdatenbank.execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = ? WHERE IDRePosten IN "
                                              "(SELECT IDPostenRe FROM tbRechnungen_zu_Posten WHERE IDRechnung = ?)"),
                               {Abrechnungsstatus::PostenAbgerechnet, neu});
        r.IST_Rechnung_Sezten(Dokumentart::Rechnung, neu);
    }
    // The totals of the body in the same transaction: a document is never
    // stored without them, whatever ends the run after the commit.
    clsRechnungDetail().SummenBerechnen(neu);
    summenSpeichern(neu);
    if (Belegpunkt)
        Belegpunkt(QStringLiteral("zugeordnet"));
    nummer = neu;
}

// Cancels the document `nummer`: its unsplit reservations open again, its
// items "Nein", its payments kept with its master reservation and unlinked,
// its lines and header gone.
void stornieren(qint32 nummer)
{
    Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = ? WHERE ID IN "
                                          "(SELECT IDBelegung FROM tbRechnungen_zu_Posten WHERE IDRechnung = ?) "
                                          "AND (IST_Geteilt <> 'Y' OR IST_Geteilt IS NULL)"),
                           {Abrechnungsstatus::Offen, nummer});
    Hauptdatenbank.execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = ? WHERE IDRePosten IN "
                                          "(SELECT IDPostenRe FROM tbRechnungen_zu_Posten WHERE IDRechnung = ?)"),
                           {Abrechnungsstatus::PostenOffen, nummer});
    // Every payment of the document without a reservation goes to its master
    // reservation (a document of items alone: the reservation of its first
    // item), also when the payments sum to 0 (a payment and its refund), so
    // that none is left without any link. With no reservation to go to the
    // cancellation is refused.
    clsRechnungAbrechnen abrechnen;
    qint32 anker = abrechnen.AlleIDBelegungenEinerRechnung(nummer).isEmpty() ? 0 : abrechnen.MasterID;
    if (anker == 0) {
        Recordset erste = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT p.IDBelegung FROM (tbRechnungen_zu_Posten z INNER JOIN tbRePosten p ON "
                           "p.IDRePosten = z.IDPostenRe) INNER JOIN tblBelegung b ON b.ID = p.IDBelegung WHERE "
                           "z.IDRechnung = ? ORDER BY z.Reihenfolge LIMIT 1"),
            {nummer});
        if (!erste.eof())
            anker = erste.value(0).toInt();
    }
    const QString ohneReservierung = QStringLiteral(" WHERE IdRechnung = ? AND (IdBelegung IS NULL OR IdBelegung = 0)");
    if (anker != 0)
        Hauptdatenbank.execute(QStringLiteral("UPDATE tbZahlung SET IdBelegung = ?") + ohneReservierung,
                               {anker, nummer});
    else if (!Hauptdatenbank.openRecordset(QStringLiteral("SELECT 1 FROM tbZahlung") + ohneReservierung, {nummer})
                  .eof())
        throw plat::VbError(0, QStringLiteral("Die Rechnung kann nicht storniert werden, weil ihre Zahlungen keiner "
                                              "Reservierung zugeordnet sind. Löschen Sie zuerst die Zahlungen der "
                                              "Rechnung oder buchen Sie sie auf eine Reservierung um."));
    Hauptdatenbank.execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten WHERE IDRechnung = ?"), {nummer});
    Hauptdatenbank.execute(QStringLiteral("DELETE FROM tbRechnungen WHERE ReNummer = ?"), {nummer});
    Hauptdatenbank.execute(QStringLiteral("UPDATE tbZahlung SET IdRechnung = NULL WHERE IdRechnung = ?"), {nummer});
}

} // namespace

bool clsRechnung::ReDatenSpeichern(qint32 &RechnungsNummer)
{
    if (RechnungsNummer == 0)
        return false;
    const qint32 nummer = RechnungsNummer;
    return inTransaktion(
        [&] {
            frmRechnungPo &f = frmRechnungPo::Instanz();
            {
                Recordset rs = Hauptdatenbank.openRecordset(kKopfAbfrage, {nummer});
                rs.edit();
                rs.setValue(QStringLiteral("ReNummer"), nummer);
                kopfSchreiben(rs, f);
                rs.update();
            }
            summenSpeichern(nummer);
        },
        [] {});
}

bool clsRechnung::ReZuordnungen(bool Löschen, qint32 IDAdresse, const QDateTime &REDat, qint32 &RechnungsNummer,
                                const QString &Zahlart, bool KeinAusdruck, bool IStrechnung)
{
    Q_UNUSED(IDAdresse);
    Q_UNUSED(REDat);
    Q_UNUSED(Zahlart);
    return inTransaktion(
        [&] {
            if (Löschen)
                stornieren(RechnungsNummer);
            else
                erstellen(*this, RechnungsNummer, KeinAusdruck, IStrechnung);
        },
        [] {
            frmRechnungPo &f = frmRechnungPo::Instanz();
            f.txtMWSTSetzen(QString());
            f.txtBruttoSetzen(QString());
            f.txtRenummerSetzen(QStringLiteral("0"));
        });
}

} // namespace stavenor
