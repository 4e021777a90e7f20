// The dialog provider's VB calls and the scripted answerers: what a box shows
// is recorded exactly, and a dialog nobody expected fails the test at once
// instead of waiting for an answer.
#include "platform/core/dialogs.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace plat;

namespace {

// Every dialog of this test program that no test expected is a test failure.
const bool reportUnexpectedDialogs = [] {
    ScriptedAnswerer::setDefaultFailureHandler([](const QString &m) { ADD_FAILURE() << m.toStdString(); });
    return true;
}();

// An answerer whose failures the test itself inspects.
struct Collecting : ScriptedAnswerer {
    Collecting()
    {
        setFailureHandler([this](const QString &m) { seen << m; });
    }
    QStringList seen;
};

void append(const QString &path, const QByteArray &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
    f.write(data);
}

} // namespace

TEST(Meldungen, TextTitelKnoepfeSymbolUndStandardknopfWerdenAufgezeichnet)
{
    ScriptedAnswerer antworten;
    ScopedDialogs scope(antworten);
    antworten.answer(vbNo);
    const int answer = msgBox("Die Datensicherung konnte nicht durchgeführt werden.\r\nTrotzdem?",
                              vbYesNo + vbCritical + vbDefaultButton2, "Wiederherstellung eines alten Datenbestandes");
    EXPECT_EQ(answer, vbNo);
    ASSERT_EQ(antworten.records().size(), 1);
    const DialogRecord &r = antworten.records().first();
    EXPECT_EQ(r.kind, DialogRecord::Kind::Message);
    EXPECT_EQ(r.text, "Die Datensicherung konnte nicht durchgeführt werden.\r\nTrotzdem?");
    EXPECT_EQ(r.title, "Wiederherstellung eines alten Datenbestandes");
    EXPECT_EQ(r.buttons, Buttons::YesNo);
    EXPECT_EQ(r.icon, Icon::Critical);
    EXPECT_EQ(r.defaultButton, 2);
    EXPECT_EQ(r.answer, vbNo);
    EXPECT_FALSE(r.unexpected);
    EXPECT_FALSE(antworten.unexpected());
    EXPECT_EQ(antworten.remaining(), 0);
}

TEST(Meldungen, StilWirdInKnoepfeSymbolUndStandardknopfZerlegt)
{
    const struct {
        int style;
        Buttons buttons;
        Icon icon;
        int defaultButton;
        int defaultAnswer;
    } cases[] = {
        {vbOKOnly, Buttons::OK, Icon::None, 1, vbOK},
        {vbOKCancel + vbInformation, Buttons::OKCancel, Icon::Information, 1, vbOK},
        {vbAbortRetryIgnore + vbExclamation + vbDefaultButton3, Buttons::AbortRetryIgnore, Icon::Exclamation, 3, vbIgnore},
        {vbYesNoCancel + vbQuestion + vbDefaultButton3, Buttons::YesNoCancel, Icon::Question, 3, vbCancel},
        {vbYesNo + vbQuestion + vbDefaultButton2, Buttons::YesNo, Icon::Question, 2, vbNo},
        {vbRetryCancel + vbCritical, Buttons::RetryCancel, Icon::Critical, 1, vbRetry},
        {vbYesNo + vbDefaultButton3, Buttons::YesNo, Icon::None, 1, vbYes}, // no third button: the first
        {vbOKOnly + vbDefaultButton2, Buttons::OK, Icon::None, 1, vbOK},
    };
    for (const auto &c : cases) {
        const MessageRequest r = MessageRequest::fromStyle("t", c.style, "x");
        EXPECT_EQ(r.buttons, c.buttons) << c.style;
        EXPECT_EQ(r.icon, c.icon) << c.style;
        EXPECT_EQ(r.defaultButton, c.defaultButton) << c.style;
        EXPECT_EQ(r.defaultAnswer(), c.defaultAnswer) << c.style;
    }
}

