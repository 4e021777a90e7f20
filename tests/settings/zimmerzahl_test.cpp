// The room rows that follow the room count, the lowered count with its
// backup and the deletion of the reservations beyond it, and the move of a
// room with its reservations: each in one write transaction that reads the
// rooms afresh and refuses when another workstation changed them.
#include "tests/settings/dialog_support.h"

#include "main/settings/zimmersaetze.h"
#include "main/settings/zimmerzeilen.h"
#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"
#include "platform/core/settingsstore.h"
#include "main/settings/einstellungsstatus.h"
#include "platform/core/error.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>

using namespace einstellungstest;
using stavenor::frmParameter;

namespace {

const QString kHaupt = QStringLiteral("Lokal.mdb");
const QString kFrageReduktion = QStringLiteral("Wenn die Anzahl der Zimmer verkleinert wird,\r"
                                               "werden die entsprechenden Reservierungen gelöscht. \r"
                                               "Soll eine Datensicherung durchgeführt werden?");
const QString kFrageVerschieben =
    QStringLiteral("Dieser Vorgang ändert Reservierungsdaten.\rSoll eine Datensicherung durchgeführt werden?");
const QString kAnderswo = QStringLiteral("Die Zimmer wurden inzwischen an einem anderen Arbeitsplatz geändert. "
                                         "Bitte öffnen Sie die Einstellungen erneut.");

class Zimmerzahl : public Einstellungsdialog {
protected:
    void SetUp() override
    {
        Einstellungsdialog::SetUp();
        einlesen();
    }
    // The rooms' designations by position.
    QStringList namen()
    {
        QStringList n;
        plat::db::Recordset rs = stavenor::Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT Zimmernummer, NeueNummer FROM tbZimmernummern ORDER BY Zimmernummer"));
        for (int erwartet = 1; !rs.eof(); rs.moveNext(), ++erwartet)
            n << (rs.value(0).toInt() == erwartet ? rs.value(1).toString()
                                                  : QStringLiteral("@%1:").arg(rs.value(0).toInt()) + rs.value(1).toString());
        return n;
    }
    // Rows 1 to `zeilen` named "1", "2" ..., the last one "Vorläufig", and
    // the stored count `zeilen` - 1, read as the loader does.
    void zeilen(int anzahl)
    {
        ausführen(kHaupt, QStringLiteral("DELETE FROM tbZimmernummern"));
        for (int p = 1; p <= anzahl; ++p)
            ausführen(kHaupt, QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer) VALUES (?, ?)"),
                      {p, p == anzahl ? QStringLiteral("Vorläufig") : QString::number(p)});
        parameterSetzen(kHaupt, QStringLiteral("Räumlichkeiten"), QStringLiteral("F1"), QString::number(anzahl - 1));
        einlesen();
    }
    // Rooms "A" to "I" at 1 to 9 and "Vorläufig" at 10, each with three
    // reservations and one in the waiting position.
    void buchstabenZimmer()
    {
        zeilen(10);
        ausführen(kHaupt, QStringLiteral("DELETE FROM tblBelegung"));
        int id = 1000;
        for (int p = 1; p <= 9; ++p) {
            ausführen(kHaupt, QStringLiteral("UPDATE tbZimmernummern SET NeueNummer = ? WHERE Zimmernummer = ?"),
                      {QString(QChar('A' + p - 1)), p});
            for (int k = 0; k < 4; ++k)
                ausführen(kHaupt, QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Gelöscht, Abgerechnet) "
                                                 "VALUES (?, ?, ?, 0)"),
                          {++id, p, k == 3 ? -1 : 0});
        }
    }
    // How many reservations each room's position holds, by designation.
    QMap<QString, int> jeZimmer()
    {
        QMap<QString, int> m;
        plat::db::Recordset rs = stavenor::Hauptdatenbank.openRecordset(QStringLiteral(
            "SELECT z.NeueNummer, COUNT(*) FROM tblBelegung AS b INNER JOIN tbZimmernummern AS z ON "
            "b.Zimmernummer = z.Zimmernummer GROUP BY z.NeueNummer"));
        for (; !rs.eof(); rs.moveNext())
            m[rs.value(0).toString()] = rs.value(1).toInt();
        return m;
    }
    int belegungen(const QString &bedingung = QStringLiteral("1 = 1"))
    {
        return abfrage(kHaupt, QStringLiteral("SELECT COUNT(*) FROM tblBelegung WHERE ") + bedingung).toInt();
    }
    // Opens the rooms page on position p and presses "&Zimmer verschieben".
    void verschieben(int p)
    {
        wählen(p);
        drücken(QStringLiteral("cmdVerschieben"));
    }
    void wählen(int p)
    {
        if (!frmParameter::Geladen())
            öffnen(frmParameter::Bezeichnungen);
        auto *b = qobject_cast<QComboBox *>(c(QStringLiteral("cboPosition")));
        b->setCurrentIndex(b->findText(QString::number(p)));
        emit b->activated(b->currentIndex());
    }
    static QStringList buchstaben(const char *folge)
    {
        QStringList l;
        for (const char *z = folge; *z; ++z)
            l << QString(QChar(*z));
        l << QStringLiteral("Vorläufig");
        return l;
    }
};

} // namespace

