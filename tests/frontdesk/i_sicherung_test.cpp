// Backup and restore of the day in the real backup window of the main menu: a
// complete backup (the Word documents with the stored documents' folders, and
// the databases), then a stay of this step deleted in the reservation dialog
// and the day's confirmation document lost; the databases and then the Word
// documents restored from the backups: the stay and the confirmation are
// back, the day's stays are untouched, the update run the restore starts
// passes, and Stavenor works on with the restored files.
#include "tests/frontdesk/tag_support.h"

#include "main/plan/frmmain.h"
#include "main/plan/zeitnavigation.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/reservation/reservierungspeichern.h"
#include "main/startup/clsdateien.h"
#include "main/startup/frmdatensicherung.h"
#include "main/startup/programmwerte.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/ipc/programstarter.h"
#include "tests/frontdesk/tag_fenster.h"
#include "tests/gui/runningprogram.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

using namespace stavenor;

namespace frontdesk {
namespace {

// Answers as scripted and runs `beiMeldung` while each message box is up,
// as the desktop goes on (the plan's timer strikes) while the user reads it.
class Antworten : public plat::ScriptedAnswerer {
public:
    std::function<void(const plat::DialogRecord &)> beiMeldung;

protected:
    void recorded(const plat::DialogRecord &record) override
    {
        if (beiMeldung)
            beiMeldung(record);
    }
};

class Sicherung : public ::testing::Test {
protected:
    Antworten antworten;
    plat::ScopedDialogs dialoge{antworten};

    // Each backup folder is named one second after the one before, as the
    // user's backups are, however fast the test runs.
    QDateTime uhr = QDateTime::currentDateTime();

    void SetUp() override
    {
        ASSERT_TRUE(bereit());
        ASSERT_TRUE(stavenorLäuft(antworten));
        ASSERT_GT(tagWerte().ersteBuchung, 0) << "the booking step did not run";
        setSicherungsUhr([this] {
            uhr = uhr.addSecs(1);
            return uhr;
        });
    }
    void TearDown() override
    {
        setSicherungsUhr({});
        frmReservierung::Instanz().Schließen();
    }
    QString meldungen() const { return antworten.messageTexts().join(QStringLiteral(" | ")); }

    // Runs `tun` in the backup window opened from the main menu and closes
    // it afterwards.
    void imSicherungsfenster(const std::function<void(frmDatensicherung &)> &tun)
    {
        bool offen = false;
        menüeintrag("mnuSicherPfad", [&] {
            auto *fenster = dynamic_cast<frmDatensicherung *>(QApplication::activeModalWidget());
            ASSERT_NE(fenster, nullptr);
            offen = true;
            tun(*fenster);
            drücken(fenster->findChild<QPushButton *>(QStringLiteral("cmdAbbrechen")));
        });
        EXPECT_TRUE(offen);
    }

    // Chooses the newest backup of the kind ("Datenbanken", "Word-Dateien")
    // in the restore tab's list; its folder, "" when there is none.
    static QString sicherungWählen(frmDatensicherung &fenster, const QString &art)
    {
        auto *liste = fenster.findChild<QListWidget *>(QStringLiteral("List1"));
        const QList<QListWidgetItem *> treffer =
            liste->findItems(QStringLiteral("(") + art + QStringLiteral(")"), Qt::MatchEndsWith);
        if (treffer.isEmpty())
            return QString();
        liste->setCurrentItem(treffer.first());
        fenster.List1_Click();
        return fenster.findChild<QLineEdit *>(QStringLiteral("txtAuswahl"))->text();
    }

