// The mouse over the plan's day boxes: hover fields, press, drag, release.
#include "main/plan/planmaus.h"

#include "main/reservation/frmreservierung.h"
#include "main/plan/plandarstellung.h"
#include "main/plan/planwerte.h"
#include "main/plan/planziehen.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "main/startup/zimmerliste.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace stavenor {

const QString kWartezeileMeldung = QStringLiteral(
    "Diese Zeile ist für vorläufige Reservierungen vorgesehen. Wählen Sie ein anderes Zimmer und speichern die "
    "Reservierung dann in der Warteposition.");

namespace {

bool gültig(const PlanAnsicht &a, int index)
{
    return index >= 0 && size_t(index) < a.PlanZellen.size();
}

int zahl(const QString &text)
{
    return int(plat::Val(text));
}

// The date of a box's "dd.mm.yyyy" text; invalid when it holds none.
QDate datumAus(const QString &text)
{
    return plat::IsDate(text) ? plat::CDate(text).date() : QDate();
}

void datumSetzen(const PlanAnsicht &a, PlanMausFelder &f, const QDate &datum)
{
    f.Datum = datum;
    f.fldDatum = plat::Format(datum, QStringLiteral("dd.mm.yy"));
    f.fldWochentag = plat::Format(datum, QStringLiteral("Ddd"));
    f.txtFeiertag = FeiertagAmTag(a, datum);
}

void idsSetzen(PlanAnsicht &a, int k)
{
    const PlanZelle &z = a.PlanZellen[size_t(k)];
    a.Felder.txtIDAdrReservierung = QString::number(z.GastAdresse);
    a.Felder.txtIdAdrRechnung = QString::number(z.RechnungAdresse);
    a.Felder.txtIDBelegung = QString::number(z.ResID);
    a.Felder.txtAktIndex = QString::number(k);
}

bool inWartezeile(const PlanAnsicht &a)
{
    const int platz = zahl(a.Felder.txtIDZimmer);
    return platz >= 1 && platz <= 200 && ZimmerListe[platz].IstWartezeile;
}

void normalerZeiger()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void neuZeichnen(const PlanMausDienste &d)
{
    if (d.neuZeichnen)
        d.neuZeichnen();
}

void zahlstatus(PlanMausFelder &f, qint32 id)
{
    if (!ZahlstatusAnzeigen) {
        f.cmdBezahlt = QStringLiteral("inaktiv");
        f.cmdBezahltFarbe = kInaktivFarbe;
    } else if (id == 0 || objRechnung().NochNichtBezahlt(id)) {
        f.cmdBezahlt = QStringLiteral("Offen");
        f.cmdBezahltFarbe = kZiehenBezahltFarbe;
    } else {
        f.cmdBezahlt = QStringLiteral("Bezahlt");
        f.cmdBezahltFarbe = kBezahltFarbe;
    }
}

void details(const PlanAnsicht &a, PlanMausFelder &f, int index)
{
    const PlanZelle &z = a.PlanZellen[size_t(index)];
    f.HilfeÄndern = true;
    if (z.ResID == 0) {
        f.Hilfe.clear();
        f.KürzelSichtbar = false;
        zahlstatus(f, 0);
        return;
    }
    f.Hilfe = QStringLiteral("Reservierung vom: ") + z.AnreiseText + QStringLiteral(" bis: ") + z.AbreiseText +
              QStringLiteral("  von ") + z.GastVorname + QStringLiteral(" ") + z.GastNachname +
              QStringLiteral("\r\nSie können die Reservierung mit der rechten Maustaste öffnen.");
    if (size_t(index) < a.Zellen.size()) {
        const Rechteck &box = a.Zellen[size_t(index)].Lage;
        f.KürzelLage.Left = box.Left;
        f.KürzelLage.Top = box.Top + box.Height / 2;
        f.KürzelLage.Height = KästchenHöhe;
        f.KürzelLage.Width = box.Width;
        f.txtPosition = QString::number(f.KürzelLage.Top);
    }
    f.lblKürzel = QString::number(z.GästeZahl) + (z.IstEingecheckt ? QStringLiteral("/CH/") : QStringLiteral("/")) +
                  z.KürzelText;
    f.KürzelSichtbar = true;
    zahlstatus(f, z.ResID);
    normalerZeiger();
}

} // namespace