TEST_F(Zimmerzahl, DieZeilenFolgenDerZimmerzahl)
{
    using stavenor::ZimmerzeilenAnpassen;
    ausführen(kHaupt, QStringLiteral("DELETE FROM tbZimmernummern"));
    ZimmerzeilenAnpassen(stavenor::Hauptdatenbank, 9);
    EXPECT_EQ(namen(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "Vorläufig"}));

    ausführen(kHaupt, QStringLiteral("UPDATE tbZimmernummern SET Bemerkungen = 'Warten' WHERE Zimmernummer = 10"));
    ZimmerzeilenAnpassen(stavenor::Hauptdatenbank, 12);
    EXPECT_EQ(namen(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "Vorläufig"}));
    EXPECT_EQ(abfrage(kHaupt, QStringLiteral("SELECT Bemerkungen FROM tbZimmernummern WHERE Zimmernummer = 10")),
              QStringLiteral("Warten"));

    ZimmerzeilenAnpassen(stavenor::Hauptdatenbank, 12);
    EXPECT_EQ(namen().size(), 13);
    ZimmerzeilenAnpassen(stavenor::Hauptdatenbank, 9);
    EXPECT_EQ(namen(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "Vorläufig"}));

    // A designation a new row would get is taken: that row takes the next
    // number no room carries.
    struct Fall {
        const char *name;
        QList<std::pair<int, const char *>> vorher; // position, designation
        int zimmer;
        QStringList nachher;
    };
    const QList<Fall> fälle{
        {"die nächste Position ist vergeben", {{3, "11"}}, 12,
         {"1", "2", "11", "4", "5", "6", "7", "8", "9", "10", "12", "13", "Vorläufig"}},
        {"der Platz der Warteposition ist vergeben", {{3, "10"}}, 10,
         {"1", "2", "10", "4", "5", "6", "7", "8", "9", "11", "Vorläufig"}},
        {"eigene Nummern der Zimmer",
         {{1, "11"}, {2, "12"}, {3, "13"}, {4, "14"}, {5, "15"}, {6, "21"}, {7, "22"}, {8, "10"}, {9, "24"}},
         11, {"11", "12", "13", "14", "15", "21", "22", "10", "24", "16", "17", "Vorläufig"}},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.name);
        ausführen(kHaupt, QStringLiteral("DELETE FROM tbZimmernummern"));
        ZimmerzeilenAnpassen(stavenor::Hauptdatenbank, 9);
        for (const auto &[position, name] : f.vorher)
            ausführen(kHaupt, QStringLiteral("UPDATE tbZimmernummern SET NeueNummer = ? WHERE Zimmernummer = ?"),
                      {QString::fromUtf8(name), position});
        ZimmerzeilenAnpassen(stavenor::Hauptdatenbank, f.zimmer);
        EXPECT_EQ(namen(), f.nachher);
    }
}

