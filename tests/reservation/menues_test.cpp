// The reservation dialog's document menus: defining and opening the further
// documents 6 to 10 with the address export, the documents stored for the
// reservation under their shortcut keys, the account overviews, the print of
// the dialog and the correction of old billed states; every input box, file
// dialog and message scripted, the desktop's opening recorded.
#include "tests/reservation/reservierung_support.h"

#include "main/reservation/dokumentmenues.h"
#include "main/startup/clspfade.h"
#include "platform/core/settingsstore.h"
#include "platform/core/textfile.h"
#include "platform/ipc/programstarter.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QUrl>

using namespace stavenor;
using namespace restest;

namespace {

using plat::statecolor::ButtonFace;

const char *const kPfadFrage = "Für welchen Eintrag möchten Sie den Pfad festlegen. Wählen Sie 1 für den ersten "
                               "Eintrag, 2 für  den zweiten Eintrag usw.";

class Menues : public ReservierungTest {
protected:
    plat::ipc::StartRecorder starter;

    void SetUp() override
    {
        ReservierungTest::SetUp();
        objPfade = clsPfade();
        objPfade.Pfadfinden();
        frmZahlungAdr::Instanz() = frmZahlungAdr{};
        Dokumentmenues::VorDemDrucken() = nullptr;
    }
    void TearDown() override
    {
        Dokumentmenues::VorDemDrucken() = nullptr;
        qunsetenv("VELMORA_DRUCK_PDF");
        objPfade = clsPfade();
        ReservierungTest::TearDown();
    }

    static QVariant parameter(const char *satz, const char *feld)
    {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT %1 FROM tblParameter WHERE Satz = ?").arg(QString::fromUtf8(feld)),
            {QString::fromUtf8(satz)});
        return rs.eof() ? QVariant(QStringLiteral("keine Zeile")) : rs.value(0);
    }

    // Entry k with its file, name and flag stored as a definition stores them.
    void eintrag(int k, const QString &datei, const char *exportFlagge)
    {
        objPfade.Pfadsetzen(k, QStringLiteral("Eintrag %1").arg(k), datei, QString::fromUtf8(exportFlagge));
    }

    QStringList geöffnet() const
    {
        QStringList pfade;
        for (const auto &call : starter.calls)
            pfade << (call.url.isLocalFile() ? call.url.toLocalFile() : call.url.toString());
        return pfade;
    }

