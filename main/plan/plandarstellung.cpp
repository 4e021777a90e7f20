// The headers, month bands, week markers and day-line colours of a period.
#include "main/plan/plandarstellung.h"

#include "main/plan/planabfrage.h"
#include "main/plan/planwerte.h"
#include "main/startup/programmwerte.h"
#include "platform/core/error.h"
#include "platform/core/vbrt.h"
#include "platform/db/recordset.h"

#include <cmath>

namespace stavenor {

namespace {

// The height of a week marker's date label, in twips.
constexpr qint32 kMarkenHöhe = 195;

qint32 breite(const std::function<qint32(const QString &)> &mass, const QString &text)
{
    return mass ? mass(text) : qint32(100 * text.size());
}

void linieFärben(PlanAnsicht &a, qint64 i, qint32 farbe)
{
    if (i >= 0 && i < qint64(a.linTag.size()))
        a.linTag[size_t(i)].Farbe = farbe;
}

// Places week marker w at x with the text s.
void markeSetzen(PlanAnsicht &a, int w, qint32 x, const QString &s)
{
    if (int(a.linMonday.size()) <= w) {
        a.linMonday.resize(size_t(w) + 1);
        a.lblMonday.resize(size_t(w) + 1);
    }
    const Linie &vorlage = a.linMonday[0].Lage;
    PlanLinie &linie = a.linMonday[size_t(w)];
    linie.Lage = Linie{x, vorlage.Y1, x, vorlage.Y2};
    linie.Sichtbar = true;
    PlanBeschriftung &label = a.lblMonday[size_t(w)];
    label.Text = s;
    label.Lage = Rechteck{x + 120, linie.Lage.Y1 + 60, breite(a.Markenbreite, s), kMarkenHöhe};
    label.Sichtbar = label.Lage.Rechts() <= PlanRechterRand;
}

} // namespace

qint32 Monatsfarbe(int monat)
{
    static const qint32 farben[12] = {0xC0C0FF, 0xC0FFFF, 0xC0FFC0, 0xFFFFC0, 0xFFC0C0, 0xFFC0FF,
                                      0xD2D200, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF8080, 0xFF00FF};
    return (monat >= 1 && monat <= 12) ? farben[monat - 1] : 0;
}

void MonatsnamenZurücksetzen(PlanAnsicht &a)
{
    if (a.lbMonat.empty())
        return;
    a.lbMonat.resize(1);
    a.lbMonat[0].Sichtbar = false;
}

void TageslinienZurücksetzen(PlanAnsicht &a)
{
    for (PlanLinie &l : a.linTag)
        l.Farbe = kLinieNormal;
}

void FeiertageLesen(PlanAnsicht &a, const QDate &erster)
{
    a.FeiertagListe.clear();
    try {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT tbFeiertage.FTBezeichnung, tbFeiertage.FTDatum FROM tbFeiertage "
                           "WHERE tbFeiertage.FTDatum >= ? AND tbFeiertage.FTDatum <= ?"),
            {QDateTime(erster, QTime(0, 0)), QDateTime(erster.addDays(AnzahlTage), QTime(0, 0))});
        for (; !rs.eof(); rs.moveNext()) {
            const QDate tag = rs.value(1).toDateTime().date();
            a.FeiertagListe.push_back(FeiertagEintrag{plat::Format(tag, QStringLiteral("dd.mm.yyyy")),
                                                      rs.value(0).toString(), int(erster.daysTo(tag))});
        }
    } catch (const plat::VbError &) {
        // The plan shows no holidays it could not read.
    }
}

QString FeiertagAmTag(const PlanAnsicht &a, const QDate &datum)
{
    const QString text = plat::Format(datum, QStringLiteral("dd.mm.yyyy"));
    for (const FeiertagEintrag &f : a.FeiertagListe)
        if (f.FDatum == text)
            return f.FName;
    return QString();
}

void TageslinienFärben(PlanAnsicht &a, const QDate &heute)
{
    TageslinienZurücksetzen(a);
    const QDate S = AnzeigeStart.date();
    const qint64 h = S.daysTo(heute);
    linieFärben(a, h, kLinieHeute);
    linieFärben(a, h + 1, kLinieHeute);

    const int T = a.Tage;
    int j = 7 - plat::Weekday(S);
    if (j == 6) {
        linieFärben(a, 0, kLinieSonntag);
        linieFärben(a, 1, kLinieSonntag);
    } else if (j == 5) {
        linieFärben(a, 0, kLinieSonntag);
    }
    for (; j <= T; j += 7) {
        linieFärben(a, j + 1, kLinieSonntag);
        linieFärben(a, j + 2, kLinieSonntag);
    }

    FeiertageLesen(a, S);
    for (const FeiertagEintrag &f : a.FeiertagListe) {
        linieFärben(a, f.FSpalte, kLinieFeiertag);
        linieFärben(a, qint64(f.FSpalte) + 1, kLinieFeiertag);
    }
    linieFärben(a, h, kLinieHeute);
    linieFärben(a, h + 1, kLinieHeute);
}

