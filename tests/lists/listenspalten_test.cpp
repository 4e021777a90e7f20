// The reservation list's column settings: the defaults with the plan's
// captions, outdated heading rows, widths and their errors, renaming and the
// default period.
#include "main/lists/listenspalten.h"

#include "tests/lists/listen_support.h"

#include "platform/core/error.h"

using namespace stavenor;
using namespace listentest;

namespace {

class Spalten : public ListenTest {
protected:
    QVariant feld(const QString &satz, int i)
    {
        return wert(QStringLiteral("SELECT F%1 FROM tblParameter WHERE Satz = ?").arg(i), {satz});
    }
};

TEST_F(Spalten, OhneZeilenDieVorgaben)
{
    const QStringList h = SpaltenBeschriftung();
    EXPECT_EQ(h, StandardÜberschriften(QStringLiteral("Zimmer"), QStringLiteral("Reserviert von:")));
    EXPECT_EQ(h.at(5), QStringLiteral("Zimmer"));
    EXPECT_EQ(h.at(16), QStringLiteral("Reserviert von:"));
    EXPECT_EQ(feld(QStringLiteral("SpaltenBeschriftung"), 28).toString(), QStringLiteral("vorläufige Reservierung"));
    EXPECT_EQ(Spaltenbreiten(), QList<int>(28, 1200));
    EXPECT_EQ(feld(QStringLiteral("Spaltenbreiten"), 1).toString(), QStringLiteral("1200"));
}

TEST_F(Spalten, VeralteteUeberschriftenWerdenErsetzt)
{
    // A row naming column 6 "Zimmername".
    QStringList eigene = StandardÜberschriften(QStringLiteral("Zimmername"), QStringLiteral("x"));
    eigene[11] = QStringLiteral("Wohnort");
    QString felder, platz;
    QVariantList werte{QStringLiteral("SpaltenBeschriftung")};
    for (int i = 1; i <= 28; ++i) {
        felder += QStringLiteral(", F%1").arg(i);
        platz += QStringLiteral(", ?");
        werte << eigene[i - 1];
    }
    sql(QStringLiteral("INSERT INTO tblParameter (Satz%1) VALUES (?%2)").arg(felder, platz), werte);
    EXPECT_EQ(SpaltenBeschriftung().at(11), QStringLiteral("Ort"));
    EXPECT_EQ(wert(QStringLiteral("SELECT count(*) FROM tblParameter WHERE Satz = 'SpaltenBeschriftung'")).toInt(), 1);

    // The 23-field order of the loader's standard set and of the sample data
    // (F23 "ID", its width 0).
    sql(QStringLiteral("DELETE FROM tblParameter"));
    sql(QStringLiteral("INSERT INTO tblParameter (Satz, F1, F2, F3, F22, F23) "
                       "VALUES ('SpaltenBeschriftung', '&Checked in', 'Vorname', 'Nachname', "
                       "'Vorläufige Reservierung', 'ID')"));
    sql(QStringLiteral("INSERT INTO tblParameter (Satz, F1, F6, F23) VALUES ('Spaltenbreiten', '1200', '660', '0')"));
    EXPECT_EQ(SpaltenBeschriftung().at(22), QStringLiteral("Res. Bemerkungen"));
    EXPECT_EQ(Spaltenbreiten(), QList<int>(28, 1200));
    // A current row stays.
    ÜberschriftSpeichern(12, QStringLiteral("Wohnort"));
    EXPECT_EQ(SpaltenBeschriftung().at(11), QStringLiteral("Wohnort"));
    try {
        ÜberschriftSpeichern(0, QStringLiteral("x"));
        ADD_FAILURE();
    } catch (const plat::VbError &e) {
        EXPECT_EQ(e.number(), plat::err::ItemNotFound);
    }
}

TEST_F(Spalten, BreitenLeerFalschGespeichert)
{
    Spaltenbreiten();
    sql(QStringLiteral("UPDATE tblParameter SET F10 = NULL, F8 = '0' WHERE Satz = 'Spaltenbreiten'"));
    QList<int> b = Spaltenbreiten();
    EXPECT_EQ(b.at(9), 1200);
    EXPECT_EQ(b.at(7), 0);
    sql(QStringLiteral("UPDATE tblParameter SET F10 = '40000' WHERE Satz = 'Spaltenbreiten'"));
    try {
        Spaltenbreiten();
        ADD_FAILURE();
    } catch (const plat::VbError &e) {
        EXPECT_EQ(e.number(), plat::err::Overflow);
    }
    b[9] = 700;
    SpaltenbreitenSchreiben(b);
    EXPECT_EQ(Spaltenbreiten(), b);
    sql(QStringLiteral("DELETE FROM tblParameter WHERE Satz = 'Spaltenbreiten'"));
    EXPECT_THROW(SpaltenbreitenSchreiben(b), plat::VbError);
    EXPECT_EQ(wert(QStringLiteral("SELECT count(*) FROM tblParameter WHERE Satz = 'Spaltenbreiten'")).toInt(), 0);

    AnzeigeVorgabeSpeichern(6);
    EXPECT_EQ(feld(QStringLiteral("AnzeigeSuchen"), 1).toString(), QStringLiteral("6"));
    EXPECT_EQ(AnzeigeSuchenVorgabe, 6);
    AnzeigeVorgabeSpeichern(0);
    EXPECT_EQ(feld(QStringLiteral("AnzeigeSuchen"), 1).toString(), QStringLiteral("0"));
}

} // namespace