    static QAction *menü(ReservierungsFenster *f, const char *name, int index = -1)
    {
        QAction *a = f->Menüeintrag(QString::fromUtf8(name), index);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
};

// --- The menus ----------------------------------------------------------------------

TEST_F(Menues, EintraegeUndVerborgenesMenue)
{
    ReservierungsFenster *f = öffnen((speichern(Zeile{}), 1));
    ASSERT_NE(f, nullptr);
    const struct {
        const char *name;
        const char *text;
        const char *taste;
    } einträge[] = {
        {"mnuResDrucken", "&Reservierung drucken", ""},
        {"mnuPfade", "&Pfade einrichten", ""},
        {"mnuVorhRechnung", "vorhandene Rechnung öffnen", "Ctrl+E"},
        {"mnuVorhBest", "vorhandene Bestätigung öffnen", "Ctrl+B"},
        {"mnuvorhAngebot", "vorhandener Angebot öffnen", "Ctrl+A"},
        {"mnuRechnungAdr", "Übersicht für die &Reservierungsadresse", ""},
        {"mnuRechnungsadresse", "Übersicht für die R&echnungsadresse", ""},
        {"mnuStatus", "&Status Abgerechnet für alte Reservierungen ändern", ""},
    };
    for (const auto &e : einträge) {
        QAction *a = menü(f, e.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(e.text));
        EXPECT_EQ(a->shortcut().toString(), QString::fromUtf8(e.taste)) << e.name;
    }
    QStringList menüs;
    for (QAction *a : f->findChild<QMenuBar *>()->actions())
        if (a->isVisible())
            menüs << a->text();
    EXPECT_EQ(menüs, (QStringList{"&Datei", "Dr&ucken", "&Adressen", "&Weitere Dokumente"}));
    for (int k = 6; k <= 10; ++k)
        EXPECT_EQ(menü(f, "mnuDok", k)->text(), QStringLiteral("Dokument %1").arg(k - 5));
}

// --- Defining an entry ---------------------------------------------------------------

TEST_F(Menues, EintragFestlegen)
{
    speichern(Zeile{});
    ReservierungsFenster *f = öffnen(1);
    const QString datei = env.file(QStringLiteral("Vorlagen/Meldeschein.odt"));
    antworten.answerInput("2").answerInput("Meldeschein").answer(plat::vbOK).answerFile(datei).answer(plat::vbYes);
    menü(f, "mnuPfade")->trigger();
    const QList<plat::DialogRecord> r = antworten.records();
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(r[0].text, kPfadFrage);
    EXPECT_EQ(r[0].title, "Weitere Dokumente öffnen");
    EXPECT_EQ(r[0].proposed, "1");
    EXPECT_EQ(r[1].text, "Geben Sie einem Namen für den Menüeintrag an.");
    EXPECT_EQ(r[1].title, "Menüeintrag Namen vergeben");
    EXPECT_EQ(r[1].proposed, "");
    EXPECT_EQ(r[2].text, "Wählen Sie im folgenden Dialog bitte die Datei aus, die geöffnet werden soll.");
    EXPECT_EQ(r[2].title, "Datei festlegen");
    EXPECT_EQ(r[3].kind, plat::DialogRecord::Kind::File);
    EXPECT_EQ(r[3].folder, env.programFolder());
    EXPECT_EQ(r[3].filter, "");
    EXPECT_EQ(r[4].text, "Möchten Sie vor dem Aufruf der Datei die Daten der aktuellen Adresse exportieren?");
    EXPECT_EQ(r[4].title, "Seriendruck vorbereiten");
    EXPECT_EQ(r[4].buttons, plat::Buttons::YesNo);

    EXPECT_EQ(parameter("Menünamen", "F7"), "Meldeschein");
    EXPECT_EQ(parameter("Menü_Export", "F7"), "Ja");
    EXPECT_EQ(plat::getSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), QStringLiteral("0strpfad7")), datei);
    EXPECT_EQ(menü(f, "mnuDok", 7)->text(), "Meldeschein");
    frmReservierung::Instanz().Schließen();
    f = öffnen(1);
    EXPECT_EQ(menü(f, "mnuDok", 7)->text(), "Meldeschein");
    EXPECT_EQ(menü(f, "mnuDok", 6)->text(), "Dokument 1");
}

TEST_F(Menues, EintragFestlegenBrichtAb)
{
    speichern(Zeile{});
    ReservierungsFenster *f = öffnen(1);
    // Answers outside 1 to 5 end without a message.
    for (const char *antwort : {"0", "6", "x", ""}) {
        SCOPED_TRACE(antwort);
        antworten.clear();
        antworten.answerInput(QString::fromUtf8(antwort));
        menü(f, "mnuPfade")->trigger();
        EXPECT_EQ(antworten.records().size(), 1);
    }
    // "3x" passes the range and fails on the addition.
    antworten.clear();
    antworten.answerInput("3x").answer(plat::vbOK);
    menü(f, "mnuPfade")->trigger();
    ASSERT_EQ(antworten.records().size(), 2);
    EXPECT_EQ(antworten.records()[1].text, plat::VbError(13).description());
    EXPECT_EQ(antworten.records()[1].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.records()[1].title, kTitel);
    // An empty name, and Cancel in the file dialog, store and show nothing more.
    antworten.clear();
    antworten.answerInput("1").answerInput("");
    menü(f, "mnuPfade")->trigger();
    EXPECT_EQ(antworten.records().size(), 2);
    antworten.clear();
    antworten.answerInput("1").answerInput("Meldeschein").answer(plat::vbOK).cancelFile();
    menü(f, "mnuPfade")->trigger();
    EXPECT_EQ(antworten.records().size(), 4);
    EXPECT_EQ(parameter("Menünamen", "F6"), "keine Zeile");
    EXPECT_EQ(parameter("Menünamen", "F8"), "keine Zeile");
    EXPECT_EQ(menü(f, "mnuDok", 6)->text(), "Dokument 1");

    // A definition of the reservation list's entries leaves these captions.
    clsPfade liste;
    liste.Pfadsetzen(2, QStringLiteral("Liste"), env.file(QStringLiteral("liste.odt")), QStringLiteral("Nein"));
    objPfade.Pfadfinden();
    f->DokumentMenüAktualisieren();
    for (int k = 6; k <= 10; ++k)
        EXPECT_EQ(menü(f, "mnuDok", k)->text(), QStringLiteral("Dokument %1").arg(k - 5));
}

