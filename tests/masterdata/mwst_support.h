// What the tests of the articles window and the VAT rates window share: the
// live files with the article, VAT-rate and item tables, the scripted
// answerer, rows of those tables, and driving a window on the frame.
#pragma once

#include "data/databasefiles.h"
#include "main/masterdata/mwstlistenfeld.h"
#include "main/masterdata/stammdatenwerte.h"
#include "main/startup/installation.h"
#include "main/startup/objmwst.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/vbnumber.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/gui/flexgrid.h"
#include "platform/core/twips.h"
#include "tests/support/teilinstallation.h"
#include "tests/support/eingabe.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '{' << l.join(" | ").toStdString() << '}'; }

template <typename Fenster> class MwStFixture : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    std::unique_ptr<Fenster> f;

    void SetUp() override
    {
        ASSERT_TRUE(testsupport::teilinstallationKopieren(
            env, {QStringLiteral("tbArtKategorie"), QStringLiteral("tbSteuerschluessel"), QStringLiteral("tbRePosten"),
                  QStringLiteral("tblParameter")}));
        stavenor::InstallationsnamenSetzen(0);
        stavenor::Hauptdatenbank = plat::db::Database::open(env.file(data::kLokal), plat::db::passwordConnect());
        stavenor::FensterTitel = QStringLiteral("Pension Seeblick");
        plat::setApplicationTitle(QStringLiteral("Stavenor"));
        stavenor::ArtikelID = 0;
        stavenor::MwStID = 0;
        stavenor::objMwStFreigeben();
    }

    void TearDown() override
    {
        f.reset();
        stavenor::objMwStFreigeben();
        stavenor::Hauptdatenbank.close();
        stavenor::FensterTitel.clear();
        plat::setApplicationTitle(QString());
        stavenor::ArtikelID = 0;
        stavenor::MwStID = 0;
        EXPECT_EQ(antworten.remaining(), 0) << "unbenutzte Antworten";
        EXPECT_TRUE(antworten.failures().isEmpty()) << antworten.failures().join("\n").toStdString();
    }

    // --- data ---
    plat::db::Database &db() { return stavenor::Hauptdatenbank; }
    void satz(int id, double prozent, const QVariant &nachfolger = QVariant(), bool standard = false,
              const QVariant &bis = QVariant())
    {
        db().execute("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz, IDNachfolger, Standard, GUeltigBis) "
                     "VALUES (?, ?, ?, ?, ?)",
                     {id, prozent, nachfolger, standard, bis});
    }
    void posten(int mwst) { db().execute("INSERT INTO tbRePosten (IDSteuerschlüssel) VALUES (?)", {mwst}); }
    // One value of a query's first row.
    QVariant wert(const QString &sql, const QVariantList &params = {})
    {
        plat::db::Recordset rs = db().openRecordset(sql, params);
        return rs.eof() ? QVariant(QStringLiteral("<keine Zeile>")) : rs.value(0);
    }
    // "key:percentage" of every rate, by key.
    QStringList sätze()
    {
        QStringList out;
        plat::db::Recordset rs =
            db().openRecordset("SELECT IDSteuerschluessel, Steuersatz FROM tbSteuerschluessel ORDER BY IDSteuerschluessel");
        for (; !rs.eof(); rs.moveNext())
            out << rs.value(0).toString() + ":" + plat::CStr(rs.value(1).toDouble());
        return out;
    }

    // --- the window ---
    Fenster &öffnen()
    {
        f = std::make_unique<Fenster>();
        f->show();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return *f;
    }
    plat::FlexGrid &gitter() { return *f->template findChild<plat::FlexGrid *>(); }
    template <typename W = QLineEdit> W *feld(const char *name) { return f->template findChild<W *>(QString::fromUtf8(name)); }
    QPushButton *knopf(const char *name) { return feld<QPushButton>(name); }
    QCheckBox *kästchen(const char *name) { return feld<QCheckBox>(name); }
    stavenor::MwStListenfeld *box(const char *name) { return feld<stavenor::MwStListenfeld>(name); }
    QStringList spalte(int c)
    {
        QStringList out;
        for (int r = 1; r < gitter().Rows(); ++r)
            out << gitter().TextMatrix(r, c);
        return out;
    }
    // A left click at twips (x, y) of the grid, the pointer moved there first.
    void klickTwips(int x, int y)
    {
        const QPoint p(plat::twipsToPixels(x), plat::twipsToPixels(y));
        QTest::mouseMove(gitter().viewport(), p);
        QTest::mouseClick(gitter().viewport(), Qt::LeftButton, {}, p);
    }
    void zeileKlicken(int row) { klickTwips(gitter().ColPos(1) + 100, gitter().RowPos(row) + gitter().RowHeight(row) / 2); }
    void kopfKlicken(int col) { klickTwips(gitter().ColPos(col) + 100, 120); }
    // Types text over the field's whole text (an empty text deletes it).
    void tippen(QWidget *w, const QString &text) { testsupport::tippen(w, text); }
    void tippen(const char *name, const QString &text) { tippen(f->template findChild<QWidget *>(QString::fromUtf8(name)), text); }
    void taste(QWidget *w, Qt::Key k)
    {
        w->setFocus();
        QTest::keyClick(w, k);
    }
    // The user picks the entry with that key from the box's list.
    void wählen(stavenor::MwStListenfeld *b, int schluessel)
    {
        for (int r = 0; r < b->rowCount(); ++r)
            if (b->rowKey(r).toInt() == schluessel) {
                b->setFocus();
                b->setCurrentIndex(r);
                emit b->activated(r);
                return;
            }
        ADD_FAILURE() << "kein Eintrag mit Schlüssel " << schluessel;
    }
    plat::DialogRecord meldung(int i)
    {
        EXPECT_LT(i, antworten.records().size()) << antworten.messageTexts().join(" | ").toStdString();
        return i < antworten.records().size() ? antworten.records().at(i) : plat::DialogRecord{};
    }
    // Marks the shared VAT object, so that a release shows as a fresh one.
    static void vatMarkieren() { stavenor::objMwSt().GueltSteuerSatz = 42; }
    static bool vatFreigegeben() { return stavenor::objMwSt().GueltSteuerSatz.isNull(); }
};
