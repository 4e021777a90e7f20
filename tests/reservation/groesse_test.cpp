// The reservation dialog's two forms: widths, the warning strip, the tagged
// controls, the Cancel button, the waiting-position button and the stored
// default form.
#include "tests/reservation/reservierung_support.h"

#include "main/reservation/reservierungsregeln.h"
#include "main/startup/tarifewaesche.h"

#include <QAbstractButton>
#include <QAction>

using namespace stavenor;
using namespace restest;

namespace {

class Groesse : public ReservierungTest {
protected:
    static QVariant gespeichert()
    {
        plat::db::Database beispiel = plat::db::Database::open(PfadBeispiel, plat::db::passwordConnect());
        plat::db::Recordset rs =
            beispiel.openRecordset("SELECT F1, (SELECT COUNT(*) FROM tblParameter) FROM tblParameter WHERE Satz = 'Res_Groesse'");
        if (rs.eof())
            return QVariant();
        return rs.value(0).toString() + "/" + rs.value(1).toString();
    }
};

} // namespace

TEST_F(Groesse, BreitenStreifenUndMarkierteSteuerelemente)
{
    ReservierungsFenster *f = neu();
    const struct {
        bool gross;
        qint32 breite;
        qint32 hilfe;
        const char *streifen;
        plat::TwipsRect warnung;
    } fälle[] = {
        {true, 11655, 11365, " Ü b e r s c h n e i d u n g ", {10890, 1395, 555, 5055}},
        {false, 8280, 7995, " Ü b e r s c h n e i d u n g s w a r n u n g ", {7515, 45, 555, 6405}},
        {true, 11655, 11365, " Ü b e r s c h n e i d u n g ", {10890, 1395, 555, 5055}},
    };
    for (const auto &fall : fälle) {
        bool gross = fall.gross;
        f->FormularGroesseSetzen(gross);
        EXPECT_EQ(plat::twipsRect(f).Width, fall.breite);
        EXPECT_EQ(twips(f, "sspHilfe").Width, fall.hilfe);
        EXPECT_EQ(text(f, "lbWarnungSchrift"), fall.streifen);
        EXPECT_EQ(twips(f, "lbWarnung"), fall.warnung);
        EXPECT_EQ(twips(f, "frZusatz").Left, fall.gross ? 7515 : 8370);
        EXPECT_EQ(s(f, "frZusatz")->isEnabled(), fall.gross);
        EXPECT_EQ(s(f, "cmdGroesser", 0)->isEnabled(), !fall.gross);
        EXPECT_EQ(s(f, "cmdAbbrechen", 0)->isVisible(), !fall.gross);
        // cmdWarten of a reservation outside a block.
        EXPECT_EQ(s(f, "cmdWarten")->isEnabled(), fall.gross);
        int markiert = 0;
        for (QWidget *w : f->findChildren<QWidget *>())
            if (plat::tag(w) == "gross") {
                ++markiert;
                EXPECT_EQ(w->isEnabled(), fall.gross) << w->objectName().toStdString();
            }
        EXPECT_EQ(markiert, 19);
    }
}

TEST_F(Groesse, EscDruecktDenAbbrechenknopfDerGezeigtenForm)
{
    for (int index : {0, 1}) {
        ReservierungsFenster *f = neu();
        plat::press(qobject_cast<QAbstractButton *>(s(f, index == 0 ? "cmdKleiner" : "cmdGroesser", index == 0 ? 1 : 0)));
        if (index == 1) {
            // From the small form back to the large one.
            plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdKleiner", 0)));
            plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdGroesser", 1)));
        }
        QTest::keyClick(f, Qt::Key_Escape);
        EXPECT_EQ(f->Klicks(), QStringList{QString("cmdAbbrechen(%1)").arg(index)});
        EXPECT_FALSE(f->isVisible());
        frmReservierung::Instanz().Schließen();
    }
}

