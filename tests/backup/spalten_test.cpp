// Column widths of the list grids: saved per window and grid into the sample
// database of the program folder and read back in the next session.
#include "main/startup/clsspalten.h"
#include "tests/backup/sicherungtest.h"

using namespace sicherungtest;
using stavenor::BreitenGitter;
using stavenor::objSpalten;
using stavenor::SpaltenbreitenListe;

namespace {

class Gitter : public BreitenGitter {
public:
    Gitter(const QString &name, int zeilen, QList<int> breiten) : name_(name), zeilen_(zeilen), breiten_(breiten) {}
    QString name() const override { return name_; }
    int Rows() const override { return zeilen_; }
    int Cols() const override { return int(breiten_.size()); }
    int ColWidth(int col) const override { return breiten_.at(col); }

private:
    QString name_;
    int zeilen_;
    QList<int> breiten_;
};

const QString kTrenner = QString(QChar(0x00BA));

class Spaltenbreiten : public SicherungTest {
protected:
    QStringList gespeichert() { return zeilen(beispiel, QStringLiteral("tbSpaltenbreiten")); }
};

TEST_F(Spaltenbreiten, dreiSpaltenKommenInDerNaechstenSitzungZurueck)
{
    const Gitter gitter(QStringLiteral("ctrFlexZahlungen"), 5, {1500, 0, 2400});
    ASSERT_TRUE(objSpalten().BreitenSpeichern(QStringLiteral("frmZahlung"), gitter));
    EXPECT_EQ(gespeichert(), QStringList{QStringLiteral("1;frmZahlung;ctrFlexZahlungen;3;1500") + kTrenner
                                         + QStringLiteral("0") + kTrenner + QStringLiteral("2400")});

    // The next session reads them from the file.
    SpaltenbreitenListe = QStringList{QString()};
    objSpalten().BreitenAbrufen(QStringLiteral("frmZahlung"), Gitter(QStringLiteral("ctrFlexZahlungen"), 7, {1, 1, 1}));
    EXPECT_EQ(SpaltenbreitenListe, (QStringList{"1500", "0", "2400", ""}));
}

TEST_F(Spaltenbreiten, erneutesSpeichernAendertDieZeileStattEineZweiteAnzulegen)
{
    ASSERT_TRUE(objSpalten().BreitenSpeichern(QStringLiteral("frmZahlung"), Gitter(QStringLiteral("g"), 2, {10, 20})));
    ASSERT_TRUE(objSpalten().BreitenSpeichern(QStringLiteral("frmZahlung"), Gitter(QStringLiteral("g"), 2, {30, 40})));
    EXPECT_EQ(gespeichert(), QStringList{QStringLiteral("1;frmZahlung;g;2;30") + kTrenner + QStringLiteral("40")});
}

TEST_F(Spaltenbreiten, gleichnamigeGitterZweierFensterBehaltenIhreZeilen)
{
    ASSERT_TRUE(objSpalten().BreitenSpeichern(QStringLiteral("frmZahlung"), Gitter(QStringLiteral("ctrFlex"), 2, {100})));
    ASSERT_TRUE(objSpalten().BreitenSpeichern(QStringLiteral("frmFeiertage"), Gitter(QStringLiteral("ctrFlex"), 2, {200})));
    objSpalten().BreitenAbrufen(QStringLiteral("frmZahlung"), Gitter(QStringLiteral("ctrFlex"), 2, {0}));
    EXPECT_EQ(SpaltenbreitenListe, (QStringList{"100", ""}));
    objSpalten().BreitenAbrufen(QStringLiteral("frmFeiertage"), Gitter(QStringLiteral("ctrFlex"), 2, {0}));
    EXPECT_EQ(SpaltenbreitenListe, (QStringList{"200", ""}));
}

TEST_F(Spaltenbreiten, eineZeileFuerEineAndereSpaltenzahlWirdVerworfen)
{
    ASSERT_TRUE(objSpalten().BreitenSpeichern(QStringLiteral("frmZahlung"), Gitter(QStringLiteral("g"), 3, {1500, 0, 2400})));
    SpaltenbreitenListe = QStringList{"x", "y"};
    // A program change gave the grid a fourth column.
    objSpalten().BreitenAbrufen(QStringLiteral("frmZahlung"), Gitter(QStringLiteral("g"), 3, {1, 1, 1, 1}));
    EXPECT_EQ(SpaltenbreitenListe, QStringList{QString()});
    EXPECT_TRUE(gespeichert().isEmpty());
    // The next save writes a new row.
    ASSERT_TRUE(objSpalten().BreitenSpeichern(QStringLiteral("frmZahlung"), Gitter(QStringLiteral("g"), 3, {1, 2, 3, 4})));
    EXPECT_EQ(gespeichert().size(), 1);
}

TEST_F(Spaltenbreiten, einGitterNurMitKopfzeileWirdWederGespeichertNochGelesen)
{
    EXPECT_FALSE(objSpalten().BreitenSpeichern(QStringLiteral("frmZahlung"), Gitter(QStringLiteral("g"), 1, {100, 200})));
    EXPECT_TRUE(gespeichert().isEmpty());

    ASSERT_TRUE(objSpalten().BreitenSpeichern(QStringLiteral("frmZahlung"), Gitter(QStringLiteral("g"), 2, {100, 200})));
    objSpalten().BreitenAbrufen(QStringLiteral("frmZahlung"), Gitter(QStringLiteral("g"), 1, {0, 0}));
    EXPECT_EQ(SpaltenbreitenListe, QStringList{QString()});

    // The invoice grid of the payment windows is read also when empty.
    ASSERT_TRUE(objSpalten().BreitenSpeichern(QStringLiteral("frmZahlung"),
                                              Gitter(QStringLiteral("ctrFlexRechnungen"), 4, {700, 800})));
    objSpalten().BreitenAbrufen(QStringLiteral("frmZahlung"), Gitter(QStringLiteral("ctrFlexRechnungen"), 1, {0, 0}));
    EXPECT_EQ(SpaltenbreitenListe, (QStringList{"700", "800", ""}));
}

TEST_F(Spaltenbreiten, einGitterOhneGespeicherteBreitenBehaeltSeineEigenen)
{
    SpaltenbreitenListe = QStringList{"alt", ""};
    objSpalten().BreitenAbrufen(QStringLiteral("frmZahlung"), Gitter(QStringLiteral("g"), 3, {1, 2}));
    EXPECT_EQ(SpaltenbreitenListe, QStringList{QString()});
    EXPECT_TRUE(antworten.messageTexts().isEmpty());
}

TEST_F(Spaltenbreiten, einBreitentextMitZuWenigTeilenIstEinFehler)
{
    {
        Database db = Database::open(beispiel, plat::db::passwordConnect());
        db.execute(QStringLiteral("INSERT INTO tbSpaltenbreiten (Formular, Steuerelement, AnzSpalten, Breiten) "
                                  "VALUES ('frmZahlung', 'g', 3, ?)"),
                   {QStringLiteral("1500") + kTrenner + QStringLiteral("0")});
    }
    antworten.answer(plat::vbOK);
    objSpalten().BreitenAbrufen(QStringLiteral("frmZahlung"), Gitter(QStringLiteral("g"), 3, {1, 1, 1}));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, plat::VbError::standardDescription(plat::err::SubscriptOutOfRange));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    EXPECT_EQ(SpaltenbreitenListe, QStringList{QString()});
}

TEST_F(Spaltenbreiten, ohneBeispieldatenbankMeldetDasSpeichernDenFehler)
{
    stavenor::PfadBeispiel = env.file(QStringLiteral("fehlt.mdb"));
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(objSpalten().BreitenSpeichern(QStringLiteral("frmZahlung"), Gitter(QStringLiteral("g"), 2, {1})));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, plat::VbError::standardDescription(plat::err::DbFileNotFound));
}

TEST_F(Spaltenbreiten, derLangLebendeBeispielzugriffDesProgrammsBleibtOffen)
{
    stavenor::DBBeispiel = Database::open(beispiel, plat::db::passwordConnect());
    ASSERT_TRUE(objSpalten().BreitenSpeichern(QStringLiteral("frmZahlung"), Gitter(QStringLiteral("g"), 2, {1})));
    objSpalten().BreitenAbrufen(QStringLiteral("frmZahlung"), Gitter(QStringLiteral("g"), 2, {1}));
    EXPECT_TRUE(stavenor::DBBeispiel.isOpen());
}

} // namespace
