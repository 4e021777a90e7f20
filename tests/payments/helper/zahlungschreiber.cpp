// A second workstation for the payment record's tests: opens the front end
// given as its first argument as the main database, then for every line
// "los <invoice>" read from its input saves a payment of 40,00 on that invoice
// of reservation 5 (remark "zweiter <invoice>") and prints the number it read
// back. It prints "bereit" when it waits for the next line, and ends at the
// end of its input. With "reparieren" as its second argument it waits for one
// line instead, numbers the payments without number and prints how many. Exit code 0 when every save went through, 1 otherwise.
#include "main/payments/zahlungsatz.h"
#include "main/startup/programmwerte.h"
#include "platform/core/error.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    stavenor::Hauptdatenbank = plat::db::Database::open(args[1], plat::db::passwordConnect());
    QTextStream ein(stdin);
    if (args.size() > 2 && args[2] == QLatin1String("reparieren")) {
        std::printf("bereit\n");
        std::fflush(stdout);
        ein.readLine();
        try {
            std::printf("%d\n", stavenor::ZahlungdatenErgaenzen(stavenor::Hauptdatenbank));
        } catch (const plat::VbError &e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.description()));
            return 1;
        }
        return 0;
    }
    int fehler = 0;
    for (;;) {
        std::printf("bereit\n");
        std::fflush(stdout);
        const QString zeile = ein.readLine();
        if (zeile.isNull())
            break;
        const qint32 rechnung = zeile.section(QLatin1Char(' '), 1).toInt();
        stavenor::Zahlungsdaten d;
        d.IdBelegung = 5;
        d.Zuordnung = stavenor::Rechnungszuordnung::Gewählt;
        d.IdRechnung = rechnung;
        d.Betrag = QStringLiteral("40,00");
        d.ZahlDatum = QStringLiteral("02.03.26");
        d.Zahlart = QStringLiteral("Bar");
        d.Bemerkung = QStringLiteral("zweiter %1").arg(rechnung);
        try {
            std::printf("%d\n", stavenor::ZahlungSchreiben(stavenor::Hauptdatenbank, d, [] { return true; }));
        } catch (const plat::VbError &e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.description()));
            ++fehler;
            std::printf("0\n");
        }
        std::fflush(stdout);
    }
    stavenor::Hauptdatenbank.close();
    return fehler == 0 ? 0 : 1;
}
