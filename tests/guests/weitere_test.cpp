// The further-guests window, driven through its controls: the row count, the
// scrolling, loading with the take-over of the dialog's guest, the field
// checks, saving and deleting persons, saving rows as addresses and closing.
#include "main/guests/frmweitere.h"
#include "main/startup/reservierungszugriff.h"
#include "tests/guests/gaeste_support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>

using namespace stavenor;

namespace gasttest {
namespace {

// The reservation dialog as the window reads it.
class Dialog : public ReservierungsZugriff {
public:
    QString id = QStringLiteral("1"), zimmer, gäste = QStringLiteral("2");
    QString gast, vorname;
    QMap<QString, QString> felder;
    QVariant rechnung;
    int listeGelesen = 0;
    QList<QVariant> rechnungGesetzt;

    QString ID() const override { return id; }
    QString Kürzel() const override { return {}; }
    QString Von() const override { return {}; }
    QString Bis() const override { return {}; }
    QString Zimmer() const override { return zimmer; }
    QString Preis() const override { return {}; }
    QString AnzahlGäste() const override { return gäste; }
    QString Gast() const override { return gast; }
    QVariant GastID() override { return {}; }
    QString Vorname() const override { return vorname; }
    QVariant RechnungsadresseID() override { return rechnung; }
    QString Adressfeld(const QString &name) const override { return felder.value(name); }
    bool ZimmerAusFreien() const override { return false; }
    void ÄnderungSetzen(const QString &) override {}
    void AdressÄnderungSetzen(const QString &) override {}
    void AdresslisteAktualisieren() override { ++listeGelesen; }
    void RechnungsadresseSetzen(const QVariant &id) override { rechnungGesetzt << id; }
};

class Weitere : public GastTest {
protected:
    Dialog dialog;

