// Room rows, their help lines and click, and the two named captions.
#include "main/plan/planbeschriftung.h"
#include "main/startup/fehlerfalle.h"

#include "main/reservation/frmreservierung.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zimmerliste.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbrt.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

const ZimmerEintrag &eintrag(int i)
{
    static const ZimmerEintrag leer;
    return (i >= ZimmerListe.erster() && i <= ZimmerListe.letzter()) ? ZimmerListe[i] : leer;
}

PlanKasten kasten(const Rechteck &vorlage, qint32 versatz, qint32 farbe, const QString &text,
                  const QString &tooltip, bool sichtbar)
{
    PlanKasten k;
    k.Lage = vorlage;
    k.Lage.Top += versatz;
    k.Farbe = farbe;
    k.Text = text;
    k.Tooltip = tooltip;
    k.Sichtbar = sichtbar;
    return k;
}

} // namespace

QString ZimmerTooltip(const ZimmerEintrag &zimmer)
{
    if (zimmer.Raucher.isEmpty())
        return zimmer.Bemerkungen;
    return zimmer.Bemerkungen + QStringLiteral(" (") + zimmer.Raucher + QLatin1Char(')');
}

qint32 SUBSetLabels(PlanAnsicht &a, int intAnz, short zusatzspalten, HauptfensterGeometrie &g)
{
    try {
        const int n = std::clamp(intAnz, 0, ZimmerListe.letzter() - 1);
        const int ZS = ZimmerSichtbar;
        const qint32 KH = KästchenHöhe;
        const bool spalte1 = zusatzspalten == 1 || zusatzspalten == 3;
        const bool spalte2 = zusatzspalten == 2 || zusatzspalten == 3;
        const qint32 länge = ZimmerzeilenPlatzieren(g, n, ZS, KH);
        a.Zusatzspalten = zusatzspalten;
        a.lblZimmerNr.assign(size_t(n) + 2, PlanBeschriftung{});
        a.txtSpalte1.assign(size_t(n) + 2, PlanKasten{});
        a.txtSpalte2.assign(size_t(n) + 2, PlanKasten{});
        for (int i = 1; i <= n; ++i) {
            const ZimmerEintrag &z = eintrag(i);
            const qint32 versatz = (i - 1) * KH;
            const bool sichtbar = i <= ZS;
            PlanBeschriftung &label = a.lblZimmerNr[size_t(i)];
            label.Lage = g.lblZimmerNr;
            label.Lage.Top += versatz;
            label.Text = z.Neuenummer;
            label.Tooltip = ZimmerTooltip(z);
            label.Sichtbar = sichtbar;
            if (spalte1)
                a.txtSpalte1[size_t(i)] =
                    kasten(g.txtSpalte1, versatz, z.Z1Farbe, z.Z1Beschriftung, z.Z1Bedeutung, sichtbar);
            if (spalte2)
                a.txtSpalte2[size_t(i)] =
                    kasten(g.txtSpalte2, versatz, z.Z2Farbe, z.Z2Beschriftung, z.Z2Bedeutung, sichtbar);
        }
        // The waiting row: its boxes keep row 1's place and never show.
        const int w = n + 1;
        PlanBeschriftung &warte = a.lblZimmerNr[size_t(w)];
        warte.Lage = g.lblZimmerNr;
        warte.Lage.Top += n * KH;
        warte.Text = eintrag(w).Neuenummer;
        warte.Tooltip = BemerkungZuNeueNummer(warte.Text);
        warte.Sichtbar = n <= ZS;
        a.txtSpalte1[size_t(w)] = kasten(g.txtSpalte1, 0, 0, QString(), QString(), false);
        a.txtSpalte2[size_t(w)] = kasten(g.txtSpalte2, 0, 0, QString(), QString(), false);
        AnzahlZimmer = n;
        return länge;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return 0;
    }
}

QString BemerkungZuNeueNummer(const QString &bezeichnung)
{
    try {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT tbZimmernummern.Bemerkungen FROM tbZimmernummern "
                           "WHERE tbZimmernummern.NeueNummer = ?"),
            {bezeichnung});
        if (rs.eof() || rs.value(0).isNull())
            return QString();
        return rs.value(0).toString();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return QString();
    }
}

QString ZimmerHilfetext(int zeile)
{
    if (zeile == AnzahlZimmer + 1)
        return QStringLiteral("In dieser Zeile finden Sie alle noch nicht endgültigen Reservierungen.");
    const ZimmerEintrag &z = eintrag(zeile);
    QString text = z.Bemerkungen + QStringLiteral(" (") + QString::number(z.AnzahlGästeDefault) + QLatin1Char(')');
    if (!z.Raucher.isEmpty())
        text += QStringLiteral(" (") + z.Raucher + QLatin1Char(')');
    return text + QStringLiteral("\r\nDie können per Mausklick die aktuelle Reservierung öffnen.");
}

