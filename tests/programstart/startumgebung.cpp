// Shared fixtures of the start tests.
#include "tests/programstart/startumgebung.h"

#include "data/clstabfelder.h"
#include "data/schemaschritte.h"
#include "main/startup/frmdatenbank.h"
#include "main/startup/frmmaskeaufbauen.h"
#include "main/startup/installation.h"
#include "main/startup/programmstart.h"
#include "platform/core/dialogs.h"
#include "platform/core/settingsstore.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

namespace starttest {

Startordner::Startordner()
{
    startwerteZurücksetzen();
}

Startordner::~Startordner()
{
    startwerteZurücksetzen();
}

void Startordner::kopieren(const QString &ausgeliefert, const QString &ziel) const
{
    QDir().mkpath(QFileInfo(ziel).absolutePath());
    QFile::remove(ziel);
    ASSERT_TRUE(QFile::copy(testsupport::shippedFolder() + QLatin1Char('/') + ausgeliefert, ziel))
        << ausgeliefert.toStdString() << " -> " << ziel.toStdString();
}

void Startordner::ausgelieferteDateien(short installation) const
{
    const QString n = installation == 0 ? QString() : QString::number(installation);
    auto name = [&](const QString &stamm, const QString &letzter) {
        return installation == 0 ? stamm + letzter + QStringLiteral(".mdb") : stamm + n + QStringLiteral(".mdb");
    };
    kopieren(QStringLiteral("Lokal.mdb"), datei(name(QStringLiteral("Loka"), QStringLiteral("l"))));
    kopieren(QStringLiteral("Zentral.mdb"), datei(name(QStringLiteral("Zentra"), QStringLiteral("l"))));
    kopieren(QStringLiteral("Stavenor.mdb"), datei(name(QStringLiteral("Staveno"), QStringLiteral("r"))));
    kopieren(QStringLiteral("Beispiel.mdb"), datei(name(QStringLiteral("Beispie"), QStringLiteral("l"))));
}

QString Startordner::wert(const QString &name)
{
    return plat::getSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), name);
}

void Startordner::setzen(const QString &name, const QString &wert)
{
    plat::saveSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), name, wert);
}

QStringList Startordner::werte()
{
    QSettings ini(plat::settingsFile(QStringLiteral("Velmora")), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Startup"));
    QStringList namen = ini.childKeys();
    namen.sort(Qt::CaseInsensitive);
    return namen;
}

void aufAktuellesSchema(const QString &lokal, const QString &zentral, const QString &quelldaten,
                        const QString &beispiel)
{
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);
    data::TextProtokoll protokoll;
    data::clsTabFelder tf(protokoll, data::UpdatePfade{zentral, quelldaten, beispiel, lokal});
    data::SchemaMigrationen keine;
    ASSERT_TRUE(data::DatenbankenAktualisieren(tf, keine)) << protokoll.text().toStdString();
    ASSERT_FALSE(tf.ErfolgLos) << protokoll.text().toStdString();
}

void startwerteZurücksetzen()
{
    using namespace stavenor;
    frmDatenbank::Entladen();
    frmMaskeAufbauen::Entladen();
    HauptfensterEntladen();
    HauptfensterFabrikSetzen(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    InstallationsnamenSetzen(0);
    AdressenAusHauptinstanz = false;
    FensterTitel.clear();
    MaskeGeladen = false;
    HauptfensterGeladen = false;
    HauptfensterNeuLaden = false;
    DatenbankFensterGeladen = false;
    EndeAngefordert = false;
    Beispieldaten = false;
    Hauptdatenbank.close();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

QString kanonisch(const QString &pfad)
{
    const QFileInfo info(pfad);
    const QString k = info.canonicalFilePath();
    return k.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : k;
}

QString linkZiel(const QString &frontend, const QString &tabelle)
{
    plat::db::Database db = plat::db::Database::open(frontend, plat::db::passwordConnect());
    for (const plat::db::TableDef &def : db.tableDefs())
        if (def.isLinked() && def.name == tabelle)
            return kanonisch(db.linkFile(def.name));
    return QString();
}

QList<QPair<QString, QString>> linkZiele(const QString &frontend)
{
    QList<QPair<QString, QString>> ziele;
    plat::db::Database db = plat::db::Database::open(frontend, plat::db::passwordConnect());
    for (const plat::db::TableDef &def : db.tableDefs())
        if (def.isLinked())
            ziele << qMakePair(def.name, kanonisch(db.linkFile(def.name)));
    return ziele;
}

QVariant abfrage(const QString &datei, const QString &sql, const QVariantList &werte)
{
    plat::db::Database db = plat::db::Database::open(datei, plat::db::passwordConnect());
    plat::db::Recordset rs = db.openRecordset(sql, werte);
    return rs.eof() ? QVariant() : rs.value(0);
}

void TestHauptfenster::Laden()
{
    stavenor::HauptfensterGeladen = true;
}

void TestHauptfenster::Entladen()
{
    stavenor::HauptfensterGeladen = false;
}

} // namespace starttest
