// The meal lists.
#include "main/lists/essenslisten.h"

#include "main/lists/listendatei.h"
#include "main/lists/listenlauf.h"
#include "main/lists/listenquelle.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"
#include "platform/core/vbrt.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

constexpr int kMehrAlsZehn = 11;

// The columns after Z2 up to the end of a meal list's line, and the number
// of guests for the counting.
const QString kSchluss = QStringLiteral(
    ", NULL AS Zahlart, tblBelegung.ID, NULL AS WasDrucken, NULL AS VonWann, NULL AS BisWann, "
    "tblBelegung.Anz_Kinder, tblBelegung.AnzahlGäste AS Zählen");
constexpr int kSpalteGäste = 34;
constexpr int kSpalteKinder = 33;

QString tagText(const QDate &tag)
{
    return plat::Format(tag, QStringLiteral("dd.mm.yyyy"));
}

// The run of a meal list: the question, the query, the rows and counts, the
// header and the end of the run.
struct Essensliste {
    QString Fragetitel;
    QString Abfrage;
    QString Keine;
    QString Titel;
    QString Zeitraum; // in front of the day
    bool Drucken = true;
};

void erstellen(Listenfenster &fenster, const Essensliste &liste, const QDate &heute)
{
    ListenlaufAusführen(fenster, [&] {
        Essenszählung zählung;
        const QDate vorschlag = VorgabeDatumListen == 0 ? heute : heute.addDays(1);
        const std::optional<QDate> tag = ListendatumErfragen(liste.Fragetitel, vorschlag);
        if (!tag)
            return;
        const QDateTime d = listenquelle::Tag(*tag);
        plat::db::Recordset rs =
            Hauptdatenbank.openRecordset(liste.Abfrage, {listenquelle::FrühesteAnreise(*tag), d, d, d, d});
        if (rs.eof()) {
            KeineDatenMelden(liste.Keine);
            return;
        }
        QString zeilen;
        for (; !rs.eof(); rs.moveNext()) {
            zeilen += ListenZeile(rs, {0, 21, 22}, kSpalteGäste); // the guests' column only counts
            zählung.Zählen(rs.value(kSpalteGäste), rs.value(kSpalteKinder));
        }
        const QString kopf = ListenKopfzeilen(liste.Titel, liste.Zeitraum + tagText(*tag), zählung.Zusatz());
        ListeAusgeben(kopf + zeilen, liste.Drucken, QStringLiteral("frühdru.doc"), QStringLiteral("frueherg"));
    });
}

// The meal's flag: only the two meal fields reach the query.
QString mahlzeitFeld(const QString &Mahlzeit)
{
    return Mahlzeit == QStringLiteral("Mittag") ? QStringLiteral("tblBelegung.Mittag")
                                                : QStringLiteral("tblBelegung.Abendessen");
}

} // namespace

void Essenszählung::Zählen(const QVariant &gäste, const QVariant &kinder)
{
    const int g = gäste.isNull() ? 0 : plat::CInt(gäste);
    const int k = kinder.isNull() ? 0 : plat::CInt(kinder);
    Gäste += g;
    Kinder += k;
    if (g < 1)
        return;
    const int platz = g > 10 ? kMehrAlsZehn : g;
    ++AnzahlJeGröße[size_t(platz)];
    KinderJeGröße[size_t(platz)] += k;
}

QString Essenszählung::Zusatz() const
{
    QString übersicht;
    for (int n = 1; n <= kMehrAlsZehn; ++n) {
        const int anzahl = AnzahlJeGröße[size_t(n)];
        if (anzahl <= 0)
            continue;
        const int kinder = KinderJeGröße[size_t(n)];
        const QString davon =
            kinder >= 1 ? QStringLiteral(" (davon ") + QString::number(kinder) + QStringLiteral(" Kind(er))") : QString();
        if (n == 1)
            übersicht += QString::number(anzahl) + QStringLiteral(" x 1 Person") + davon + QStringLiteral(", ");
        else if (n < kMehrAlsZehn)
            übersicht += QString::number(anzahl) + QStringLiteral(" x ") + QString::number(n) + QStringLiteral(" Personen")
                         + davon + QStringLiteral(", ");
        else
            übersicht += QString::number(anzahl) + QStringLiteral(" x mehr als 10 Personen") + davon;
    }
    return QStringLiteral("Gäste insgesamt: ") + QString::number(Gäste) + QStringLiteral(" (davon ")
           + QString::number(Kinder) + QStringLiteral(" Kind(er))") + QLatin1Char('\r') + übersicht;
}

