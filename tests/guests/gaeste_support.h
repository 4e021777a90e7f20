// The fixture of the guest tests beyond the guest combo: the reservation
// dialog's database with the address tables, three addresses, two
// countries, the tables of documents, items and contact persons, and small
// helpers to read a row and to drive the dialog's controls.
#pragma once

#include "main/guests/gastpanel.h"
#include "platform/core/heute.h"
#include "platform/gui/controlstate.h"
#include "tests/reservation/reservierung_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>

namespace gasttest {

class GastTest : public restest::ReservierungTest {
protected:
    QStringList weitereTabellen() const override
    {
        return {QStringLiteral("tbRechnungen"), QStringLiteral("tbAdress_zu_Adress"), QStringLiteral("tbRePosten"),
                QStringLiteral("WeitereGäste"),  QStringLiteral("tbKreditkarte"),      QStringLiteral("tbAnsprechpartner"),
                // What the other workstation's address window reads.
                QStringLiteral("tbKlasse"), QStringLiteral("tbBewertung"), QStringLiteral("tbStatus")};
    }

    void SetUp() override
    {
        ReservierungTest::SetUp();
        sql("INSERT INTO tbAnreden (IDAnrede, Anrede) VALUES (1, 'Herr'), (2, 'Frau')");
        sql("INSERT INTO tbLänder (ID, Länder) VALUES (1, 'Deutschland'), (2, 'Schweiz')");
        sql("INSERT INTO Address (ID, LastName, FirstName, CompanyName, Address, PostalCode, City, Phone, "
            "\"Tele-Fax\", EMAIL, BemerkAdr, Anrede, IDLand, Country, OwnerID, Raucher, WerErstellt) VALUES "
            "(10, 'Maier', 'Max', 'Maier & Co', 'Hauptstr. 1', '80331', 'München', '089 1', '089 2', "
            "'max@maier.example', 'Stammgast', 'Herr', 1, 'Deutschland', 0, 1, 'Rita'), "
            "(11, 'Mayer', 'Mia', NULL, 'Ring 2', '10115', 'Berlin', NULL, NULL, NULL, NULL, 'Frau', "
            "1, 'Deutschland', 1, 0, 'Rita'), "
            "(12, 'Müller', 'Udo', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'Deutschland', 1, 0, "
            "'Rita')");
    }

    static plat::DataCombo *kombi(stavenor::ReservierungsFenster *f, const char *name)
    {
        return qobject_cast<plat::DataCombo *>(s(f, name));
    }
    static void klicken(stavenor::ReservierungsFenster *f, const char *name)
    {
        plat::press(qobject_cast<QAbstractButton *>(s(f, name)));
    }
    // Leaves a control for the next one by Tab (its Validate runs).
    static void verlassen(QWidget *w)
    {
        w->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    static void tippen(QComboBox *kombi, const QString &zeichen)
    {
        kombi->setFocus();
        QTest::keyClicks(kombi->lineEdit(), zeichen);
    }
    static void taste(QComboBox *kombi, Qt::Key key)
    {
        kombi->setFocus();
        QTest::keyClick(kombi->lineEdit(), key);
    }
    // A new reservation whose guest box has chosen the address `id`.
    stavenor::ReservierungsFenster *mitGast(qint32 id)
    {
        stavenor::ReservierungsFenster *f = neu();
        kombi(f, "cboGastNeu")->setBoundText(id);
        return f;
    }
    // The values of one row, by column name.
    static QVariantMap zeile(const char *tabelle, const char *schlüssel, const QVariant &wert)
    {
        plat::db::Recordset rs = stavenor::Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT * FROM \"%1\" WHERE \"%2\" = ?").arg(QString::fromUtf8(tabelle), QString::fromUtf8(schlüssel)),
            {wert});
        QVariantMap m;
        if (!rs.eof())
            for (int i = 0; i < rs.fieldCount(); ++i)
                m.insert(rs.fieldName(i), rs.value(i));
        return m;
    }
    static QVariantMap adresse(qint32 id) { return zeile("Address", "ID", id); }
    static qint64 zählen(const char *sqlText, const QVariantList &werte = {})
    {
        plat::db::Recordset rs = stavenor::Hauptdatenbank.openRecordset(QString::fromUtf8(sqlText), werte);
        return rs.eof() ? 0 : rs.value(0).toLongLong();
    }
    static QByteArray lesen(const QString &pfad)
    {
        QFile datei(pfad);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
};

} // namespace gasttest
