// The roads of the settings loader that reach windows: the settings dialog
// for a missing or unusable display or colour group, the failed link test,
// and the path of the source-data file on a first start.
#include "tests/settingsloader/ladertest.h"

#include "main/startup/installation.h"
#include "platform/core/error.h"
#include "platform/core/settingsstore.h"

#include <QFile>

using namespace stavenor;

namespace ladertest {
namespace {

const QString kAngaben =
    QStringLiteral("Einstellungen vornehmen: Zum Betrieb von Stavenor werden noch einige Angaben benötigt.");

class Fenster : public LaderTest {};

TEST_F(Fenster, ohneZeitDarstellungOeffnenDieEinstellungenAufSeiteNull)
{
    struct Fall {
        const char *beschreibung;
        std::function<void(plat::db::Database)> vorbereiten;
    };
    const QList<Fall> faelle{
        {"Zeile fehlt", [](plat::db::Database db) { loeschen(db, QStringLiteral("ZeitDarstellung")); }},
        {"F2 leer",
         [](plat::db::Database db) { setzen(db, QStringLiteral("ZeitDarstellung"), QStringLiteral("F2"), QVariant()); }},
        {"F1 zu groß",
         [](plat::db::Database db) {
             setzen(db, QStringLiteral("ZeitDarstellung"), QStringLiteral("F1"), QStringLiteral("40000"));
         }},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.beschreibung);
        neueDateien();
        einrichten();
        f.vorbereiten(beispiel());
        antworten.answer(plat::vbOK);
        ASSERT_TRUE(laden());
        EXPECT_EQ(meldungen(), QStringList{kAngaben});
        EXPECT_EQ(antworten.messages().first().icon, plat::Icon::Information);
        EXPECT_TRUE(fenster.aufrufe.contains(QStringLiteral("frmParameter Seite 0")));
        EXPECT_EQ(AnzahlTage, 35);
        EXPECT_EQ(MarkierterWochentag, 2);
        EXPECT_EQ(fenster.gewaehlteOption, 1); // the loader went on
    }
}

TEST_F(Fenster, ohneFarbenOeffnenDieEinstellungenAufSeiteEins)
{
    struct Fall {
        const char *beschreibung;
        std::function<void(plat::db::Database)> vorbereiten;
    };
    const QList<Fall> faelle{
        {"Zeile fehlt", [](plat::db::Database db) { loeschen(db, QStringLiteral("Farben")); }},
        {"F10 keine Zahl",
         [](plat::db::Database db) { setzen(db, QStringLiteral("Farben"), QStringLiteral("F10"), QStringLiteral("blau")); }},
        {"F1 leer bei leerem F10",
         [](plat::db::Database db) { setzen(db, QStringLiteral("Farben"), QStringLiteral("F1"), QVariant()); }},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.beschreibung);
        neueDateien();
        einrichten();
        f.vorbereiten(lokal());
        antworten.answer(plat::vbOK);
        ASSERT_TRUE(laden());
        EXPECT_EQ(meldungen(), QStringList{kAngaben});
        EXPECT_TRUE(fenster.aufrufe.contains(QStringLiteral("frmParameter Seite 1")));
        EXPECT_EQ(EinstellungenSeite, 1); // not set back
        // The options carry the colours the dialog left (the recording
        // stand-in saves none; the real dialog's save is the settings
        // tests' matter).
        EXPECT_EQ(fenster.optionen[1].farbe, BelegungsartFarben[1]);
    }
}

TEST_F(Fenster, fehlgeschlagenerVerknuepfungstestZeigtDenPfaddialog)
{
    einrichten();
    ASSERT_TRUE(QFile::remove(env.file(QStringLiteral("Zentral.mdb"))));
    EXPECT_FALSE(laden());
    EXPECT_EQ(fenster.aufrufe, (QStringList{QStringLiteral("Unload frmMain"), QStringLiteral("frmDatenbank.Show")}));
    EXPECT_TRUE(HauptfensterNeuLaden);
    EXPECT_TRUE(antworten.messages().isEmpty());
    EXPECT_FALSE(Hauptdatenbank.isOpen());
}

