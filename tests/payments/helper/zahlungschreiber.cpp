// A second workstation for the payment tests: opens the front end given as
// its first argument as the main database, with the column-width file given
// as its second, then for every line "los <invoice>" read from its input
// saves a payment of 40,00 on that invoice of reservation 5 (remark "zweiter
// <invoice>") and prints the number it read back, and for every line
// "rechnungen <invoice>" refills the invoice grid of a payment window for
// reservation 5 and prints what is still to pay on that invoice. It prints
// "bereit" when it waits for the next line, and ends at the end of its input.
// With "reparieren" as its third argument it waits for one line instead,
// numbers the payments without number and prints how many; with "fenster"
// it waits for one line, opens the payment window for reservation 5 after a
// refused printing and prints the number of the payment it loaded. Exit code
// 0 when every step went through, 1 otherwise.
#include "main/invoicing/rechnungslisten.h"
#include "main/payments/frmzahlung.h"
#include "main/payments/zahlungsatz.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextStream>

#include <cstdio>

namespace {

void fensterVorbereiten(bool neueZahlung)
{
    stavenor::ZahlungIDListe = QStringLiteral("5");
    stavenor::ZahlungModus = QStringLiteral("IDBelegung");
    stavenor::ZahlungMerker1 = 0;
    stavenor::ZahlungMerker2 = neueZahlung;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    // Any message box is written to stderr instead of waiting for an answer.
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    stavenor::Hauptdatenbank = plat::db::Database::open(args[1], plat::db::passwordConnect());
    stavenor::PfadBeispiel = args[2];
    stavenor::FensterTitel = QStringLiteral("Zweiter Platz");
    QTextStream ein(stdin);
    const QString art = args.size() > 3 ? args[3] : QString();
    if (art == QLatin1String("reparieren") || art == QLatin1String("fenster")) {
        std::printf("bereit\n");
        std::fflush(stdout);
        ein.readLine();
        try {
            if (art == QLatin1String("reparieren")) {
                std::printf("%d\n", stavenor::ZahlungdatenErgaenzen(stavenor::Hauptdatenbank));
            } else {
                fensterVorbereiten(false);
                stavenor::ZahlungsFenster f;
                f.Form_Load();
                std::printf("%s\n", qPrintable(f.feld(QStringLiteral("txtID"))->text()));
            }
        } catch (const plat::VbError &e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.description()));
            return 1;
        }
        return antworten.failures().isEmpty() ? 0 : 1;
    }
    fensterVorbereiten(true);
    stavenor::ZahlungsFenster fenster;
    fenster.Form_Load();
    int fehler = 0;
    for (;;) {
        std::printf("bereit\n");
        std::fflush(stdout);
        const QString zeile = ein.readLine();
        if (zeile.isNull())
            break;
        const qint32 rechnung = zeile.section(QLatin1Char(' '), 1).toInt();
        if (zeile.startsWith(QLatin1String("rechnungen"))) {
            stavenor::objRechnung().AlleRechnungen(stavenor::ZahlungIDListe);
            fenster.FlexgridFüllenRechnungen();
            const plat::FlexGrid &g = *fenster.ctrFlexRechnungen();
            QString offen;
            for (int r = 1; r < g.Rows(); ++r)
                if (g.TextMatrix(r, 0).toInt() == rechnung && g.TextMatrix(r, 2) == QLatin1String("noch zu zahlen:"))
                    offen = g.TextMatrix(r, 3);
            std::printf("%s\n", qPrintable(offen));
            std::fflush(stdout);
            continue;
        }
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
    return fehler == 0 && antworten.failures().isEmpty() ? 0 : 1;
}