QString BelegungsartHilfetext(const QString &beschriftung)
{
    return QStringLiteral("Wählen Sie vor Anlegen einer neuen Reservierung '") + beschriftung +
           QStringLiteral("' aus.");
}

std::optional<QString> BeschriftungÄndern(const QString &feld)
{
    QString antwort;
    for (;;) {
        antwort = plat::inputBox(QStringLiteral("Bitte geben Sie die neue Bezeichnung ein."), FensterTitel);
        if (antwort.trimmed().isEmpty())
            return std::nullopt;
        if (antwort.contains(QLatin1Char(';'))) {
            plat::msgBox(QStringLiteral("Bitte verwenden Sie in der Bezeichnung kein Semikolon ';'."));
            continue;
        }
        if (antwort.contains(QLatin1Char('~'))) {
            plat::msgBox(QStringLiteral("Bitte verwenden Sie in der Bezeichnung keine Tilde '~'."));
            continue;
        }
        break;
    }
    try {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT tblParameter.Satz, tblParameter.%1 FROM tblParameter WHERE tblParameter.Satz = ?")
                .arg(feld == QStringLiteral("F2") ? QStringLiteral("F2") : QStringLiteral("F1")),
            {QStringLiteral("Beschriftungen")});
        if (rs.eof()) {
            rs.addNew();
            rs.setValue(0, QStringLiteral("Beschriftungen"));
        } else {
            rs.edit();
        }
        rs.setValue(1, antwort);
        rs.update();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return std::nullopt;
    }
    // The reservation list heads its room column 6 and its booking-type
    // column 17 with these captions.
    SpaltenbeschriftungSetzen(antwort, feld == QStringLiteral("F2") ? QStringLiteral("F6") : QStringLiteral("F17"));
    return antwort;
}

void SpaltenbeschriftungSetzen(const QString &text, const QString &feldName)
{
    if (text.isEmpty())
        return;
    try {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT * FROM tblParameter WHERE tblParameter.Satz = ?"),
            {QStringLiteral("Spaltenbeschriftung")});
        if (rs.eof())
            return;
        rs.edit();
        rs.setValue(feldName, text);
        rs.update();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

qint32 AktuelleReservierung(int zeile, const QDateTime &jetzt)
{
    const ZimmerEintrag &z = eintrag(zeile);
    const QDate heute = jetzt.date();
    const QDateTime vonTag(heute.addDays(-2), QTime(0, 0));
    const QDateTime bisTag(heute.addDays(3), QTime(0, 0));
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tblBelegung.ID, tblBelegung.Von, tblBelegung.Bis FROM tblBelegung "
                       "WHERE tblBelegung.Zimmernummer = ? AND ("
                       "(tblBelegung.Von >= ? AND tblBelegung.Von < ?) OR "
                       "(tblBelegung.Bis >= ? AND tblBelegung.Bis < ?) OR "
                       "(tblBelegung.Von <= ? AND tblBelegung.Bis >= ?)) "
                       "ORDER BY tblBelegung.Von, tblBelegung.ID"),
        {z.Zimmernummer, vonTag, bisTag, vonTag, bisTag, jetzt, jetzt});
    if (rs.eof()) {
        plat::msgBox(QStringLiteral("Es gibt keine aktuelle Reservierung zwischen dem ") +
                     plat::CStr(heute.addDays(-2)) + QStringLiteral(" und dem ") + plat::CStr(heute.addDays(2)) +
                     QStringLiteral(" für das Zimmer ") + z.Neuenummer);
        return 0;
    }
    // Before noon a guest departing today is still the current one, from
    // noon the guest arriving today.
    const bool vormittags = jetzt.time().hour() < 12;
    qint32 letzte = 0;
    for (; !rs.eof(); rs.moveNext()) {
        letzte = plat::CLng(rs.value(0));
        const QVariant bis = rs.value(2);
        const QDate abreise = bis.toDateTime().date();
        const bool übergehen = rs.recordCount() > 1 && (vormittags ? abreise < heute : abreise <= heute);
        if (!übergehen)
            return letzte;
    }
    return letzte;
}

void ZimmerKlick(PlanAnsicht &a, int zeile, const QDateTime &jetzt)
{
    const qint32 id = AktuelleReservierung(zeile, jetzt);
    if (id == 0)
        return;
    frmReservierung &dialog = frmReservierung::Instanz();
    dialog.IDAdresseVorgabe = 0;
    a.Felder.txtIDBelegung = QString::number(id);
    dialog.lnIdBelegung = id;
    dialog.ZeigenModal();
}

} // namespace stavenor