    // Opens the window on the dialog; a reservation without persons asks
    // the take-over question, answered No unless a test queued an answer.
    std::unique_ptr<frmWeitere> fenster(bool fragtNein = false)
    {
        if (fragtNein)
            antworten.answer(plat::vbNo);
        return std::make_unique<frmWeitere>(dialog);
    }
    static QWidget *e(frmWeitere &w, const char *name, int zeile = -1)
    {
        QWidget *c = w.Steuerelement(QString::fromUtf8(name), zeile);
        EXPECT_NE(c, nullptr) << name << zeile;
        return c;
    }
    static QString t(frmWeitere &w, const char *name, int zeile) { return plat::text(e(w, name, zeile)); }
    static void setzen(frmWeitere &w, const char *name, int zeile, const QString &text)
    {
        plat::setText(e(w, name, zeile), text);
    }
    static void drücken(frmWeitere &w, const char *name) { plat::press(qobject_cast<QAbstractButton *>(e(w, name))); }
    static void markieren(frmWeitere &w, int zeile) { QTest::mouseClick(e(w, "txtAuswahl", zeile), Qt::LeftButton); }
    static void person(qint32 id, const char *name, const QVariant &adresse = {}, const char *vorname = nullptr)
    {
        sql("INSERT INTO WeitereGäste (ID_Gast, ID_Belegung, Name, Vorname, Land, ID_Adresse) VALUES (?, 1, ?, ?, "
            "'Deutschland', ?)",
            {id, QString::fromUtf8(name), vorname ? QVariant(QString::fromUtf8(vorname)) : QVariant(), adresse});
    }
    static QStringList namen(frmWeitere &w)
    {
        QStringList n;
        for (int i = 1; i <= w.AnzahlZeilen(); ++i)
            n << t(w, "txtName", i);
        return n;
    }
    static qint32 oben(frmWeitere &w, int zeile) { return plat::twipsRect(e(w, "txtName", zeile)).Top; }
    void aktivieren(frmWeitere &w)
    {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};

TEST_F(Weitere, TheRowCountIsTheLargerOfRoomDefaultAndGuestsAndCoversEveryStoredPerson)
{
    sql("UPDATE tbZimmernummern SET AnzahlGästeDefault = 5 WHERE NeueNummer = 'Suite'");
    VorgabeZimmerEinlesen();
    const struct {
        const char *zimmer;
        const char *gäste;
        int gespeichert;
        int zeilen;
    } fälle[] = {
        {"102", "4", 0, 4}, {"Suite", "2", 0, 5}, {"", "3", 0, 3},        {"102 (Nichtraucher)", "1", 0, 2},
        {"", "0", 0, 1},    {"", "", 0, 1},       {"102", "2", 3, 3},     {"Unbekannt", "2", 0, 2},
    };
    for (const auto &f : fälle) {
        SCOPED_TRACE(std::string(f.zimmer) + "/" + f.gäste);
        sql("DELETE FROM WeitereGäste");
        for (int k = 1; k <= f.gespeichert; ++k)
            person(k, "Gast");
        dialog.zimmer = QString::fromUtf8(f.zimmer);
        dialog.gäste = QString::fromUtf8(f.gäste);
        auto w = fenster(f.gespeichert == 0);
        EXPECT_EQ(w->AnzahlZeilen(), f.zeilen);
        EXPECT_NE(w->Steuerelement(QStringLiteral("txtName"), f.zeilen), nullptr);
        EXPECT_EQ(w->Steuerelement(QStringLiteral("txtName"), f.zeilen + 1), nullptr);
    }
    EXPECT_EQ(antworten.failures(), QStringList{});
}

TEST_F(Weitere, TenRowsAreInViewAndTheScrollBarMovesThemRowByRow)
{
    dialog.gäste = QStringLiteral("9");
    {
        auto w = fenster(true);
        w->show();
        EXPECT_FALSE(e(*w, "scrColli")->isVisible());
    }
    dialog.gäste = QStringLiteral("12");
    person(1, "Adam");
    auto w = fenster();
    w->show();
    auto *bild = qobject_cast<QScrollBar *>(e(*w, "scrColli"));
    EXPECT_TRUE(bild->isVisible());
    EXPECT_EQ(bild->minimum(), 0);
    EXPECT_EQ(bild->maximum(), 2);
    EXPECT_EQ(bild->singleStep(), 1);
    EXPECT_EQ(bild->pageStep(), 2);
    const qint32 erste = oben(*w, 1);
    EXPECT_EQ(oben(*w, 10) - erste, 9 * 360);
    bild->setValue(1);
    // Rows 2 to 11 fill the area, every control moved up one row.
    EXPECT_EQ(oben(*w, 2), erste);
    EXPECT_EQ(oben(*w, 11), erste + 9 * 360);
    EXPECT_EQ(plat::twipsRect(e(*w, "txtID_Gast", 2)).Top, erste);
    EXPECT_EQ(plat::twipsRect(e(*w, "cboLand", 12)).Top, erste + 10 * 360);
    const qint32 höhe = plat::twipsRect(w->Steuerelement(QStringLiteral("sspColl"), 1)).Height;
    EXPECT_LT(oben(*w, 1), 0);
    EXPECT_LE(oben(*w, 11) + 315, höhe);
    EXPECT_GT(oben(*w, 12) + 315, höhe);
    bild->setValue(2);
    w->subAktualisieren(0, false);
    EXPECT_EQ(bild->value(), 0);
    EXPECT_EQ(oben(*w, 1), erste);
    EXPECT_EQ(t(*w, "txtName", 1), "Adam");
}

TEST_F(Weitere, WithoutPersonsTheGuestOfTheDialogIsTakenOverOnYesAndStoredAtOnce)
{
    dialog.gast = QStringLiteral("Maier");
    dialog.vorname = QStringLiteral("Max");
    dialog.felder = {{"txtAnrede", "Herr"},      {"fldStraße", "Hauptstr. 1"}, {"fldPLZ", "80331"},
                     {"fldStadt", "München"},    {"cboLand", "Schweiz"},       {"txtIDadresse", "10"}};
    {
        auto w = fenster(true);
        ASSERT_EQ(antworten.messages().size(), 1);
        EXPECT_EQ(antworten.messages()[0].text, "Sollen die Adressdaten der Reservierung übernommen werden?");
        EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::YesNo);
        EXPECT_EQ(antworten.messages()[0].title, restest::kTitel);
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(t(*w, "txtName", i), "");
            EXPECT_EQ(t(*w, "cboAnrede", i), "");
            EXPECT_EQ(t(*w, "cboLand", i), "Deutschland");
            EXPECT_EQ(t(*w, "txtAuswahl", i), "");
        }
        EXPECT_FALSE(w->Geändert());
    }
    EXPECT_EQ(zählen("SELECT Count(*) FROM WeitereGäste"), 0);

