// Test helper: a further workstation of the front desk's day. It starts
// Stavenor as its entry starts it (the real windows, the program start on the
// program folder of its environment, the sample-data question answered "Ja"),
// prints "bereit" and then reads one command per line:
//
//   buchen <arrival yyyy-MM-dd> <departure> <room position> <name> <first name>
//   zimmer <room>
//   rechnung <reservation>
//   zahlen <reservation> <amount>
//   ende
//
// "buchen" opens the reservation dialog as the plan's drag opens it, types a
// new guest and creates the address, and saves; between the save's overlap
// test and its write it prints "geprüft" and waits for a line. A stay that
// was not saved stays in the dialog: "zimmer" then moves it to the room of
// that text and saves it again (every other command closes the dialog).
// "rechnung" checks the stay out from the plan's context menu, answers
// "Rechnung schreiben?" with yes and, once the invoice window is open, prints
// "offen", waits for a line and presses "Drucken" (the settle dialog is
// closed unanswered; the document the word processor would show is printed
// as a line "dokument <path>"). "zahlen" opens the payment window from the
// plan's context menu, enters the amount, prints "offen", waits for a line
// and saves. Each prints one line at its end:
//
//   ergebnis <1|0> <number> <the texts of the messages shown, joined by " | ">
//
// with the saved reservation's ID, the invoice number the window shows, or
// the payment's number; line breaks in the texts become blanks. "ende"
// closes the program and ends with 0; a start that does not load the plan
// prints "fehler" with the messages and ends with 1.
#include "tests/frontdesk/tag_support.h"

#include "main/invoicewindow/frmrechnungpo.h"
#include "main/invoicing/frmabrechnen.h"
#include "main/payments/frmzahlung.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/reservation/reservierungspeichern.h"
#include "main/reservation/ueberschneidung.h"
#include "main/startup/programmwerte.h"
#include "platform/core/programidentity.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/datacombo.h"
#include "platform/word/engine.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <string>

using namespace stavenor;

namespace {

void ausgeben(const QString &zeile)
{
    std::printf("%s\n", zeile.toUtf8().constData());
    std::fflush(stdout);
}

// Waits for the line that lets this workstation go on.
void warten(const char *meldung)
{
    ausgeben(QString::fromUtf8(meldung));
    std::string zeile;
    std::getline(std::cin, zeile);
}

// The texts of the messages shown, each on one line.
QString meldungen(const plat::ScriptedAnswerer &antworten)
{
    QString texte = antworten.messageTexts().join(QStringLiteral(" | "));
    texte.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    texte.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return texte;
}

void ergebnis(bool ok, const QString &nummer, const plat::ScriptedAnswerer &antworten)
{
    ausgeben(QStringLiteral("ergebnis %1 %2 %3")
                 .arg(ok ? 1 : 0)
                 .arg(nummer.isEmpty() ? QStringLiteral("0") : nummer, meldungen(antworten)));
}

bool buchen(const QStringList &teile, plat::ScriptedAnswerer &antworten, QString &nummer)
{
    if (teile.size() < 6)
        return false;
    NeueReservierung = true;
    VorgabeVon = QDateTime(QDate::fromString(teile[1], Qt::ISODate), QTime(0, 0));
    VorgabeBis = QDateTime(QDate::fromString(teile[2], Qt::ISODate), QTime(0, 0));
    frmReservierung::Instanz().lnIDzimmer = teile[3].toInt();
    frmReservierung::Instanz().lnIdBelegung = 0;
    ReservierungsFenster *f = frmReservierung::Instanz().Öffnen();
    if (!f)
        return false;
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f))
        return false;
    const auto setzen = [f](const char *name, const QString &wert) {
        plat::setText(f->Steuerelement(QString::fromUtf8(name)), wert);
    };
    // The typed name finds no address: OK makes it a new one.
    auto *gast = qobject_cast<plat::DataCombo *>(f->Steuerelement(QStringLiteral("cboGastNeu")));
    plat::setText(gast, QString());
    antworten.answer(plat::vbOK);
    gast->setFocus();
    QTest::keyClicks(gast->lineEdit(), teile[4]);
    setzen("txtVorname", teile[5]);
    setzen("fldStraße", QStringLiteral("Hafenstraße 1"));
    setzen("cboLand", QStringLiteral("Deutschland"));
    setzen("fldAnzahlGäste", QStringLiteral("1"));
    setzen("cboTarif", QStringLiteral("55"));
    f->KürzelVorschlagen();
    ZwischenTestUndSchreiben() = [] { warten("geprüft"); };
    const bool ok = f->Speicher().Reserv();
    ZwischenTestUndSchreiben() = nullptr;
    nummer = plat::text(f->Steuerelement(QStringLiteral("fldID")));
    // A stay that was not saved stays in the dialog with its input.
    if (ok)
        frmReservierung::Instanz().Schließen();
    return ok;
}