void PlanMausBewegen(PlanAnsicht &a, PlanMausFelder &f, const PlanMausDienste &d, int index, qint32 xTwips,
                     MausTaste taste)
{
    if (!gültig(a, index) || a.Tage <= 0)
        return;
    const PlanZelle &gedrückt = a.PlanZellen[size_t(index)];
    // The room of the box's row; while a button is held that is the pressed
    // row, so the room does not change during a drag.
    const bool scroll = d.scrollSichtbar && d.scrollSichtbar();
    const int platz = scroll ? zahl(a.Felder.txtLetztesZimmer) - ZimmerSichtbar + gedrückt.ZeilenNr : gedrückt.ZeilenNr;
    if (platz < 1 || platz > 200)
        return;
    const ZimmerEintrag &zimmer = ZimmerListe[platz];
    f.txtZimmerKontrolle = zimmer.Neuenummer;
    a.Felder.txtIDZimmer = QString::number(zimmer.Zimmernummer);
    f.fldZimmer = a.Felder.txtIDZimmer;

    if (taste == MausTaste::Keine) {
        const QDate tag = datumAus(gedrückt.TagText);
        if (tag.isValid())
            datumSetzen(a, f, xTwips >= 125 ? tag : tag.addDays(-1));
        idsSetzen(a, index);
        try {
            details(a, f, index);
        } catch (const plat::VbError &) {
            // The fields keep what was written before.
        }
        return;
    }
    // Other buttons held (the right one, or the left with another) leave
    // the date, the IDs and the box under the pointer as they were, so that
    // the release acts on the box that was pressed.
    if (taste != MausTaste::Links)
        return;

    const int k = GezogeneZelle(index, xTwips, a.Tage);
    if (!gültig(a, k))
        return;
    const QDate tag = datumAus(a.PlanZellen[size_t(k)].TagText);
    if (tag.isValid())
        datumSetzen(a, f, tag);
    idsSetzen(a, k);
    f.cmdBezahlt = QStringLiteral("Offen");
    f.cmdBezahltFarbe = kZiehenBezahltFarbe;
    if (size_t(k) < a.Zellen.size())
        a.Zellen[size_t(k)].Füllfarbe = MarkierFarbe;
    f.HilfeÄndern = true;
    f.Hilfe.clear();
}

void PlanMausDrücken(const PlanMausFelder &f)
{
    // The date itself: the shown text has a two-digit year.
    if (f.Datum.isValid())
        VorgabeVon = QDateTime(f.Datum, QTime(0, 0));
}

void PlanMausLoslassen(PlanAnsicht &a, const PlanMausDienste &d, int index, bool linkeTaste)
{
    try {
        if (!linkeTaste) {
            if (!gültig(a, index) || a.PlanZellen[size_t(index)].ResID == 0)
                return;
            if (inWartezeile(a)) {
                plat::msgBox(kWartezeileMeldung);
                return;
            }
            if (d.kontextAktion)
                d.kontextAktion(index);
            return;
        }

        const int k = zahl(a.Felder.txtAktIndex);
        if (gültig(a, k) && a.PlanZellen[size_t(k)].ResID != 0) {
            plat::msgBox(QStringLiteral("Hier besteht bereits eine Reservierung."), plat::vbInformation,
                         QStringLiteral("Reservierung"));
            neuZeichnen(d);
            normalerZeiger();
            return;
        }
        if (inWartezeile(a)) {
            plat::msgBox(kWartezeileMeldung);
        } else if (gültig(a, k)) {
            const QDate bis = datumAus(a.PlanZellen[size_t(k)].TagText);
            VorgabeBis = QDateTime(bis, QTime(0, 0));
            NeueReservierung = true;
            // A marking made on the background is done with once the dialog
            // takes the new reservation.
            MarkierungAktiv = false;
            frmReservierung &dialog = frmReservierung::Instanz();
            dialog.IDAdresseVorgabe = 0;
            dialog.lnIdBelegung = 0;
            dialog.lnIDzimmer = zahl(a.Felder.txtIDZimmer);
            QCoreApplication::processEvents();
            dialog.ZeigenModal();
        }
        neuZeichnen(d);
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description(), plat::vbOKOnly, FensterTitel);
        normalerZeiger();
    } catch (const std::exception &e) {
        plat::msgBox(QString::fromUtf8(e.what()), plat::vbOKOnly, FensterTitel);
        normalerZeiger();
    }
}