    antworten.clear();
    antworten.answer(plat::vbYes);
    {
        auto w = fenster();
        EXPECT_EQ(antworten.messages().size(), 1);
        EXPECT_EQ(t(*w, "cboAnrede", 1), "Herr");
        EXPECT_EQ(t(*w, "txtName", 1), "Maier");
        EXPECT_EQ(t(*w, "txtVorname", 1), "Max");
        EXPECT_EQ(t(*w, "cboLand", 1), "Schweiz");
        const QVariantMap z = zeile("WeitereGäste", "ID_Belegung", 1);
        EXPECT_EQ(t(*w, "txtID_Gast", 1), z.value("ID_Gast").toString());
        EXPECT_EQ(z.value("ID_Adresse").toInt(), 10);
        EXPECT_EQ(z.value("Strasse").toString(), "Hauptstr. 1");
        EXPECT_EQ(z.value("Ort").toString(), "München");
        EXPECT_EQ(z.value("Anrede").toString(), "Herr");
    }
    // Opening again asks nothing and shows the person, linked to Maier.
    auto w = fenster();
    EXPECT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(t(*w, "txtName", 1), "Maier");
    EXPECT_EQ(t(*w, "txtID_Adresse", 1), "10");
}

TEST_F(Weitere, ALinkedPersonShowsItsAddressButTheStoredNameOrders)
{
    sql("INSERT INTO Address (ID, LastName, FirstName, Address, PostalCode, City, IDAnrede, Anrede, IDLand, "
        "Country) VALUES (20, 'Albers', 'Ute', 'Weg 3', '20095', 'Hamburg', 2, 'Frau Dr.', 2, 'Italien'), "
        "(21, 'Zorn', NULL, NULL, NULL, NULL, NULL, 'Herrn', NULL, NULL), "
        "(22, 'Yps', NULL, NULL, NULL, NULL, 9, NULL, 9, 'Österreich')");
    person(1, "Zander", 20);
    person(2, "Meier", {}, "Mia");
    person(3, "Zz", 21);
    person(4, "Zzz", 22);
    person(5, "Aaa", 99); // its address is gone: the stored values show
    dialog.gäste = QStringLiteral("5");
    auto w = fenster();
    EXPECT_TRUE(antworten.messages().isEmpty());
    EXPECT_EQ(namen(*w), (QStringList{"Aaa", "Meier", "Albers", "Zorn", "Yps"}));
    EXPECT_EQ(t(*w, "txtVorname", 2), "Mia");
    EXPECT_EQ(t(*w, "txtID_Adresse", 2), "");
    EXPECT_EQ(t(*w, "cboAnrede", 3), "Frau");
    EXPECT_EQ(t(*w, "txtVorname", 3), "Ute");
    EXPECT_EQ(t(*w, "txtStrasse", 3), "Weg 3");
    EXPECT_EQ(t(*w, "txtPLZ", 3), "20095");
    EXPECT_EQ(t(*w, "txtOrt", 3), "Hamburg");
    EXPECT_EQ(t(*w, "cboLand", 3), "Schweiz");
    EXPECT_EQ(t(*w, "txtID_Adresse", 3), "20");
    EXPECT_EQ(t(*w, "cboAnrede", 4), "Herrn");
    EXPECT_EQ(t(*w, "cboLand", 4), "Deutschland");
    EXPECT_EQ(t(*w, "cboAnrede", 5), "");
    EXPECT_EQ(t(*w, "cboLand", 5), "Österreich");
    EXPECT_EQ(t(*w, "txtID_Adresse", 1), "99");
}

TEST_F(Weitere, LeavingAFieldChecksTheCountryBalancesQuotesAndEmptiesABlankName)
{
    auto w = fenster(true);
    aktivieren(*w);
    auto *land = qobject_cast<QComboBox *>(e(*w, "cboLand", 1));
    land->setFocus();
    land->setEditText(QStringLiteral("schweiz"));
    QTest::keyClick(land->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(land->currentText(), "Schweiz");
    EXPECT_NE(QApplication::focusWidget(), land->lineEdit());
    EXPECT_TRUE(antworten.messages().size() == 1);

    for (const char *falsch : {"Atlantis", ""}) {
        SCOPED_TRACE(falsch);
        antworten.answer(plat::vbOK);
        land->setFocus();
        land->setEditText(QString::fromUtf8(falsch));
        QTest::keyClick(land->lineEdit(), Qt::Key_Tab);
        const plat::DialogRecord m = antworten.messages().last();
        EXPECT_EQ(m.text, "Bitte wählen Sie einen Eintrag aus der Liste.");
        EXPECT_EQ(m.buttons, plat::Buttons::OK);
        EXPECT_EQ(m.icon, plat::Icon::None);
        EXPECT_EQ(m.title, plat::applicationTitle());
        EXPECT_TRUE(land->hasFocus() || QApplication::focusWidget() == land->lineEdit());
    }
    land->setEditText(QStringLiteral("deutschland"));
    QTest::keyClick(land->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(land->currentText(), "Deutschland");

    QWidget *name = e(*w, "txtName", 1);
    name->setFocus();
    plat::setText(name, QStringLiteral("   "));
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(plat::text(name), "");
    QWidget *ort = e(*w, "txtOrt", 2);
    ort->setFocus();
    plat::setText(ort, QStringLiteral("Bad \"Au"));
    QTest::keyClick(ort, Qt::Key_Tab);
    EXPECT_EQ(plat::text(ort), "Bad \"Au\"");
    // Typed apostrophes, tildes and semicolons never reach a field; the
    // selection column takes no key at all.
    QTest::keyClicks(e(*w, "txtStrasse", 2), QStringLiteral("O'K;a~y"));
    EXPECT_EQ(t(*w, "txtStrasse", 2), "OKay");
    QTest::keyClicks(e(*w, "txtAuswahl", 2), QStringLiteral("X"));
    EXPECT_EQ(t(*w, "txtAuswahl", 2), "");
    antworten.answer(plat::vbNo);
    w->close();
}

TEST_F(Weitere, SavingInsertsNewRowsDeletesEmptiedOnesAndSkipsRowsWithoutName)
{
    person(1, "Zahn");
    person(2, "Berg");
    dialog.gäste = QStringLiteral("4");
    auto w = fenster();
    EXPECT_EQ(namen(*w), (QStringList{"Berg", "Zahn", "", ""}));
    setzen(*w, "txtName", 3, QStringLiteral("Adler"));
    setzen(*w, "txtOrt", 3, QStringLiteral("Kiel"));
    setzen(*w, "txtName", 1, QString()); // Berg goes
    setzen(*w, "txtVorname", 4, QStringLiteral("Nur Vorname"));
    EXPECT_TRUE(w->Geändert());
    drücken(*w, "cmdReservieren");
    EXPECT_FALSE(w->Geändert());
    EXPECT_EQ(namen(*w), (QStringList{"Adler", "Zahn", "", ""}));
    EXPECT_EQ(t(*w, "txtVorname", 4), "");
    const QVariantMap adler = zeile("WeitereGäste", "Name", QStringLiteral("Adler"));
    EXPECT_EQ(t(*w, "txtID_Gast", 1), adler.value("ID_Gast").toString());
    EXPECT_EQ(adler.value("Ort").toString(), "Kiel");
    EXPECT_EQ(adler.value("Land").toString(), "Deutschland");
    EXPECT_EQ(adler.value("ID_Belegung").toInt(), 1);
    EXPECT_TRUE(adler.value("ID_Adresse").isNull());
    EXPECT_EQ(zählen("SELECT Count(*) FROM WeitereGäste"), 2);
    EXPECT_EQ(zählen("SELECT Count(*) FROM WeitereGäste WHERE Name = 'Berg'"), 0);
    EXPECT_TRUE(antworten.messages().isEmpty());
}

TEST_F(Weitere, DeletingRemovesOnlyMarkedStoredRowsAfterTheQuestion)
{
    person(1, "Berg");
    person(2, "Zahn");
    dialog.gäste = QStringLiteral("3");
    auto w = fenster();
    markieren(*w, 1);
    EXPECT_EQ(t(*w, "txtAuswahl", 1), "   X");
    EXPECT_EQ(plat::backColor(e(*w, "txtAuswahl", 1)), plat::statecolor::Green);
    markieren(*w, 3);

    antworten.answer(plat::vbCancel);
    drücken(*w, "cmdLöschen");
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Möchten Sie die ausgewählten Einträge löschen?");
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::OKCancel);
    EXPECT_EQ(antworten.messages()[0].title, plat::applicationTitle());
    EXPECT_EQ(t(*w, "txtAuswahl", 1), "   X");
    EXPECT_EQ(zählen("SELECT Count(*) FROM WeitereGäste"), 2);

    // Only the unsaved row marked: nothing is deleted.
    markieren(*w, 1);
    EXPECT_EQ(t(*w, "txtAuswahl", 1), "");
    EXPECT_EQ(plat::backColor(e(*w, "txtAuswahl", 1)), plat::statecolor::White);
    setzen(*w, "txtName", 2, QStringLiteral("Zahnlos"));
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    drücken(*w, "cmdLöschen");
    EXPECT_EQ(antworten.messages().last().text, "Es wurden keine Einträge ausgewählt.");
    EXPECT_EQ(t(*w, "txtAuswahl", 3), "   X");
    EXPECT_EQ(t(*w, "txtName", 2), "Zahnlos");

    markieren(*w, 1);
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    drücken(*w, "cmdLöschen");
    EXPECT_EQ(antworten.messages().last().text, "Die Daten wurden gelöscht");
    EXPECT_EQ(antworten.messages().last().title, plat::applicationTitle());
    EXPECT_EQ(namen(*w), (QStringList{"Zahn", "", ""}));
    EXPECT_EQ(t(*w, "txtAuswahl", 3), "");
    EXPECT_EQ(zählen("SELECT Count(*) FROM WeitereGäste"), 1);
}

TEST_F(Weitere, SavingAsAddressFindsAnEqualAddressOrAddsOneAndLinksTheRowOnly)
{
    sql("INSERT INTO Address (ID, Anrede, LastName, FirstName, Address, PostalCode, City, IDLand) VALUES "
        "(30, 'Herr', 'Kurz', 'Karl', 'Weg 1', '11111', 'Ulm', 2)");
    sql("INSERT INTO WeitereGäste (ID_Gast, ID_Belegung, Anrede, Name, Vorname, Strasse, PLZ, Ort, Land) VALUES "
        "(1, 1, 'herr', 'KURZ', 'karl', 'weg 1', '11111', 'ulm', 'Deutschland'), "
        "(2, 1, 'Herr', 'Kurz', 'Karl', 'Weg 1', '11111', 'Neu-Ulm', 'Atlantis'), "
        "(3, 1, NULL, 'O''Brien', 'Sean', NULL, NULL, NULL, 'Schweiz')");
    dialog.gäste = QStringLiteral("4");
    dialog.rechnung = QStringLiteral("11");
    auto w = fenster();
    ASSERT_EQ(namen(*w), (QStringList{"KURZ", "Kurz", "O'Brien", ""}));
    const qint64 vorher = zählen("SELECT Count(*) FROM Address");
    markieren(*w, 1);
    markieren(*w, 2);
    markieren(*w, 3);
    markieren(*w, 4); // no name: keeps its mark
    antworten.answer(plat::vbOK);
    drücken(*w, "cmdAdressSpeichern");
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Die Adressdaten wurden gespeichert.");
    EXPECT_EQ(antworten.messages()[0].title, plat::applicationTitle());
    EXPECT_EQ(t(*w, "txtAuswahl", 1), "");
    EXPECT_EQ(t(*w, "txtAuswahl", 4), "   X");

    // The equal address is edited with the row's spelling.
    EXPECT_EQ(t(*w, "txtID_Adresse", 1), "30");
    EXPECT_EQ(adresse(30).value("LastName").toString(), "KURZ");
    EXPECT_EQ(adresse(30).value("City").toString(), "ulm");
    EXPECT_EQ(adresse(30).value("IDLand").toInt(), 1);
    // Another town: a new address with the database's defaults, the country
    // missing from the list stored as Deutschland.
    EXPECT_EQ(zählen("SELECT Count(*) FROM Address"), vorher + 2);
    const qint32 neu = t(*w, "txtID_Adresse", 2).toInt();
    EXPECT_GT(neu, 30);
    const QVariantMap a = adresse(neu);
    EXPECT_EQ(a.value("City").toString(), "Neu-Ulm");
    EXPECT_EQ(a.value("IDLand").toInt(), 1);
    sql("INSERT INTO Address (ID, LastName) VALUES (900, 'Vergleich')");
    for (const char *feld : {"BenutztVon1", "Herkunft1", "OwnerID"})
        EXPECT_EQ(adresse(neu).value(QString::fromUtf8(feld)), adresse(900).value(QString::fromUtf8(feld))) << feld;
    // The apostrophe is bound: O'Brien is an address too.
    const QVariantMap brien = adresse(t(*w, "txtID_Adresse", 3).toInt());
    EXPECT_EQ(brien.value("LastName").toString(), "O'Brien");
    EXPECT_EQ(brien.value("IDLand").toInt(), 2);
    // The dialog's addresses are read again, its invoice address kept.
    EXPECT_EQ(dialog.listeGelesen, 1);
    EXPECT_EQ(dialog.rechnungGesetzt, QList<QVariant>{QStringLiteral("11")});
    // The links are in the rows only, and closing asks nothing.
    EXPECT_FALSE(w->Geändert());
    EXPECT_EQ(zählen("SELECT Count(*) FROM WeitereGäste WHERE ID_Adresse IS NOT NULL"), 0);

    // Saved again after a change: the linked address is edited, even when
    // the row no longer equals it.
    setzen(*w, "txtOrt", 2, QStringLiteral("Augsburg"));
    setzen(*w, "txtName", 2, QStringLiteral("Lang"));
    antworten.answer(plat::vbOK);
    dialog.rechnung = QStringLiteral("kein");
    drücken(*w, "cmdAlleSpeichern");
    EXPECT_EQ(t(*w, "txtID_Adresse", 2), QString::number(neu));
    EXPECT_EQ(adresse(neu).value("LastName").toString(), "Lang");
    EXPECT_EQ(adresse(neu).value("City").toString(), "Augsburg");
    EXPECT_EQ(zählen("SELECT Count(*) FROM Address"), vorher + 3);
    EXPECT_EQ(t(*w, "txtAuswahl", 4), "   X");
    EXPECT_EQ(dialog.rechnungGesetzt.last(), QVariant());
    EXPECT_EQ(antworten.messages().last().text, "Die Adressdaten wurden gespeichert.");

    // Now the links are stored by the save.
    drücken(*w, "cmdReservieren");
    EXPECT_EQ(zählen("SELECT ID_Adresse FROM WeitereGäste WHERE ID_Gast = 2"), neu);
    EXPECT_EQ(t(*w, "txtOrt", 2), "Augsburg");
    // A link to a deleted address gives a new address and a new link; without
    // Deutschland in the list the country link stays empty.
    sql("DELETE FROM Address WHERE ID = ?", {neu});
    sql("DELETE FROM tbLänder WHERE Länder = 'Deutschland'");
    const int zeileLang = int(namen(*w).indexOf(QStringLiteral("Lang"))) + 1;
    ASSERT_GT(zeileLang, 0);
    setzen(*w, "cboLand", zeileLang, QStringLiteral("Atlantis"));
    markieren(*w, zeileLang);
    antworten.answer(plat::vbOK);
    drücken(*w, "cmdAdressSpeichern");
    const qint32 neuer = t(*w, "txtID_Adresse", zeileLang).toInt();
    EXPECT_GT(neuer, neu);
    EXPECT_TRUE(adresse(neuer).value("IDLand").isNull());
    EXPECT_EQ(antworten.failures(), QStringList{});
}

TEST_F(Weitere, SavingAsAddressWritesTheSalutationAndCountryWithTheirEntries)
{
    sql("INSERT INTO Address (ID, Anrede, LastName, FirstName, Address, PostalCode, City, IDLand, Country) VALUES "
        "(30, 'Herr', 'Kurz', 'Karl', 'Weg 1', '11111', 'Ulm', 1, 'DE')");
    sql("INSERT INTO WeitereGäste (ID_Gast, ID_Belegung, Anrede, Name, Vorname, Strasse, PLZ, Ort, Land) VALUES "
        "(1, 1, 'herr', 'Kurz', 'Karl', 'Weg 1', '11111', 'Ulm', 'schweiz'), "
        "(2, 1, 'Frau', 'Lind', 'Lea', NULL, NULL, NULL, 'Atlantis'), "
        "(3, 1, 'Dr.', 'Mohr', 'Max', NULL, NULL, NULL, NULL)");
    dialog.gäste = QStringLiteral("3");
    auto w = fenster();
    for (int zeile = 1; zeile <= 3; ++zeile)
        markieren(*w, zeile);
    antworten.answer(plat::vbOK);
    drücken(*w, "cmdAdressSpeichern");
    struct Fall {
        int zeile;
        const char *anrede;
        QVariant idAnrede;
        const char *land;
        int idLand;
    } fälle[] = {
        {1, "herr", 1, "Schweiz", 2},
        {2, "Frau", 2, "Deutschland", 1}, // a country outside the list is Deutschland
        {3, "Dr.", QVariant(), "Deutschland", 1}, // a salutation outside the list has no entry
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.zeile);
        const QVariantMap a = adresse(t(*w, "txtID_Adresse", f.zeile).toInt());
        EXPECT_EQ(a.value("Anrede").toString(), QString::fromUtf8(f.anrede));
        EXPECT_EQ(a.value("IDAnrede"), f.idAnrede);
        EXPECT_EQ(a.value("Country").toString(), QString::fromUtf8(f.land));
        EXPECT_EQ(a.value("IDLand").toInt(), f.idLand);
    }
    EXPECT_EQ(t(*w, "txtID_Adresse", 1), "30");
}

TEST_F(Weitere, EachBoxTakesNoMoreThanBothFieldsItIsSavedIn)
{
    antworten.answer(plat::vbNo); // the dialog's guest is not taken over
    auto w = fenster();
    struct Fall {
        const char *box;
        int größe;
    } fälle[] = {{"txtName", 50}, {"txtVorname", 50}, {"txtStrasse", 50}, {"txtPLZ", 20},
                 {"txtOrt", 50},  {"cboAnrede", 50},  {"cboLand", 50}};
    for (const Fall &f : fälle) {
        setzen(*w, f.box, 1, QString(300, QLatin1Char('q')));
        EXPECT_EQ(t(*w, f.box, 1).size(), f.größe) << f.box;
    }
}

TEST_F(Weitere, NothingMarkedSavesNoAddressAndSaysSo)
{
    person(1, "Berg");
    auto w = fenster();
    antworten.answer(plat::vbOK);
    drücken(*w, "cmdAdressSpeichern");
    EXPECT_EQ(antworten.messages().last().text, "Es wurden keine Einträge ausgewählt.");
    EXPECT_EQ(t(*w, "txtID_Adresse", 1), "");
}

TEST_F(Weitere, ClosingAfterAnEditAsksAndNoDiscardsIt)
{
    person(1, "Berg");
    {
        auto w = fenster();
        // Saving as addresses changes nothing that would be asked about.
        antworten.answer(plat::vbOK);
        drücken(*w, "cmdAlleSpeichern");
        drücken(*w, "cmdAbbrechen");
        EXPECT_EQ(antworten.messages().size(), 1);
        EXPECT_TRUE(zeile("WeitereGäste", "ID_Gast", 1).value("ID_Adresse").isNull());
    }
    {
        auto w = fenster();
        setzen(*w, "txtName", 1, QStringLiteral("Bergmann"));
        antworten.answer(plat::vbNo);
        drücken(*w, "cmdAbbrechen");
        ASSERT_EQ(antworten.messages().size(), 2);
        EXPECT_EQ(antworten.messages()[1].text, "Änderungen speichern?");
        EXPECT_EQ(antworten.messages()[1].buttons, plat::Buttons::YesNo);
        EXPECT_EQ(antworten.messages()[1].title, restest::kTitel);
        EXPECT_EQ(zeile("WeitereGäste", "ID_Gast", 1).value("Name").toString(), "Berg");
    }
    auto w = fenster();
    setzen(*w, "txtName", 1, QStringLiteral("Bergmann"));
    antworten.answer(plat::vbYes);
    drücken(*w, "cmdAbbrechen");
    EXPECT_EQ(zeile("WeitereGäste", "ID_Gast", 1).value("Name").toString(), "Bergmann");
}

TEST_F(Weitere, APersonDeletedElsewhereEndsTheSaveWithTheMessage)
{
    person(1, "Berg");
    person(2, "Zahn");
    auto w = fenster();
    sql("DELETE FROM WeitereGäste WHERE ID_Gast = 1");
    setzen(*w, "txtName", 1, QStringLiteral("Bergmann"));
    antworten.answer(plat::vbOK);
    drücken(*w, "cmdReservieren");
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, restest::kTitel);
    // The rows stay as they were: no refresh after the failure.
    EXPECT_EQ(t(*w, "txtName", 1), "Bergmann");
    // Closing with Yes and the same failure keeps the window and the edit.
    antworten.answer(plat::vbYes).answer(plat::vbOK);
    drücken(*w, "cmdAbbrechen");
    ASSERT_EQ(antworten.messages().size(), 3);
    EXPECT_EQ(antworten.messages()[1].text, "Änderungen speichern?");
    EXPECT_FALSE(w->Entladen());
    EXPECT_EQ(t(*w, "txtName", 1), "Bergmann");
    antworten.answer(plat::vbNo);
    drücken(*w, "cmdAbbrechen");
    EXPECT_TRUE(w->Entladen());
}