// The stay still in the dialog moved to room `zimmer` (its text) and saved.
bool umbuchen(const QString &zimmer, QString &nummer)
{
    ReservierungsFenster *f = frmReservierung::Instanz().Fenster();
    if (!f)
        return false;
    plat::setText(f->Steuerelement(QStringLiteral("fldZimmer")), zimmer);
    const bool ok = f->Speicher().Reserv();
    nummer = plat::text(f->Steuerelement(QStringLiteral("fldID")));
    frmReservierung::Instanz().Schließen();
    return ok;
}

bool rechnung(qint32 id, plat::ScriptedAnswerer &antworten, QString &nummer)
{
    bool gedrückt = false;
    Rechnungsfenster::BeimZeigen() = [&](Rechnungsfenster &r) {
        warten("offen");
        plat::press(qobject_cast<QAbstractButton *>(r.Steuerelement(QStringLiteral("cmdDrucken"))));
        nummer = r.txtRenummer();
        gedrückt = true;
    };
    // The settle dialog the printed invoice opens is closed unanswered.
    QTimer wächter;
    wächter.setInterval(1);
    QObject::connect(&wächter, &QTimer::timeout, [] {
        if (auto *dialog = dynamic_cast<frmAbrechnen *>(QApplication::activeModalWidget()))
            dialog->cmdAbrrechen()->click();
    });
    wächter.start();
    antworten.answer(plat::vbYes);
    frontdesk::kontextmenüAusführen(id, "mnuKontCheck_aus");
    Rechnungsfenster::BeimZeigen() = nullptr;
    return gedrückt;
}

bool zahlen(qint32 id, const QString &betrag, plat::ScriptedAnswerer &, QString &nummer)
{
    bool gespeichert = false;
    ZahlungsFenster::BeimZeigen() = [&](ZahlungsFenster &z) {
        plat::setText(z.feld(QStringLiteral("txtPreis")), betrag);
        warten("offen");
        plat::press(z.knopf(QStringLiteral("cmdSpeichern")));
        // The saved payment is the marked one.
        nummer = QString::number(ZahlungMerker1);
        gespeichert = ZahlungMerker1 > 0;
        z.close();
    };
    frontdesk::kontextmenüAusführen(id, "mnuKontZahlungen");
    ZahlungsFenster::BeimZeigen() = nullptr;
    return gespeichert;
}

} // namespace

int main(int argc, char **argv)
{
    plat::initProgramIdentity(argc, argv);
    QApplication app(argc, argv);
    plat::ScriptedAnswerer antworten;
    // A message nobody scripted is answered with its default and reported
    // in the result line.
    antworten.setFailureHandler([](const QString &) {});
    plat::ScopedDialogs dialoge(antworten);
    plat::word::setShowFunction([](const QString &pfad) { ausgeben(QStringLiteral("dokument ") + pfad); });
    if (!frontdesk::stavenorStarten(antworten)) {
        ausgeben(QStringLiteral("fehler ") + meldungen(antworten));
        return 1;
    }
    ausgeben(QStringLiteral("bereit"));
    std::string zeile;
    while (std::getline(std::cin, zeile)) {
        const QStringList teile = QString::fromStdString(zeile).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (teile.isEmpty() || teile[0] == QLatin1String("ende"))
            break;
        antworten.clear();
        QString nummer;
        bool ok = false;
        if (teile[0] == QLatin1String("zimmer") && teile.size() > 1) {
            ok = umbuchen(teile[1], nummer);
            ergebnis(ok, nummer, antworten);
            continue;
        }
        frmReservierung::Instanz().Schließen();
        if (teile[0] == QLatin1String("buchen"))
            ok = buchen(teile, antworten, nummer);
        else if (teile[0] == QLatin1String("rechnung") && teile.size() > 1)
            ok = rechnung(teile[1].toInt(), antworten, nummer);
        else if (teile[0] == QLatin1String("zahlen") && teile.size() > 2)
            ok = zahlen(teile[1].toInt(), teile[2], antworten, nummer);
        ergebnis(ok, nummer, antworten);
    }
    frontdesk::stavenorBeenden();
    return 0;
}