TEST_F(Zimmerzahl, DieSeiteDreiLegtFehlendeZeilenAn)
{
    ausführen(kHaupt, QStringLiteral("DELETE FROM tbZimmernummern"));
    öffnen(frmParameter::Bezeichnungen);
    EXPECT_EQ(namen().size(), stavenor::AnzahlZimmer + 1);
    EXPECT_EQ(namen().last(), QStringLiteral("Vorläufig"));
    EXPECT_EQ(qobject_cast<QComboBox *>(c(QStringLiteral("cboPosition")))->count(), stavenor::AnzahlZimmer + 1);
}

TEST_F(Zimmerzahl, EineHöhereZahlLegtZeilenAnUndEinBelegterNameLehntAb)
{
    zeilen(10);
    öffnen(frmParameter::Anzeige);
    schreiben(QStringLiteral("fldAnzZimmer"), QStringLiteral("12"));
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(namen(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "Vorläufig"}));
    EXPECT_EQ(parameter(kHaupt, QStringLiteral("Räumlichkeiten"), QStringLiteral("F1")).toString(), QStringLiteral("12"));
    EXPECT_EQ(stavenor::AnzahlZimmer, 12);
    EXPECT_TRUE(antworten.messageTexts().isEmpty());
}

// A house whose rooms carry numbers of their own gets its tenth room: the
// new room takes the next number no room carries, and the count is stored.
TEST_F(Zimmerzahl, EinBelegterNameGibtDemNeuenZimmerDieNächsteFreieNummer)
{
    zeilen(10);
    ausführen(kHaupt, QStringLiteral("UPDATE tbZimmernummern SET NeueNummer = '1' || NeueNummer WHERE Zimmernummer < 10"));
    ausführen(kHaupt, QStringLiteral("UPDATE tbZimmernummern SET NeueNummer = '10' WHERE Zimmernummer = 9"));
    öffnen(frmParameter::Anzeige);
    schreiben(QStringLiteral("fldAnzZimmer"), QStringLiteral("10"));
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_TRUE(antworten.messageTexts().isEmpty()) << antworten.messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(namen(), (QStringList{"11", "12", "13", "14", "15", "16", "17", "18", "10", "19", "Vorläufig"}));
    EXPECT_EQ(parameter(kHaupt, QStringLiteral("Räumlichkeiten"), QStringLiteral("F1")).toString(), QStringLiteral("10"));
    EXPECT_EQ(stavenor::AnzahlZimmer, 10);
    EXPECT_FALSE(übernehmenAktiv());
}

TEST_F(Zimmerzahl, EineKleinereZahlLöschtDieReservierungenDarüber)
{
    zeilen(13);
    ausführen(kHaupt, QStringLiteral("DELETE FROM tblBelegung"));
    ausführen(kHaupt, QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Gelöscht, Abgerechnet) VALUES "
                                     "(1, 9, 0, 0), (2, 10, 0, 0), (3, 11, 0, 0), (4, 13, 0, 0), (5, 12, -1, 0), "
                                     "(6, 13, -1, 0)"));
    struct Fall {
        int antwort;
        bool gelöscht;
    };
    for (const Fall &f : {Fall{plat::vbCancel, false}, Fall{plat::vbNo, true}}) {
        SCOPED_TRACE(f.antwort);
        öffnen(frmParameter::Anzeige).activateWindow();
        QApplication::processEvents();
        schreiben(QStringLiteral("fldAnzZimmer"), QStringLiteral("9"));
        antworten.answer(f.antwort);
        if (!f.gelöscht)
            antworten.answer(plat::vbOK);
        drücken(QStringLiteral("cmdÜbernehmen"));
        ASSERT_FALSE(antworten.messages().isEmpty());
        EXPECT_EQ(antworten.messages()[0].text, kFrageReduktion);
        EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::YesNoCancel);
        EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Question);
        if (!f.gelöscht) {
            EXPECT_EQ(antworten.messageTexts().last(), QStringLiteral("Die Änderungen wurden nicht gespeichert."));
            EXPECT_EQ(antworten.messages().last().title, QStringLiteral("Stavenor"));
            EXPECT_EQ(plat::text(c(QStringLiteral("fldAnzZimmer"))), QStringLiteral("12"));
            EXPECT_TRUE(c(QStringLiteral("fldAnzZimmer"))->hasFocus());
            EXPECT_TRUE(übernehmenAktiv());
            EXPECT_TRUE(stavenor::EinstellungenGespeichert);
            EXPECT_EQ(belegungen(), 6);
            EXPECT_EQ(namen().size(), 13);
            drücken(QStringLiteral("cmdAbbrechen"));
            aufräumen();
            antworten.clear();
        } else {
            EXPECT_EQ(antworten.messages().size(), 1);
            EXPECT_EQ(abfrage(kHaupt, QStringLiteral("SELECT GROUP_CONCAT(ID) FROM (SELECT ID FROM tblBelegung "
                                                     "ORDER BY ID)"))
                          .toString(),
                      QStringLiteral("1,5,6"));
            EXPECT_EQ(namen(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "Vorläufig"}));
            EXPECT_EQ(parameter(kHaupt, QStringLiteral("Räumlichkeiten"), QStringLiteral("F1")).toString(),
                      QStringLiteral("9"));
        }
    }
}

