// Test helper: one workstation creating invoices on the front end in the
// program folder (STAVENOR_PROGRAMMORDNER), each for a reservation of its
// own, through its own invoice window.
//
//   dokumente_erstellen <Alle|Freilassen> <first reservation> <count>
//   dokumente_erstellen haengen <reservation>
//
// It opens the front end, prints "bereit" and waits for one line on its
// standard input, so that several start together. Then it creates the
// invoices, prints the number of creations that failed and ends with 0. With
// "haengen" it creates one invoice and stops in the middle of it, inside the
// transaction, printing "mitten" and waiting for a line that never comes
// (the test ends the process there). A failure to open prints the error and
// ends with 1.
#include "main/invoicing/dokumentsaetze.h"
#include "tests/support/attrappen/fensterattrappen.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/db/database.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// The invoice window of a workstation that stops when the creation writes
// the document number, which happens inside its transaction.
class HaengendesFenster : public stavenor::RechnungsfensterAttrappe {
public:
    void txtRenummerSetzen(const QString &text) override
    {
        if (NichtFüllen) {
            std::printf("mitten\n");
            std::fflush(stdout);
            std::string zeile;
            std::getline(std::cin, zeile);
        }
        RechnungsfensterAttrappe::txtRenummerSetzen(text);
    }
};

void neuesDokument(stavenor::frmRechnungPo &f)
{
    f.txtRenummerSetzen(QStringLiteral("0"));
    f.txtReNummer_EigenSetzen(QString());
    f.txtDatumRechnungSetzen(QStringLiteral("12.12.2026"));
    f.txtDatumSetzen(QStringLiteral("12.12.26"));
    f.cboZahlartSetzen(QStringLiteral("Bar"));
    f.txtMWSTSetzen(QStringLiteral("19,00"));
    f.txtBruttoSetzen(QStringLiteral("119,00"));
    f.txtNettoSetzen(QStringLiteral("100,00"));
}

} // namespace

int main(int argc, char **argv)
{
    plat::initProgramIdentity(argc, argv);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    const QString modus = args.at(1);
    const qint32 erste = args.at(2).toInt();
    const int anzahl = args.size() > 3 ? args.at(3).toInt() : 1;

    plat::ScriptedAnswerer antworten;
    antworten.setFailureHandler([](const QString &meldung) { std::fprintf(stderr, "%s\n", qPrintable(meldung)); });
    plat::ScopedDialogs dialoge(antworten);
    HaengendesFenster haengend;
    if (modus == QLatin1String("haengen"))
        stavenor::frmRechnungPo::Einsetzen(&haengend);
    try {
        stavenor::Hauptdatenbank = plat::db::Database::open(
            plat::files::joinPath(plat::programFolder(), QStringLiteral("Lokal.mdb")), plat::db::passwordConnect());
        stavenor::FensterTitel = QStringLiteral("Arbeitsplatz");
        stavenor::clsRechnung &r = stavenor::objRechnung();
        const QString regel = modus == QLatin1String("Freilassen") ? modus : QStringLiteral("Alle");
        r.FreieFüllen = regel;
        r.FreieFüllenAngebot = regel;
        std::printf("bereit\n");
        std::fflush(stdout);
        std::string zeile;
        std::getline(std::cin, zeile);

        stavenor::frmRechnungPo &f = stavenor::frmRechnungPo::Instanz();
        int fehlgeschlagen = 0;
        for (int i = 0; i < anzahl; ++i) {
            neuesDokument(f);
            stavenor::RechnungsZuordnungen = {{erste + i, 0}};
            qint32 nummer = 0;
            if (!r.ReZuordnungen(false, 0, QDateTime(), nummer, QString(), false, true))
                ++fehlgeschlagen;
        }
        std::printf("%d\n", fehlgeschlagen);
        std::fflush(stdout);
        stavenor::frmRechnungPo::Einsetzen(nullptr);
        stavenor::Hauptdatenbank.close();
        return 0;
    } catch (const plat::VbError &e) {
        std::printf("Fehler %d: %s\n", e.number(), qPrintable(e.description()));
        std::fflush(stdout);
        return 1;
    }
}
