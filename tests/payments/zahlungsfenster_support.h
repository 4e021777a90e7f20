// What the payment window's tests share: a block of reservations 5, 6 and 7
// in rooms "12" (own number 7), "14" and "15" of guest Anna Wagner, invoice
// "R1" of 100,00 for reservation 5 (address Erika Muster, Bonn) with 40,00
// paid, the payment methods "Bar" and "Karte", a fixed today; and driving the
// window offscreen by its object names.
#pragma once

#include "tests/invoicing/rechnungstest.h"
#include "tests/support/rechnungstabellen.h"
#include "tests/support/eingabe.h"

#include "main/invoicing/rechnungslisten.h"
#include "main/payments/frmzahlung.h"
#include "main/startup/clsspalten.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zahlungsfenster.h"
#include "platform/core/heute.h"
#include "platform/core/twips.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace stavenor;

inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '{' << l.join(QStringLiteral(" | ")).toStdString() << '}';
}

class ZahlungsfensterTest : public RechnungsTest {
protected:
    plat::FesteUhr uhr{QDate(2026, 3, 10)};
    std::unique_ptr<stavenor::ZahlungsFenster> f;
    qint32 zahlungR1 = 0;

    void SetUp() override
    {
        RechnungsTest::SetUp();
        plat::setApplicationTitle(QStringLiteral("Stavenor"));
        testsupport::SpaltenbreitenAnlegen(env.file(QStringLiteral("Beispiel.mdb")));
        fx.einfügen(QStringLiteral("Address"),
                    felder({{"ID", 1}, {"FirstName", QStringLiteral("Anna")}, {"LastName", QStringLiteral("Wagner")}}));
        fx.einfügen(QStringLiteral("Address"), felder({{"ID", 2}, {"FirstName", QStringLiteral("Erika")},
                                                       {"LastName", QStringLiteral("Muster")}, {"City", QStringLiteral("Bonn")}}));
        fx.einfügen(QStringLiteral("Address"), felder({{"ID", 3}, {"LastName", QStringLiteral("Wagner")}}));
        int zimmer = 20;
        for (const auto &[id, nummer] : {std::pair{5, "12"}, {6, "14"}, {7, "15"}, {9, "16"}}) {
            fx.einfügen(QStringLiteral("tbZimmernummern"),
                        felder({{"Zimmernummer", zimmer}, {"NeueNummer", QString::fromUtf8(nummer)}}));
            fx.belegung(id, felder({{"Zimmernummer", zimmer++}, {"GastID", 1}, {"Von", QDate(2026, 3, 2)},
                                    {"Bis", QDate(2026, 3, 5)}, {"Abgerechnet", 0}}));
        }
        Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET BelegNummer_eigen = '7' WHERE ID = 5"));
        for (qint32 id : {5, 6, 7})
            fx.block(3, id, id == 5);
        rechnung(1, QStringLiteral("R1"), 100.0, 5);
        zahlungR1 = fx.zahlung(40.0, QDate(2026, 3, 2), 1, 5);
        Hauptdatenbank.execute(QStringLiteral("DELETE FROM tbZahlart"));
        for (const char *art : {"Bar", "Karte"})
            fx.einfügen(QStringLiteral("tbZahlart"), felder({{"Zahlarten", QString::fromUtf8(art)}}));
        stavenor::Fensterwerte() = stavenor::ZahlungsfensterWerte();
        stavenor::frmZahlung::Instanz() = stavenor::frmZahlung();
        ZahlungMerker1 = 0;
        ZahlungMerker2 = false;
    }

    void TearDown() override
    {
        if (f) {
            stavenor::ZahlungsFenster *w = f.get();
            markieren("0");
            w->close();
            f.reset();
        }
        stavenor::ZahlungsFenster::BeimZeigen() = nullptr;
        stavenor::frmZahlung::Anzeige() = nullptr;
        ZahlungIDListe.clear();
        ZahlungModus.clear();
        ZahlungMerker1 = 0;
        ZahlungMerker2 = false;
        plat::setApplicationTitle(QString());
        PfadBeispiel.clear();
        EXPECT_EQ(antworten.remaining(), 0) << "unused answers";
        EXPECT_TRUE(antworten.failures().isEmpty()) << antworten.failures().join("\n").toStdString();
        RechnungsTest::TearDown();
    }

    // An invoice ("R") with its own number and gross amount, holding the
    // reservation by a line, addressed to Erika Muster.
    void rechnung(qint32 nummer, const QString &eigene, double brutto, qint32 belegung, qint32 adresse = 2)
    {
        fx.dokument(nummer, felder({{"IST_Rechnung", QStringLiteral("R")}, {"BetragBrutto", brutto},
                                    {"ReNummer_eigen", eigene}, {"IDAdresseRe", adresse},
                                    {"DatumRe", QDate(2026, 3, 5)}}));
        fx.zeile(nummer, belegung, 0);
    }