TEST_F(Groesse, VorgabeWirdGespeichertUndBeimOeffnenAngewandt)
{
    ReservierungsFenster *f = neu();
    EXPECT_EQ(plat::twipsRect(f).Width, 11655);
    f->Menüeintrag("mnuGroesse")->trigger();
    EXPECT_EQ(gespeichert(), QVariant("gross/1"));
    EXPECT_EQ(ResGroesse, "gross");
    bool klein = false;
    f->FormularGroesseSetzen(klein);
    f->Menüeintrag("mnuGroesse")->trigger();
    EXPECT_EQ(gespeichert(), QVariant("klein/1"));
    EXPECT_EQ(ResGroesse, "klein");
    frmReservierung::Instanz().Schließen();

    // A width of exactly 10000 twips counts as small.
    ResGroesse = "gross";
    FormulargrößeSpeichern(PfadBeispiel, 10000);
    EXPECT_EQ(gespeichert(), QVariant("klein/1"));
    FormulargrößeSpeichern(PfadBeispiel, 10001);
    EXPECT_EQ(gespeichert(), QVariant("gross/1"));

    // The stored value opens the dialog: anything but "gross" is small, a
    // missing row large.
    for (const auto &[wert, breite] : {std::pair{"klein", 8280}, std::pair{"Gross ", 8280}, std::pair{"gross", 11655}}) {
        plat::db::Database b = plat::db::Database::open(PfadBeispiel, plat::db::passwordConnect());
        b.execute("UPDATE tblParameter SET F1 = ? WHERE Satz = 'Res_Groesse'", {QString(wert)});
        b.close();
        ResGroesseEinlesen();
        f = neu();
        EXPECT_EQ(plat::twipsRect(f).Width, breite) << wert;
        frmReservierung::Instanz().Schließen();
    }
    {
        plat::db::Database b = plat::db::Database::open(PfadBeispiel, plat::db::passwordConnect());
        b.execute("DELETE FROM tblParameter");
        b.close();
    }
    ResGroesse = "klein";
    ResGroesseEinlesen();
    f = neu();
    EXPECT_EQ(plat::twipsRect(f).Width, 11655);
}

TEST_F(Groesse, SpeichernInEigenerVerbindungUndFehlerWerdenGemeldet)
{
    // The program's own sample connection stays untouched: the store opens
    // the file itself, and a missing file is reported.
    ReservierungsFenster *f = neu();
    PfadBeispiel = env.file("fehlt/Beispiel.mdb");
    antworten.answer(plat::vbOK);
    f->Menüeintrag("mnuGroesse")->trigger();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
}

TEST_F(Groesse, HilfetexteDerKnoepfe)
{
    ReservierungsFenster *f = neu();
    bool klein = false;
    f->FormularGroesseSetzen(klein);
    QTest::mouseMove(s(f, "cmdGroesser", 0), QPoint(3, 3));
    EXPECT_TRUE(text(f, "sspHilfe").startsWith("Erweitert das Formular, um weitere Daten anzuzeigen(ALT+g).\r"
                                              "Sie können unter 'Datei - Formulargröße als Vorgabe speichern'"));
    EXPECT_TRUE(text(f, "sspHilfe").endsWith("Das Reservierungsformular öffnet sich dann in der derzeit gewählten Größe."));
    QTest::mouseMove(s(f, "cmdAbbrechen", 0), QPoint(3, 3));
    EXPECT_EQ(text(f, "sspHilfe"), "Schließt das Formular.");
    QTest::mouseMove(s(f, "Frame5")->parentWidget(), QPoint(2, 2));
    EXPECT_EQ(text(f, "sspHilfe"), "");
    QTest::mouseMove(s(f, "fldKürzel"), QPoint(3, 3));
    EXPECT_EQ(text(f, "sspHilfe"), "maximal 17 Zeichen");
    bool gross = true;
    f->FormularGroesseSetzen(gross);
    QTest::mouseMove(s(f, "fldWäsche1"), QPoint(3, 3));
    EXPECT_EQ(text(f, "sspHilfe"), "Anzahl der Tage bis zum nächsten Wäschewechsel für Handtücher. Unter 'Datei - "
                                   "Einstellungen' können Sie die Vorgabewerte ändern.");
}

// With VELMORA_RESERVIERUNG_BILD naming a file prefix, pictures of both forms
// of a loaded reservation are saved as <prefix>-gross.png and
// <prefix>-klein.png, for a look by eye.
TEST_F(Groesse, BildDerBeidenFormen)
{
    Zeile z;
    z.id = 21;
    z.zimmer = 3;
    speichern(z);
    sql("UPDATE tblBelegung SET Info = 'Anreise gegen 18 Uhr, Kinderbett', Alter_Kinder = '4' WHERE ID = 21");
    ReservierungsFenster *f = öffnen(21);
    ASSERT_NE(f, nullptr);
    QTest::mouseMove(s(f, "fldKürzel"), QPoint(3, 3));
    const QByteArray ziel = qgetenv("VELMORA_RESERVIERUNG_BILD");
    for (bool gross : {true, false}) {
        f->FormularGroesseSetzen(gross);
        QApplication::processEvents();
        // Every control of the shown form lies inside the window.
        for (QWidget *w : f->findChildren<QWidget *>()) {
            if (w->isVisible() && w->isEnabled() && plat::tag(w) == "gross") {
                EXPECT_TRUE(f->rect().contains(QRect(w->mapTo(f, QPoint(0, 0)), w->size())))
                    << w->objectName().toStdString();
            }
        }
        if (!ziel.isEmpty()) {
            EXPECT_TRUE(f->grab().save(QString::fromLocal8Bit(ziel) + (gross ? "-gross.png" : "-klein.png")));
        }
    }
}