TEST(Meldungen, DeutscheKnopftexte)
{
    EXPECT_EQ(buttonText(vbOK), "OK");
    EXPECT_EQ(buttonText(vbCancel), "Abbrechen");
    EXPECT_EQ(buttonText(vbAbort), "Beenden");
    EXPECT_EQ(buttonText(vbRetry), "Wiederholen");
    EXPECT_EQ(buttonText(vbIgnore), "Ignorieren");
    EXPECT_EQ(buttonText(vbYes), "Ja");
    EXPECT_EQ(buttonText(vbNo), "Nein");
    for (int a = vbOK; a <= vbNo; ++a) {
        EXPECT_EQ(answerFromText(buttonText(a)), a);
        EXPECT_EQ(answerFromText(buttonText(a).toUpper()), a);
        EXPECT_EQ(answerFromText(QString::number(a)), a);
    }
    EXPECT_EQ(answerFromText("Vielleicht"), 0);
    EXPECT_EQ(answerFromText("8"), 0);
}

TEST(Meldungen, OhneEigenenTitelDerAnwendungstitel)
{
    ScriptedAnswerer antworten;
    ScopedDialogs scope(antworten);
    antworten.answer(vbOK).answer(vbOK).answerInput("x").answer(vbOK);

    setApplicationTitle("Stavenor");
    msgBox("ohne Titel");
    msgBox("mit Titel", vbOKOnly, "Datensicherung");
    inputBox("Eingabe ohne Titel");
    setApplicationTitle(QString());
    msgBox("Titel der Anwendung");

    ASSERT_EQ(antworten.records().size(), 4);
    EXPECT_EQ(antworten.records()[0].title, "Stavenor");
    EXPECT_EQ(antworten.records()[1].title, "Datensicherung");
    EXPECT_EQ(antworten.records()[2].title, "Stavenor");
    EXPECT_EQ(antworten.records()[3].title, QGuiApplication::applicationDisplayName());
}

TEST(Meldungen, LeererTitelOhneTitelUndEigenerTitelBleibenGetrennt)
{
    ScriptedAnswerer antworten;
    ScopedDialogs scope(antworten);
    antworten.answer(vbOK).answer(vbOK).answer(vbOK).answerInput("x").answerInput("y");

    setApplicationTitle("Stavenor");
    msgBox("ohne Titel", vbOKOnly);
    msgBox("leerer Titel", vbOKOnly, emptyTitle);
    msgBox("eigener Titel", vbOKOnly, "Pension Seeblick");
    inputBox("Eingabe leer", emptyTitle, "v");
    inputBox("Eingabe ohne");
    setApplicationTitle(QString());

    ASSERT_EQ(antworten.records().size(), 5);
    EXPECT_EQ(antworten.records()[0].title, "Stavenor");
    EXPECT_EQ(antworten.records()[1].title, "");
    EXPECT_EQ(antworten.records()[2].title, "Pension Seeblick");
    EXPECT_EQ(antworten.records()[3].title, "");
    EXPECT_EQ(antworten.records()[3].proposed, "v");
    EXPECT_EQ(antworten.records()[4].title, "Stavenor");
}

TEST(Meldungen, UnerwarteterDialogScheitertSofortStattZuWarten)
{
    Collecting antworten;
    ScopedDialogs scope(antworten);
    // Each call returns at once with the answer that stops what the box asks about.
    EXPECT_EQ(msgBox("a", vbYesNoCancel), vbCancel);
    EXPECT_EQ(msgBox("b", vbYesNo), vbNo);
    EXPECT_EQ(msgBox("c", vbOKOnly), vbOK);
    EXPECT_EQ(msgBox("d", vbAbortRetryIgnore), vbAbort);
    EXPECT_EQ(msgBox("e", vbRetryCancel), vbCancel);
    EXPECT_EQ(inputBox("f", "T", "30"), QString());
    EXPECT_FALSE(fileDialog(FileRequest{}).has_value());
    EXPECT_FALSE(colorDialog(255).has_value());
    PrinterSetup setup;
    EXPECT_FALSE(printerDialog(setup));

    EXPECT_EQ(antworten.seen.size(), 9);
    EXPECT_EQ(antworten.failures(), antworten.seen);
    EXPECT_TRUE(antworten.unexpected());
    for (const DialogRecord &r : antworten.records())
        EXPECT_TRUE(r.unexpected) << r.describe().toStdString();
    EXPECT_NE(antworten.seen.first().indexOf("\"a\""), -1) << antworten.seen.first().toStdString();
}

