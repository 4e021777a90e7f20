// The input rules of the detail window's fields: filtered keys, closed
// quotes, dates, the postcode look-up, the name captions, the stamps and the
// help line.
#include "tests/address/detailtest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTabWidget>

namespace adresstest {
namespace {

using vovizu::frmAdressDetail;

class Felder : public DetailTest {
protected:
    frmAdressDetail *f = nullptr;
    void SetUp() override
    {
        DetailTest::SetUp();
        f = öffnen(0);
        aktivieren(f);
    }
    QComboBox *ort() const { return qobject_cast<QComboBox *>(ctl(f, "txtOrt")); }
    QStringList orte() const
    {
        QStringList l;
        for (int i = 0; i < ort()->count(); ++i)
            l << ort()->itemText(i);
        return l;
    }
    void plzTippen(const QString &plz)
    {
        QWidget *w = ctl(f, "txtPLZ");
        w->setFocus();
        qobject_cast<QLineEdit *>(w)->clear();
        tippen(w, plz);
        EXPECT_TRUE(verlassen(w));
    }
};

TEST_F(Felder, GefilterteZeichenUndAnführungszeichen)
{
    for (const char *name : {"txtName2", "txtBemerkungenAdressen", "txtOrt", "txtName2Ansprech"}) {
        QWidget *w = ctl(f, name);
        w->setFocus();
        tippen(w, QStringLiteral("a'b~c;d"));
        EXPECT_EQ(plat::text(w), "abcd") << name;
        setzen(f, name, QStringLiteral("x'y~z;"));
        EXPECT_EQ(plat::text(w), "x'y~z;") << name;
    }
    // Enter passes and presses no button.
    QWidget *name = ctl(f, "txtName2");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(plat::text(name), "x'y~z;");
    EXPECT_EQ(text(f, "txtIDAdresse"), "0");
    EXPECT_TRUE(f->isVisible());
    const std::pair<const char *, const char *> faelle[] = {
        {"a\"b", "a\"b\""}, {"\"a\"b\"", "\"a\"b\"\""}, {"ab", "ab"}, {"\"ab\"", "\"ab\""}, {"\"\"\"\"", "\"\"\"\""}};
    for (const auto &[vorher, nachher] : faelle) {
        QWidget *w = ctl(f, "txtNameFirma");
        setzen(f, "txtNameFirma", QString::fromUtf8(vorher));
        EXPECT_TRUE(verlassen(w));
        EXPECT_EQ(plat::text(w), QString::fromUtf8(nachher)) << vorher;
    }
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Felder, Datumsfelder)
{
    struct Fall {
        const char *feld;
        const char *eingabe;
        bool gut;
        const char *ergebnis;
    };
    const Fall faelle[] = {
        {"txtGeburtsdatum", "1.2.1980", true, "01.02.1980"}, {"txtGeburtsdatum", "1.2.80", true, "01.02.1980"},
        {"txtGeburtsdatum", "29.02.2012", true, "29.02.2012"}, {"txtGeburtsdatum", "31.04.2010", false, "31.04.2010"},
        {"txtGeburtsdatum", "29.02.2011", false, "29.02.2011"}, {"txtGeburtsdatum", "1.2", false, "1.2"},
        {"txtGeburtsdatum", "", true, ""},                     {"txtKreditkarteBis", "1.12.13", true, "1.12.13"},
        {"txtKreditkarteBis", "31.04.2010", false, "31.04.2010"},
    };
    for (const Fall &fall : faelle) {
        QWidget *w = ctl(f, fall.feld);
        setzen(f, fall.feld, QString::fromUtf8(fall.eingabe));
        if (!fall.gut)
            antworten.answer(plat::vbOK);
        EXPECT_EQ(verlassen(w), fall.gut) << fall.eingabe;
        EXPECT_EQ(plat::text(w), QString::fromUtf8(fall.ergebnis)) << fall.eingabe;
        EXPECT_EQ(meldungen(), fall.gut ? QStringList() : QStringList{"Bitte überprüfen Sie das Datum."}) << fall.eingabe;
    }
    // Only digits, points and Backspace can be typed; Ctrl+V does nothing.
    QWidget *datum = ctl(f, "txtGeburtsdatum");
    setzen(f, "txtGeburtsdatum", QString());
    datum->setFocus();
    tippen(datum, QStringLiteral("1a/2- .3"));
    EXPECT_EQ(plat::text(datum), "12.3");
    QTest::keyClick(datum, Qt::Key_Backspace);
    EXPECT_EQ(plat::text(datum), "12.");
    QGuiApplication::clipboard()->setText(QStringLiteral("4.5.1990"));
    QTest::keyClick(datum, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(plat::text(datum), "12.");
    // The focus stays in a rejected date, and Alt+S saves nothing.
    setzen(f, "txtKreditkarteBis", QString());
    setzen(f, "txtName2", QStringLiteral("Huber"));
    setzen(f, "txtGeburtsdatum", QStringLiteral("31.04.2010"));
    datum->setFocus();
    antworten.answer(plat::vbOK);
    QTest::keyClick(f, Qt::Key_S, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(meldungen(), QStringList{"Bitte überprüfen Sie das Datum."});
    EXPECT_EQ(anzahl("Address"), 0);
    EXPECT_EQ(QApplication::focusWidget(), datum);
    antworten.answer(plat::vbOK);
    QTest::mouseClick(ctl(f, "cmdSpeichern", 0), Qt::LeftButton);
    EXPECT_EQ(meldungen(), QStringList{"Bitte überprüfen Sie das Datum."});
    EXPECT_EQ(anzahl("Address"), 0);
    // With a good date the access key saves.
    setzen(f, "txtGeburtsdatum", QStringLiteral("1.2.80"));
    QTest::keyClick(f, Qt::Key_S, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(anzahl("Address"), 1);
    EXPECT_EQ(plat::text(datum), "01.02.1980");
}

TEST_F(Felder, PostleitzahlUndOrt)
{
    plzTippen(QStringLiteral("99999"));
    EXPECT_EQ(text(f, "txtOrt"), QString());
    EXPECT_TRUE(orte().isEmpty());

    plzTippen(QStringLiteral("0106"));
    EXPECT_EQ(orte(), (QStringList{"Dresden", "Dresden", "Dresden Friedrichstadt", "Dresden Innere Altstadt"}));
    EXPECT_EQ(text(f, "txtOrt"), "Dresden");
    ort()->setCurrentIndex(3);
    EXPECT_EQ(text(f, "txtPLZ"), "01067");
    EXPECT_EQ(text(f, "txtOrt"), "Dresden Innere Altstadt");
    EXPECT_EQ(orte().size(), 4);

    // A filled town: no look-up.
    setzen(f, "txtOrt", QStringLiteral("Wien"));
    EXPECT_TRUE(verlassen(ctl(f, "txtPLZ")));
    EXPECT_EQ(text(f, "txtOrt"), "Wien");

    // A town of five characters survives an edit; other towns go.
    setzen(f, "txtOrt", QStringLiteral("Essen"));
    setzen(f, "txtPLZ", QStringLiteral("4513"));
    EXPECT_EQ(text(f, "txtOrt"), "Essen");
    setzen(f, "txtOrt", QStringLiteral("Passau"));
    setzen(f, "txtPLZ", QStringLiteral("9403"));
    EXPECT_EQ(text(f, "txtOrt"), QString());
    // Emptying the postcode empties the town, list and text.
    plzTippen(QStringLiteral("0106"));
    setzen(f, "txtPLZ", QString());
    EXPECT_EQ(text(f, "txtOrt"), QString());
    EXPECT_TRUE(orte().isEmpty());
    EXPECT_TRUE(antworten.records().isEmpty());

    // Without the postcode file: the message, the town untouched.
    QFile::remove(env.file(data::kFeiertag));
    setzen(f, "txtPLZ", QStringLiteral("0106"));
    antworten.answer(plat::vbOK);
    EXPECT_TRUE(verlassen(ctl(f, "txtPLZ")));
    EXPECT_EQ(meldungen(), QStringList{"Datei konnte nicht gefunden werden."});
    EXPECT_EQ(text(f, "txtOrt"), QString());
}

TEST_F(Felder, NamenÜberschriftenStempelUndHilfezeile)
{
    auto *ansprech = qobject_cast<QLabel *>(ctl(f, "lbNameÜbernehmen1"));
    auto *kategorien = qobject_cast<QLabel *>(ctl(f, "lbNameÜbernehmen2"));
    EXPECT_EQ(ansprech->text(), "Ansprechpartner von  ");
    EXPECT_EQ(kategorien->text(), "Kategorien für  ");
    setzen(f, "txtName1", QStringLiteral("Anna"));
    setzen(f, "txtName2", QStringLiteral("Huber"));
    EXPECT_EQ(ansprech->text(), "Ansprechpartner von Anna Huber");
    EXPECT_EQ(kategorien->text(), "Kategorien für Anna Huber");
    EXPECT_TRUE(vovizu::AdresseGeändert);

    EXPECT_TRUE(ctl(f, "txtangelegtVon")->isEnabled());
    EXPECT_FALSE(ctl(f, "txtGeändertVon")->isEnabled());
    EXPECT_FALSE(ctl(f, "txtAngelegtAm")->isEnabled());
    EXPECT_FALSE(ctl(f, "txtgeändertAm")->isEnabled());

    auto *hilfe = qobject_cast<QLabel *>(ctl(f, "lbHilfe"));
    auto bewegen = [](QWidget *w) {
        QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    bewegen(ctl(f, "txtName2"));
    EXPECT_EQ(hilfe->text(), "Zum Speichern einer Adresse muss das Feld für den Nachnamen ausgefüllt werden.");
    bewegen(ctl(f, "txtOrt"));
    EXPECT_EQ(hilfe->text(), "Zum Speichern einer Adresse muss das Feld für den Nachnamen ausgefüllt werden.");
    bewegen(ctl(f, "txtName1"));
    EXPECT_EQ(hilfe->text(), QString());
    bewegen(ctl(f, "txtangelegtVon"));
    EXPECT_EQ(hilfe->text().left(30), "Dieser Eintrag kann nur beim A");
    // Over a disabled field the mouse leaves the help line as it was.
    QWidget *gesperrt = ctl(f, "txtGeändertVon");
    ASSERT_FALSE(gesperrt->isEnabled());
    qobject_cast<QTabWidget *>(ctl(f, "SSTab1"))->setCurrentIndex(1);
    QTest::mouseMove(gesperrt, QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_EQ(hilfe->text().left(30), "Dieser Eintrag kann nur beim A");
    // The button's own help line stays while the mouse is over it; the
    // page's background empties it.
    QTest::mouseMove(ctl(f, "cmdLöschen", 1), QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_EQ(hilfe->text(), "Löscht die gezeigte Adresse, soweit sie nicht mehr benutzt wird.");
    QWidget *seite = ctl(f, "cmdLöschen", 1)->parentWidget();
    QTest::mouseMove(seite, QPoint(seite->width() - 3, seite->height() - 3));
    QApplication::processEvents();
    EXPECT_EQ(hilfe->text(), QString());
}

} // namespace
} // namespace adresstest