const QString &FrühstückslistenAbfrage()
{
    using namespace listenquelle;
    static const QString sql =
        QStringLiteral("SELECT DISTINCT tblBelegung.Info AS ZimBemerkung, ") + Anfang
        + QStringLiteral(", tbZimmernummern.NeueNummer, ") + Adresse + QStringLiteral(", ") + Zeitraum
        + QStringLiteral(", ") + Zusätze + kSchluss + Verknüpfungen
        + QStringLiteral("WHERE tblBelegung.Von >= ? AND tblBelegung.Von <= ? AND tblBelegung.Gelöscht = 0 "
                         "AND tblBelegung.Frühstück <> 0 AND tbBelegArten.BelegungsArt <> 'Angebot' "
                         "AND (tblBelegung.Bis = ? OR (tblBelegung.Von < ? AND tblBelegung.Bis > ?)) "
                         "ORDER BY tbZimmernummern.NeueNummer, tblBelegung.ID");
    return sql;
}

const QString &EssenslistenAbfrage(const QString &Mahlzeit)
{
    using namespace listenquelle;
    const auto abfrage = [](const QString &feld) {
        return QStringLiteral("SELECT DISTINCT tblBelegung.Info AS ZimBemerkung, ") + Anfang + QStringLiteral(", ")
               + Adresse + QStringLiteral(", ") + Zeitraum + QStringLiteral(", tbZimmernummern.NeueNummer, ")
               + Zusätze + kSchluss + Verknüpfungen
               + QStringLiteral("WHERE tblBelegung.Von >= ? AND tblBelegung.Von <= ? AND tblBelegung.Gelöscht = 0 AND ")
               + feld
               + QStringLiteral(" <> 0 AND (tblBelegung.Von = ? OR (tblBelegung.Von < ? AND tblBelegung.Bis > ?)) "
                                "ORDER BY tbZimmernummern.NeueNummer, tblBelegung.ID");
    };
    static const QString mittag = abfrage(mahlzeitFeld(QStringLiteral("Mittag")));
    static const QString abend = abfrage(mahlzeitFeld(QStringLiteral("Abendessen")));
    return Mahlzeit == QStringLiteral("Mittag") ? mittag : abend;
}

void FrühstückslisteErstellen(Listenfenster &fenster, bool Drucken, const QDate &heute)
{
    Essensliste liste;
    liste.Fragetitel = QStringLiteral("Frühstücksliste");
    liste.Abfrage = FrühstückslistenAbfrage();
    liste.Keine = QStringLiteral("Keine Gäste zum Frühstück.");
    liste.Titel = QStringLiteral("Frühstücksliste");
    liste.Zeitraum = QStringLiteral("für den ");
    liste.Drucken = Drucken;
    erstellen(fenster, liste, heute);
}

void EssenslisteErstellen(Listenfenster &fenster, const QString &Mahlzeit, const QDate &heute)
{
    Essensliste liste;
    liste.Fragetitel = Mahlzeit;
    liste.Abfrage = EssenslistenAbfrage(Mahlzeit);
    liste.Keine = QStringLiteral("Keine Gäste zum ") + Mahlzeit + QStringLiteral(".");
    liste.Titel = Mahlzeit == QStringLiteral("Mittag") ? QStringLiteral("Mittagessen") : QStringLiteral("Abendessen");
    liste.Zeitraum = QStringLiteral(" für den ");
    liste.Drucken = true;
    erstellen(fenster, liste, heute);
}

} // namespace stavenor
