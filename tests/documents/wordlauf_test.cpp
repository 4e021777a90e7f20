// The Word run of the reservation documents: the kinds, the binding of the
// main document by the text block 'WordProgramm', and every way a run can
// fail, each ending with the normal pointer and both buttons enabled.
#include "tests/documents/dokument_support.h"

#include "main/documents/reservierungsdaten.h"
#include "main/documents/wordautomation.h"
#include "main/documents/wordprogrammaktiv.h"
#include "platform/word/document.h"

using namespace dokumenttest;
using stavenor::DruckenReservierung;
using stavenor::WordDokumentErstellen;

namespace {

class Wordlauf : public DokumentTest {
protected:
    QString vorlage() const { return env.file(QStringLiteral("ResBestätigung.docx")); }

    void vorlageBinden(const QString &datei)
    {
        plat::word::Document d = plat::word::Document::open(vorlage());
        d.bindDataSource(datei);
        d.save();
    }

    QString gebunden() const { return plat::word::Document::open(vorlage()).dataSourceName(); }

    // The text of the stored document's body part.
    QString gespeichert() const
    {
        if (gezeigt.size() != 1)
            return QString();
        return QString::fromUtf8(plat::word::Document::open(gezeigt[0]).package().part(QStringLiteral("word/document.xml")));
    }

    void erwarteFreigegeben()
    {
        EXPECT_FALSE(dialog.sanduhr);
        EXPECT_TRUE(dialog.vorschauAktiv);
        EXPECT_TRUE(dialog.rechnungAktiv);
    }
};

TEST(Dokumentart, vorlageWirdGenauVerglichen)
{
    using stavenor::DokumentArt;
    const QList<QPair<const char *, DokumentArt>> fälle = {
        {"\\Angebot.doc", DokumentArt::Angebot},          {"\\Anmeldung.doc", DokumentArt::Anmeldung},
        {"\\ResBestätigung.doc", DokumentArt::Bestätigung}, {"\\x.doc", DokumentArt::Bestätigung},
        {"\\angebot.doc", DokumentArt::Bestätigung},      {"Angebot.doc", DokumentArt::Bestätigung},
    };
    for (const auto &[vorlage, art] : fälle)
        EXPECT_EQ(stavenor::DokumentArtVonVorlage(QString::fromUtf8(vorlage)), art) << vorlage;
    EXPECT_TRUE(stavenor::WordVerfügbar());
}

TEST_F(Wordlauf, wordProgrammAktivNachDemTextbaustein)
{
    EXPECT_TRUE(stavenor::WordProgrammAktiv());
    const QList<QPair<QVariant, bool>> fälle = {
        {QStringLiteral("Ja"), true}, {QStringLiteral("ja"), false}, {QStringLiteral("Nein"), false},
        {QStringLiteral("Ja "), false}, {QVariant(), false},
    };
    for (const auto &[inhalt, aktiv] : fälle) {
        text(QStringLiteral("WordProgramm"), inhalt);
        EXPECT_EQ(stavenor::WordProgrammAktiv(), aktiv) << inhalt.toString().toStdString();
    }
    EXPECT_TRUE(antworten.records().isEmpty());

    sql(QStringLiteral("DROP TABLE tblTexte"));
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(stavenor::WordProgrammAktiv());
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
}

TEST_F(Wordlauf, ohneOderMitJaWirdDieVorlageNeuGebunden)
{
    for (const QVariant &inhalt : {QVariant(), QVariant(QStringLiteral("Ja"))}) {
        if (inhalt.isValid())
            text(QStringLiteral("WordProgramm"), inhalt);
        vorlageBinden(QStringLiteral("anders.doc"));
        gezeigt.clear();
        DruckenReservierung(dialog, false, false);
        EXPECT_EQ(gebunden(), QStringLiteral("Best.doc"));
        EXPECT_TRUE(gespeichert().contains(QStringLiteral("Wagner")));
        EXPECT_FALSE(gespeichert().contains(QStringLiteral("MERGEFIELD")));
    }
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(QLatin1Char('|')).toStdString();
}

TEST_F(Wordlauf, mitNeinGiltDieEigeneBindung)
{
    {
        plat::TextFile anders(env.file(QStringLiteral("anders.doc")), plat::TextFile::Mode::Output);
        anders.printLine(QStringLiteral("Nachname;VorName"));
        anders.printLine(QStringLiteral("Sonderfall;Berta"));
    }
    vorlageBinden(QStringLiteral("anders.doc"));
    for (const char *inhalt : {"Nein", "ja"}) {
        text(QStringLiteral("WordProgramm"), QString::fromUtf8(inhalt));
        gezeigt.clear();
        DruckenReservierung(dialog, false, false);
        EXPECT_EQ(gebunden(), QStringLiteral("anders.doc"));
        EXPECT_TRUE(gespeichert().contains(QStringLiteral("Sonderfall"))) << inhalt;
        EXPECT_FALSE(gespeichert().contains(QStringLiteral("Wagner"))) << inhalt;
    }
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(QLatin1Char('|')).toStdString();
}

TEST_F(Wordlauf, mitNeinUndOhneBindungOderDatenquelleMeldetDenSchritt)
{
    text(QStringLiteral("WordProgramm"), QStringLiteral("Nein"));
    struct Fall {
        const char *name;
        std::function<void()> vorbereiten;
        QString meldung;
    };
    const Fall fälle[] = {
        {"ohne Bindung",
         [&] {
             plat::word::Document d = plat::word::Document::open(vorlage());
             d.makePlain();
             d.save();
         },
         QStringLiteral("Die Vorlage ResBestätigung.docx ist mit keiner Datenquelle verbunden.(4605/4)")},
        {"fehlende Datenquelle", [&] { vorlageBinden(QStringLiteral("fehlt.doc")); }, QStringLiteral("(53/4)")},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.name);
        fall.vorbereiten();
        antworten.clear();
        antworten.answer(plat::vbOK);
        gezeigt.clear();
        DruckenReservierung(dialog, false, false);
        ASSERT_EQ(antworten.messages().size(), 1);
        EXPECT_TRUE(antworten.messages()[0].text.endsWith(fall.meldung)) << antworten.messages()[0].text.toStdString();
        EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
        EXPECT_EQ(antworten.messages()[0].title, plat::applicationTitle());
        EXPECT_TRUE(gezeigt.isEmpty());
        EXPECT_TRUE(dialog.verlauf.contains(QStringLiteral("Vorschau aus")));
        erwarteFreigegeben();
    }
}