TEST(Meldungen, FalscheAntwortArtOderFehlenderKnopfIstEinFehler)
{
    Collecting antworten;
    ScopedDialogs scope(antworten);
    antworten.answerInput("30").answer(vbYes).answer(vbRetry);
    EXPECT_EQ(msgBox("Soll gelöscht werden?", vbYesNo), vbNo); // an input answer for a message box
    EXPECT_EQ(msgBox("Weiter?", vbOKCancel), vbCancel);       // Yes is no button of OK/Cancel
    EXPECT_EQ(msgBox("Nochmal?", vbRetryCancel), vbRetry);     // fits
    ASSERT_EQ(antworten.seen.size(), 2);
    EXPECT_TRUE(antworten.records()[0].unexpected);
    EXPECT_TRUE(antworten.records()[1].unexpected);
    EXPECT_FALSE(antworten.records()[2].unexpected);
}

TEST(Meldungen, UnbenutzteAntwortenWerdenGemeldet)
{
    QStringList seen;
    {
        ScriptedAnswerer antworten;
        antworten.setFailureHandler([&](const QString &m) { seen << m; });
        antworten.answer(vbYes).answerInput("6");
    }
    ASSERT_EQ(seen.size(), 1);
    EXPECT_NE(seen.first().indexOf("2 scripted answer(s) not used"), -1) << seen.first().toStdString();
}

TEST(Meldungen, OhneEingerichtetenAnbieterIstJederDialogUnerwartet)
{
    QStringList seen;
    ScriptedAnswerer::setDefaultFailureHandler([&](const QString &m) { seen << m; });
    const int answer = msgBox("Möchten Sie die Datenbanken jetzt sichern?", vbYesNo + vbQuestion);
    ScriptedAnswerer::setDefaultFailureHandler([](const QString &m) { ADD_FAILURE() << m.toStdString(); });
    EXPECT_EQ(answer, vbNo);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_NE(seen.first().indexOf("Möchten Sie die Datenbanken jetzt sichern?"), -1);
}

TEST(Eingaben, EingabefeldZeichnetAufforderungTitelUndVorschlagAuf)
{
    ScriptedAnswerer antworten;
    ScopedDialogs scope(antworten);
    antworten.answerInput("45").cancelInput().answerInput("");
    EXPECT_EQ(inputBox("Vorgang fortsetzen für Reservierungen, die älter sind als (Angabe in Tagen):", "Datenpflege", "30"),
              "45");
    EXPECT_EQ(inputBox("Welche Reservierungen sollen gelöscht werden?", "Löschen", "6", QPoint(3000, 2000)), QString());
    EXPECT_EQ(inputBox("leer"), QString());
    ASSERT_EQ(antworten.records().size(), 3);
    const DialogRecord &r = antworten.records()[0];
    EXPECT_EQ(r.kind, DialogRecord::Kind::Input);
    EXPECT_EQ(r.text, "Vorgang fortsetzen für Reservierungen, die älter sind als (Angabe in Tagen):");
    EXPECT_EQ(r.title, "Datenpflege");
    EXPECT_EQ(r.proposed, "30");
    EXPECT_FALSE(r.cancelled);
    EXPECT_TRUE(antworten.records()[1].cancelled);
    EXPECT_FALSE(antworten.records()[2].cancelled); // OK with an empty answer is no Cancel
}

