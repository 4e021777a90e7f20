// The fixture of the address program's window tests: the record tests'
// partial installation as the front end named by the settings, the shipped
// postcode file, the real detail window and list stand-in, and the end of the
// program watched instead of carried out.
#pragma once

#include "address/list/frmsuchen.h"
#include "address/list/listenfilter.h"
#include "address/lookups/nachschlagefenster.h"
#include "address/records/frmadressdetail.h"
#include "address/records/programmstart.h"
#include "platform/core/programidentity.h"
#include "platform/core/settingsstore.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/datacombo.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/formbuilder.h"
#include "common/clsuser.h"
#include "platform/ipc/clipboard.h"
#include "tests/address/adresstest.h"
#include "tests/address/fensteraufraeumen.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>

namespace adresstest {

// A message box as the tests compare it: text, title, buttons and icon.
inline QString kurz(const plat::DialogRecord &r)
{
    static const char *const knöpfe[] = {"OK", "OKCancel", "AbortRetryIgnore", "YesNoCancel", "YesNo", "RetryCancel"};
    static const char *const bilder[] = {"", "Critical", "Question", "Exclamation", "Information"};
    return r.text + QLatin1Char('|') + r.title + QLatin1Char('|') + QString::fromUtf8(knöpfe[int(r.buttons)])
           + QLatin1Char('|') + QString::fromUtf8(bilder[int(r.icon)]);
}

class DetailTest : public AdressTest {
protected:
    int beendet = 0;
    std::function<void()> altesBeenden;

    void SetUp() override
    {
        AdressTest::SetUp();
        QFile::copy(testsupport::shippedFolder() + QStringLiteral("/") + data::kFeiertag, env.file(data::kFeiertag));
        plat::saveSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), QStringLiteral("LokalDB"),
                          env.file(data::kLokal));
        altesBeenden = vovizu::ProgrammBeenden();
        vovizu::ProgrammBeenden() = [this] { ++beendet; };
        vovizu::AktuelleAdressID = 0;
        vovizu::DetailfensterGeladen = vovizu::ÜbersichtGeladen = false;
        vovizu::AdresseGeändert = vovizu::AnsprechpartnerGeändert = vovizu::ZuordnungGeändert = false;
        befehl({});
    }

    // The address list loaded as the start does, with no filter run before;
    // nullptr when it did not stay loaded.
    vovizu::frmSuchen *listeLaden()
    {
        if (!vovizu::objPfade)
            vovizu::objPfade = std::make_unique<vovizu::clsPfade>();
        vovizu::AktuelleAdressID = 0;
        vovizu::FilterVorher = {};
        vovizu::frmSuchen::Öffnen();
        QApplication::processEvents();
        return vovizu::frmSuchen::Instanz();
    }

    void TearDown() override
    {
        vovizu::LookupFensterWährendOffen() = nullptr;
        AdressfensterAufräumen();
        vovizu::ProgrammBeenden() = altesBeenden;
        qunsetenv(vovizu::kInstallationsVariable);
        befehl({});
        AdressTest::TearDown();
    }

    // The messages shown so far in their short form, and forget them.
    QStringList boxen()
    {
        QStringList b;
        for (const plat::DialogRecord &r : antworten.records())
            b << kurz(r);
        antworten.clear();
        return b;
    }

    // The command line the program was started with.
    static void befehl(const QStringList &argumente)
    {
        QList<QByteArray> teile{QByteArrayLiteral("adress")};
        for (const QString &a : argumente)
            teile << a.toUtf8();
        QList<char *> argv;
        for (QByteArray &t : teile)
            argv << t.data();
        plat::initProgramIdentity(int(argv.size()), argv.data());
    }

    // The detail window opened not modally on address `id`, as the start does.
    vovizu::frmAdressDetail *öffnen(qint32 id)
    {
        if (!vovizu::objPfade)
            vovizu::objPfade = std::make_unique<vovizu::clsPfade>();
        vovizu::AktuelleAdressID = id;
        vovizu::frmAdressDetail::ZeigenNichtModal();
        return vovizu::frmAdressDetail::Instanz();
    }

    // Runs `schritt` on the detail window once it is shown modally; the
    // window is closed afterwards when the step left it open.
    static void imModalenFenster(std::function<void(vovizu::frmAdressDetail &)> schritt)
    {
        QTimer::singleShot(0, qApp, [schritt] {
            vovizu::frmAdressDetail *f = vovizu::frmAdressDetail::Instanz();
            ASSERT_NE(f, nullptr);
            schritt(*f);
            if (vovizu::frmAdressDetail::Instanz() == f && f->isVisible()) {
                vovizu::AdresseGeändert = vovizu::AnsprechpartnerGeändert = vovizu::ZuordnungGeändert = false;
                f->close();
            }
        });
    }

    static QWidget *ctl(vovizu::frmAdressDetail *f, const char *name, int index = -1)
    {
        QWidget *w = f->control(QString::fromUtf8(name), index);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static QString text(vovizu::frmAdressDetail *f, const char *name) { return f->Text(QString::fromUtf8(name)); }
    static void setzen(vovizu::frmAdressDetail *f, const char *name, const QString &wert)
    {
        f->TextSetzen(QString::fromUtf8(name), wert);
    }
    static void drücken(vovizu::frmAdressDetail *f, const char *name, int index = -1)
    {
        plat::press(qobject_cast<QAbstractButton *>(ctl(f, name, index)));
    }
    // Typing into a field: the keys as the user presses them.
    static void tippen(QWidget *w, const QString &tasten)
    {
        if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit())
            w = combo->lineEdit();
        QTest::keyClicks(w, tasten);
    }
    // Leaving a field: its Validate; false when it kept the focus.
    static bool verlassen(QWidget *w) { return plat::validateControl(w); }

    static void aktivieren(QWidget *fenster)
    {
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    }

    int adresseMit(const QString &nachname, const QString &land = QStringLiteral("Deutschland"))
    {
        return adresse({{QStringLiteral("LastName"), nachname},
                        {QStringLiteral("IDLand"), idVon(QStringLiteral("tbLänder"), QStringLiteral("Länder"),
                                                         QStringLiteral("ID"), land)},
                        {QStringLiteral("Country"), land}});
    }
};

} // namespace adresstest