    // The folder a message "... gesichert nach <folder>." names.
    QString gesichertNach(const QString &anfang) const
    {
        for (const QString &m : antworten.messageTexts())
            if (m.startsWith(anfang))
                return m.mid(anfang.size()).chopped(1);
        return QString();
    }
};

TEST_F(Sicherung, J_DieWiederherstellungBringtDieGeloeschteReservierungUndDieDokumenteZurueck)
{
    // A stay of this step, in a room free for its nights.
    const QDate von = QDate::currentDate().addDays(50), bis = von.addDays(2);
    qint32 zimmer = 0;
    for (const QString &z : spalte(kBeispieldaten, QStringLiteral("SELECT Zimmernummer FROM tbZimmernummern "
                                                                  "WHERE PreisDefault > 0 ORDER BY Zimmernummer")))
        if (zimmer == 0 && zimmerFrei(z.toInt(), von, bis))
            zimmer = z.toInt();
    ASSERT_GT(zimmer, 0);
    ReservierungsFenster *f =
        neueReservierungFürNeuenGast(antworten, von, bis, zimmer, QStringLiteral("Wegener"), QStringLiteral("Ute"));
    ASSERT_NE(f, nullptr);
    plat::setText(f->Steuerelement(QStringLiteral("cboTarif")), QStringLiteral("60"));
    f->KürzelVorschlagen();
    antworten.clear();
    ASSERT_TRUE(f->Speicher().Reserv()) << meldungen().toStdString();
    const qint32 id = plat::text(f->Steuerelement(QStringLiteral("fldID"))).toInt();
    ASSERT_GT(id, 0);
    frmReservierung::Instanz().Schließen();
    auto gespeichert = [&] {
        return wert(kBeispieldaten, QStringLiteral("SELECT COUNT(*) FROM tblBelegung WHERE ID = ?"), {id}).toInt();
    };
    ASSERT_EQ(gespeichert(), 1);

    // The day's confirmation.
    const QString kürzel = wert(kBeispieldaten, QStringLiteral("SELECT Kürzel FROM tblBelegung WHERE ID = ?"),
                                {tagWerte().ersteBuchung})
                               .toString();
    const QString bestätigung = datei(QStringLiteral("Bestätigungen/") + kürzel + QStringLiteral(".docx"));
    QFile dokument(bestätigung);
    ASSERT_TRUE(dokument.open(QIODevice::ReadOnly)) << bestätigung.toStdString();
    const QByteArray inhalt = dokument.readAll();
    dokument.close();
    const QStringList tagesbuchungen =
        spalte(kBeispieldaten, QStringLiteral("SELECT ID || ';' || Zimmernummer || ';' || Von || ';' || Preis FROM "
                                              "tblBelegung WHERE ID IN (?, ?) ORDER BY ID"),
               {tagWerte().ersteBuchung, tagWerte().zweiteBuchung});

    // The complete backup, the installation's first. While the user closes
    // the word processor, as the question asks, the plan's timer strikes its
    // reload: the plan waits for the data files the backup has released and
    // reloads at the first strike after it.
    const QString frage =
        QStringLiteral("Bitte schliessen Sie zum Sichern der Word-Dokumente zunächst das Programm 'Microsoft Word'.");
    auto *zeitgeber = planfenster()->findChild<QTimer *>(QStringLiteral("TimerAktualisieren"));
    ASSERT_NE(zeitgeber, nullptr);
    const int zählerVorher = AktualisierenZähler;
    antworten.beiMeldung = [&](const plat::DialogRecord &r) {
        if (r.text != frage)
            return;
        AktualisierenZähler = 5;
        QMetaObject::invokeMethod(zeitgeber, "timeout");
    };
    imSicherungsfenster([&](frmDatensicherung &fenster) {
        antworten.clear();
        antworten.answer(plat::vbYes).answer(plat::vbOK).answer(plat::vbOK).answer(plat::vbOK);
        drücken(fenster.findChild<QPushButton *>(QStringLiteral("cmdKomplett")));
    });
    antworten.beiMeldung = nullptr;
    EXPECT_EQ(antworten.messageTexts().mid(0, 2), (QStringList{"Datensicherung jetzt durchführen?", frage}))
        << meldungen().toStdString();
    EXPECT_EQ(antworten.messageTexts().size(), 4) << meldungen().toStdString();
    EXPECT_EQ(AktualisierenZähler, 5) << "the reload waits for the next strike";
    AktualisierenZähler = zählerVorher;
    const QString word = gesichertNach(QStringLiteral("Die Word-Dokumente wurden erfolgreich gesichert nach "));
    const QString daten = gesichertNach(QStringLiteral("Die Datenbanken wurden erfolgreich gesichert nach "));
    ASSERT_FALSE(word.isEmpty()) << meldungen().toStdString();
    ASSERT_FALSE(daten.isEmpty()) << meldungen().toStdString();
    EXPECT_FALSE(antworten.unexpected()) << antworten.failures().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(QFileInfo::exists(word + QStringLiteral("/Bestätigungen/") + kürzel + QStringLiteral(".docx")));
    for (const char *name : {"Stavenor.mdb", "Zentral.mdb", "Beispiel.mdb"})
        EXPECT_TRUE(QFileInfo::exists(daten + QString::fromUtf8(name))) << name;
    ASSERT_TRUE(Hauptdatenbank.isOpen()) << "the backup opens the data again";

    // The stay deleted in the dialog, the confirmation lost.
    NeueReservierung = false;
    frmReservierung::Instanz().lnIdBelegung = id;
    f = frmReservierung::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    antworten.clear();
    antworten.answer(plat::vbYes);
    drücken(f->Steuerelement(QStringLiteral("cmdLöschen")));
    EXPECT_EQ(antworten.messageTexts(), QStringList{"Soll die aktuelle Reservierung gelöscht werden?"});
    frmReservierung::Instanz().Schließen();
    EXPECT_EQ(gespeichert(), 0);
    ASSERT_TRUE(QFile::remove(bestätigung));

    // The databases restored, then the Word documents; the restore starts
    // the update run, and the plan is built anew afterwards.
    // The updater lies in the program folder as in an installation; its start
    // is recorded and run below with the real binary.
    const QString feltrix = datei(QStringLiteral("Feltrix"));
    ASSERT_TRUE(QFile::link(testsupport::builtProgramFolder() + QStringLiteral("/Feltrix"), feltrix));
    struct Weg {
        QString pfad;
        ~Weg() { QFile::remove(pfad); }
    } wegräumen{feltrix};
    plat::ipc::StartRecorder starts;
    imSicherungsfenster([&](frmDatensicherung &fenster) {
        fenster.findChild<QTabWidget *>()->setCurrentIndex(1);
        ASSERT_EQ(sicherungWählen(fenster, QStringLiteral("Datenbanken")), daten);
        fenster.findChild<QRadioButton *>(QStringLiteral("opDB_0"))->setChecked(true);
        antworten.clear();
        antworten.answer(plat::vbOK).answer(plat::vbYes).answer(plat::vbOK).answer(plat::vbOK);
        drücken(fenster.findChild<QPushButton *>(QStringLiteral("cmdRueckSichern")));
        EXPECT_EQ(antworten.messageTexts().value(3),
                  "Die Daten wurden wiederhergestellt. Das Datenbankupdate wird gestartet.")
            << meldungen().toStdString();
        EXPECT_TRUE(fenster.ProgNeuStarten);

        ASSERT_EQ(sicherungWählen(fenster, QStringLiteral("Word-Dateien")), word + QLatin1Char('/'));
        fenster.findChild<QRadioButton *>(QStringLiteral("opDB_1"))->setChecked(true);
        antworten.clear();
        antworten.answer(plat::vbYes).answer(plat::vbOK).answer(plat::vbOK).answer(plat::vbOK);
        drücken(fenster.findChild<QPushButton *>(QStringLiteral("cmdRueckSichern")));
        EXPECT_EQ(antworten.messageTexts().value(3), "Die Daten wurden wiederhergestellt.") << meldungen().toStdString();
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(antworten.unexpected()) << antworten.failures().join(QStringLiteral(" | ")).toStdString();

    EXPECT_EQ(gespeichert(), 1) << "the deleted stay is back";
    ASSERT_TRUE(dokument.open(QIODevice::ReadOnly)) << "the confirmation is back";
    EXPECT_EQ(dokument.readAll(), inhalt);
    EXPECT_EQ(spalte(kBeispieldaten, QStringLiteral("SELECT ID || ';' || Zimmernummer || ';' || Von || ';' || Preis FROM "
                                                    "tblBelegung WHERE ID IN (?, ?) ORDER BY ID"),
                     {tagWerte().ersteBuchung, tagWerte().zweiteBuchung}),
              tagesbuchungen);

    // The update run the restore started, with the real updater.
    ASSERT_EQ(starts.calls.size(), 1);
    EXPECT_EQ(starts.calls[0].binary, feltrix);
    EXPECT_EQ(starts.calls[0].arguments, "KeinWord");
    testgui::RunningProgram update(testsupport::builtProgramFolder() + QStringLiteral("/Feltrix"),
                                   {starts.calls[0].arguments}, "Meldung: OK\n");
    ASSERT_TRUE(update.waitFor([](const QList<plat::DialogRecord> &r) {
        return std::any_of(r.begin(), r.end(), [](const plat::DialogRecord &d) {
            return d.kind == plat::DialogRecord::Kind::Message;
        });
    }));
    QStringList updateMeldungen;
    for (const plat::DialogRecord &d : update.records())
        if (d.kind == plat::DialogRecord::Kind::Message)
            updateMeldungen << d.text;
    EXPECT_EQ(updateMeldungen, QStringList{"Alle Tabellen und Felder wurden angelegt."});
    EXPECT_TRUE(update.close());

    // Stavenor works on: the plan window built anew, the restored stay
    // opens and is deleted for good.
    frmMain *plan = planfenster();
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(Hauptdatenbank.isOpen());
    frmReservierung::Instanz().lnIdBelegung = id;
    NeueReservierung = false;
    f = frmReservierung::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(plat::text(f->Steuerelement(QStringLiteral("fldVon"))), von.toString(QStringLiteral("dd.MM.yyyy")));
    antworten.clear();
    antworten.answer(plat::vbYes);
    drücken(f->Steuerelement(QStringLiteral("cmdLöschen")));
    frmReservierung::Instanz().Schließen();
    EXPECT_EQ(gespeichert(), 0) << meldungen().toStdString();
}

} // namespace
} // namespace frontdesk