// --- Opening an entry --------------------------------------------------------------------

TEST_F(Menues, EintragOeffnenMitAdressexport)
{
    ASSERT_TRUE(QDir(env.programFolder()).mkdir(QStringLiteral("Serienbrief")));
    const QString datei = env.file(QStringLiteral("Serienbrief/Brief.odt"));
    QFile brief(datei);
    ASSERT_TRUE(brief.open(QIODevice::WriteOnly));
    brief.close();
    const QString exportdatei = env.file(QStringLiteral("Serienbrief/adresse.doc"));
    eintrag(8, datei, "Ja");
    speichern(Zeile{});
    ReservierungsFenster *f = öffnen(1);
    ASSERT_EQ(text(f, "txtIDadresse"), "1");

    antworten.answer(plat::vbOK);
    menü(f, "mnuDok", 8)->trigger();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Adressdaten wurden exportiert nach " + exportdatei + ".");
    EXPECT_EQ(antworten.messages()[0].title, plat::applicationTitle());
    EXPECT_EQ(geöffnet(), QStringList{datei});
    QFile export_(exportdatei);
    ASSERT_TRUE(export_.open(QIODevice::ReadOnly));
    const QString inhalt = plat::fromWindows1252(export_.readAll());
    EXPECT_TRUE(inhalt.startsWith("Name;Vorname;Telefon;Fax;Strasse;PLZ;Ort;Land;Bemerkungen;Email;Anrede;Firma\r\n"
                                  "Wagner;Anna;"))
        << inhalt.toStdString();
    EXPECT_TRUE(inhalt.contains(";12345;Berlin;"));

    // The file gone: the export is written all the same, then the failure.
    QFile::remove(datei);
    QFile::remove(exportdatei);
    starter.calls.clear();
    antworten.clear();
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    menü(f, "mnuDok", 8)->trigger();
    ASSERT_EQ(antworten.messages().size(), 2);
    EXPECT_TRUE(QFile::exists(exportdatei));
    EXPECT_EQ(antworten.messages()[1].text,
              "Die gewünschte Datei konnte nicht geöffnet werden. Bitte richten Sie den Pfad neu ein.");
    EXPECT_EQ(antworten.messages()[1].icon, plat::Icon::Exclamation);
    EXPECT_EQ(antworten.messages()[1].title, kTitel);

    // The guest deleted meanwhile: the export fails, the file is opened.
    ASSERT_TRUE(brief.open(QIODevice::WriteOnly));
    brief.close();
    sql("DELETE FROM Address WHERE ID = 1");
    starter.calls.clear();
    antworten.clear();
    antworten.answer(plat::vbOK);
    menü(f, "mnuDok", 8)->trigger();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Datenexport gescheitert");
    EXPECT_EQ(antworten.messages()[0].title, plat::applicationTitle());
    EXPECT_EQ(geöffnet(), QStringList{datei});

    // A guest ID that is no number ends the handler before anything opens.
    starter.calls.clear();
    antworten.clear();
    antworten.answer(plat::vbOK);
    plat::setText(s(f, "txtIDadresse"), "x");
    menü(f, "mnuDok", 8)->trigger();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_TRUE(starter.calls.isEmpty());
}

TEST_F(Menues, EintragOeffnenOhneExport)
{
    const QString datei = env.file(QStringLiteral("Hausordnung.odt"));
    QFile f1(datei);
    ASSERT_TRUE(f1.open(QIODevice::WriteOnly));
    f1.close();
    eintrag(6, datei, "Nein");
    speichern(Zeile{});
    ReservierungsFenster *f = öffnen(1);
    plat::setText(s(f, "txtIDadresse"), "x");
    menü(f, "mnuDok", 6)->trigger();
    EXPECT_TRUE(antworten.messages().isEmpty());
    EXPECT_EQ(geöffnet(), QStringList{datei});
    EXPECT_FALSE(QFile::exists(env.file(QStringLiteral("adresse.doc"))));
}

