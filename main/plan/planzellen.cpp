// The grid of day boxes: its build, the clearing pass and the painting of one
// reservation.
#include "main/plan/planzellen.h"

#include "main/reservation/frmreservierung.h"
#include "main/plan/planwerte.h"
#include "main/startup/datumpruefen.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zimmerliste.h"
#include "platform/core/twips.h"
#include "platform/core/vbrt.h"

#include <algorithm>
#include <cstdio>

namespace stavenor {

namespace {

int ganzzahl(const QString &text)
{
    return int(plat::Val(text));
}

// The room list's entry of grid row `zeile`, or an empty one beyond the list.
const ZimmerEintrag &zimmerDerZeile(int zeile)
{
    static const ZimmerEintrag leer;
    if (zeile < ZimmerListe.erster() || zeile > ZimmerListe.letzter())
        return leer;
    return ZimmerListe[zeile];
}

// A date as "dd.mm.yyyy" or "dd.mm.yy", as Format gives it for the dates
// of the plan, without the pattern's interpretation (the painting writes two
// for every reservation).
QString datumstext(const QDate &d, bool vierstellig)
{
    if (!d.isValid())
        return QString();
    int jahr = 0, monat = 0, tag = 0;
    d.getDate(&jahr, &monat, &tag);
    if (jahr >= 0 && jahr <= 9999) {
        // The digits written straight away: the painting writes thousands.
        const int j = vierstellig ? jahr : jahr % 100;
        QChar z[10];
        int n = 0;
        const auto zwei = [&](int wert) {
            z[n++] = QChar(u'0' + wert / 10);
            z[n++] = QChar(u'0' + wert % 10);
        };
        zwei(tag);
        z[n++] = u'.';
        zwei(monat);
        z[n++] = u'.';
        if (vierstellig)
            zwei(j / 100);
        zwei(j % 100);
        return QString(z, n);
    }
    char text[16];
    if (vierstellig)
        std::snprintf(text, sizeof text, "%02d.%02d.%04d", d.day(), d.month(), d.year());
    else
        std::snprintf(text, sizeof text, "%02d.%02d.%02d", d.day(), d.month(), d.year() % 100);
    return QString::fromLatin1(text);
}

bool gleicheFarbe(qint32 a, qint32 b)
{
    return plat::colorFromVb(a).rgb() == plat::colorFromVb(b).rgb();
}

qint32 belegungsartFarbe(int art)
{
    return (art >= 1 && art <= 8) ? BelegungsartFarben[size_t(art)] : UnbekannteBelegungsartFarbe();
}

} // namespace

int ZellenIndex(const PlanAnsicht &a, int zeile, int tag)
{
    return (zeile - 1) * a.Tage + (tag - 1);
}

qint32 subGenTage(PlanAnsicht &a, int intZimmer, int inttage, qint32 linienlänge, HauptfensterGeometrie &g)
{
    const int n = std::clamp(intZimmer, 0, ZimmerListe.letzter() - 1);
    const int T = std::max(1, inttage);
    const int sichtbar = ZimmerSichtbar;
    const qint32 K = KästchenHöhe;
    const qint32 rechts = TagesspaltenPlatzieren(g, n, sichtbar, T, linienlänge);
    a.Vorlagen = g;
    a.Zimmer = n;
    a.Tage = T;
    a.Zeilenhöhe = K;

    const qint32 x0 = g.linTag.X1;
    a.linTag.assign(size_t(T) + 1, PlanLinie{});
    a.lblTagOben.assign(size_t(T) + 1, PlanBeschriftung{});
    a.lblTagUnten.assign(size_t(T) + 1, PlanBeschriftung{});
    a.shMonate.assign(size_t(T) + 1, PlanBand{});
    for (int i = 0; i <= T; ++i) {
        const qint32 x = x0 + kTagesbreite * i;
        PlanLinie &linie = a.linTag[size_t(i)];
        linie.Lage = Linie{x, g.linTag.Y1, x, g.linTag.Y2};
        linie.Sichtbar = true;
        // Element 0 of each row is the design's template and keeps its place.
        PlanBeschriftung &oben = a.lblTagOben[size_t(i)];
        oben.Lage = g.lblTagOben;
        PlanBeschriftung &unten = a.lblTagUnten[size_t(i)];
        unten.Lage = g.lblTagUnten;
        PlanBand &band = a.shMonate[size_t(i)];
        band.Lage = g.shMonate;
        if (i > 0) {
            oben.Lage.Left = x + 30;
            unten.Lage.Left = x + 30;
            band.Lage.Left = oben.Lage.Left;
            band.Sichtbar = true;
        }
    }
    a.lbMonat.assign(1, PlanBeschriftung{g.lbMonat, QString(), QString(), false});
    a.linMonday.assign(1, PlanLinie{g.linMonday, kLinieNormal, false});
    a.lblMonday.assign(1, PlanBeschriftung{});

    const int zeilen = n + 1;
    const size_t anzahl = size_t(zeilen) * size_t(T);
    a.PlanZellen.assign(anzahl, PlanZelle{});
    a.Zellen.assign(anzahl, PlanZellbild{});
    const qint32 hintergrund = BelegungsartFarben[0];
    for (int r = 1; r <= zeilen; ++r) {
        const ZimmerEintrag &zimmer = zimmerDerZeile(r);
        const bool gezeigt = r <= sichtbar || (r == sichtbar + 1 && n == sichtbar);
        for (int d = 1; d <= T; ++d) {
            const size_t k = size_t(ZellenIndex(a, r, d));
            PlanZellbild &bild = a.Zellen[k];
            bild.Lage = Rechteck{g.Tag1.Left + kTagesbreite * (d - 1), g.Tag1.Top, g.Tag1.Width, g.Tag1.Height};
            if (gezeigt)
                bild.Lage.Top = g.Tag1.Top + (r - 1) * K;
            bild.Sichtbar = gezeigt;
            bild.Füllfarbe = hintergrund;
            bild.Randfarbe = hintergrund;
            PlanZelle &satz = a.PlanZellen[k];
            satz.ZimmerText = zimmer.Neuenummer;
            satz.ZimmerPos = zimmer.Zimmernummer;
            satz.TagText = plat::CStr(plat::DateAdd(QStringLiteral("d"), d - 1, AnzeigeStart));
        }
    }
    a.LetzteZelle = int(anzahl) - 1;
    AnzahlTage = T;
    subMarkierenWochenenden(a);
    return rechts;
}

qint32 fktTop(const PlanAnsicht &a, int ZiNr)
{
    return qint32((qint64(ZiNr) - 1) * a.Zeilenhöhe + a.Vorlagen.Tag1.Top);
}

void subMarkierenWochenenden(PlanAnsicht &a)
{
    const int T = a.Tage;
    if (T <= 0)
        return;
    const QDate S = AnzeigeStart.date();
    const qint32 hintergrund = BelegungsartFarben[0];
    // The first row decides each column; the rows below take it over.
    std::vector<qint32> farben(static_cast<size_t>(T));
    std::vector<QString> texte(static_cast<size_t>(T));
    for (int d = 0; d < T; ++d) {
        const QDate tag = S.addDays(d);
        const int wochentag = plat::Weekday(tag);
        farben[size_t(d)] = wochentag == 7 ? WochenendFarbe : wochentag == 1 ? WochenendFarbe2 : hintergrund;
        texte[size_t(d)] = datumstext(tag, true);
    }
    const int letzte = std::min(a.LetzteZelle, int(a.PlanZellen.size()) - 1);
    for (int k = 0; k <= letzte; ++k) {
        const size_t spalte = size_t(k % T);
        PlanZellbild &bild = a.Zellen[size_t(k)];
        bild.Füllfarbe = farben[spalte];
        bild.Gepunktet = false;
        PlanZelle &satz = a.PlanZellen[size_t(k)];
        satz.ResID = 0;
        satz.GastAdresse = 0;
        satz.RechnungAdresse = 0;
        satz.ZimmerPos = 0;
        satz.GastNachname.clear();
        satz.GastVorname.clear();
        satz.AnreiseText.clear();
        satz.AbreiseText.clear();
        satz.ResIDListe.clear();
        satz.ZeilenNr = short(k / T + 1);
        satz.TagText = texte[spalte];
    }
}

qint32 UnbekannteBelegungsartFarbe()
{
    for (qint32 farbe : {qint32(0x808080), qint32(0x404040), qint32(0xC0C0C0)}) {
        if (!gleicheFarbe(farbe, BelegungsartFarben[0]) && !gleicheFarbe(farbe, WochenendFarbe) &&
            !gleicheFarbe(farbe, WochenendFarbe2))
            return farbe;
    }
    return 0x000000;
}

void subMarkieren(PlanAnsicht &a, const PlanReservierung &r)
{
    const int n = AnzahlZimmer;
    const int T = a.Tage;
    if (T <= 0 || !r.dtmVon.isValid() || !r.dtmBis.isValid() || !AnzeigeStart.isValid())
        return;
    if (!r.bGelöscht && r.ZiNr > n)
        return;
    const int erste = ganzzahl(a.Felder.txtZimmer1);
    const int zeile = r.bGelöscht ? (n + 1) - erste + 1 : r.ZiNr - erste + 1;
    if (zeile > ZimmerSichtbar + 1 || zeile < 1 || zeile > a.Zimmer + 1)
        return;

    const qint64 basis = qint64(zeile - 1) * T;
    const QDate S = AnzeigeStart.date();
    const qint64 erstes = basis + S.daysTo(r.dtmVon.date()) + 1;
    // Departures before S + (T - 1) days, compared as date and time of day.
    const QDate bis = r.dtmBis.date();
    const QDate grenze = S.addDays(T - 1);
    const bool vorDemLetzten = bis < grenze || (bis == grenze && r.dtmBis.time() < AnzeigeStart.time());
    const qint64 letztes = vorDemLetzten ? basis + S.daysTo(bis) : basis + T - 1;
    const bool ersteNachtGetönt = r.dtmVon.date() >= S;

    qint32 farbe = r.ArtBekannt ? belegungsartFarbe(r.intArt) : UnbekannteBelegungsartFarbe();
    if (TeilbelegtVorhanden && r.BElegDiff > 0)
        farbe = TeilbelegtFarbe;
    const qint32 getönt = FarbeVerschieben(farbe, short(ErsterTagDifferenz));

    const qint64 anfang = std::max(erstes, basis);
    const qint64 ende = std::min<qint64>(letztes, std::min<qint64>(a.LetzteZelle, qint64(a.PlanZellen.size()) - 1));
    if (anfang > ende)
        return;
    const QString id = QString::number(r.lnIdBelegung);
    const QString anreise = datumstext(r.dtmVon.date(), true);
    const QString abreise = datumstext(bis, true);
    for (qint64 k = anfang; k <= ende; ++k) {
        PlanZellbild &bild = a.Zellen[size_t(k)];
        bild.Füllfarbe = (k == anfang && ersteNachtGetönt) ? getönt : farbe;
        bild.Gepunktet = r.Check;
        PlanZelle &satz = a.PlanZellen[size_t(k)];
        if (satz.ResID > 0) {
            if (satz.ResIDListe.isEmpty())
                satz.ResIDListe = QString::number(satz.ResID);
            satz.ResIDListe += QLatin1Char(',') + id;
        } else if (r.bGelöscht) {
            satz.ResIDListe = id;
        }
        satz.ResID = r.lnIdBelegung;
        satz.GastAdresse = r.lnIDAdresse;
        satz.GastNachname = r.sNachname;
        satz.GastVorname = r.sVorname;
        satz.RechnungAdresse = r.lnIdAdrRechnung;
        satz.AnreiseText = anreise;
        satz.AbreiseText = abreise;
        satz.GästeZahl = short(r.iAnzGaeste);
        satz.IstEingecheckt = r.Check;
        satz.KürzelText = r.sKuerzel;
        satz.IstGeparkt = r.bGelöscht;
        satz.IstAngebot = r.bGelöscht ? true : r.BAngebot;
    }
}

void MarkierungZeigen(PlanAnsicht &a)
{
    if (KollisionAbgebrochen || !MarkierungAktiv || !VorgabeVon.isValid())
        return;
    const int T = a.Tage;
    const int zeile = VorgabeZimmernummer - ganzzahl(a.Felder.txtZimmer1) + 1;
    if (T <= 0 || zeile < 1 || zeile > ZimmerSichtbar + 1 || zeile > a.Zimmer + 1)
        return;
    const qint32 farbe = belegungsartFarbe(MarkierBelegungsart);
    const qint64 von = std::max<qint64>(AnzeigeStart.date().daysTo(VorgabeVon.date()) + 1, 0);
    for (qint64 tag = von; tag < T; ++tag) {
        const size_t k = size_t(qint64(zeile - 1) * T + tag);
        if (k < a.Zellen.size() && a.PlanZellen[k].ResID == 0)
            a.Zellen[k].Füllfarbe = farbe;
    }
}

int ZelleBei(const PlanAnsicht &a, qint32 x, qint32 y)
{
    for (int k = int(a.Zellen.size()) - 1; k >= 0; --k) {
        const PlanZellbild &b = a.Zellen[size_t(k)];
        if (b.Sichtbar && x >= b.Lage.Left && x < b.Lage.Rechts() && y >= b.Lage.Top && y < b.Lage.Unten())
            return k;
    }
    return -1;
}

} // namespace stavenor