TEST_F(Fenster, ersterStartMerktSichDenPfadDerQuelldaten)
{
    const QString quelldaten = env.file(QStringLiteral("Stavenor.mdb"));
    antworten.answer(plat::vbNo);
    ASSERT_TRUE(laden());
    EXPECT_EQ(plat::getSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), SchlüsselPfad), quelldaten);
    EXPECT_EQ(fenster.aufrufe.first(), QStringLiteral("frmDatenbank.txtDatenbankAktuell = ") + quelldaten);
    EXPECT_EQ(PfadHauptdatenbank, env.file(QStringLiteral("Lokal.mdb")));

    // A path already stored is left as it is.
    neuerStart();
    plat::saveSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), SchlüsselPfad, QStringLiteral("/anderswo/Stavenor.mdb"));
    ASSERT_TRUE(laden());
    EXPECT_EQ(plat::getSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), SchlüsselPfad),
              QStringLiteral("/anderswo/Stavenor.mdb"));
    EXPECT_FALSE(fenster.aufrufe.first().startsWith(QStringLiteral("frmDatenbank")));
}

TEST_F(Fenster, derTitelKommtAuchImBeispielbetriebAusDenEchtenDaten)
{
    einrichten();
    setzen(lokal(), QStringLiteral("titel"), QStringLiteral("F1"), QStringLiteral("Haus Nord"));
    setzen(beispiel(), QStringLiteral("titel"), QStringLiteral("F1"), QStringLiteral("Beispielhaus"));
    Beispieldaten = true;
    ASSERT_TRUE(laden());
    EXPECT_EQ(FensterTitel, QStringLiteral("Haus Nord"));
    EXPECT_EQ(fenster.hauptfensterTitel, QStringLiteral("Haus Nord"));
    EXPECT_EQ(PfadHauptdatenbank, env.file(QStringLiteral("Beispiel.mdb")));
}


// Windows that fail on one call, as a window unloaded meanwhile (364) or
// any other error does.
class FehlerFenster : public RecordingLoaderWindows {
public:
    QString wo;
    int nummer = 0;
    void unloadMain() override
    {
        RecordingLoaderWindows::unloadMain();
        if (wo == QLatin1String("unloadMain"))
            throw plat::VbError(nummer);
    }
    void loadStartWindow() override
    {
        RecordingLoaderWindows::loadStartWindow();
        if (wo == QLatin1String("loadStartWindow"))
            throw plat::VbError(nummer);
    }
};

TEST_F(Fenster, fehlerDerFensterWerdenGezeigtAusserEntladenen)
{
    struct Fall {
        const char *wo;
        int nummer;
        bool verknuepfungKaputt;
        bool ergebnis;
        QStringList meldungen;
    };
    const QList<Fall> faelle{
        {"unloadMain", plat::err::ObjectUnloaded, true, false, {}},
        {"unloadMain", plat::err::InvalidProcedureCall, true, false,
         {QStringLiteral("Ungültiger Prozeduraufruf oder ungültiges Argument")}},
        {"loadStartWindow", plat::err::ObjectUnloaded, false, true, {}},
        {"loadStartWindow", plat::err::InvalidProcedureCall, false, true,
         {QStringLiteral("Ungültiger Prozeduraufruf oder ungültiges Argument")}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::string(f.wo) + " " + std::to_string(f.nummer));
        neueDateien();
        if (f.verknuepfungKaputt)
            ASSERT_TRUE(QFile::remove(env.file(QStringLiteral("Zentral.mdb"))));
        else
            antworten.answer(plat::vbYes);
        FehlerFenster fehlerFenster;
        fehlerFenster.wo = QString::fromUtf8(f.wo);
        fehlerFenster.nummer = f.nummer;
        for (int i = 0; i < f.meldungen.size(); ++i)
            antworten.answer(plat::vbOK);
        EXPECT_EQ(ParameterEinlesen(fehlerFenster), f.ergebnis);
        // Before the title is read the box carries the application's title.
        EXPECT_EQ(antworten.messageTexts().filter(QStringLiteral("Ungültiger")), f.meldungen);
        EXPECT_EQ(HauptfensterAbbrechen, f.nummer == plat::err::ObjectUnloaded);
    }
}

} // namespace
} // namespace ladertest