// The real dialog: the window reads its reservation and, after saving
// addresses, the dialog's address boxes list them with the invoice address
// kept.
TEST_F(Weitere, TheDialogsAddressBoxesListTheNewAddressAndKeepTheInvoiceAddress)
{
    restest::Zeile r;
    r.gast = 10;
    r.zimmer = 2;
    r.gäste = 3;
    speichern(r);
    sql("UPDATE tblBelegung SET IDAdressRechnung = 11 WHERE ID = 1");
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    std::unique_ptr<frmWeitere> w;
    antworten.answer(plat::vbYes);
    w = std::make_unique<frmWeitere>(*f);
    EXPECT_EQ(w->BelegungsID(), 1);
    EXPECT_EQ(w->AnzahlZeilen(), 3);
    EXPECT_EQ(t(*w, "txtName", 1), "Maier");
    EXPECT_EQ(t(*w, "txtID_Adresse", 1), "10");
    setzen(*w, "txtName", 2, QStringLiteral("Neumann"));
    setzen(*w, "txtVorname", 2, QStringLiteral("Nele"));
    markieren(*w, 2);
    // The dialog's lists as read before.
    EXPECT_GT(kombi(f, "cboGastNeu")->rowCount(), 0);
    EXPECT_GT(kombi(f, "cboAdrRechnung")->rowCount(), 0);
    antworten.answer(plat::vbOK);
    drücken(*w, "cmdAdressSpeichern");
    const QString neu = t(*w, "txtID_Adresse", 2);
    EXPECT_FALSE(neu.isEmpty());
    EXPECT_EQ(kombi(f, "cboAdrRechnung")->boundText().toString(), "11");
    EXPECT_EQ(kombi(f, "cboGastNeu")->boundText().toString(), "10");
    for (const char *name : {"cboGastNeu", "cboAdrRechnung"}) {
        plat::DataCombo *liste = kombi(f, name);
        QStringList zeilen;
        for (int i = 0; i < liste->rowCount(); ++i)
            zeilen << liste->rowText(i);
        EXPECT_FALSE(zeilen.filter(QStringLiteral("Neumann")).isEmpty()) << name;
    }
    antworten.answer(plat::vbNo);
    w->close();
}