// A reservation beyond the new count that carries a payment keeps the count:
// nothing is deleted or changed, and the message says why.
TEST_F(Zimmerzahl, EineZahlungAufEinerReservierungDarüberLehntDieKleinereZahlAb)
{
    zeilen(13);
    ausführen(kHaupt, QStringLiteral("DELETE FROM tblBelegung"));
    ausführen(kHaupt, QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Gelöscht, Abgerechnet) VALUES "
                                     "(1, 9, 0, 0), (2, 10, 0, 0), (3, 11, 0, 0)"));
    ausführen(kHaupt, QStringLiteral("INSERT INTO tbZahlung (IDZahlung, IdBelegung, Betrag, Zahlart) VALUES "
                                     "(1, 3, 100, 'Bar')"));
    öffnen(frmParameter::Anzeige).activateWindow();
    QApplication::processEvents();
    schreiben(QStringLiteral("fldAnzZimmer"), QStringLiteral("9"));
    antworten.answer(plat::vbNo).answer(plat::vbOK).answer(plat::vbOK);
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(antworten.messageTexts(),
              (QStringList{kFrageReduktion,
                           QStringLiteral("Auf Reservierungen der wegfallenden Zimmer sind Zahlungen gebucht. Löschen "
                                          "Sie zuerst diese Zahlungen oder buchen Sie sie auf andere Reservierungen "
                                          "um; erst dann kann die Zimmerzahl verkleinert werden."),
                           QStringLiteral("Es wurden keine Daten geändert.")}));
    EXPECT_EQ(belegungen(), 3);
    EXPECT_EQ(namen().size(), 13);
    EXPECT_EQ(parameter(kHaupt, QStringLiteral("Räumlichkeiten"), QStringLiteral("F1")).toString(), QStringLiteral("12"));
}

TEST_F(Zimmerzahl, OhneSicherungFragtDieReduktionNochEinmal)
{
    zeilen(13);
    plat::saveSetting(stavenor::kAnwendung, stavenor::kAbschnitt, stavenor::SchlüsselSicherung,
                     env.file(QStringLiteral("gibtsnicht")) + QLatin1Char('/'));
    öffnen(frmParameter::Anzeige);
    schreiben(QStringLiteral("fldAnzZimmer"), QStringLiteral("9"));
    antworten.answer(plat::vbYes).answer(plat::vbOK).answer(plat::vbNo).answer(plat::vbOK);
    drücken(QStringLiteral("cmdÜbernehmen"));
    const QList<plat::DialogRecord> m = antworten.messages();
    ASSERT_EQ(m.size(), 4);
    EXPECT_EQ(m[1].text, QStringLiteral("Der Pfad für die Datensicherung ist nicht korrekt. Bitte stellen Sie den "
                                        "Pfad neu ein."));
    EXPECT_EQ(m[2].text, QStringLiteral("Die Datensicherung konnte nicht durchgeführt werden. Soll die Zimmerzahl "
                                        "trotzdem verkleinert werden?"));
    EXPECT_EQ(m[2].buttons, plat::Buttons::YesNo);
    EXPECT_EQ(m[2].icon, plat::Icon::Critical);
    EXPECT_EQ(m[2].defaultButton, 2);
    EXPECT_EQ(m[2].title, QStringLiteral("Pension Seeblick"));
    EXPECT_EQ(m[3].text, QStringLiteral("Die Änderungen wurden nicht gespeichert."));
    EXPECT_EQ(namen().size(), 13);
    // The main database is open again.
    EXPECT_EQ(stavenor::ZimmerPositionen(stavenor::Hauptdatenbank).size(), 13);
}

