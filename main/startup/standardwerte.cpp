// The standard data set and the step that fills in what of it is missing.
#include "main/startup/standardwerte.h"

#include "main/startup/einstellungsregeln.h"

#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

const QString kFamilienname1 = QStringLiteral("Berger");
const QString kFamilienname2 = QStringLiteral("Lehmann");

int zeilenzahl(plat::db::Database &db, const QString &tabelle)
{
    plat::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle);
    return rs.value(0).toInt();
}

// Whether F1 of a "Räumlichkeiten" row gives a room count by the number rule.
bool raumzahlLesbar(const QVariant &f1)
{
    return wennLesbar<int>([&] { return plat::numberToInteger(f1); }).has_value();
}

} // namespace

const QList<StandardZimmer> &standardZimmer()
{
    static const QList<StandardZimmer> zimmer{
        {1, QStringLiteral("101"), QStringLiteral("Einzelzimmer mit Bad"), 1},
        {2, QStringLiteral("102"), QStringLiteral("Doppelzimmer ohne Bad"), 2},
        {3, QStringLiteral("103"), QStringLiteral("Doppelzimmer mit Duche und WC"), 2},
        {4, QStringLiteral("104"), QStringLiteral("Einzelzimmer"), 1},
        {5, QStringLiteral("201"), QStringLiteral("Dreibettzimmer mit Dusche"), 3},
        {6, QStringLiteral("202"), QStringLiteral("Doppelzimmer mit Bad"), 2},
        {7, QStringLiteral("203"), QStringLiteral("Einzelzimmer mit WC"), 1},
        {8, QStringLiteral("204"), QStringLiteral("Hochzeitssuite"), 2},
        {9, QStringLiteral("301"), QStringLiteral("Appartement mit Bad"), 4},
        {10, QStringLiteral("Vorläufig"), QStringLiteral("nimmt alle Reservierungen auf, die noch nicht sicher sind."),
         1},
    };
    return zimmer;
}

const QList<StandardText> &standardTextbausteine()
{
    static const QList<StandardText> texte{
        {QStringLiteral("Absender1"), QStringLiteral("Hotel und Restaurant")},
        {QStringLiteral("Absender2"), QStringLiteral("Pension Sonnenhang")},
        {QStringLiteral("Absender3"), QStringLiteral("Bergstraße 12")},
        {QStringLiteral("Absender4"), QStringLiteral("01234 / 56 78 90")},
        {QStringLiteral("Absender5"), QStringLiteral("12345 Musterstadt")},
        {QStringLiteral("Grußformel"), QStringLiteral("Mit freundlichen Grüßen")},
        {QStringLiteral("Brieftext"), QStringLiteral("Wir wünschen Ihnen eine angenehme Heimreise.")},
        {QStringLiteral("Betreff"), QStringLiteral("Zimmerreservierung")},
        {QStringLiteral("Adresse"), QStringLiteral("An")},
        {QStringLiteral("Anrede"), QStringLiteral("Sehr geehrte(r) Frau/Herr")},
        {QStringLiteral("PLZ"), QStringLiteral("12345")},
        {QStringLiteral("EMAIL"), QStringLiteral("info@pension-sonnenhang.example")},
        {QStringLiteral("FAX"), QStringLiteral("01234 / 56 78 91")},
        {QStringLiteral("Internet"), QStringLiteral("www.pension-sonnenhang.example")},
        {QStringLiteral("Telefon"), QStringLiteral("01234 / 56 78 90")},
        {QStringLiteral("Bank"), QStringLiteral("Musterbank Musterstadt, BLZ 123 456 78, Konto 987 654 321")},
        {QStringLiteral("DruckAnzahl"), QStringLiteral("2")},
        {QStringLiteral("WordProgramm"), QStringLiteral("Ja")},
    };
    return texte;
}

