// The main window tests' fixture.
#include "tests/mainwindow/hauptfenster_support.h"

#include "data/clstabfelder.h"
#include "data/schemaschritte.h"
#include "main/plan/planwerte.h"
#include "main/plan/planwidget.h"
#include "main/startup/frmdatenbank.h"
#include "main/startup/frmmaskeaufbauen.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/installation.h"
#include "main/startup/parametereinlesen.h"
#include "main/startup/programmstart.h"
#include "main/startup/programmwerte.h"
#include "main/startup/standardwerte.h"
#include "main/startup/verknuepfungen.h"
#include "platform/core/settingsstore.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace hauptfenstertest {

namespace {

const QStringList kDateien = {QStringLiteral("Lokal.mdb"), QStringLiteral("Zentral.mdb"),
                              QStringLiteral("Stavenor.mdb"), QStringLiteral("Beispiel.mdb")};

// The prepared files, made once for all tests.
QTemporaryDir &vorlage()
{
    static QTemporaryDir ordner;
    return ordner;
}

QString argument(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

// The plan area of the program, with its procedures recorded.
class AufzeichnenderPlan : public stavenor::Planbereich {
public:
    AufzeichnenderPlan(std::unique_ptr<stavenor::Planbereich> innen, QStringList &aufrufe, const QString &feiertag)
        : innen_(std::move(innen)), aufrufe_(aufrufe), feiertag_(feiertag)
    {
    }
    QWidget *Widget() override { return innen_->Widget(); }
    qint32 SUBSetLabels(int anzahlZimmer, stavenor::HauptfensterGeometrie &g) override
    {
        aufrufe_ << QStringLiteral("SUBSetLabels(%1)").arg(anzahlZimmer);
        return innen_->SUBSetLabels(anzahlZimmer, g);
    }
    qint32 subGenTage(int anzahlZimmer, int anzahlTage, qint32 linienlänge,
                      stavenor::HauptfensterGeometrie &g) override
    {
        aufrufe_ << QStringLiteral("subGenTage(%1, %2, %3)").arg(anzahlZimmer).arg(anzahlTage).arg(linienlänge);
        return innen_->subGenTage(anzahlZimmer, anzahlTage, linienlänge, g);
    }
    void subZeigeDatum(const QDateTime &start, int anzahlTage) override
    {
        aufrufe_ << QStringLiteral("subZeigeDatum(%1, %2)").arg(start.date().toString(Qt::ISODate)).arg(anzahlTage);
        innen_->subZeigeDatum(start, anzahlTage);
    }
    QString FeiertagsName(const QDate &datum) override
    {
        aufrufe_ << QStringLiteral("FeiertagsName(%1)").arg(datum.toString(Qt::ISODate));
        return feiertag_;
    }
    void AdressListeLaden() override
    {
        aufrufe_ << QStringLiteral("AdressListeLaden");
        innen_->AdressListeLaden();
    }
    void GeometrieÜbernehmen(const stavenor::HauptfensterGeometrie &g) override { innen_->GeometrieÜbernehmen(g); }

private:
    std::unique_ptr<stavenor::Planbereich> innen_;
    QStringList &aufrufe_;
    const QString &feiertag_;
};

} // namespace

// --- Recording services --------------------------------------------------------------

bool AufzeichnendeLadedienste::notieren(const QString &eintrag)
{
    aufrufe_ << eintrag;
    if (fehler)
        fehler(eintrag);
    for (const QString &schritt : übersprungen)
        if (eintrag.startsWith(schritt))
            return false;
    return true;
}

bool AufzeichnendeLadedienste::ParameterEinlesen(stavenor::LoaderWindows &fenster)
{
    if (!notieren(QStringLiteral("ParameterEinlesen")))
        return false;
    const bool ergebnis = Ladedienste::ParameterEinlesen(fenster);
    if (ergebnis && nachParametern)
        nachParametern();
    return ergebnis;
}

void AufzeichnendeLadedienste::ZimmerTabelleLaden()
{
    if (notieren(QStringLiteral("ZimmerTabelleLaden")))
        Ladedienste::ZimmerTabelleLaden();
}

short AufzeichnendeLadedienste::ZusatzspaltenBelegt()
{
    if (!notieren(QStringLiteral("ZusatzspaltenBelegt")))
        return {};
    return Ladedienste::ZusatzspaltenBelegt();
}

bool AufzeichnendeLadedienste::ZimVonBisFehlt()
{
    if (!notieren(QStringLiteral("ZimVonBisFehlt")))
        return {};
    return Ladedienste::ZimVonBisFehlt();
}

void AufzeichnendeLadedienste::ZimVonBisSpeichern(short ersterRaum, short letzterRaum)
{
    if (notieren(QStringLiteral("ZimVonBisSpeichern(%1, %2)").arg(ersterRaum).arg(letzterRaum)))
        Ladedienste::ZimVonBisSpeichern(ersterRaum, letzterRaum);
}

QString AufzeichnendeLadedienste::BeschriftungLesen(const QString &feld)
{
    if (!notieren(QStringLiteral("BeschriftungLesen(%1)").arg(feld)))
        return {};
    return Ladedienste::BeschriftungLesen(feld);
}

int AufzeichnendeLadedienste::Beispieldatenschalter()
{
    // Whether the window was shown and the start window closed by now.
    QString zustand;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmMain") && w->isVisible())
            zustand = QStringLiteral(" frmMain sichtbar");
    if (stavenor::MaskeGeladen)
        zustand += QStringLiteral(" Startfenster geladen");
    if (!notieren(QStringLiteral("Beispieldatenschalter") + zustand))
        return {};
    return Ladedienste::Beispieldatenschalter();
}

void AufzeichnendeLadedienste::BemerkAdrAnlegen()
{
    if (notieren(QStringLiteral("BemerkAdrAnlegen")))
        Ladedienste::BemerkAdrAnlegen();
}

void AufzeichnendeLadedienste::BlockbuchungFelderAnlegen(bool beispiel)
{
    if (notieren(QStringLiteral("BlockbuchungFelderAnlegen(%1)").arg(argument(beispiel))))
        Ladedienste::BlockbuchungFelderAnlegen(beispiel);
}

void AufzeichnendeLadedienste::KategorieFeldAnlegen(bool beispiel)
{
    if (notieren(QStringLiteral("KategorieFeldAnlegen(%1)").arg(argument(beispiel))))
        Ladedienste::KategorieFeldAnlegen(beispiel);
}

void AufzeichnendeLadedienste::ZahlartTabelleAnlegen(bool beispiel)
{
    if (notieren(QStringLiteral("ZahlartTabelleAnlegen(%1)").arg(argument(beispiel))))
        Ladedienste::ZahlartTabelleAnlegen(beispiel);
}

void AufzeichnendeLadedienste::ParameterFelderAnlegen(bool beispiel)
{
    if (notieren(QStringLiteral("ParameterFelderAnlegen(%1)").arg(argument(beispiel))))
        Ladedienste::ParameterFelderAnlegen(beispiel);
}

void AufzeichnendeLadedienste::ZahlartFeldAnlegen(bool beispiel)
{
    if (notieren(QStringLiteral("ZahlartFeldAnlegen(%1)").arg(argument(beispiel))))
        Ladedienste::ZahlartFeldAnlegen(beispiel);
}

void AufzeichnendeLadedienste::StandardLandAnlegen()
{
    if (notieren(QStringLiteral("StandardLandAnlegen")))
        Ladedienste::StandardLandAnlegen();
}

void AufzeichnendeLadedienste::SystemordnerAnlegen(const QString &name)
{
    if (notieren(QStringLiteral("SystemordnerAnlegen(%1)").arg(name)))
        Ladedienste::SystemordnerAnlegen(name);
}

void AufzeichnendeLadedienste::ZusatzprogrammePrüfen(stavenor::Hauptfenster &fenster)
{
    if (notieren(QStringLiteral("ZusatzprogrammePrüfen")))
        Ladedienste::ZusatzprogrammePrüfen(fenster);
}

void AufzeichnendeLadedienste::VorgabeZimmerEinlesen()
{
    if (notieren(QStringLiteral("VorgabeZimmerEinlesen")))
        Ladedienste::VorgabeZimmerEinlesen();
}

void AufzeichnendeLadedienste::AngeboteBereinigen(const QString &datum, stavenor::Hauptfenster &fenster)
{
    if (notieren(QStringLiteral("AngeboteBereinigen(%1)").arg(datum)))
        Ladedienste::AngeboteBereinigen(datum, fenster);
}

QString TestEndedienste::DatenSichern(const QString &art, bool ohneZugriffsMeldung)
{
    EXPECT_EQ(art, QStringLiteral("Datenbank"));
    EXPECT_FALSE(ohneZugriffsMeldung);
    ++sicherungen;
    stavenor::Hauptdatenbank.close();
    stavenor::Hauptdatenbank = plat::db::Database();
    return sicherung;
}

void TestEndedienste::ProgrammEnde()
{
    ++beendet;
    stavenor::EndeAngefordert = true;
}

// --- The fixture ------------------------------------------------------------------------

void HauptfensterTest::SetUpTestSuite()
{
    if (QFile::exists(vorlage().filePath(QStringLiteral("Lokal.mdb"))))
        return;
    // The files are made with the password of a program folder's configuration.
    testsupport::TestEnvironment umgebung;
    for (const QString &name : kDateien)
        ASSERT_TRUE(QFile::copy(testsupport::shippedFolder() + QLatin1Char('/') + name, vorlage().filePath(name)));
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);
    data::TextProtokoll protokoll;
    data::clsTabFelder tf(protokoll,
                          data::UpdatePfade{vorlage().filePath(QStringLiteral("Zentral.mdb")),
                                            vorlage().filePath(QStringLiteral("Stavenor.mdb")),
                                            vorlage().filePath(QStringLiteral("Beispiel.mdb")),
                                            vorlage().filePath(QStringLiteral("Lokal.mdb"))});
    data::SchemaMigrationen keine;
    ASSERT_TRUE(data::DatenbankenAktualisieren(tf, keine)) << protokoll.text().toStdString();
    plat::db::Database lokal =
        plat::db::Database::open(vorlage().filePath(QStringLiteral("Lokal.mdb")), plat::db::passwordConnect());
    stavenor::FehlendeStandardwerteAnlegen(lokal);
    lokal.execute(QStringLiteral("UPDATE tblParameter SET F1 = ? WHERE Satz = 'titel'"), {kTitel});
    if (lokal.openRecordset(QStringLiteral("SELECT F1 FROM tblParameter WHERE Satz = 'titel'")).eof())
        lokal.execute(QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES ('titel', ?)"), {kTitel});
    lokal.close();
}

void HauptfensterTest::SetUp()
{
    programmwerteZurücksetzen();
    for (const QString &name : kDateien) {
        QFile::remove(env.file(name));
        ASSERT_TRUE(QFile::copy(vorlage().filePath(name), env.file(name)));
    }
    plat::saveSetting(stavenor::kAnwendung, stavenor::kAbschnitt, QStringLiteral("Pfad"),
                      env.file(QStringLiteral("Stavenor.mdb")));
    plat::saveSetting(stavenor::kAnwendung, stavenor::kAbschnitt, QStringLiteral("Zentral"),
                      env.file(QStringLiteral("Zentral.mdb")));
    plat::saveSetting(stavenor::kAnwendung, stavenor::kAbschnitt, QStringLiteral("BeispielPfad"),
                      env.file(QStringLiteral("Beispiel.mdb")));
    // The schema steps linked the prepared front end to the prepared files.
    stavenor::AlleVerknüpfungenErneuern(env.file(QStringLiteral("Stavenor.mdb")), env.file(QStringLiteral("Zentral.mdb")));
    ASSERT_TRUE(antworten.records().isEmpty());
    stavenor::PlanbereichFabrikSetzen([this](QWidget *eltern) -> std::unique_ptr<stavenor::Planbereich> {
        return std::make_unique<AufzeichnenderPlan>(stavenor::PlanWidgetErzeugen(eltern), aufrufe, feiertag);
    });
    stavenor::HauptfensterFabrikSetzen(
        [this]() -> stavenor::Hauptfenster * { return new stavenor::frmMain(lade, *endedienste); });
}

void HauptfensterTest::TearDown()
{
    stavenor::HauptfensterNeuLaden = true;
    programmwerteZurücksetzen();
    stavenor::PlanbereichFabrikSetzen(nullptr);
}

stavenor::frmMain *HauptfensterTest::starten()
{
    stavenor::frmMaskeAufbauen::Laden();
    return dynamic_cast<stavenor::frmMain *>(stavenor::GeladenesHauptfenster());
}

QString HauptfensterTest::einstellung(const QString &name)
{
    return plat::getSetting(stavenor::kAnwendung, stavenor::kAbschnitt, name);
}

QVariant HauptfensterTest::abfrage(const QString &datei, const QString &sql, const QVariantList &werte)
{
    plat::db::Database db = plat::db::Database::open(env.file(datei), plat::db::passwordConnect());
    plat::db::Recordset rs = db.openRecordset(sql, werte);
    return rs.eof() ? QVariant() : rs.value(0);
}

void HauptfensterTest::ausführen(const QString &datei, const QString &sql, const QVariantList &werte)
{
    plat::db::Database db = plat::db::Database::open(env.file(datei), plat::db::passwordConnect());
    db.execute(sql, werte);
}

QStringList HauptfensterTest::meldungen()
{
    const QStringList texte = antworten.messageTexts();
    antworten.clear();
    return texte;
}

void programmwerteZurücksetzen()
{
    using namespace stavenor;
    // A window still loaded goes without its closing questions.
    HauptfensterNeuLaden = true;
    HauptfensterEntladen();
    frmDatenbank::Entladen();
    frmMaskeAufbauen::Entladen();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmMain"))
            w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HauptfensterFabrikSetzen(nullptr);
    EinstellungswerteZuruecksetzen();
    InstallationsnamenSetzen(0);
    AdressenAusHauptinstanz = false;
    HauptfensterGeladen = false;
    HauptfensterNeuLaden = false;
    DatenbankFensterGeladen = false;
    EndeAngefordert = false;
    AnzeigeStart = QDateTime();
    PlanRechterRand = 0;
    ScrollMaximum = 0;
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace hauptfenstertest
