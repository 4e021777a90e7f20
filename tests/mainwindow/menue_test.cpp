// The menu bar of the main window: its tree of menus, entries, separators,
// access keys and shortcuts, every entry wired to its handler, and the
// database update, which starts the updater and ends Stavenor at once.
#include "tests/mainwindow/hauptfenster_support.h"

#include "main/startup/hauptfenster.h"
#include "main/startup/programmstart.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/ipc/programstarter.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <functional>

using namespace hauptfenstertest;
using stavenor::frmMain;

namespace {

// One line of the menu tree: a menu of the bar, or an entry of the menu
// above it.
struct Zeile {
    bool menü;
    const char *name;
    const char *text; // nullptr: a separator line
    const char *kürzel;
};

constexpr Zeile M(const char *name, const char *text) { return {true, name, text, ""}; }
constexpr Zeile E(const char *name, const char *text, const char *kürzel = "") { return {false, name, text, kürzel}; }
constexpr Zeile T(const char *name) { return {false, name, nullptr, ""}; }

constexpr Zeile kMenübaum[] = {
    M("mnuDatei", "&Datei"),
    E("mnuDateiParameter", "Eins&tellungen"),
    E("mnuSaisonzeiten", "Saison&zeiten festlegen"),
    E("mnuBeispiedaten", "&Beispieldaten anzeigen"),
    T("mnuTrennng5"),
    E("mnuDateiDrucken", "Stavenor &drucken"),
    T("mnuDateiBorder1"),
    E("mnuDatenbank", "D&atenbankpfad einstellen"),
    E("mnuSicherPfad", "&Datensicherung"),
    T("mnuTeilung19"),
    E("mnuFeiertage", "&Feiertage"),
    E("mnuDateiBeenden", "Be&enden   Alt+F4"),
    M("mnuBearbeiten", "&Bearbeiten"),
    E("mnuBearbeitenReservierung", "Neue &Reservierung"),
    E("mnuDatenAB", "&Daten anzeigen ab:"),
    T("mnuReorgTeilung"),
    E("mnuDateiReorganisation", "Re&organisation"),
    E("mnuAufbereiten", "Daten &aufbereiten"),
    T("mnuTeilung"),
    E("mnuFeltrix", "Datenbank &Update"),
    M("mnuInternet", "Inter&net "),
    E("MnuInternetÜT", "Internet - &Auftritt"),
    M("mnuExtras", "E&xtras"),
    E("mnuAdress", "&Adressverwaltung"),
    E("mnuArtikel", "A&rtikel"),
    T("mnuteilung2"),
    E("mnuAuswert", "&Statistik"),
    E("mnuDatenexport", "&Datenexport"),
    E("mnuDatenimport", "Da&tenimport"),
    M("mnuDaten", "Datenübersicht"),
    E("mnuSuchen", "Daten &suchen, Listen erstellen", "Ctrl+S"),
    E("mnuSchnellsuche", "Schnellsuche A&dressen", "Ctrl+A"),
    T("mnuteilung44"),
    E("mnurechnungsNummern", "Suche nach &Rechnungsnummern"),
    E("mnuAbreiseSuche", "Suche nach &Abreisedatum"),
    T("mnuTeilung45"),
    E("mnuLetzte", "Zuletzt geöffnete Reservierung"),
    M("mnuHilfe", "&Info"),
    E("mnuHandbuch", "H&andbuch"),
    E("mnuInternetHilfe", "Erste &Schritte für den Internet - Auftritt"),
    T("mnuTrenung10"),
    E("mnuStavenor", "&Stavenor"),
};

const char *const kAbhakbar = "mnuBeispiedaten";

// The design's tree, one line per menu or entry; the load names the info
// entry after the business, `infoText` stands in for its design caption.
QStringList erwarteterBaum(const QString &infoText = QString())
{
    QStringList zeilen;
    for (const Zeile &z : kMenübaum) {
        const QString name = QString::fromUtf8(z.name);
        if (z.menü) {
            zeilen << QStringLiteral("%1 \"%2\"").arg(name, QString::fromUtf8(z.text));
            continue;
        }
        if (!z.text) {
            zeilen << QStringLiteral("  %1 —").arg(name);
            continue;
        }
        QString text = QString::fromUtf8(z.text);
        if (name == QLatin1String("mnuStavenor") && !infoText.isNull())
            text = infoText;
        QString zeile = QStringLiteral("  %1 \"%2\"").arg(name, text);
        if (*z.kürzel)
            zeile += QStringLiteral(" [%1]").arg(QString::fromUtf8(z.kürzel));
        if (qstrcmp(z.name, kAbhakbar) == 0)
            zeile += QStringLiteral(" abhakbar");
        zeilen << zeile;
    }
    return zeilen;
}

// The window's tree in the same form, read from the bar's actions and each
// menu's actions.
QStringList gezeigterBaum(const frmMain &f)
{
    QStringList zeilen;
    for (const QAction *oben : f.menuBar()->actions()) {
        const QMenu *menü = oben->menu();
        QString zeile = QStringLiteral("%1 \"%2\"").arg(oben->objectName(), oben->text());
        if (!menü) {
            zeilen << zeile + QStringLiteral(" (kein Menü)");
            continue;
        }
        if (menü->objectName() != oben->objectName())
            zeile += QStringLiteral(" (Menü heißt %1)").arg(menü->objectName());
        zeilen << zeile;
        for (const QAction *a : menü->actions()) {
            if (a->isSeparator()) {
                zeilen << QStringLiteral("  %1 —").arg(a->objectName());
                continue;
            }
            QString eintrag = QStringLiteral("  %1 \"%2\"").arg(a->objectName(), a->text());
            const QString kürzel = a->shortcut().toString(QKeySequence::PortableText);
            if (!kürzel.isEmpty())
                eintrag += QStringLiteral(" [%1]").arg(kürzel);
            if (a->isCheckable())
                eintrag += QStringLiteral(" abhakbar");
            zeilen << eintrag;
        }
    }
    return zeilen;
}

// QObject keeps its count of a signal's receivers to itself and its
// subclasses; the pointer to its own member is reached through one.
struct Empfänger : QObject {
    using QObject::receivers;
};

int auslöserEmpfänger(const QAction *a)
{
    return (a->*&Empfänger::receivers)(SIGNAL(triggered(bool)));
}

// A menu itself listens to its entries' triggers; what an unwired entry of a
// plain menu counts.
int empfängerOhneVerbindung()
{
    QMenu probe;
    return auslöserEmpfänger(probe.addAction(QStringLiteral("x")));
}

class Menue : public HauptfensterTest {
protected:
    // Watches the end of the program: what was started by then.
    class BeobachtetesEnde : public TestEndedienste {
    public:
        std::function<void()> beimEnde;
        void ProgrammEnde() override
        {
            if (beimEnde)
                beimEnde();
            TestEndedienste::ProgrammEnde();
        }
    };

