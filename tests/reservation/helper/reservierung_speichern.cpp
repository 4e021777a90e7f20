// Test helper: one workstation saving reservations through its own
// reservation dialog on the front end it is given.
//
//   reservierung_speichern <front end>
//
// It opens the front end, prints "bereit" and then reads one line per round:
//   neu <arrival dd.mm.yyyy> <departure dd.mm.yyyy> <room>
//   ändern <reservation ID> <arrival> <departure> <room>
//   ende
// For each round it fills the dialog (guest 1), prints "gefüllt" and waits
// for a line "los", so that both workstations save at the same moment; then
// it saves, the conflict dialog answered with "Neue Reservierung &ändern" and
// every message box with its default button, and prints one line:
//   ergebnis <1|0> <what it was shown, "dialog" for the conflict dialog,
//   message texts; separated by " | ">
// A failure to open prints the error and ends with 1.
#include "data/databasefiles.h"
#include "main/reservation/frmcollision.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/reservation/reservierungspeichern.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zimmerliste.h"
#include "main/startup/zimmervorgaben.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbdate.h"
#include "platform/db/database.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/datacombo.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Answers every message box with its default button and keeps its text.
class Aufzeichnung : public plat::DialogProvider {
public:
    QStringList gezeigt;
    int message(const plat::MessageRequest &r) override
    {
        gezeigt << r.text;
        return r.defaultAnswer();
    }
    std::optional<QString> input(const plat::InputRequest &) override { return std::nullopt; }
    std::optional<QString> file(const plat::FileRequest &) override { return std::nullopt; }
    std::optional<qint32> color(qint32) override { return std::nullopt; }
    bool printer(plat::PrinterSetup &) override { return false; }
};

void ausgeben(const QString &text)
{
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace stavenor;
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    Aufzeichnung aufzeichnung;
    plat::ScopedDialogs dialoge{aufzeichnung};
    try {
        Hauptdatenbank = plat::db::Database::open(QString::fromLocal8Bit(argv[1]), plat::db::passwordConnect());
        FensterTitel = QStringLiteral("Pension Seeblick");
        InstallationsnamenSetzen(0);
        ZimmerTabelleLaden();
        VorgabeZimmerEinlesen();
    } catch (const plat::VbError &e) {
        ausgeben(e.description());
        return 1;
    }
    frmCollision::BeimZeigen() = [&](frmCollision &d) {
        aufzeichnung.gezeigt << QStringLiteral("dialog");
        d.cmdÄndern_Click();
    };
    ausgeben(QStringLiteral("bereit"));
    std::string zeile;
    while (std::getline(std::cin, zeile)) {
        const QStringList teile = QString::fromStdString(zeile).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (teile.isEmpty() || teile[0] == QLatin1String("ende"))
            break;
        const bool neu = teile[0] == QLatin1String("neu");
        const int a = neu ? 1 : 2;
        if (teile.size() < a + 3)
            return 2;
        aufzeichnung.gezeigt.clear();
        frmReservierung &formular = frmReservierung::Instanz();
        NeueReservierung = neu;
        formular.lnIdBelegung = neu ? 0 : teile[1].toInt();
        VorgabeVon = plat::CDate(teile[a]);
        VorgabeBis = plat::CDate(teile[a + 1]);
        ReservierungsFenster *f = formular.Öffnen();
        if (!f)
            return 3;
        const auto setzen = [f](const char *name, const QString &wert) {
            plat::setText(f->Steuerelement(QString::fromUtf8(name)), wert);
        };
        if (neu) {
            qobject_cast<plat::DataCombo *>(f->Steuerelement(QStringLiteral("cboGastNeu")))->setBoundText(1);
            setzen("cboGastNeu", QStringLiteral("Wagner"));
            setzen("fldAnzahlGäste", QStringLiteral("2"));
        }
        setzen("cboLand", QStringLiteral("Deutschland"));
        setzen("fldZimmer", teile[a + 2]);
        setzen("fldVon", teile[a]);
        setzen("fldBis", teile[a + 1]);
        f->KürzelVorschlagen();
        ausgeben(QStringLiteral("gefüllt"));
        if (!std::getline(std::cin, zeile))
            break;
        const bool ergebnis = f->Speicher().Reserv();
        ausgeben(QStringLiteral("ergebnis %1 %2").arg(ergebnis ? 1 : 0).arg(aufzeichnung.gezeigt.join(QStringLiteral(" | "))));
        formular.Schließen();
    }
    Hauptdatenbank.close();
    return 0;
}
