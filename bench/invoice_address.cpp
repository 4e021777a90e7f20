// How long one keystroke of the invoice window's typing search in the
// billing-address box takes, on an installation with 50,000 addresses (the
// box lists them all): the prefix search, the box's text and selection, and
// the change event with the address details shown. Keystrokes alternate
// between the first letter of a name in an emptied box and the second
// letter after it; the median of 100 keystrokes.
//
// Prints "bench invoice_address_key ms=<x>".
#include "bench/benchdaten.h"

#include "main/invoicewindow/frmrechnungpo.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/datacombo.h"
#include "platform/gui/flexgrid.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace stavenor;

namespace {

void taste(QWidget *feld, QChar c)
{
    QKeyEvent drücken(QEvent::KeyPress, int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
    QApplication::sendEvent(feld, &drücken);
    QKeyEvent loslassen(QEvent::KeyRelease, int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
    QApplication::sendEvent(feld, &loslassen);
}

// The median of 100 keystrokes into the box.
double tastenMessen(Rechnungsfenster &fenster, plat::DataCombo *box)
{
    QLineEdit *feld = box->lineEdit();
    std::vector<double> zeiten;
    for (int n = 0; n < 1 + benchlauf::laeufe(100); ++n) {
        const QString name = benchdaten::kNachnamen[(n / 2) % benchdaten::kNachnamen.size()];
        if (n % 2 == 0)
            plat::setText(box, QString());
        QElapsedTimer uhr;
        uhr.start();
        taste(feld, n % 2 == 0 ? name.at(0).toLower() : name.at(1));
        const double ms = double(uhr.nsecsElapsed()) / 1e6;
        if (n > 0)
            zeiten.push_back(ms);
        if (!box->text().startsWith(name.left(n % 2 + 1), Qt::CaseInsensitive) ||
            fenster.Text(QStringLiteral("txtIDadresse")) == QStringLiteral("0"))
            benchlauf::fehlschlag(QStringLiteral("keystroke %1 found no address (%2)").arg(n).arg(box->text()));
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    benchdaten::Umfang u;
    u.reservierungen = 1000;
    u.posten = 3000;
    u.dokumente = 300;
    QTemporaryDir ordner;
    Hauptdatenbank = benchdaten::bauen(ordner.path(), QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv"), u);
    Hauptdatenbank.execute(
        QStringLiteral("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz, Standard) VALUES (1, 19, -1)"));
    objRechnung().AngebotsID = 3;

    Rechnungsfenster &fenster = Rechnungsfenster::Objekt();
    fenster.IDBelegung = 1;
    fenster.Laden();
    fenster.Dialog()->show();
    fenster.SSTab1()->setCurrentIndex(1);
    auto *box = qobject_cast<plat::DataCombo *>(fenster.Steuerelement(QStringLiteral("cboGastNeu")));
    box->setFocus();
    const double ms = tastenMessen(fenster, box);
    fenster.TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("0"));
    fenster.cboGastNeuSetzen(fenster.ctrPosten()->TextMatrix(1, 2));
    fenster.Entladen();
    Hauptdatenbank.close();
    std::printf("bench invoice_address_key ms=%.2f\n", ms);

    return 0;
}