TEST_F(Wordlauf, eineVorlageDieFehltOderKeineWordDateiIstMeldetWordAlsNichtGeoeffnet)
{
    const QList<QPair<const char *, QByteArray>> fälle = {{"fehlt", QByteArray()}, {"kein zip", "kein Dokument"}};
    for (const auto &[name, inhalt] : fälle) {
        SCOPED_TRACE(name);
        QFile::remove(vorlage());
        if (!inhalt.isEmpty()) {
            QFile f(vorlage());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        }
        antworten.clear();
        antworten.answer(plat::vbOK).answer(plat::vbOK);
        dialog.verlauf.clear();
        DruckenReservierung(dialog, false, false);
        ASSERT_EQ(antworten.messages().size(), 2);
        EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
        EXPECT_EQ(antworten.messages()[0].title, kTitel);
        EXPECT_TRUE(antworten.messages()[0].text.contains(QStringLiteral("resbestätigung.docx"), Qt::CaseInsensitive)) << antworten.messages()[0].text.toStdString();
        EXPECT_EQ(antworten.messages()[1].text, QStringLiteral("Das Programm 'Word' konnte nicht geöffnet werden."));
        EXPECT_EQ(antworten.messages()[1].icon, plat::Icon::Exclamation);
        EXPECT_EQ(antworten.messages()[1].title, kTitel);
        EXPECT_FALSE(dialog.verlauf.contains(QStringLiteral("Vorschau aus")));
        EXPECT_TRUE(gezeigt.isEmpty());
        erwarteFreigegeben();
    }
}

TEST_F(Wordlauf, vorlageInKleinbuchstabenWirdGefunden)
{
    ASSERT_TRUE(QFile::rename(vorlage(), env.file(QStringLiteral("resbestätigung.docx"))));
    DruckenReservierung(dialog, false, false);
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(gespeichert().contains(QStringLiteral("Wagner")));
}

