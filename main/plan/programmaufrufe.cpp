// Programs and documents started from the plan's menu.
#include "main/plan/programmaufrufe.h"
#include "main/startup/fehlerfalle.h"

#include "main/startup/angebotebereinigen.h"
#include "main/startup/dateiexistiert.h"
#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/programidentity.h"
#include "platform/core/settingsstore.h"
#include "platform/core/vbdate.h"
#include "platform/ipc/programstarter.h"

#include <QCursor>
#include <QDate>
#include <QGuiApplication>

namespace stavenor {

namespace {

QString nummer()
{
    return QString::number(Installationsnummer);
}

void starten(const QString &datei, const QString &argumente = QString())
{
    try {
        plat::ipc::startProgramFile(ProgrammDatei(datei), argumente);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

} // namespace

QString ProgrammDatei(const QString &datei)
{
    return plat::programFolder() + QLatin1Char('\\') + datei;
}

QString ProgrammBefehl(const QString &datei, const QString &argumente)
{
    QString befehl = QLatin1Char('"') + ProgrammDatei(datei) + QLatin1Char('"');
    if (!argumente.isEmpty())
        befehl += QLatin1Char(' ') + argumente;
    return befehl;
}

void DatenbankUpdateStarten(const std::function<void()> &schliessen)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QGuiApplication::processEvents();
    const int antwort = plat::msgBox(
        QStringLiteral("Damit das Datenbankupdate ausgeführt werden kann, muss der Stavenor geschlossen werden. Der "
                       "Stavenor muss ebenfalls auf alen Computern im Netzwerk geschlossen werden. ") +
            QStringLiteral("Möchten Sie den Vorgang fortsetzen?"),
        plat::vbOKCancel);
    if (antwort != plat::vbOK) {
        QGuiApplication::restoreOverrideCursor();
        return;
    }
    try {
        plat::ipc::startProgramFile(ProgrammDatei(QStringLiteral("Feltrix.exe")), nummer());
    } catch (const plat::VbError &e) {
        QGuiApplication::restoreOverrideCursor();
        FehlerMelden(e);
        return;
    }
    QGuiApplication::restoreOverrideCursor();
    if (schliessen)
        schliessen();
}

void AdressverwaltungStarten()
{
    const QString datei = ProgrammDatei(QStringLiteral("adress.exe"));
    if (DateiExistiert(datei)) {
        BeispieldateiWeitergeben();
        plat::ipc::openDocument(datei);
    } else {
        plat::msgBox(QStringLiteral("Die Adressverwaltung ist als Zusatzmodul erhältlich."));
    }
}

void StatistikStarten(Hauptfenster *fenster)
{
    if (AngeboteBereinigen(plat::CStr(QDate::currentDate()), fenster))
        return;
    try {
        plat::ipc::startProgramFile(ProgrammDatei(QStringLiteral("Quorrel.exe")), QStringLiteral("Instanz:") + nummer());
    } catch (const plat::VbError &e) {
        if (e.number() == plat::err::FileNotFound)
            plat::msgBox(QStringLiteral("Die Auswertung für das statistische Landesamt ist als Zusatzmodul erhältlich."),
                         plat::vbExclamation, QStringLiteral("Zusatzmodule"));
        else
            FehlerMelden(e);
    }
}

QString LoaderDateiSuchen(const QString &bisher)
{
    const int antwort = plat::msgBox(
        QStringLiteral("Die Datei 'Wendrip.exe' konnte nicht gefunden werden. Möchten Sie selber nach ihr suchen?"),
        plat::vbYesNoCancel, QStringLiteral("Wendrip.exe suchen"));
    if (antwort == plat::vbYes) {
        plat::FileRequest r;
        r.filter = QStringLiteral("Wendrip.exe (Wendrip.exe)|Wendrip.exe|");
        const std::optional<QString> datei = plat::fileDialog(r);
        if (!datei)
            return bisher; // a cancelled dialog stores nothing
        // A command line: the chosen file in double quotes, so that no blank
        // or ".exe " in its folder ends the program's name.
        const QString befehl = QLatin1Char('"') + *datei + QLatin1Char('"');
        try {
            plat::saveSetting(kAnwendung, kAbschnitt, QStringLiteral("Internet"), befehl);
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
        return befehl;
    }
    if (antwort == plat::vbNo)
        plat::msgBox(QStringLiteral("Die Internetanwendung konnte nicht gestartet werden."), plat::vbExclamation);
    return QString();
}

void InternetAuftrittStarten()
{
    try {
        QString LoaderBefehl = plat::getSetting(kAnwendung, kAbschnitt, QStringLiteral("Internet"));
        if (LoaderBefehl.isEmpty()) {
            LoaderBefehl = ProgrammBefehl(QStringLiteral("Wendrip.exe"), nummer());
            plat::saveSetting(kAnwendung, kAbschnitt, QStringLiteral("Internet"), LoaderBefehl);
        }
        const int fehler = plat::ipc::tryStartProgram(LoaderBefehl);
        if (fehler == 0)
            return;
        // The number with its description, under the program's title.
        plat::msgBox(plat::VbError(fehler).numberText());
        if (fehler != plat::err::FileNotFound && fehler != 76) {
            FehlerMelden(plat::VbError(fehler));
            return;
        }
        LoaderBefehl = LoaderDateiSuchen(LoaderBefehl);
        if (!LoaderBefehl.isEmpty())
            plat::ipc::startProgram(LoaderBefehl);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void PlanDruckprogrammStarten()
{
    starten(QStringLiteral("Drevmark.exe"), nummer());
}

void DatenexportStarten()
{
    starten(QStringLiteral("Grumlak.exe"));
}

void DatenimportStarten()
{
    starten(QStringLiteral("Pelvad.exe"));
}

void HandbuchÖffnen()
{
    if (plat::ipc::openDocument(ProgrammDatei(QStringLiteral("StavenorHandbuch.pdf"))) <= 32)
        plat::msgBox(QStringLiteral("Das Handbuch benötigt das Programm  'Acrobat Reader'. Sie können das Programm "
                                    "installieren, indem Sie die Installations CD des Radiridev in das") +
                         QStringLiteral("CD Rom Laufwerk legen und auf 'Acrobat Reader installieren' klicken."),
                     plat::vbExclamation);
}

void InternetHilfeÖffnen()
{
    plat::ipc::openDocument(ProgrammDatei(QStringLiteral("index.html")));
}

} // namespace stavenor