TEST(Eingaben, DateiFarbeUndDrucker)
{
    ScriptedAnswerer antworten;
    ScopedDialogs scope(antworten);
    antworten.answerFile("/daten/Stavenor.mdb").cancelFile().answerColor(0xADFF95).cancelColor().answerPrinter().answerPrinter(false);

    FileRequest request;
    request.filter = "Stavenor.mdb(Stavenor.mdb)|Stavenor.mdb|Access Datenbanken (*.mdb)|*.mdb|";
    request.fileName = "Stavenor.mdb";
    request.initialFolder = "/daten";
    EXPECT_EQ(fileDialog(request), std::optional<QString>("/daten/Stavenor.mdb"));
    EXPECT_EQ(fileDialog(request), std::nullopt);
    EXPECT_EQ(colorDialog(255), std::optional<qint32>(0xADFF95));
    EXPECT_EQ(colorDialog(255), std::nullopt);
    PrinterSetup setup;
    EXPECT_TRUE(printerDialog(setup));
    EXPECT_FALSE(printerDialog(setup));

    ASSERT_EQ(antworten.records().size(), 6);
    EXPECT_EQ(antworten.records()[0].filter, request.filter);
    EXPECT_EQ(antworten.records()[0].proposed, "Stavenor.mdb");
    EXPECT_EQ(antworten.records()[0].folder, "/daten");
    EXPECT_TRUE(antworten.records()[1].cancelled);
    EXPECT_EQ(antworten.records()[2].color, 255);
    EXPECT_FALSE(antworten.unexpected());
}

TEST(Antwortdatei, ZeilenformatHinUndZurueck)
{
    const struct {
        const char *line;
        ScriptedAnswer::Kind kind;
        int button;
        bool cancel;
        const char *text;
        qint32 color;
    } cases[] = {
        {"Meldung: Ja", ScriptedAnswer::Kind::Message, vbYes, false, "", 0},
        {"Meldung: Beenden", ScriptedAnswer::Kind::Message, vbAbort, false, "", 0},
        {"Eingabe: 30", ScriptedAnswer::Kind::Input, 0, false, "30", 0},
        {"Eingabe:  zwei Blanks ", ScriptedAnswer::Kind::Input, 0, false, " zwei Blanks ", 0},
        {"Eingabe: ", ScriptedAnswer::Kind::Input, 0, false, "", 0},
        {"Eingabe abgebrochen", ScriptedAnswer::Kind::Input, 0, true, "", 0},
        {"Datei: /tmp/Alte Daten/Zentral.mdb", ScriptedAnswer::Kind::File, 0, false, "/tmp/Alte Daten/Zentral.mdb", 0},
        {"Datei abgebrochen", ScriptedAnswer::Kind::File, 0, true, "", 0},
        {"Farbe: 11403157", ScriptedAnswer::Kind::Color, 0, false, "", 0xADFF95},
        {"Farbe abgebrochen", ScriptedAnswer::Kind::Color, 0, true, "", 0},
        {"Drucker: OK", ScriptedAnswer::Kind::Printer, 0, false, "", 0},
        {"Drucker: /tmp/Plan vom Tag.pdf", ScriptedAnswer::Kind::Printer, 0, false, "/tmp/Plan vom Tag.pdf", 0},
        {"Drucker abgebrochen", ScriptedAnswer::Kind::Printer, 0, true, "", 0},
        {"Schließen", ScriptedAnswer::Kind::Close, 0, false, "", 0},
    };
    for (const auto &c : cases) {
        const auto a = ScriptedAnswer::fromLine(QString::fromUtf8(c.line));
        ASSERT_TRUE(a.has_value()) << c.line;
        EXPECT_EQ(a->kind, c.kind) << c.line;
        EXPECT_EQ(a->button, c.button) << c.line;
        EXPECT_EQ(a->cancel, c.cancel) << c.line;
        EXPECT_EQ(a->text, QString::fromUtf8(c.text)) << c.line;
        EXPECT_EQ(a->color, c.color) << c.line;
        EXPECT_EQ(a->toLine(), QString::fromUtf8(c.line)) << c.line;
    }
    // Short forms.
    EXPECT_EQ(ScriptedAnswer::fromLine("Nein\r\n")->button, vbNo);
    EXPECT_EQ(ScriptedAnswer::fromLine("6")->button, vbYes);
    EXPECT_EQ(ScriptedAnswer::fromLine("Farbe: &HFF")->color, 255);
    for (const char *bad : {"Vielleicht", "Meldung: Vielleicht", "Farbe: rot", "Drucker: vielleicht", "Eingabe 30"})
        EXPECT_FALSE(ScriptedAnswer::fromLine(bad).has_value()) << bad;
}