TEST_F(Zimmerzahl, EinAndererArbeitsplatzÄndertDieZahlVorher)
{
    zeilen(13);
    öffnen(frmParameter::Anzeige);
    schreiben(QStringLiteral("fldAnzZimmer"), QStringLiteral("14"));
    parameterSetzen(kHaupt, QStringLiteral("Räumlichkeiten"), QStringLiteral("F1"), QStringLiteral("9"));
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(antworten.messageTexts(), (QStringList{kAnderswo, QStringLiteral("Es wurden keine Daten geändert.")}));
    EXPECT_EQ(parameter(kHaupt, QStringLiteral("Räumlichkeiten"), QStringLiteral("F1")).toString(), QStringLiteral("9"));
    EXPECT_EQ(namen().size(), 13);
}

TEST_F(Zimmerzahl, VerschiebenNimmtDieReservierungenMit)
{
    buchstabenZimmer();
    struct Fall {
        int von;
        QString nach;
        const char *folge;
    };
    const QMap<QString, int> vorher = jeZimmer();
    for (const Fall &f : {Fall{3, QStringLiteral("7"), "ABDEFGCHI"}, Fall{7, QStringLiteral("3"), "ABCDEFGHI"},
                          Fall{3, QStringLiteral("2,5"), "ACBDEFGHI"}}) {
        SCOPED_TRACE(f.folge);
        antworten.answerInput(f.nach).answer(plat::vbNo).answer(plat::vbOK);
        verschieben(f.von);
        EXPECT_EQ(namen(), buchstaben(f.folge));
        EXPECT_EQ(jeZimmer(), vorher);
        ASSERT_EQ(antworten.records().size(), 3);
        EXPECT_EQ(antworten.records()[0].text, QStringLiteral("Bitte geben Sie die neue Position des gewählten Zimmers an."));
        EXPECT_EQ(antworten.records()[0].title, QStringLiteral("Zimmer verschieben"));
        EXPECT_EQ(antworten.records()[0].proposed, QStringLiteral("1"));
        EXPECT_EQ(antworten.records()[1].text, kFrageVerschieben);
        EXPECT_EQ(antworten.records()[2].text, QStringLiteral("Vorgang beendet"));
        EXPECT_EQ(plat::text(c(QStringLiteral("txtAlteZimmernummer"))), namen()[f.von - 1]);
        EXPECT_FALSE(übernehmenAktiv());
        EXPECT_EQ(belegungen(QStringLiteral("Zimmernummer = 99")), 0);
        antworten.clear();
    }
    // Reihenfolge_Hilf keeps each row's target.
    EXPECT_EQ(abfrage(kHaupt, QStringLiteral("SELECT Reihenfolge_Hilf FROM tbZimmernummern WHERE NeueNummer = 'C'")).toInt(),
              2);
}