// --- Stored documents ---------------------------------------------------------------------

TEST_F(Menues, GespeicherteDokumenteUeberIhreTasten)
{
    Zeile z;
    z.kürzel = QStringLiteral("Wagner12_03-15_03/1");
    speichern(z);
    ASSERT_TRUE(QDir(env.programFolder()).mkpath(QStringLiteral("Bestätigungen")));
    const QString bestätigung = env.file(QStringLiteral("Bestätigungen/Wagner12_03-15_03_1.docx"));
    QFile datei(bestätigung);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    ReservierungsFenster *f = öffnen(1);
    s(f, "cmdAbgerechnet")->setFocus();
    QTest::keyClick(f, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(geöffnet(), QStringList{bestätigung});
    EXPECT_TRUE(antworten.messages().isEmpty());

    // Never printed: the three messages.
    QFile::remove(bestätigung);
    starter.calls.clear();
    const struct {
        Qt::Key taste;
        const char *meldung;
    } tasten[] = {
        {Qt::Key_E, "Auf diesem Computer ist keine Rechnung mit dieser Kurzinfo gespeichert."},
        {Qt::Key_B, "Auf diesem Computer ist keine Reservierung mit dieser Kurzinfo gspeichert."},
        {Qt::Key_A, "Auf diesem Computer ist kein Angebot mit dieser Kurzinfo gespeichert."},
    };
    for (const auto &t : tasten) {
        antworten.clear();
        antworten.answer(plat::vbOK);
        s(f, "cmdAbgerechnet")->setFocus();
        QTest::keyClick(f, t.taste, Qt::ControlModifier);
        ASSERT_EQ(antworten.messages().size(), 1) << t.meldung;
        EXPECT_EQ(antworten.messages()[0].text, QString::fromUtf8(t.meldung));
        EXPECT_EQ(antworten.messages()[0].title, kTitel);
    }
    EXPECT_TRUE(starter.calls.isEmpty());

    // A focused text box keeps Ctrl+A for itself.
    antworten.clear();
    auto *kürzel = qobject_cast<QLineEdit *>(s(f, "fldKürzel"));
    kürzel->setFocus();
    kürzel->deselect();
    QTest::keyClick(kürzel, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(kürzel->selectedText(), "Wagner12_03-15_03/1");
    EXPECT_TRUE(antworten.messages().isEmpty());

    // Without short info nothing happens; the menu stays hidden.
    plat::setText(s(f, "fldKürzel"), "");
    f->Menüs().mnuVorhBest_Click();
    f->Menüs().mnuVorhRechnung_Click();
    EXPECT_TRUE(antworten.messages().isEmpty());
    EXPECT_TRUE(starter.calls.isEmpty());
    for (QAction *a : f->findChild<QMenuBar *>()->actions())
        EXPECT_FALSE(a->text() == QLatin1String("Vorhandene Date&ien") && a->isVisible());
}

// --- Account overviews ------------------------------------------------------------------------

TEST_F(Menues, Kontouebersichten)
{
    speichern(Zeile{});
    ReservierungsFenster *f = öffnen(1);
    qobject_cast<plat::DataCombo *>(s(f, "cboAdrRechnung"))->setBoundText(2);
    menü(f, "mnuRechnungAdr")->trigger();
    menü(f, "mnuRechnungsadresse")->trigger();
    ASSERT_EQ(FensterAufrufe().size(), 2);
    EXPECT_EQ(FensterAufrufe()[0].Fenster, "frmZahlungAdr");
    EXPECT_EQ(FensterAufrufe()[0].Werte, (QStringList{"IDBelegung=1", "IDAdresse=1"}));
    EXPECT_EQ(FensterAufrufe()[1].Werte, (QStringList{"IDBelegung=1", "IDAdresse=2"}));

    // Without an invoice address: the message, IDBelegung set all the same.
    qobject_cast<plat::DataCombo *>(s(f, "cboAdrRechnung"))->setBoundText(QVariant());
    frmZahlungAdr::Instanz().IDBelegung = 99;
    antworten.answer(plat::vbOK);
    menü(f, "mnuRechnungsadresse")->trigger();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Wählen Sie einen Eintrag im Feld 'Rechnungsadresse'.");
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_EQ(frmZahlungAdr::Instanz().IDBelegung, 1);
    frmReservierung::Instanz().Schließen();

    // An unsaved reservation: IDBelegung 0; without a guest the message.
    f = neu();
    antworten.clear();
    antworten.answer(plat::vbOK);
    menü(f, "mnuRechnungAdr")->trigger();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Wählen Sie einen Eintrag im Feld 'Nachname'.");
    EXPECT_EQ(frmZahlungAdr::Instanz().IDBelegung, 0);
    qobject_cast<plat::DataCombo *>(s(f, "cboGastNeu"))->setBoundText(1);
    menü(f, "mnuRechnungAdr")->trigger();
    ASSERT_EQ(FensterAufrufe().size(), 3);
    EXPECT_EQ(FensterAufrufe()[2].Werte, (QStringList{"IDBelegung=0", "IDAdresse=1"}));
}

// --- Print ---------------------------------------------------------------------------------------

TEST_F(Menues, ReservierungDrucken)
{
    speichern(Zeile{});
    ReservierungsFenster *f = öffnen(1);
    const QString pdf = env.file(QStringLiteral("reservierung.pdf"));
    qputenv("VELMORA_DRUCK_PDF", pdf.toLocal8Bit());
    qint32 beimDruck = 0;
    Dokumentmenues::VorDemDrucken() = [&beimDruck, f] { beimDruck = plat::backColor(f); };
    menü(f, "mnuResDrucken")->trigger();
    EXPECT_EQ(beimDruck, 0xFFFFFF);
    EXPECT_EQ(plat::backColor(f), ButtonFace);
    EXPECT_TRUE(antworten.messages().isEmpty());
    QFile datei(pdf);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    EXPECT_TRUE(inhalt.startsWith("%PDF"));
    EXPECT_EQ(inhalt.count("/Type /Page") - inhalt.count("/Type /Pages"), 1);

    // A printer that fails: the message, and the background all the same.
    Dokumentmenues::VorDemDrucken() = [] { throw plat::VbError(482); };
    antworten.answer(plat::vbOK);
    menü(f, "mnuResDrucken")->trigger();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, plat::VbError(482).description());
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_EQ(plat::backColor(f), ButtonFace);
}

// --- Correction of old billed states ----------------------------------------------------------

TEST_F(Menues, AlteReservierungenAbgerechnet)
{
    speichern(Zeile{});
    ReservierungsFenster *f = öffnen(1);
    ASSERT_EQ(text(f, "cmdBezahlt"), "Nicht Bezahlt");
    antworten.answerInput("30").answer(plat::vbOK);
    menü(f, "mnuStatus")->trigger();
    ASSERT_EQ(antworten.records().size(), 2);
    EXPECT_EQ(antworten.records()[0].title, "Korrektur vorhandener Reservierungsdaten");
    EXPECT_EQ(antworten.records()[0].proposed, "30");
    EXPECT_EQ(antworten.records()[1].text, " Es wurden 1 Reservierungen geändert.");
    EXPECT_EQ(text(f, "cmdBezahlt"), "Bezahlt");
    // The billed indicator and the lock stay until the next loading.
    EXPECT_EQ(text(f, "cmdAbgerechnet"), "&Offen");
    EXPECT_TRUE(s(f, "fldVon")->isEnabled());
    frmReservierung::Instanz().Schließen();

    f = neu();
    plat::setText(s(f, "cmdBezahlt"), "vorher");
    antworten.clear();
    antworten.answer(plat::vbOK);
    menü(f, "mnuStatus")->trigger();
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(antworten.records()[0].text, "Wählen Sie zunächst eine Adresse aus.");
    EXPECT_EQ(text(f, "cmdBezahlt"), "vorher");
    EXPECT_EQ(text(f, "cmdAbgerechnet"), "&Offen");
}

} // namespace