void subZeigeDatum(PlanAnsicht &a, const QDateTime &dtmBeginn, int inttage, const QDate &heute)
{
    try {
        const int T = std::min<int>(inttage, int(a.lblTagOben.size()) - 1);
        const int zuLeeren = int(std::nearbyint(double(inttage) / 7.0)) + 1;
        for (int k = 1; k <= zuLeeren && k < int(a.linMonday.size()); ++k) {
            a.lblMonday[size_t(k)].Text.clear();
            a.linMonday[size_t(k)].Sichtbar = false;
        }
        MonatsnamenZurücksetzen(a);

        if (T >= 0 && !a.lbMonat.empty()) {
            const qint32 planEnde = a.Vorlagen.Line1.X2;
            const qint32 x0 = a.linTag.empty() ? a.Vorlagen.linTag.X1 : a.linTag[0].Lage.X1;
            int w = 0;
            QDate d = dtmBeginn.date();
            int monat = d.month();

            // Column 0.
            PlanBeschriftung &oben0 = a.lblTagOben[0];
            oben0.Text = plat::Format(d, QStringLiteral("dd"));
            oben0.Sichtbar = true;
            PlanBand &band0 = a.shMonate[0];
            band0.Farbe = Monatsfarbe(monat);
            PlanBeschriftung &name0 = a.lbMonat[0];
            name0.Lage.Top = band0.Lage.Top - 40;
            name0.Lage.Left = band0.Lage.Left;
            const QString monatsname0 = plat::Format(d, QStringLiteral("mmmm"));
            name0.Lage.Width = breite(a.Monatsnamenbreite, monatsname0);
            if (d.day() < 24 && name0.Lage.Rechts() < planEnde) {
                name0.Text = monatsname0;
                name0.Sichtbar = true;
            }
            band0.Sichtbar = true;
            band0.Lage.Left = oben0.Lage.Left;
            a.lblTagUnten[0].Text = oben0.Text;
            a.lblTagUnten[0].Sichtbar = true;
            if (plat::Weekday(d) == MarkierterWochentag)
                markeSetzen(a, ++w, x0, plat::Format(d, QStringLiteral("ddd, dd.mmm.yyyy")));

            for (int i = 1; i <= T; ++i) {
                d = dtmBeginn.date().addDays(i);
                PlanBeschriftung &oben = a.lblTagOben[size_t(i)];
                oben.Text = plat::Format(d, QStringLiteral("dd"));
                oben.Sichtbar = i < T;
                PlanBand &band = a.shMonate[size_t(i)];
                if (d.month() != monat) {
                    monat = d.month();
                    PlanBeschriftung name = a.lbMonat[0];
                    name.Lage.Left = band.Lage.Left;
                    name.Text = plat::Format(d, QStringLiteral("mmmm"));
                    name.Lage.Width = breite(a.Monatsnamenbreite, name.Text);
                    name.Sichtbar = name.Lage.Rechts() < planEnde;
                    a.lbMonat.push_back(name);
                }
                band.Farbe = Monatsfarbe(monat);
                band.Sichtbar = i < T;
                PlanBeschriftung &unten = a.lblTagUnten[size_t(i)];
                unten.Text = oben.Text;
                unten.Sichtbar = i < T;
                if (plat::Weekday(d) == MarkierterWochentag)
                    markeSetzen(a, ++w, x0 + i * kTagesbreite, plat::Format(d, QStringLiteral("ddd, dd.mmm.yy")));
            }
            // The first shown month's name lies in front of its own band
            // only: where the next month's band begins under it, the next
            // name is the one shown.
            if (a.lbMonat.size() > 1 && a.lbMonat[0].Lage.Rechts() > a.lbMonat[1].Lage.Left)
                a.lbMonat[0].Sichtbar = false;
        }
    } catch (const plat::VbError &) {
        // A header that cannot be labelled stays as it was; the period is
        // still stored and painted.
    }
    AnzeigeStart = dtmBeginn;
    TageslinienFärben(a, heute);
    // A plan without boxes has nothing to paint.
    if (!a.Zellen.empty())
        subReservierungen(a, plat::CStr(dtmBeginn), inttage);
}

} // namespace stavenor