    plat::ipc::StartRecorder starts;
    BeobachtetesEnde beobachtet;
    frmMain *f = nullptr;

    void SetUp() override
    {
        HauptfensterTest::SetUp();
        endedienste = &beobachtet;
    }
    void TearDown() override
    {
        stavenor::Installationsnummer = 0;
        HauptfensterTest::TearDown();
    }

    // Loads the window; no message on the way.
    void laden()
    {
        f = starten();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(meldungen().isEmpty());
        aufrufe.clear();
    }
    // An executable file of the program folder.
    void programm(const QString &name)
    {
        QFile datei(env.file(name));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.close();
        datei.setPermissions(datei.permissions() | QFileDevice::ExeOwner);
    }
    QString pfad(const QString &name) const { return QFileInfo(env.file(name)).absoluteFilePath(); }
    void wählen(const char *name)
    {
        QAction *a = f->Menüeintrag(QString::fromUtf8(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }

    // A category link of an address that does not exist: the end routine's
    // clean-ups delete it.
    void verwaisteZuordnungAnlegen()
    {
        const QString lokal = QStringLiteral("Lokal.mdb");
        ausführen(lokal, QStringLiteral("INSERT INTO tbAdresskategorie (AdressKatName) VALUES ('Verwaist')"));
        const int kategorie = abfrage(lokal, QStringLiteral("SELECT max(IDAdresskategorie) FROM tbAdresskategorie")).toInt();
        verwaisteAdresse = abfrage(lokal, QStringLiteral("SELECT max(ID) FROM Address")).toInt() + 1000;
        ausführen(lokal, QStringLiteral("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) "
                                        "VALUES (?, ?)"),
                  {verwaisteAdresse, kategorie});
    }
    int verwaisteZuordnungen()
    {
        return abfrage(QStringLiteral("Lokal.mdb"),
                       QStringLiteral("SELECT count(*) FROM tbAdress_zu_Adresskategorie WHERE IDAdresse = ?"),
                       {verwaisteAdresse})
            .toInt();
    }

    int verwaisteAdresse = 0;
};

const QString kUpdateFrage = QStringLiteral(
    "Damit das Datenbankupdate ausgeführt werden kann, muss der Stavenor geschlossen werden. Der Stavenor muss "
    "ebenfalls auf alen Computern im Netzwerk geschlossen werden. Möchten Sie den Vorgang fortsetzen?");

} // namespace

TEST_F(Menue, DerEntwurfHatDenMenuebaumMitZugriffstastenTrennlinienUndKuerzeln)
{
    frmMain entwurf(lade, ende);
    EXPECT_EQ(gezeigterBaum(entwurf), erwarteterBaum());
}

TEST_F(Menue, DasGeladeneFensterBehaeltDenBaumUndNenntDenInfoeintragNachDemBetrieb)
{
    laden();
    EXPECT_EQ(gezeigterBaum(*f), erwarteterBaum(kTitel));
}

TEST_F(Menue, JederEintragDesGeladenenFenstersHatGenauEinenAbnehmer)
{
    laden();
    const int ohne = empfängerOhneVerbindung();
    QStringList abweichend;
    for (const Zeile &z : kMenübaum) {
        if (z.menü || !z.text)
            continue;
        const QAction *a = f->Menüeintrag(QString::fromUtf8(z.name));
        if (!a) {
            abweichend << QStringLiteral("%1 fehlt").arg(QString::fromUtf8(z.name));
            continue;
        }
        const int abnehmer = auslöserEmpfänger(a) - ohne;
        if (abnehmer != 1)
            abweichend << QStringLiteral("%1: %2 Abnehmer").arg(QString::fromUtf8(z.name)).arg(abnehmer);
    }
    EXPECT_EQ(abweichend, QStringList());
}

TEST_F(Menue, DatenbankUpdateStartetFeltrixMitDerInstallationsnummerUndBeendetStavenorOhneFragen)
{
    programm(QStringLiteral("Feltrix"));
    verwaisteZuordnungAnlegen();
    laden();
    stavenor::Installationsnummer = 1;
    qsizetype startsBeimEnde = -1;
    beobachtet.beimEnde = [&] {
        startsBeimEnde = starts.calls.size();
        EXPECT_FALSE(stavenor::Hauptdatenbank.isOpen()) << "the end routine closes the database first";
    };

    antworten.answer(plat::vbOK);
    wählen("mnuFeltrix");

    const QList<plat::DialogRecord> boxen = antworten.messages();
    ASSERT_EQ(boxen.size(), 1) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(boxen[0].text, kUpdateFrage);
    EXPECT_EQ(boxen[0].buttons, plat::Buttons::OKCancel);
    EXPECT_EQ(boxen[0].icon, plat::Icon::None);
    EXPECT_EQ(boxen[0].title, plat::applicationTitle());
    EXPECT_FALSE(antworten.unexpected());

    ASSERT_EQ(starts.calls.size(), 1);
    EXPECT_TRUE(starts.calls[0].program);
    EXPECT_EQ(starts.calls[0].binary, pfad(QStringLiteral("Feltrix")));
    EXPECT_EQ(starts.calls[0].arguments, QStringLiteral("1"));

    // The end routine, not the window's unload: no backup, clean-ups done.
    EXPECT_EQ(beobachtet.beendet, 1);
    EXPECT_EQ(startsBeimEnde, 1) << "Feltrix is started before Stavenor ends";
    EXPECT_EQ(beobachtet.sicherungen, 0);
    EXPECT_EQ(verwaisteZuordnungen(), 0);
    EXPECT_TRUE(stavenor::EndeAngefordert);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Menue, DasEchteEndeNachDemDatenbankUpdateVerbirgtDasFensterOhneSchliessfragen)
{
    endedienste = &stavenor::ProgrammEndedienste();
    programm(QStringLiteral("Feltrix"));
    laden();

    antworten.answer(plat::vbOK);
    wählen("mnuFeltrix");

    EXPECT_EQ(antworten.messageTexts(), QStringList{kUpdateFrage});
    EXPECT_FALSE(antworten.unexpected());
    EXPECT_EQ(starts.calls.size(), 1);
    EXPECT_TRUE(stavenor::EndeAngefordert);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(stavenor::Hauptdatenbank.isOpen());
}

struct Bleibefall {
    const char *fall;
    bool feltrixDa;
    int antwort;
    const char *zweiteMeldung; // "" for none
};

class DatenbankUpdateOhneEnde : public Menue, public testing::WithParamInterface<Bleibefall> {};

TEST_P(DatenbankUpdateOhneEnde, StavenorBleibtOffen)
{
    const Bleibefall fall = GetParam();
    if (fall.feltrixDa)
        programm(QStringLiteral("Feltrix"));
    laden();

    antworten.answer(fall.antwort);
    if (*fall.zweiteMeldung)
        antworten.answer(plat::vbOK);
    wählen("mnuFeltrix");

    QStringList erwartet{kUpdateFrage};
    if (*fall.zweiteMeldung)
        erwartet << QString::fromUtf8(fall.zweiteMeldung);
    EXPECT_EQ(antworten.messageTexts(), erwartet);
    EXPECT_FALSE(antworten.unexpected());
    EXPECT_TRUE(starts.calls.isEmpty());
    EXPECT_EQ(beobachtet.beendet, 0);
    EXPECT_FALSE(stavenor::EndeAngefordert);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(stavenor::HauptfensterGeladen);
    EXPECT_EQ(stavenor::GeladenesHauptfenster(), f);
    EXPECT_TRUE(stavenor::Hauptdatenbank.isOpen());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Menue, DatenbankUpdateOhneEnde,
                         testing::Values(Bleibefall{"Abbrechen", true, plat::vbCancel, ""},
                                         Bleibefall{"FeltrixFehlt", false, plat::vbOK, "Datei nicht gefunden"}),
                         [](const testing::TestParamInfo<Bleibefall> &i) { return std::string(i.param.fall); });
