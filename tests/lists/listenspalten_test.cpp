// The reservation list's column settings: the defaults with the plan's
// captions, outdated heading rows, widths and their errors, renaming and the
// default period.
#include "main/lists/listenspalten.h"

#include "tests/lists/listen_support.h"

#include "main/startup/standardwerte.h"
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
    using Zeilen = QList<StandardZeile>;
    // A row naming column 6 "Zimmername", with a stored layout beside it.
    Zeilen zimmername{{QStringLiteral("SpaltenBeschriftung"), {}}, {QStringLiteral("Spaltenbreiten"), {}}};
    const QStringList eigene = StandardÜberschriften(QStringLiteral("Zimmername"), QStringLiteral("x"));
    for (int i = 1; i <= 28; ++i) {
        zimmername[0].felder.append({QStringLiteral("F%1").arg(i), i == 12 ? QStringLiteral("Wohnort") : eigene[i - 1]});
        zimmername[1].felder.append({QStringLiteral("F%1").arg(i), i == 8 ? QStringLiteral("0") : QStringLiteral("900")});
    }
    // The 23-field rows of the settings loader's standard set and of the
    // shipped sample data (F23 "ID", its width 0).
    Zeilen standard;
    for (const StandardZeile &z : standardParameterZeilen(QStringLiteral("12")))
        if (z.Satz == QLatin1String("SpaltenBeschriftung") || z.Satz == QLatin1String("Spaltenbreiten"))
            standard << z;
    ASSERT_EQ(standard.size(), 2);
    Zeilen beispiel;
    {
        const QString kopie = env.file(QStringLiteral("BeispielKopie.mdb"));
        ASSERT_TRUE(QFile::copy(testsupport::shippedFolder() + QStringLiteral("/Beispiel.mdb"), kopie));
        plat::db::Database db = plat::db::Database::open(kopie, plat::db::passwordConnect());
        for (const QString &satz : {QStringLiteral("SpaltenBeschriftung"), QStringLiteral("Spaltenbreiten")}) {
            plat::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM tblParameter WHERE Satz = ?"), {satz});
            ASSERT_FALSE(rs.eof()) << satz.toStdString();
            StandardZeile z{satz, {}};
            for (int i = 1; i <= 28; ++i)
                if (!rs.value(QStringLiteral("F%1").arg(i)).isNull())
                    z.felder.append({QStringLiteral("F%1").arg(i), rs.value(QStringLiteral("F%1").arg(i)).toString()});
            beispiel << z;
        }
    }
    const struct {
        const char *herkunft;
        Zeilen zeilen;
        QList<int> breiten;
    } fälle[] = {
        {"Zimmername", zimmername, [] { QList<int> b(28, 900); b[7] = 0; return b; }()},
        {"Standardwerte", standard, QList<int>(28, 1200)},
        {"Beispieldaten", beispiel, QList<int>(28, 1200)},
    };
    const QStringList vorgaben = StandardÜberschriften(QStringLiteral("Zimmer"), QStringLiteral("Reserviert von:"));
    for (const auto &f : fälle) {
        sql(QStringLiteral("DELETE FROM tblParameter"));
        for (const StandardZeile &z : f.zeilen) {
            QString felder, platz;
            QVariantList werte{z.Satz};
            for (const auto &[name, text] : z.felder) {
                felder += QStringLiteral(", ") + name;
                platz += QStringLiteral(", ?");
                werte << text;
            }
            sql(QStringLiteral("INSERT INTO tblParameter (Satz%1) VALUES (?%2)").arg(felder, platz), werte);
        }
        EXPECT_EQ(SpaltenBeschriftung(), vorgaben) << f.herkunft;
        EXPECT_EQ(Spaltenbreiten(), f.breiten) << f.herkunft;
        EXPECT_EQ(wert(QStringLiteral("SELECT count(*) FROM tblParameter WHERE Satz = 'SpaltenBeschriftung'")).toInt(), 1)
            << f.herkunft;
    }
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