TEST_F(Wordlauf, einBelegtesDokumentMeldetNurDenDruck)
{
    stavenor::LetzterDokumentname = QStringLiteral("Vorheriges");
    ASSERT_TRUE(QDir(env.file(QStringLiteral("Bestätigungen"))).mkdir(kKürzel + QStringLiteral(".docx")));
    antworten.answer(plat::vbOK);
    DruckenReservierung(dialog, false, false);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Das Dokument wird gerade gedruckt oder ist bereits geöffnet."));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Exclamation);
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Drucken"));
    EXPECT_EQ(stavenor::LetzterDokumentname, QStringLiteral("Vorheriges"));
    EXPECT_TRUE(gezeigt.isEmpty());
    erwarteFreigegeben();
}

TEST_F(Wordlauf, kurzinfoMitSchraegstrichUndUnbekannteVorlage)
{
    sql(QStringLiteral("UPDATE tblBelegung SET Kürzel = 'Wagner12_03-15_03/1'"));
    DruckenReservierung(dialog, false, false);
    EXPECT_EQ(gezeigt, QStringList{env.file(QStringLiteral("Bestätigungen/Wagner12_03-15_03_1.docx"))});
    EXPECT_EQ(stavenor::DokumentDaten.Kürzel, QStringLiteral("Wagner12_03-15_03/1"));
    EXPECT_EQ(stavenor::LetzterDokumentname, QStringLiteral("Wagner12_03-15_03/1"));

    gezeigt.clear();
    WordDokumentErstellen(dialog, true, QStringLiteral("\\x.doc"));
    EXPECT_EQ(gezeigt, QStringList{env.file(QStringLiteral("Bestätigungen/Wagner12_03-15_03_1.docx"))});
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(QLatin1Char('|')).toStdString();
    erwarteFreigegeben();
}

// Two workstations running from one program folder make a confirmation at
// the same time: the second writes Best.doc for its guest after the first
// wrote its own and before the first merged. Whether the run binds the
// template anew or the template's own binding to "Best.doc" is used, each
// workstation's document holds its own guest.
TEST_F(Wordlauf, jederArbeitsplatzMischtSeineEigenenDaten)
{
    sql(QStringLiteral("INSERT INTO Address (ID, Anrede, FirstName, LastName, Address, PostalCode, City, Country) "
                       "VALUES (2, 'Herr', 'Bernd', 'Krause', 'Hafenweg 2', '24103', 'Kiel', 'Deutschland')"));
    sql(QStringLiteral("INSERT INTO tblBelegung (Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, "
                       "AnzahlÜbernachtungen, Preis, PreisProNacht) VALUES (1, ?, ?, 2, 1, 'Krause10_03-12_03', 1, 2, "
                       "150, 75)"),
        {QDate(2026, 3, 10), QDate(2026, 3, 12)});
    TestDialog zweiterDialog;
    zweiterDialog.id = QString::number(idBelegung + 1);
    testsupport::Workstation zweiter;
    dialog.vorDerMischung = [&] {
        // The other workstation is another process: its run leaves this
        // one's program-wide values alone.
        const stavenor::DokumentDatenSatz daten = stavenor::DokumentDaten;
        const QString letzter = stavenor::LetzterDokumentname;
        {
            testsupport::Workstation::Current am(zweiter);
            DruckenReservierung(zweiterDialog, false, false);
        }
        stavenor::DokumentDaten = daten;
        stavenor::LetzterDokumentname = letzter;
    };
    const QString eigenes = env.file(QStringLiteral("Bestätigungen/") + kKürzel + QStringLiteral(".docx"));
    const QString anderes = env.file(QStringLiteral("Bestätigungen/Krause10_03-12_03.docx"));
    const auto körper = [](const QString &pfad) {
        return QString::fromUtf8(plat::word::Document::open(pfad).package().part(QStringLiteral("word/document.xml")));
    };
    for (const char *inhalt : {"Nein", "Ja"}) {
        SCOPED_TRACE(inhalt);
        text(QStringLiteral("WordProgramm"), QString::fromUtf8(inhalt));
        gezeigt.clear();
        DruckenReservierung(dialog, false, false);
        ASSERT_EQ(gezeigt, (QStringList{anderes, eigenes}));
        EXPECT_EQ(gebunden(), QStringLiteral("Best.doc"));
        EXPECT_TRUE(körper(eigenes).contains(QStringLiteral("Wagner")));
        EXPECT_FALSE(körper(eigenes).contains(QStringLiteral("Krause")));
        EXPECT_TRUE(körper(anderes).contains(QStringLiteral("Krause")));
        EXPECT_FALSE(QFileInfo::exists(env.file(QStringLiteral("Best.doc"))));
    }
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(QLatin1Char('|')).toStdString();
}

} // namespace