TEST_F(Zimmerzahl, FalscheZieleUndNichtsZuTun)
{
    buchstabenZimmer();
    const QString wiederholen =
        QStringLiteral("Geben Sie eine Zahl zwischen 1 und 9 an. Möchten Sie die Eingabe wiederholen?");
    for (const QString &ziel : {QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("x"), QStringLiteral("0,5"),
                                QStringLiteral("0,4"), QStringLiteral("-3")}) {
        SCOPED_TRACE(ziel.toStdString());
        antworten.answerInput(ziel).answer(plat::vbYes).answerInput(ziel).answer(plat::vbNo);
        verschieben(3);
        EXPECT_EQ(antworten.messageTexts(), (QStringList{wiederholen, wiederholen}));
        EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::YesNo);
        antworten.clear();
    }
    antworten.answerInput(QStringLiteral("3"));
    verschieben(3);
    antworten.cancelInput();
    verschieben(3);
    antworten.answerInput(QStringLiteral("5")).answer(plat::vbCancel);
    verschieben(3);
    EXPECT_EQ(antworten.messageTexts(), QStringList{kFrageVerschieben});
    antworten.clear();
    antworten.answer(plat::vbOK);
    verschieben(10);
    EXPECT_EQ(antworten.messageTexts(), QStringList{QStringLiteral("Die letzte Position kann nicht verschoben werden.")});
    EXPECT_EQ(namen(), buchstaben("ABCDEFGHI"));
}

TEST_F(Zimmerzahl, EinFehlerImVerschiebenLässtAllesWieVorher)
{
    buchstabenZimmer();
    const QMap<QString, int> vorher = jeZimmer();
    struct Fall {
        int fehler;
        QString meldung;
        plat::Icon icon;
    };
    for (const Fall &f : {Fall{plat::err::DiskFull, QString(), plat::Icon::Information},
                          Fall{plat::err::DuplicateKey, stavenor::kZimmernummerDoppelt, plat::Icon::Exclamation}}) {
        SCOPED_TRACE(f.fehler);
        bool offen = false;
        stavenor::ZimmerVerschiebenHaken() = [&](int bewegt) {
            if (bewegt == 3) {
                offen = stavenor::Hauptdatenbank.inTransaction();
                throw plat::VbError(f.fehler);
            }
        };
        antworten.answerInput(QStringLiteral("7")).answer(plat::vbNo).answer(plat::vbOK).answer(plat::vbOK);
        verschieben(2);
        stavenor::ZimmerVerschiebenHaken() = nullptr;
        EXPECT_TRUE(offen);
        EXPECT_EQ(namen(), buchstaben("ABCDEFGHI"));
        EXPECT_EQ(jeZimmer(), vorher);
        const QList<plat::DialogRecord> m = antworten.messages();
        ASSERT_EQ(m.size(), 3);
        if (!f.meldung.isEmpty())
            EXPECT_EQ(m[1].text, f.meldung);
        else
            EXPECT_EQ(m[1].title, QStringLiteral("Pension Seeblick"));
        EXPECT_EQ(m[1].icon, f.icon);
        EXPECT_EQ(m[2].text, QStringLiteral("Es wurden keine Daten geändert."));
        EXPECT_EQ(m[2].title, QStringLiteral("Stavenor"));
        antworten.clear();
    }
}

TEST_F(Zimmerzahl, VerschiebenAufGrundVeralteterZimmerWirdAbgelehnt)
{
    buchstabenZimmer();
    // The page shows room 5 ("E"); another workstation moves the rooms
    // meanwhile; later data lie at 99.
    wählen(5);
    stavenor::ZimmerVerschieben(stavenor::Hauptdatenbank, 9, 3, 7, QStringLiteral("C"));
    const QStringList danach = namen();
    antworten.answerInput(QStringLiteral("2")).answer(plat::vbNo).answer(plat::vbOK).answer(plat::vbOK);
    drücken(QStringLiteral("cmdVerschieben"));
    EXPECT_EQ(antworten.messageTexts(),
              (QStringList{kFrageVerschieben, kAnderswo, QStringLiteral("Es wurden keine Daten geändert.")}));
    EXPECT_EQ(namen(), danach);
    antworten.clear();

    ausführen(kHaupt, QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Gelöscht, Abgerechnet) VALUES "
                                     "(9999, 99, 0, 0)"));
    antworten.answerInput(QStringLiteral("2")).answer(plat::vbNo).answer(plat::vbOK).answer(plat::vbOK);
    verschieben(6);
    EXPECT_EQ(antworten.messageTexts(), (QStringList{kFrageVerschieben, QStringLiteral("Auf der Position 99 liegen "
                                                                                       "bereits Daten."),
                                                     QStringLiteral("Es wurden keine Daten geändert.")}));
    EXPECT_EQ(namen(), danach);
}
