// What a new house sets up through the windows before its first guest: the
// sender texts on the settings dialog's page "Texte für die Ausdrucke", which
// come back when the page is opened again; the article "Frühstück" as the
// standard breakfast at the full VAT rate in the articles window; the first
// rooms named on the rooms page; a main season in the seasons window with its
// price for a room on the rooms page.
#include "tests/frontdesk/haus/haus_support.h"

#include "main/masterdata/frmartikel.h"
#include "main/masterdata/frmsaison.h"
#include "main/masterdata/frmsaisonpreise.h"
#include "main/masterdata/mwstlistenfeld.h"
#include "main/settings/frmparameter.h"
#include "main/settings/textbausteine.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "tests/frontdesk/tag_fenster.h"
#include "tests/support/eingabe.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace stavenor;

namespace frontdesk {
namespace {

const char *const kAbsenderfelder[] = {"fldAbsender1", "fldAbsender2", "fldAbsender3", "fldPLZ", "fldAbsender5"};

QWidget *einstellung(const char *name)
{
    frmParameter *d = frmParameter::Geladen();
    QWidget *w = d ? d->Steuerelement(QString::fromUtf8(name)) : nullptr;
    EXPECT_NE(w, nullptr) << name;
    return w;
}

class Einrichten : public HausSchritt {
protected:
    void TearDown() override
    {
        frmArtikel::WährendOffen() = nullptr;
        frmSaison::WährendOffen() = nullptr;
        frmSaisonpreise::WährendOffen() = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString meldungen() const { return antworten.messageTexts().join(QStringLiteral(" | ")); }

    // The page `seite` of the settings dialog from the main menu:
    // `aufDerSeite` runs on it, then the dialog is left with OK.
    void einstellungsseite(int seite, const std::function<void()> &aufDerSeite)
    {
        antworten.answer(plat::vbOK); // the note that other workstations must start anew
        menüeintrag("mnuDateiParameter", [&] {
            frmParameter *d = frmParameter::Geladen();
            ASSERT_NE(d, nullptr);
            d->SeiteWählen(seite);
            ASSERT_EQ(d->AktuelleSeite(), seite);
            aufDerSeite();
            drücken(einstellung("cmdOK"));
        });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(frmParameter::Geladen(), nullptr);
        ASSERT_NE(planfenster(), nullptr) << "the plan is back after the settings dialog";
    }
    void textseite(const std::function<void()> &aufDerSeite) { einstellungsseite(frmParameter::Texte, aufDerSeite); }
};

TEST_F(Einrichten, C_DieAbsendertexteDerTextseiteWerdenGespeichertUndWiederGezeigt)
{
    textseite([] {
        for (int i = 0; i < 5; ++i)
            plat::setText(einstellung(kAbsenderfelder[i]), kAbsender[i]);
    });
    EXPECT_EQ(antworten.records().size(), 1) << meldungen().toStdString();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(wert(kHausdaten, QStringLiteral("SELECT Inhalt FROM tblTexte WHERE Textbaustein = ?"),
                       {SeitenTextbausteine().at(i)})
                      .toString(),
                  kAbsender[i])
            << SeitenTextbausteine().at(i).toStdString();

    // Opened again, the page shows what was typed.
    QStringList gezeigt;
    textseite([&] {
        for (const char *feld : kAbsenderfelder)
            gezeigt << plat::text(einstellung(feld));
    });
    EXPECT_EQ(gezeigt, kAbsender);
}

// The breakfast the house sells: a new article typed in, its board type and
// the standard mark ticked, the full rate picked from the VAT box, which
// offers the rates the house's files came with.
TEST_F(Einrichten, C_DasFruehstueckWirdDerStandardartikelSeinerVerpflegungsart)
{
    const qint32 voll =
        wert(kHausdaten, QStringLiteral("SELECT IDSteuerschluessel FROM tbSteuerschluessel WHERE Steuersatz = 19")).toInt();
    ASSERT_GT(voll, 0);
    QStringList angeboten;
    frmArtikel::WährendOffen() = [&](frmArtikel &f) {
        auto *mwst = f.findChild<MwStListenfeld *>(QStringLiteral("cboMwSt"));
        ASSERT_NE(mwst, nullptr);
        f.findChild<QPushButton *>(QStringLiteral("CmdNeueDaten"))->click();
        // Typed as its letters come (the test keyboard knows no umlauts).
        plat::setText(f.findChild<QLineEdit *>(QStringLiteral("txtName")), QStringLiteral("Frühstück"));
        testsupport::tippen(f.findChild<QLineEdit *>(QStringLiteral("txtPreis")), QStringLiteral("12,50"));
        for (int r = 0; r < mwst->rowCount(); ++r)
            angeboten << mwst->rowText(r);
        for (int r = 0; r < mwst->rowCount(); ++r)
            if (mwst->rowKey(r).toInt() == voll) {
                mwst->setFocus();
                mwst->setCurrentIndex(r);
                emit mwst->activated(r);
            }
        f.findChild<QRadioButton *>(QStringLiteral("opVerpflegung_1"))->click();
        f.findChild<QCheckBox *>(QStringLiteral("chStandard"))->click();
        f.findChild<QPushButton *>(QStringLiteral("cmdSpeichern"))->click();
    };
    menüeintrag("mnuArtikel");
    EXPECT_TRUE(antworten.records().isEmpty()) << meldungen().toStdString();
    angeboten.sort();
    EXPECT_EQ(angeboten, (QStringList{QStringLiteral("19"), QStringLiteral("7")}));

    plat::db::Database db = plat::db::Database::open(datei(kHausdaten), plat::db::passwordConnect());
    plat::db::Recordset rs = db.openRecordset(QStringLiteral(
        "SELECT Preis, MWST_SL, IstStandard, istVerpflegung FROM tbArtKategorie WHERE ArtKategorie = 'Frühstück'"));
    ASSERT_FALSE(rs.eof()) << "the article was not stored";
    EXPECT_DOUBLE_EQ(rs.value(0).toDouble(), 12.5);
    EXPECT_EQ(rs.value(1).toInt(), voll);
    EXPECT_EQ(rs.value(2).toInt(), 1);
    EXPECT_EQ(rs.value(3).toInt(), 1);
    EXPECT_EQ(frmArtikel::StandardArtikelFinden(1),
              db.openRecordset(QStringLiteral("SELECT IDArtKategorie FROM tbArtKategorie WHERE ArtKategorie = 'Frühstück'"))
                  .value(0)
                  .toInt());
}

// The meals booked with a stay are posted for the invoice once the display
// page's automatic meal calculation is ticked.
TEST_F(Einrichten, C_DieAutomatischeVerpflegungWirdEingeschaltet)
{
    einstellungsseite(frmParameter::Anzeige, [] {
        QWidget *haken = einstellung("chVerpflegung");
        ASSERT_NE(haken, nullptr);
        if (plat::checkValue(haken) == 0)
            drücken(haken);
    });
    EXPECT_EQ(antworten.records().size(), 1) << meldungen().toStdString();
    EXPECT_TRUE(VerpflegungAutomatisch);
    EXPECT_EQ(wert(kHausdaten, QStringLiteral("SELECT F10 FROM tblParameter WHERE Satz = 'Wäsche'")).toString(), "1");
}

const QStringList kZimmernamen{QStringLiteral("Seeblick"), QStringLiteral("Deichhaus")};

// The room at position `nummer` of the rooms page chosen in its selector.
void zimmerWählen(qint32 nummer)
{
    auto *position = qobject_cast<QComboBox *>(einstellung("cboPosition"));
    ASSERT_NE(position, nullptr);
    position->setCurrentIndex(position->findText(QString::number(nummer)));
    ASSERT_GE(position->currentIndex(), 0) << nummer;
    emit position->activated(position->currentIndex());
}

// The house gives its first two rooms its own names in place of the
// standard numbers the fresh files hold.
TEST_F(Einrichten, C_DieZimmerBekommenIhreBezeichnungen)
{
    einstellungsseite(frmParameter::Bezeichnungen, [] {
        for (qint32 nummer : {1, 2}) {
            zimmerWählen(nummer);
            plat::setText(einstellung("txtNeueZimmer"), kZimmernamen[nummer - 1]);
            drücken(einstellung("cmdÜbernehmen"));
        }
    });
    EXPECT_EQ(antworten.records().size(), 1) << meldungen().toStdString();
    EXPECT_EQ(spalte(kHausdaten, QStringLiteral("SELECT NeueNummer FROM tbZimmernummern WHERE Zimmernummer IN (1, 2) "
                                                "ORDER BY Zimmernummer")),
              kZimmernamen);
}

// A main season two months ahead, and its price for the first room.
TEST_F(Einrichten, C_EineHauptsaisonMitIhremPreisFuerEinZimmer)
{
    ASSERT_EQ(wert(kHausdaten, QStringLiteral("SELECT COUNT(*) FROM tbSaisonzeiten")).toInt(), 0);
    const QDate beginn = QDate::currentDate().addDays(60), ende = beginn.addDays(30);
    frmSaison::WährendOffen() = [&](frmSaison &f) {
        drücken(f.findChild<QPushButton *>(QStringLiteral("CmdNeueDaten")));
        plat::setText(f.findChild<QComboBox *>(QStringLiteral("txtName")), QStringLiteral("Hauptsaison"));
        plat::setText(f.findChild<QLineEdit *>(QStringLiteral("txtVon")), beginn.toString(QStringLiteral("dd.MM.yyyy")));
        plat::setText(f.findChild<QLineEdit *>(QStringLiteral("txtBis")), ende.toString(QStringLiteral("dd.MM.yyyy")));
        drücken(f.findChild<QPushButton *>(QStringLiteral("cmdSpeichern")));
    };
    menüeintrag("mnuSaisonzeiten");
    EXPECT_TRUE(antworten.records().isEmpty()) << meldungen().toStdString();
    EXPECT_EQ(wert(kHausdaten, QStringLiteral("SELECT Saisonbezeichnung FROM tbSaisonzeiten WHERE Start = ? AND Ende = ?"),
                   {QDateTime(beginn, QTime(0, 0)), QDateTime(ende, QTime(0, 0))})
                  .toString(),
              "Hauptsaison");

    QString zimmerzeile;
    frmSaisonpreise::WährendOffen() = [&](frmSaisonpreise &f) {
        zimmerzeile = plat::text(f.lbZimmer());
        plat::setText(f.findChild<QLineEdit *>(QStringLiteral("txtHaupt")), QStringLiteral("92,00"));
        drücken(f.findChild<QPushButton *>(QStringLiteral("cmdSpeichern")));
    };
    antworten.clear();
    einstellungsseite(frmParameter::Bezeichnungen, [] {
        zimmerWählen(1);
        drücken(einstellung("cmdSaisonpreise"));
    });
    EXPECT_EQ(zimmerzeile, QStringLiteral("Preise für Zimmer '") + kZimmernamen[0] + QLatin1Char('\''));
    EXPECT_DOUBLE_EQ(
        wert(kHausdaten, QStringLiteral("SELECT PreisHauptsaison FROM tbZimmernummern WHERE Zimmernummer = 1")).toDouble(),
        92.0);
}

} // namespace
} // namespace frontdesk