const QList<std::pair<int, QVariant>> &standardBelegarten()
{
    static const QList<std::pair<int, QVariant>> arten{
        {0, QStringLiteral("Frei")}, {1, kFamilienname1},          {2, kFamilienname2},
        {3, QStringLiteral("Tresen")}, {4, QStringLiteral("Angebot")}, {5, QVariant()},
        {6, QVariant()},               {7, QVariant()},                {8, QVariant()},
    };
    return arten;
}

QList<qint32> standardFarben()
{
    return {9399613, 16742405, 16762112, 16773888, 16056285};
}

QList<StandardZeile> standardParameterZeilen(const QString &raeumlichkeitenF1)
{
    auto felder = [](const QStringList &werte) {
        QList<std::pair<QString, QString>> liste;
        for (int i = 0; i < werte.size(); ++i)
            liste.append({QStringLiteral("F%1").arg(i + 1), werte[i]});
        return liste;
    };
    QStringList farben;
    for (qint32 f : standardFarben())
        farben << QString::number(f);
    const QStringList ueberschriften{
        QStringLiteral("&Checked in"), QStringLiteral("Vorname"),        QStringLiteral("Nachname"),
        QStringLiteral("Name 2"),      QStringLiteral("Straße"),         QStringLiteral("Ort"),
        QStringLiteral("Land"),        QStringLiteral("E-Mail"),         QStringLiteral("Telefon"),
        QStringLiteral("FAX"),         QStringLiteral("Personen"),       QStringLiteral("Von"),
        QStringLiteral("Bis"),         QStringLiteral("Zimmer"),         QStringLiteral("Zusatzspalte 1"),
        QStringLiteral("Zusatzspalte 2"), QStringLiteral("Bemerkungen"), QStringLiteral("Abkürzung"),
        QStringLiteral("Einzelpreis"), QStringLiteral("Gesamtpreis"),    QStringLiteral("Anzahl der Tage"),
        QStringLiteral("Vorläufige Reservierung"), QStringLiteral("ID")};
    QStringList breiten;
    for (int i = 1; i <= 23; ++i)
        breiten << QString::number(i == 6 ? 660 : i == 7 ? 1275 : i == 11 ? 1650 : i == 23 ? 0 : 1200);
    return {
        {QStringLiteral("Belegungsarten"),
         felder({QStringLiteral("frei"), kFamilienname1, kFamilienname2, QStringLiteral("Tresen"),
                 QStringLiteral("Angebot")})},
        {QStringLiteral("Beschriftungen"), felder({QStringLiteral("Reserviert von:"), QStringLiteral("Zimmer")})},
        {QStringLiteral("Farben"), felder(farben)},
        {QStringLiteral("Räumlichkeiten"), felder({raeumlichkeitenF1})},
        {QStringLiteral("SpaltenBeschriftung"), felder(ueberschriften)},
        {QStringLiteral("Spaltenbreiten"), felder(breiten)},
        {QStringLiteral("ZeitDarstellung"),
         felder({QString::number(kStandardAnzahlTage), QString::number(kStandardMarkierterWochentag)})},
        {QStringLiteral("ZimVonBis"), felder({QStringLiteral("1"), QStringLiteral("10")})},
        {QStringLiteral("Währung"), felder({QString(QChar(0x20AC))})},
    };
}

void StandardzimmerSchreiben(plat::db::Database &db)
{
    for (const StandardZimmer &z : standardZimmer())
        db.execute(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen, "
                                  "AnzahlGästeDefault) VALUES (?, ?, ?, ?)"),
                   {z.Zimmernummer, z.NeueNummer, z.Bemerkungen, z.AnzahlGästeDefault});
}

void StandardtexteSchreiben(plat::db::Database &db, const std::optional<QVariant> &druckAnzahl)
{
    for (const StandardText &t : standardTextbausteine()) {
        const QVariant inhalt = (druckAnzahl && t.Textbaustein == QLatin1String("DruckAnzahl")) ? *druckAnzahl
                                                                                                : QVariant(t.Inhalt);
        db.execute(QStringLiteral("INSERT INTO tblTexte (Textbaustein, Inhalt) VALUES (?, ?)"), {t.Textbaustein, inhalt});
    }
}