TEST(Antwortdatei, AufzeichnungIstEineZeileJeDialog)
{
    DialogRecord r;
    r.kind = DialogRecord::Kind::Message;
    r.text = "Zeile 1\r\nZeile 2 mit \"Anführung\" und Ümlaut";
    r.title = "Datenbank-Update";
    r.buttons = Buttons::RetryCancel;
    r.icon = Icon::Exclamation;
    r.defaultButton = 2;
    r.answer = vbRetry;
    r.unexpected = true;
    const QByteArray line = r.toJson();
    EXPECT_EQ(line.indexOf('\n'), -1);
    const DialogRecord back = DialogRecord::fromJson(line);
    EXPECT_EQ(back.text, r.text);
    EXPECT_EQ(back.title, r.title);
    EXPECT_EQ(back.buttons, r.buttons);
    EXPECT_EQ(back.icon, r.icon);
    EXPECT_EQ(back.defaultButton, 2);
    EXPECT_EQ(back.answer, vbRetry);
    EXPECT_TRUE(back.unexpected);

    DialogRecord w;
    w.kind = DialogRecord::Kind::Window;
    w.title = "Adressverwaltung Version 4.01";
    w.objectName = "frmMain";
    const DialogRecord wb = DialogRecord::fromJson(w.toJson());
    EXPECT_EQ(wb.kind, DialogRecord::Kind::Window);
    EXPECT_EQ(wb.title, w.title);
    EXPECT_EQ(wb.objectName, "frmMain");
}

TEST(Antwortdatei, AntwortenAusDateiUndAufzeichnungInDatei)
{
    QTemporaryDir tmp;
    const QString answers = tmp.filePath("antworten.txt");
    const QString records = tmp.filePath("protokoll.txt");
    append(answers, "# Kommentar\n\nMeldung: Ja\nEingabe: 12\n");

    FileAnswerer antworten(answers, records);
    antworten.setFailureHandler([](const QString &) {});
    int afterDialog = 0;
    antworten.setAfterDialog([&] { ++afterDialog; });
    ScopedDialogs scope(antworten);

    EXPECT_EQ(msgBox("Frage?", vbYesNo + vbQuestion, "Titel"), vbYes);
    EXPECT_EQ(inputBox("Anzahl?"), "12");
    // Nothing more in the file: unexpected, answered with Cancel.
    EXPECT_EQ(msgBox("Noch eine?", vbOKCancel), vbCancel);
    // Answers appended while the program runs are found.
    append(answers, "Nein\nSchließen\nMeldung: OK");
    EXPECT_FALSE(antworten.takeCloseCommand()); // "Nein" comes first
    EXPECT_EQ(msgBox("Weiter?", vbYesNo), vbNo);
    EXPECT_TRUE(antworten.takeCloseCommand());
    EXPECT_FALSE(antworten.takeCloseCommand());
    EXPECT_EQ(msgBox("Letzte", vbOKOnly), vbOK); // a last line without line feed counts
    EXPECT_EQ(afterDialog, 5);

    const QList<DialogRecord> written = readRecordFile(records);
    ASSERT_EQ(written.size(), 5);
    EXPECT_EQ(written[0].text, "Frage?");
    EXPECT_EQ(written[0].title, "Titel");
    EXPECT_EQ(written[0].buttons, Buttons::YesNo);
    EXPECT_EQ(written[0].icon, Icon::Question);
    EXPECT_EQ(written[0].answer, vbYes);
    EXPECT_EQ(written[1].kind, DialogRecord::Kind::Input);
    EXPECT_EQ(written[1].answerText, "12");
    EXPECT_TRUE(written[2].unexpected);
    EXPECT_EQ(written[3].answer, vbNo);
    EXPECT_EQ(antworten.failures().size(), 1);
}

TEST(Antwortdatei, OhneAntwortdateiIstJederDialogUnerwartet)
{
    QTemporaryDir tmp;
    FileAnswerer antworten(QString(), tmp.filePath("protokoll.txt"));
    antworten.setFailureHandler([](const QString &) {});
    ScopedDialogs scope(antworten);
    EXPECT_EQ(msgBox("Frage?", vbYesNo), vbNo);
    const QList<DialogRecord> written = readRecordFile(tmp.filePath("protokoll.txt"));
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(written[0].unexpected);
}