void PlanHintergrundBewegen(const PlanAnsicht &a, PlanMausFelder &f, qint32 x)
{
    const qint32 linie = a.linTag.empty() ? a.Vorlagen.linTag.X1 : a.linTag[0].Lage.X1;
    // Left of the first day line the columns count below 1, as the integer
    // part of a negative quotient does.
    const qint64 abstand = qint64(x) - linie;
    const qint64 spalte = (abstand >= 0 ? abstand / kTagesbreite : -((-abstand + kTagesbreite - 1) / kTagesbreite)) + 1;
    f.fldTag = QString::number(spalte);
    const QDate tag = AnzeigeStart.date().addDays(spalte - 1);
    f.Datum = tag;
    f.fldDatum = plat::Format(tag, QStringLiteral("dd.mm.yy"));
    f.fldWochentag = plat::Format(tag, QStringLiteral("Ddd"));
}

bool PlanHintergrundDrücken(PlanAnsicht &a, const PlanMausFelder &f, qint32 x, qint32 y, bool linkeTaste)
{
    if (a.Tage <= 0 || a.Zellen.empty() || a.lblTagUnten.empty() || a.linTag.empty())
        return false;
    const Rechteck &erste = a.Zellen[0].Lage;
    const qint32 rechts = a.linTag.back().Lage.X1;
    if (y > a.lblTagUnten[0].Lage.Top || x < a.Vorlagen.Line1.X1 || x > rechts || x < erste.Left || y < erste.Top)
        return false;
    const int zimmer = zahl(f.fldZimmer);
    if (zimmer > a.Zimmer + 1 || !linkeTaste || zimmer < 1 || zimmer > a.Zimmer)
        return false;
    // The box of the first night of a stay arriving on the date in fldDatum,
    // as the plan paints it: the column after that date's (0 for the first
    // box of the row, which holds the night after the day before the
    // period). A first night beyond the shown days marks nothing.
    const int tag = zahl(f.fldTag);
    // The room of the row the pointer last passed, in the grid row that
    // shows it now.
    const int zeile = zimmer - std::max(1, zahl(a.Felder.txtZimmer1)) + 1;
    if (tag < 0 || tag >= a.Tage || zeile < 1 || zeile > a.Zimmer + 1)
        return false;
    const size_t b = size_t(ZellenIndex(a, zeile, tag + 1));
    if (b >= a.Zellen.size() || !a.Zellen[b].Sichtbar)
        return false;
    const qint32 farbe = a.Zellen[b].Füllfarbe;
    if (farbe != BelegungsartFarben[0] && farbe != WochenendFarbe && farbe != WochenendFarbe2) {
        plat::msgBox(QStringLiteral("Hier besteht bereits eine Reservierung."), plat::vbInformation,
                     QStringLiteral("Reservierung"));
        return false;
    }
    MarkierungAktiv = true;
    VorgabeZimmernummer = zimmer;
    a.Zellen[b].Füllfarbe = MarkierFarbe;
    PlanMausDrücken(f);
    return true;
}

int ZusatzspalteBei(const PlanAnsicht &a, qint32 x, qint32 y, int &spalte)
{
    int nummer = 1;
    for (const std::vector<PlanKasten> *kästen : {&a.txtSpalte1, &a.txtSpalte2}) {
        for (size_t i = 1; i < kästen->size(); ++i) {
            const PlanKasten &k = (*kästen)[i];
            if (k.Sichtbar && x >= k.Lage.Left && x < k.Lage.Rechts() && y >= k.Lage.Top && y < k.Lage.Unten()) {
                spalte = nummer;
                return int(i);
            }
        }
        ++nummer;
    }
    return 0;
}

QString ZusatzspalteHilfetext(int spalte, int index)
{
    if (index < 1 || index > 200)
        return QString();
    const ZimmerEintrag &z = ZimmerListe[index];
    return spalte == 2 ? z.Z2Bedeutung : z.Z1Bedeutung;
}

} // namespace stavenor
