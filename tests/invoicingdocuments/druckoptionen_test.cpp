// The print-option tabs of the settings window of documents.
#include "tests/invoicingdocuments/dokumenttest.h"

#include "main/invoicing/frmrenummer.h"
#include "main/startup/dokumentoptionen.h"
#include "main/startup/programmwerte.h"

#include "platform/gui/controlevents.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTabWidget>

using namespace stavenor;

namespace {

class Druckoptionen : public DokumentTest {
protected:
    void SetUp() override
    {
        DokumentTest::SetUp();
        fx.db().execute(QStringLiteral("DELETE FROM tblParameter"));
    }

    // The option rows of the settings table.
    int optionszeilen()
    {
        return fx.wert(QStringLiteral("SELECT count(*) FROM tblParameter WHERE Satz <> 'ReNummer'")).toInt();
    }
    QVariant f1(const QString &satz)
    {
        return fx.wert(QStringLiteral("SELECT F1 FROM tblParameter WHERE Satz = ?"), {satz});
    }
    static QCheckBox *box(const frmRenummer &w, const char *name)
    {
        return w.findChild<QCheckBox *>(QString::fromUtf8(name));
    }
    // The tab a box stands on and the caption of its frame.
    static std::pair<int, QString> ort(const frmRenummer &w, const QCheckBox *b)
    {
        for (int i = 0; i < w.SSTab1()->count(); ++i)
            if (w.Seite(i)->isAncestorOf(b))
                return {i, static_cast<QGroupBox *>(b->parentWidget())->title()};
        return {-1, QString()};
    }
};

} // namespace

TEST_F(Druckoptionen, AFreshDatabaseTicksEveryBoxButTheBlockNames)
{
    DokumentOptionenEinlesen();
    frmRenummer w;
    const QList<QCheckBox *> boxen = w.findChildren<QCheckBox *>();
    EXPECT_EQ(boxen.size(), 32);
    for (const QCheckBox *b : boxen) {
        const bool block = b->objectName().startsWith(QStringLiteral("chBlockBez"));
        EXPECT_EQ(b->isChecked(), !block) << b->objectName().toStdString();
    }
    EXPECT_EQ(box(w, "chMwStA")->text(), QStringLiteral("keine MwSt-Berechnung"));
    EXPECT_TRUE(box(w, "chMwStB")->isChecked());
    // No box for the room number of offers.
    EXPECT_EQ(box(w, "chZimmernummerA"), nullptr);
    // Opening the window writes no option row.
    EXPECT_EQ(optionszeilen(), 0);
    EXPECT_FALSE(w.WirdGeladen());

    const std::pair<int, QString> erwartet[] = {
        {3, QStringLiteral("Daten des Gastes")}, {3, QStringLiteral("MwSt")},
        {4, QStringLiteral("Daten des Zimmers")}, {4, QStringLiteral("Zahlungen")},
        {5, QStringLiteral("vorhandene Zahlungen")}, {5, QStringLiteral("Artikel/Zusatzposten")},
    };
    const char *namen[] = {"chGastnameA", "chMwStA", "chBlockBezB", "chZahlungB", "chZahlungR", "chDatumZusatzpostenR"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ort(w, box(w, namen[i])), erwartet[i]) << namen[i];
    EXPECT_EQ(box(w, "chGastnameB")->text(),
              QStringLiteral("Namen des Gastes, falls abweichend von der Rechnungsadresse"));
}

TEST_F(Druckoptionen, AClickWritesItsRowAndTheValueAtOnce)
{
    DokumentOptionenEinlesen();
    frmRenummer w;
    box(w, "chGastnameR")->click();
    EXPECT_EQ(f1(QStringLiteral("GastnameR")).toString(), QStringLiteral("Nein"));
    EXPECT_EQ(strGastnameR, QStringLiteral("Nein"));
    EXPECT_EQ(optionszeilen(), 1);
    box(w, "chGastnameR")->click();
    EXPECT_EQ(f1(QStringLiteral("GastnameR")).toString(), QStringLiteral("Ja"));
    EXPECT_EQ(strGastnameR, QStringLiteral("Ja"));

    box(w, "chBlockBezB")->click();
    EXPECT_EQ(f1(QStringLiteral("BlockbezB")).toString(), QStringLiteral("Ja"));
    EXPECT_EQ(strBlockbezB, QStringLiteral("Ja"));
    box(w, "ChBemerkungstextA")->click();
    EXPECT_EQ(strZimmerbemerkungA, QStringLiteral("Nein"));
    EXPECT_EQ(optionszeilen(), 3);
    // The print options ask nothing when the window closes.
    w.close();
    EXPECT_TRUE(antworten.records().isEmpty());

    // The next opening shows the values.
    frmRenummer neu;
    EXPECT_TRUE(box(neu, "chBlockBezB")->isChecked());
    EXPECT_FALSE(box(neu, "ChBemerkungstextA")->isChecked());
    EXPECT_EQ(optionszeilen(), 3);
}

TEST_F(Druckoptionen, AnOtherWordShowsAnUntickedBox)
{
    fx.einfügen(QStringLiteral("tblParameter"), felder({{"Satz", "ZwischenR"}, {"F1", "vielleicht"}}));
    DokumentOptionenEinlesen();
    frmRenummer w;
    EXPECT_FALSE(box(w, "chZwischensummeR")->isChecked());
    EXPECT_TRUE(box(w, "chZwischensummeB")->isChecked());
    EXPECT_EQ(f1(QStringLiteral("ZwischenR")).toString(), QStringLiteral("vielleicht"));
}

