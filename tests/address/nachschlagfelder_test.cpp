// The lookup boxes of the address detail window: leaving them, the typing
// limit, the lookup buttons and the re-resolve after a lookup window.
#include "tests/address/detailtest.h"

#include <QMouseEvent>

namespace adresstest {
namespace {

using vovizu::frmAdressDetail;

class Nachschlag : public DetailTest {
protected:
    static plat::DataCombo *cbo(frmAdressDetail *f, const char *name)
    {
        return qobject_cast<plat::DataCombo *>(ctl(f, name));
    }
    // Types (or pastes) `text` into the box and leaves it.
    static void eingeben(frmAdressDetail *f, const char *name, const QString &text)
    {
        setzen(f, name, text);
        verlassen(cbo(f, name));
    }
    static QStringList einträge(plat::DataCombo *c)
    {
        QStringList e;
        for (int i = 0; i < c->rowCount(); ++i)
            e << c->rowText(i);
        return e;
    }
};

TEST_F(Nachschlag, VerlassenWähltOderSpeichertNachFrage)
{
    const int a = adresseMit(QStringLiteral("Adler"));
    frmAdressDetail *f = öffnen(a);

    // Empty: no choice; the address saves Null.
    f->BoundTextSetzen(QStringLiteral("cboAnrede"), QString::number(idVon(QStringLiteral("tbAnreden"),
                                                                             QStringLiteral("Anrede"),
                                                                             QStringLiteral("IDAnrede"), "Herr")));
    eingeben(f, "cboAnrede", QString());
    EXPECT_EQ(f->BoundText(QStringLiteral("cboAnrede")), "");
    drücken(f, "cmdSpeichern", 0);
    EXPECT_TRUE(spalte(a, "IDAnrede").isNull());

    // Other letter case: the stored entry, nothing inserted, nothing asked.
    eingeben(f, "cboAnrede", QStringLiteral("frau"));
    EXPECT_EQ(text(f, "cboAnrede"), "Frau");
    EXPECT_EQ(f->BoundText(QStringLiteral("cboAnrede")),
              QString::number(idVon(QStringLiteral("tbAnreden"), QStringLiteral("Anrede"), QStringLiteral("IDAnrede"),
                                    QStringLiteral("Frau"))));
    EXPECT_EQ(anzahl(QStringLiteral("tbAnreden")), 2);
    EXPECT_TRUE(antworten.records().isEmpty());

    // A new classification: OK stores and chooses it; Cancel empties the box.
    antworten.answer(plat::vbOK);
    eingeben(f, "cboKlasse", QStringLiteral("VIP"));
    EXPECT_EQ(meldungen(), QStringList{"Diese Klassifizierung existiert noch nicht. Soll sie jetzt gespeichert werden?"});
    const int vip = idVon(QStringLiteral("tbKlasse"), QStringLiteral("Klasse"), QStringLiteral("IDKlasse"), "VIP");
    EXPECT_NE(vip, 0);
    EXPECT_EQ(f->BoundText(QStringLiteral("cboKlasse")), QString::number(vip));
    antworten.answer(plat::vbCancel);
    eingeben(f, "cboKlasse", QStringLiteral("Gold"));
    EXPECT_EQ(text(f, "cboKlasse"), "");
    EXPECT_EQ(f->BoundText(QStringLiteral("cboKlasse")), "");
    EXPECT_EQ(anzahl(QStringLiteral("tbKlasse")), 1);

    // An open double quote is closed, and the text stored with it.
    antworten.answer(plat::vbOK);
    eingeben(f, "cboAnrede", QStringLiteral("Herr \"Dr"));
    EXPECT_EQ(text(f, "cboAnrede"), "Herr \"Dr\"");
    EXPECT_NE(idVon(QStringLiteral("tbAnreden"), QStringLiteral("Anrede"), QStringLiteral("IDAnrede"), "Herr \"Dr\""), 0);

    // A pasted apostrophe is stored and chosen; the list is shared at once.
    antworten.answer(plat::vbOK);
    eingeben(f, "cboAnredeAnsprech", QStringLiteral("Mrs O'Hara"));
    EXPECT_EQ(text(f, "cboAnredeAnsprech"), "Mrs O'Hara");
    EXPECT_NE(f->BoundText(QStringLiteral("cboAnredeAnsprech")), "");
    EXPECT_TRUE(einträge(cbo(f, "cboAnrede")).contains("Mrs O'Hara"));

    // The status: its question, and a text too long for the column.
    meldungen();
    antworten.answer(plat::vbCancel);
    eingeben(f, "cboStatus", QStringLiteral("Gesperrt"));
    EXPECT_EQ(meldungen(), QStringList{"Dieser Status existiert noch nicht. Soll er jetzt gespeichert werden?"});
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    eingeben(f, "cboStatus", QString(60, QLatin1Char('x')));
    EXPECT_EQ(meldungen().value(1), "Das Feld ist zu klein für die Datenmenge, die Sie hinzufügen wollten.");
    EXPECT_EQ(anzahl(QStringLiteral("tbStatus")), 0);
}

TEST_F(Nachschlag, NeueLänderBekommenDenNächstenSchlüssel)
{
    sql(QStringLiteral("UPDATE tbLänder SET LänderSchlüssel = '12' WHERE Länder = 'Deutschland'"));
    sql(QStringLiteral("UPDATE tbLänder SET LänderSchlüssel = '9' WHERE Länder = 'Österreich'"));
    sql(QStringLiteral("UPDATE tbLänder SET LänderSchlüssel = NULL WHERE Länder = 'Schweiz'"));
    frmAdressDetail *f = öffnen(0);
    antworten.answer(plat::vbOK);
    eingeben(f, "cboLand", QStringLiteral("Atlantis"));
    EXPECT_EQ(meldungen(), QStringList{"Dieses Land existiert noch nicht in der Liste. Soll es jetzt gespeichert werden?"});
    EXPECT_EQ(wert(QStringLiteral("SELECT LänderSchlüssel FROM tbLänder WHERE Länder = 'Atlantis'")), QStringLiteral("13"));
    EXPECT_EQ(text(f, "cboLand"), "Atlantis");
    EXPECT_TRUE(einträge(cbo(f, "cboLandAnsprech")).contains("Atlantis"));

    sql(QStringLiteral("DELETE FROM tbLänder"));
    antworten.answer(plat::vbOK);
    eingeben(f, "cboLandAnsprech", QStringLiteral("Utopia"));
    EXPECT_EQ(wert(QStringLiteral("SELECT LänderSchlüssel FROM tbLänder WHERE Länder = 'Utopia'")), QStringLiteral("1"));
    EXPECT_NE(f->BoundText(QStringLiteral("cboLandAnsprech")), "");
}

TEST_F(Nachschlag, TippgrenzeUndZeichenfilter)
{
    frmAdressDetail *f = öffnen(0);
    f->show();
    aktivieren(f);
    plat::DataCombo *land = cbo(f, "cboLand");
    land->setFocus();
    setzen(f, "cboLand", QString());
    tippen(land, QString(49, QLatin1Char('a')));
    EXPECT_EQ(land->text().size(), 49);
    tippen(land, QStringLiteral("b"));
    QTest::keyClick(land->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(land->text().size(), 49);
    QTest::keyClick(land->lineEdit(), Qt::Key_Home);
    QTest::keyClick(land->lineEdit(), Qt::Key_Delete);
    EXPECT_EQ(land->text().size(), 48);
    antworten.answer(plat::vbCancel); // leaving it asks about the new country

    f->findChild<QTabWidget *>("SSTab1")->setCurrentIndex(1);
    plat::DataCombo *klasse = cbo(f, "cboKlasse");
    klasse->setFocus();
    tippen(klasse, QString(300, QLatin1Char('k')) + QStringLiteral("';~"));
    EXPECT_EQ(klasse->text(), QString(300, QLatin1Char('k')));
    EXPECT_EQ(meldungen(), QStringList{"Dieses Land existiert noch nicht in der Liste. Soll es jetzt gespeichert werden?"});
    EXPECT_EQ(land->text(), "");
    vovizu::AdresseGeändert = false;
}

TEST_F(Nachschlag, KnöpfeHilfeUndNeuAuflösen)
{
    sql(QStringLiteral("INSERT INTO tbAnreden (Anrede) VALUES ('Mme')"));
    const int mme = idVon(QStringLiteral("tbAnreden"), QStringLiteral("Anrede"), QStringLiteral("IDAnrede"), "Mme");
    frmAdressDetail *f = öffnen(0);
    f->show();
    aktivieren(f);
    f->BoundTextSetzen(QStringLiteral("cboAnrede"), QString::number(mme));

    // Renamed in the salutation window: the key stays, the new name shows;
    // a salutation added there is in the list.
    vovizu::LookupFensterWährendOffen() = [this](const QString &) {
        sql(QStringLiteral("UPDATE tbAnreden SET Anrede = 'Madame' WHERE Anrede = 'Mme'"));
        sql(QStringLiteral("INSERT INTO tbAnreden (Anrede) VALUES ('Dr.')"));
    };
    drücken(f, "cmdAnrede", 1);
    EXPECT_EQ(f->BoundText(QStringLiteral("cboAnrede")), QString::number(mme));
    EXPECT_EQ(text(f, "cboAnrede"), "Madame");
    EXPECT_TRUE(einträge(cbo(f, "cboAnrede")).contains("Dr."));
    auto fokusIn = [f](const char *name) {
        QWidget *w = f->control(QString::fromUtf8(name));
        return f->focusWidget() == w || w->isAncestorOf(f->focusWidget());
    };
    EXPECT_TRUE(fokusIn("cboAnredeAnsprech"));

    // Deleted there: the box is emptied.
    vovizu::LookupFensterWährendOffen() = [this](const QString &) {
        sql(QStringLiteral("DELETE FROM tbAnreden WHERE Anrede = 'Madame'"));
    };
    drücken(f, "cmdAnrede", 0);
    EXPECT_EQ(text(f, "cboAnrede"), "");
    EXPECT_EQ(f->BoundText(QStringLiteral("cboAnrede")), "");
    EXPECT_TRUE(fokusIn("cboAnredeAnsprech"));

    vovizu::LookupFensterWährendOffen() = [](const QString &) {};
    for (int i : {0, 1}) {
        f->control(QStringLiteral("txtName1"))->setFocus();
        drücken(f, "cmdLand", i);
        EXPECT_TRUE(fokusIn("cboLand")) << i;
    }
    EXPECT_TRUE(antworten.records().isEmpty());

    auto *hilfe = qobject_cast<QLabel *>(ctl(f, "lbHilfe"));
    auto bewegen = [](QWidget *w) {
        QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    bewegen(cbo(f, "cboLand")->lineEdit());
    EXPECT_EQ(hilfe->text(), "Zum Speichern einer Adresse muss ein Land angegeben werden.\rWenn Sie ein neues Land "
                             "eingeben, kann es beim Verlassen des Feldes in die Liste aufgenommen werden.");
    bewegen(ctl(f, "cmdKlasse"));
    EXPECT_TRUE(hilfe->text().contains("vornehmnen")) << hilfe->text().toStdString();
    vovizu::AdresseGeändert = vovizu::AnsprechpartnerGeändert = false;
}

} // namespace
} // namespace adresstest
