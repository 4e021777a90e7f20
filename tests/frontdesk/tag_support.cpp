// The front desk's day: the shared program folder and the in-process start.
#include "tests/frontdesk/tag_support.h"

#include "data/dateirollen.h"
#include "main/accounts/frmzahlungadr.h"
#include "main/guests/frmadresshilfe.h"
#include "main/invoicewindow/frmrechnungpo.h"
#include "main/payments/frmzahlung.h"
#include "main/plan/frmmain.h"
#include "main/plan/plankontextmenue.h"
#include "main/plan/planzellen.h"
#include "main/startup/frmdatenbank.h"
#include "main/startup/frmmaskeaufbauen.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/installation.h"
#include "main/startup/programmstart.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsfenster.h"
#include "main/startup/standardwerte.h"
#include "platform/db/recordset.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QWidget>

namespace frontdesk {

namespace {

bool &gemacht()
{
    static bool wert = false;
    return wert;
}

bool dateienMachen(testsupport::TestEnvironment &env)
{
    const QDir ausgeliefert(testsupport::shippedFolder());
    for (const QString &name : ausgeliefert.entryList(QDir::Files)) {
        const QString ziel = env.file(name);
        QFile::remove(ziel);
        if (!QFile::copy(ausgeliefert.filePath(name), ziel)) {
            ADD_FAILURE() << "shipped file missing: " << name.toStdString();
            return false;
        }
        QFile::setPermissions(ziel, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QByteArray ausgabe;
    if (!testsupport::runProgram(testsupport::builtProgramFolder() + QStringLiteral("/Feltrix"),
                                 {QStringLiteral("Install")}, &ausgabe)) {
        ADD_FAILURE() << "Feltrix Install failed: " << ausgabe.constData();
        return false;
    }
    return true;
}

} // namespace

testsupport::TestEnvironment &tag()
{
    static std::unique_ptr<testsupport::TestEnvironment> env;
    if (!env) {
        env = std::make_unique<testsupport::TestEnvironment>();
        gemacht() = dateienMachen(*env);
    }
    return *env;
}

bool bereit()
{
    tag();
    return gemacht();
}

QString datei(const QString &name)
{
    return tag().file(name);
}

QVariant wert(const QString &dateiname, const QString &sql, const QVariantList &werte)
{
    plat::db::Database db = plat::db::Database::open(datei(dateiname), plat::db::passwordConnect());
    plat::db::Recordset rs = db.openRecordset(sql, werte);
    return rs.eof() ? QVariant() : rs.value(0);
}

QStringList spalte(const QString &dateiname, const QString &sql, const QVariantList &werte)
{
    plat::db::Database db = plat::db::Database::open(datei(dateiname), plat::db::passwordConnect());
    plat::db::Recordset rs = db.openRecordset(sql, werte);
    QStringList out;
    for (; !rs.eof(); rs.moveNext())
        out << rs.value(0).toString();
    return out;
}

bool stavenorStarten(plat::ScriptedAnswerer &antworten, plat::MsgBoxResult beispieldaten)
{
    antworten.answer(beispieldaten);
    static bool eingerichtet = false;
    if (!eingerichtet) {
        data::dateiRollenRegistrieren();
        stavenor::FrmMainEinrichten();
        stavenor::frmRechnungPo::Einsetzen(&stavenor::Rechnungsfenster::Objekt());
        stavenor::ZahlungsfensterEinrichten();
        stavenor::AdressbenutzungWahl() = stavenor::AdressbenutzungFragen;
        stavenor::KontofensterEinrichten();
        eingerichtet = true;
    }
    if (!stavenor::Main() || stavenor::EndeAngefordert)
        return false;
    return dynamic_cast<stavenor::frmMain *>(stavenor::GeladenesHauptfenster()) != nullptr;
}

bool stavenorLäuft(plat::ScriptedAnswerer &antworten, plat::MsgBoxResult beispieldaten)
{
    if (dynamic_cast<stavenor::frmMain *>(stavenor::GeladenesHauptfenster()) && stavenor::Hauptdatenbank.isOpen())
        return true;
    const bool geladen = stavenorStarten(antworten, beispieldaten);
    antworten.clear();
    return geladen;
}

TagWerte &tagWerte()
{
    static TagWerte werte;
    return werte;
}

void stavenorBeenden()
{
    using namespace stavenor;
    HauptfensterNeuLaden = true;
    HauptfensterEntladen();
    frmDatenbank::Entladen();
    frmMaskeAufbauen::Entladen();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmMain"))
            w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Hauptdatenbank.close();
    HauptfensterNeuLaden = false;
    HauptfensterGeladen = false;
    EndeAngefordert = false;
}

void kontextmenüAusführen(qint32 id, const char *eintrag)
{
    stavenor::PlanAnsicht ansicht;
    ansicht.Felder.txtIDBelegung = QString::number(id);
    stavenor::PlanKontext kontext;
    kontext.ansicht = &ansicht;
    kontext.neuZeichnen = [] {};
    std::unique_ptr<QMenu> m(stavenor::KontextmenüErzeugen(kontext, nullptr));
    QAction *a = m->findChild<QAction *>(QString::fromUtf8(eintrag));
    EXPECT_NE(a, nullptr) << eintrag;
    if (a)
        a->trigger();
}

} // namespace frontdesk
