// A second workstation for the holidays window's tests: opens the front end
// given as its first argument as the main database, loads the holidays
// window, prints "bereit" and then saves new holidays through the window, one
// after the other: "<prefix> <n>" on the days from the given start date on.
// Arguments: front end, prefix, count, first day (yyyy-MM-dd). Exit code 0
// when every save went without a message, 1 otherwise.
#include "data/databasefiles.h"
#include "main/masterdata/frmfeiertag.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/gui/controlevents.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return 2;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge(antworten);
    antworten.setFailureHandler([](const QString &m) { std::fprintf(stderr, "%s\n", qPrintable(m)); });
    stavenor::Hauptdatenbank = plat::db::Database::open(args[1], plat::db::passwordConnect());
    stavenor::FensterTitel = QStringLiteral("Pension Seeblick");
    stavenor::PfadBeispiel = plat::files::joinPath(plat::programFolder(), data::kBeispiel);
    const int anzahl = args[3].toInt();
    const QDate erster = QDate::fromString(args[4], Qt::ISODate);
    {
        stavenor::frmFeiertag fenster;
        std::printf("bereit\n");
        std::fflush(stdout);
        auto *name = fenster.findChild<QLineEdit *>(QStringLiteral("txtName"));
        auto *datum = fenster.findChild<QLineEdit *>(QStringLiteral("txtKurzbezeichnung"));
        for (int i = 0; i < anzahl; ++i) {
            fenster.NeueDatenVorbereiten();
            plat::setText(name, args[2] + QLatin1Char(' ') + QString::number(i));
            plat::setText(datum, erster.addDays(i).toString(QStringLiteral("dd.MM.yyyy")));
            fenster.SpeichernUndAnzeigen();
        }
    }
    stavenor::Hauptdatenbank.close();
    return antworten.records().isEmpty() ? 0 : 1;
}
