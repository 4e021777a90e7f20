// The fixture of the settings-loader tests.
#include "tests/settingsloader/ladertest.h"

#include "data/clstabfelder.h"
#include "data/databasefiles.h"
#include "data/schemaschritte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace ladertest {

namespace {

const QStringList kDateien{data::kLokal, data::kZentral, data::kStavenor, data::kBeispiel, data::kFeiertag};

void kopieren(const QString &von, const QString &nach)
{
    for (const QString &name : kDateien) {
        const QString ziel = nach + QLatin1Char('/') + name;
        QFile::remove(ziel);
        if (!QFile::copy(von + QLatin1Char('/') + name, ziel))
            ADD_FAILURE() << "cannot copy " << name.toStdString();
        QFile::setPermissions(ziel, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

} // namespace

QString neueInstallation()
{
    static std::unique_ptr<QTemporaryDir> ordner;
    if (!ordner) {
        ordner = std::make_unique<QTemporaryDir>();
        kopieren(testsupport::shippedFolder(), ordner->path());
        data::UpdatePfade pfade;
        pfade.zentral = ordner->filePath(data::kZentral);
        pfade.quelldaten = ordner->filePath(data::kStavenor);
        pfade.beispiel = ordner->filePath(data::kBeispiel);
        pfade.lokal = ordner->filePath(data::kLokal);
        data::TextProtokoll protokoll;
        plat::ScriptedAnswerer stumm;
        stumm.setFailureHandler([](const QString &) {});
        plat::ScopedDialogs aktiv(stumm);
        data::clsTabFelder tf(protokoll, pfade);
        data::SchemaMigrationen keine;
        const bool fertig = data::DatenbankenAktualisieren(tf, keine);
        if (!fertig || tf.ErfolgLos)
            ADD_FAILURE() << "schema steps failed:\n" << protokoll.text().toStdString();
        // The steps point the links at this folder's files by their full
        // paths; bare names make every copy of the folder use its own files.
        plat::db::Database lokal = plat::db::Database::open(pfade.lokal, plat::db::passwordConnect());
        for (const plat::db::TableDef &t : lokal.tableDefs())
            if (t.isLinked())
                lokal.refreshLink(t.name, QStringLiteral(";DATABASE=") + QFileInfo(lokal.linkFile(t.name)).fileName());
    }
    return ordner->path();
}

void LaderTest::SetUp()
{
    kopieren(neueInstallation(), env.programFolder());
    stavenor::EinstellungswerteZuruecksetzen();
}

void LaderTest::TearDown()
{
    // The databases close before the temporary folders go.
    stavenor::EinstellungswerteZuruecksetzen();
}

plat::db::Database LaderTest::lokal() const
{
    return plat::db::Database::open(env.file(data::kLokal), plat::db::passwordConnect());
}

plat::db::Database LaderTest::beispiel() const
{
    return plat::db::Database::open(env.file(data::kBeispiel), plat::db::passwordConnect());
}

plat::db::Database LaderTest::quelldaten() const
{
    return plat::db::Database::open(env.file(data::kStavenor), plat::db::passwordConnect());
}

void LaderTest::neuerStart()
{
    stavenor::EinstellungswerteZuruecksetzen();
    fenster = stavenor::RecordingLoaderWindows();
    antworten.clear();
}

void LaderTest::neueDateien()
{
    stavenor::EinstellungswerteZuruecksetzen();
    kopieren(neueInstallation(), env.programFolder());
    neuerStart();
}

void LaderTest::einrichten()
{
    antworten.answer(plat::vbNo);
    ASSERT_TRUE(laden());
    neuerStart();
}

QVariant feld(plat::db::Database db, const QString &satz, const QString &name)
{
    plat::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM tblParameter WHERE Satz = ?"), {satz});
    return rs.eof() ? QVariant() : rs.value(name);
}

void setzen(plat::db::Database db, const QString &satz, const QString &name, const QVariant &wert)
{
    if (anzahl(db, QStringLiteral("SELECT COUNT(*) FROM tblParameter WHERE Satz = ?"), {satz}) == 0)
        db.execute(QStringLiteral("INSERT INTO tblParameter (Satz) VALUES (?)"), {satz});
    db.execute(QStringLiteral("UPDATE tblParameter SET %1 = ? WHERE Satz = ?").arg(name), {wert, satz});
}

void loeschen(plat::db::Database db, const QString &satz)
{
    db.execute(QStringLiteral("DELETE FROM tblParameter WHERE Satz = ?"), {satz});
}

int anzahl(plat::db::Database db, const QString &sql, const QVariantList &params)
{
    return db.openRecordset(sql, params).value(0).toInt();
}

QStringList LaderTest::meldungen() const
{
    QStringList liste;
    for (const plat::DialogRecord &r : antworten.messages())
        liste << r.title + QStringLiteral(": ") + r.text;
    return liste;
}

} // namespace ladertest