// A country that is no list entry typed last into a person's row and saved
// with the focus still in the box, on every road into a save: the box's own
// check refuses it, nothing is stored and the window stays open with the row.
TEST_F(Weitere, NoSaveRoadStoresACountryThatIsNoEntry)
{
    const QString keinEintrag = QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste.");
    struct Weg {
        const char *name;
        Qt::Key taste; // the access key, or Qt::Key_unknown for the close box
        const char *knopf;
        bool frage; // "Änderungen speichern?" comes first
    } wege[] = {
        {"&Speichern", Qt::Key_S, "cmdReservieren", false},
        {"Ausgewählte &Einträge als Adressen speichern", Qt::Key_E, "cmdAdressSpeichern", false},
        {"&Alle Einträge als Adressen speichern", Qt::Key_A, "cmdAlleSpeichern", false},
        {"Schließen", Qt::Key_unknown, nullptr, true},
    };
    for (const Weg &weg : wege) {
        SCOPED_TRACE(weg.name);
        sql("DELETE FROM WeitereGäste");
        const qint64 adressen = zählen("SELECT Count(*) FROM Address");
        auto w = fenster(true);
        aktivieren(*w);
        setzen(*w, "txtName", 1, QStringLiteral("Adler"));
        markieren(*w, 1);
        auto *land = qobject_cast<QComboBox *>(e(*w, "cboLand", 1));
        land->setFocus();
        land->lineEdit()->selectAll();
        QTest::keyClick(land->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(land->lineEdit(), QStringLiteral("Atlantis"));
        antworten.clear();
        if (weg.frage)
            antworten.answer(plat::vbYes);
        antworten.answer(plat::vbOK);
        if (weg.knopf) {
            auto *knopf = qobject_cast<QAbstractButton *>(e(*w, weg.knopf));
            QTest::keyClick(w.get(), weg.taste, Qt::AltModifier);
            EXPECT_TRUE(QTest::qWaitFor([knopf] { return !knopf->isDown(); }));
        } else {
            w->close();
        }
        EXPECT_EQ(antworten.messageTexts().count(keinEintrag), 1) << antworten.messageTexts().join('|').toStdString();
        EXPECT_FALSE(antworten.unexpected());
        EXPECT_EQ(zählen("SELECT Count(*) FROM WeitereGäste"), 0);
        EXPECT_EQ(zählen("SELECT Count(*) FROM Address"), adressen);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(land->currentText(), QStringLiteral("Atlantis"));
        EXPECT_TRUE(land->hasFocus() || QApplication::focusWidget() == land->lineEdit());
        setzen(*w, "cboLand", 1, QStringLiteral("Deutschland"));
        antworten.clear();
        antworten.answer(plat::vbNo);
        w->close();
    }
}

} // namespace
} // namespace gasttest
