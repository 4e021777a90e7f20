// The fixture of the hand-over tests: the reservation dialog's fixture with a
// VAT rate, the settings row "MWST", a block of three reservations, and
// helpers for program files, the started-program recorder and a second
// program showing a window.
#pragma once

#include "main/reservation/adressuebergabe.h"
#include "main/reservation/blockuebergabe.h"
#include "main/startup/fenstersuchen.h"
#include "main/startup/objmwst.h"
#include "platform/ipc/clipboard.h"
#include "platform/ipc/programstarter.h"
#include "tests/reservation/reservierung_support.h"
#include "tests/support/fensterprogramm.h"

#include <QAbstractButton>
#include <QFile>
#include <QProcess>

namespace uebergabetest {

using testsupport::beendet;
using testsupport::Fensterprogramm;

inline bool warten(const std::function<bool()> &erreicht) { return QTest::qWaitFor(erreicht, 30000); }

class UebergabeTest : public restest::ReservierungTest {
protected:
    plat::ipc::StartRecorder starter;

    void SetUp() override
    {
        restest::ReservierungTest::SetUp();
        stavenor::objMwStFreigeben();
        plat::ipc::clearClipboard();
        sql("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz, Standard) VALUES (1, 19, -1)");
        sql("INSERT INTO tblParameter (Satz, F1) VALUES ('MWST', '16')");
        stavenor::AktualisierenAngefordert = 0;
    }
    void TearDown() override
    {
        restest::ReservierungTest::TearDown();
        stavenor::objMwStFreigeben();
        plat::ipc::clearClipboard();
    }

    // An empty file of that name in the program folder: the start finds the
    // program, the recorder starts nothing.
    void programmAnlegen(const char *name) { QFile(env.file(QString::fromUtf8(name))).open(QIODevice::WriteOnly); }

    // Reservations 1 to 3 of block 4 (1 its master), 5 in block 2, 6 in none.
    void blockAnlegen()
    {
        for (qint32 id = 1; id <= 6; ++id) {
            restest::Zeile z;
            z.id = id;
            z.zimmer = (id - 1) % 4 + 1;
            z.kürzel = QStringLiteral("Block%1").arg(id);
            z.von = QDate(2010, 3, 10 + id);
            z.bis = QDate(2010, 3, 12 + id + id % 2);
            speichern(z);
        }
        sql("INSERT INTO tbBlockbuchung (IDBlockbuchung, IDBelegung, Master) VALUES (4, 1, -1), (4, 2, 0), (4, 3, 0), "
            "(2, 5, -1)");
    }

    static QVariant wert(const char *sqlText, const QVariantList &werte = {})
    {
        plat::db::Recordset rs = stavenor::Hauptdatenbank.openRecordset(QString::fromUtf8(sqlText), werte);
        return rs.eof() ? QVariant() : rs.value(0);
    }
};

} // namespace uebergabetest