void StandardtexteErgänzen(plat::db::Database &db)
{
    struct Baustein {
        QVariant id;
        QString name;
        QVariant inhalt;
    };
    QList<Baustein> vorhanden;
    {
        plat::db::Recordset rs =
            db.openRecordset(QStringLiteral("SELECT ID, Textbaustein, Inhalt FROM tblTexte ORDER BY ID"));
        for (; !rs.eof(); rs.moveNext())
            vorhanden.append({rs.value(0), rs.value(1).toString(), rs.value(2)});
    }
    const auto finden = [&vorhanden](const QString &name) {
        for (int i = 0; i < vorhanden.size(); ++i)
            if (vorhanden[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    bool vollständig = true;
    for (const StandardText &t : standardTextbausteine())
        vollständig = vollständig && finden(t.Textbaustein) >= 0;
    if (vollständig)
        return;

    // The blocks are written anew: the standard ones first, in their order,
    // each with the content it had, then every other block in its order.
    const QString einfügen = QStringLiteral("INSERT INTO tblTexte (Textbaustein, Inhalt) VALUES (?, ?)");
    db.execute(QStringLiteral("DELETE FROM tblTexte"));
    for (const StandardText &t : standardTextbausteine()) {
        const int i = finden(t.Textbaustein);
        if (i < 0) {
            db.execute(einfügen, {t.Textbaustein, t.Inhalt});
            continue;
        }
        db.execute(einfügen, {t.Textbaustein, vorhanden[i].inhalt});
        vorhanden.removeAt(i);
    }
    for (const Baustein &b : std::as_const(vorhanden))
        db.execute(einfügen, {b.name, b.inhalt});
}

void StandardbelegartenSchreiben(plat::db::Database &db)
{
    for (const auto &[id, name] : standardBelegarten())
        db.execute(QStringLiteral("INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (?, ?)"), {id, name});
}

void FehlendeStandardwerteAnlegen(plat::db::Database &db)
{
    db.beginTrans();
    try {
        // Rooms.
        int raumzahl = kStandardZimmerzahl;
        if (zeilenzahl(db, QStringLiteral("tbZimmernummern")) == 0) {
            StandardzimmerSchreiben(db);
        } else {
            raumzahl = zeilenzahl(db, QStringLiteral("tbZimmernummern")) - 1;
        }

        // Booking types; the names of the row "Belegungsarten" follow the table
        // that stays.
        QList<StandardZeile> zeilen = standardParameterZeilen(QString::number(raumzahl));
        if (zeilenzahl(db, QStringLiteral("tbBelegArten")) == 0) {
            StandardbelegartenSchreiben(db);
        } else {
            QList<std::pair<QString, QString>> namen;
            plat::db::Recordset rs = db.openRecordset(QStringLiteral(
                "SELECT BelegungsID, BelegungsArt FROM tbBelegArten WHERE BelegungsID BETWEEN 0 AND 8 "
                "ORDER BY BelegungsID"));
            for (; !rs.eof(); rs.moveNext()) {
                const QVariant name = rs.value(1);
                if (!name.isNull() && !name.toString().isEmpty())
                    namen.append({QStringLiteral("F%1").arg(rs.value(0).toInt() + 1), name.toString()});
            }
            zeilen[0].felder = namen;
        }

        StandardtexteErgänzen(db);

        // Settings rows.
        for (const StandardZeile &zeile : zeilen) {
            plat::db::Recordset rs = parameterZeile(db, zeile.Satz);
            if (rs.eof()) {
                parameterZeileAnlegen(db, zeile.Satz, zeile.felder);
            } else if (zeile.Satz == QStringLiteral("Räumlichkeiten") && !raumzahlLesbar(rs.value(QStringLiteral("F1")))) {
                rs.edit();
                rs.setValue(QStringLiteral("F1"), QString::number(raumzahl));
                rs.update();
            }
        }
        db.commitTrans();
    } catch (...) {
        db.rollback();
        throw;
    }
}

} // namespace stavenor