    // The hand-over of the openers: a new payment (plan, reservation dialog,
    // settle dialog, invoice window), the refused printing, the account window.
    void fürNeueZahlung(const QString &liste, qint32 belegung)
    {
        ZahlungIDListe = liste;
        ZahlungModus = QStringLiteral("IDBelegung");
        ZahlungMerker1 = 0;
        ZahlungMerker2 = true;
        stavenor::frmZahlung::Instanz().IDBelegungbeiTeilzahlung = belegung;
    }
    void vomPlan(qint32 belegung) { fürNeueZahlung(stavenor::objRechnung().AlleBelegungenAufListen(belegung, 0), belegung); }

    stavenor::ZahlungsFenster &öffnen()
    {
        f = std::make_unique<stavenor::ZahlungsFenster>();
        f->Form_Load();
        f->show();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        f->ctrflexZahlung()->setFocus();
        QCoreApplication::processEvents();
        return *f;
    }

    // --- controls ---
    QLineEdit *feld(const char *name) { return f->feld(QString::fromUtf8(name)); }
    QComboBox *box(const char *name) { return f->box(QString::fromUtf8(name)); }
    QPushButton *knopf(const char *name) { return f->knopf(QString::fromUtf8(name)); }
    QWidget *steuerelement(const char *name) { return f->steuerelement(QString::fromUtf8(name)); }
    QString text(const char *name) { return plat::text(f->steuerelement(QString::fromUtf8(name))); }
    void markieren(const char *wert) { feld("txtKESchliessenMeldung")->setText(QString::fromUtf8(wert)); }
    QString merker() { return feld("txtKESchliessenMeldung")->text(); }
    QStringList einträge(const char *name)
    {
        QStringList out;
        for (int i = 0; i < box(name)->count(); ++i)
            out << box(name)->itemText(i);
        return out;
    }
    // The room entries' texts and the text the box shows.
    QString gewählt(const char *name)
    {
        const int i = stavenor::ZahlungsFenster::gewählt(box(name));
        return i < 0 ? QStringLiteral("<keiner>") : box(name)->itemText(i);
    }
    plat::FlexGrid &zahlungen() { return *f->ctrflexZahlung(); }
    plat::FlexGrid &rechnungen() { return *f->ctrFlexRechnungen(); }
    QStringList spalte(plat::FlexGrid &g, int c)
    {
        QStringList out;
        for (int r = 1; r < g.Rows(); ++r)
            out << g.TextMatrix(r, c);
        return out;
    }
    QStringList zeile(plat::FlexGrid &g, int r)
    {
        QStringList out;
        for (int c = 0; c < g.Cols(); ++c)
            out << g.TextMatrix(r, c);
        return out;
    }

    // --- input ---
    // A left click at twips (x, y) of a grid, the pointer moved there first.
    void klickTwips(plat::FlexGrid &g, int x, int y, bool doppelt = false) { testsupport::gitterKlicken(g, x, y, doppelt); }
    void zeileKlicken(plat::FlexGrid &g, int row, bool doppelt = false)
    {
        klickTwips(g, g.ColPos(2) + 100, g.RowPos(row) + g.RowHeight(row) / 2, doppelt);
    }
    void kopfKlicken(int col) { klickTwips(zahlungen(), zahlungen().ColPos(col) + 100, 120); }
    // Types text over the control's whole text (an empty text deletes it).
    void tippen(QWidget *w, const QString &text) { testsupport::tippen(w, text); }
    void tippen(const char *name, const QString &text) { tippen(f->steuerelement(QString::fromUtf8(name)), text); }
    // Leaves the control by the Tab key (its Validate and LostFocus run).
    void verlassen(const char *name)
    {
        QWidget *w = f->steuerelement(QString::fromUtf8(name));
        w->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The widget holding the focus, by its object name (a combo's edit line
    // counts as the combo).
    QString fokus()
    {
        QWidget *w = QApplication::focusWidget();
        if (w && qobject_cast<QComboBox *>(w->parentWidget()))
            w = w->parentWidget();
        return w ? w->objectName() : QString();
    }

    plat::DialogRecord meldung(int i)
    {
        EXPECT_LT(i, antworten.records().size()) << antworten.messageTexts().join(" | ").toStdString();
        return i < antworten.records().size() ? antworten.records().at(i) : plat::DialogRecord{};
    }
    QVariant zahlungsfeld(qint32 id, const char *name)
    {
        return fx.wert(QStringLiteral("SELECT %1 FROM tbZahlung WHERE IDZahlung = ?").arg(QString::fromUtf8(name)), {id});
    }
    static qint32 zahl(const QString &t) { return t.toInt(); }
    qint32 neuesteZahlung() { return fx.wert(QStringLiteral("SELECT max(IDZahlung) FROM tbZahlung")).toInt(); }
};
