// The extra-columns page: an empty table, the two orders of the navigation,
// the new entry at the end, the caption's three characters, the deletion of
// used and unused entries, the colour choice, old rows with empty fields, and
// the plan's rebuild after a save and a cancel.
#include "tests/settings/dialog_support.h"

#include "main/settings/einstellungsstatus.h"
#include "main/settings/zusatzeintraege.h"
#include "main/startup/programmwerte.h"
#include "platform/gui/controlevents.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace einstellungstest;
using stavenor::frmParameter;

namespace {

const QString kHaupt = QStringLiteral("Lokal.mdb");

// An answerer that lets a test act while a box is being answered, as the
// user of another workstation may.
class AnswererMitHaken : public plat::ScriptedAnswerer {
public:
    std::function<void(const plat::DialogRecord &)> haken;

protected:
    void recorded(const plat::DialogRecord &record) override
    {
        if (haken)
            haken(record);
    }
};

class Zusatzseite : public MitZusatzeinträgen {
protected:    QString text(const QString &name) const { return plat::text(c(name)); }
    QString id() const { return text(QStringLiteral("txtID")); }
    QVariant eintrag(qint32 schlüssel, const QString &feld)
    {
        return abfrage(kHaupt, QStringLiteral("SELECT %1 FROM tbZusätze WHERE ZusatzFeld = ?").arg(feld), {schlüssel});
    }
    int einträge() { return abfrage(kHaupt, QStringLiteral("SELECT COUNT(*) FROM tbZusätze")).toInt(); }
    bool leer() const
    {
        return text(QStringLiteral("cboSpalten")) == QLatin1String("Spalte links") && id().isEmpty() &&
               text(QStringLiteral("txtBeschriftung")).isEmpty() && text(QStringLiteral("txtBedeutung")).isEmpty() &&
               plat::backColor(c(QStringLiteral("fldColorZusatz"))) == 0xFFFFFF;
    }
};

} // namespace

TEST_F(Zusatzseite, EineLeereTabelleBekommtIhrenErstenEintrag)
{
    ausführen(kHaupt, QStringLiteral("DELETE FROM tbZusätze"));
    öffnen(frmParameter::Zusatzspalten);
    EXPECT_TRUE(c(QStringLiteral("cboSpalte1"))->isHidden());
    for (const char *knopf : {"cmdErster", "cmdLetzter", "cmdVoriger", "cmdNächsterDS"}) {
        drücken(QString::fromUtf8(knopf));
        EXPECT_EQ(text(QStringLiteral("txtBeschriftung")), QString()) << knopf;
    }
    EXPECT_TRUE(antworten.records().isEmpty());

    drücken(QStringLiteral("cmdNeu"));
    schreiben(QStringLiteral("txtBeschriftung"), QStringLiteral("PG1"));
    schreiben(QStringLiteral("txtBedeutung"), QStringLiteral("Preisgruppe 1"));
    ASSERT_TRUE(übernehmenAktiv());
    drücken(QStringLiteral("cmdÜbernehmen"));
    ASSERT_EQ(einträge(), 1);
    const qint32 neu = abfrage(kHaupt, QStringLiteral("SELECT ZusatzFeld FROM tbZusätze")).toInt();
    EXPECT_EQ(id(), QString::number(neu));
    EXPECT_EQ(eintrag(neu, QStringLiteral("Spalte")).toString(), QStringLiteral("1"));
    EXPECT_EQ(eintrag(neu, QStringLiteral("Farbe")).toInt(), 0xFFFFFF);
    for (const char *name : {"cboSpalte1", "txtFarbe1TEST"})
        EXPECT_FALSE(c(QString::fromUtf8(name))->isHidden()) << name;
    EXPECT_TRUE(c(QStringLiteral("cboSpalte2"))->isHidden());
    EXPECT_TRUE(stavenor::EinstellungenGespeichert);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Zusatzseite, ErsterNachBeschriftungDieAnderenInTabellenfolge)
{
    öffnen(frmParameter::Zusatzspalten);
    // The load shows the lowest caption.
    EXPECT_EQ(id(), QString::number(nr));
    EXPECT_EQ(text(QStringLiteral("cboSpalten")), QStringLiteral("Spalte rechts"));
    EXPECT_EQ(plat::backColor(c(QStringLiteral("fldColorZusatz"))), 65280);

    // NR was written last: next reaches the end and asks.
    antworten.answer(plat::vbNo);
    drücken(QStringLiteral("cmdNächsterDS"));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Einen neuen Datensatz anlegen?"));
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::YesNo);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Question);
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Stavenor"));
    EXPECT_EQ(id(), QString::number(nr));
    drücken(QStringLiteral("cmdVoriger"));
    EXPECT_EQ(id(), QString::number(pg1));
    EXPECT_EQ(text(QStringLiteral("txtBedeutung")), QStringLiteral("Preisgruppe 1"));
    drücken(QStringLiteral("cmdVoriger"));
    EXPECT_EQ(id(), QString::number(pg1)) << "before the first row nothing is shown";
    drücken(QStringLiteral("cmdNächsterDS"));
    EXPECT_EQ(id(), QString::number(nr));

    antworten.clear();
    antworten.answer(plat::vbYes);
    drücken(QStringLiteral("cmdNächsterDS"));
    EXPECT_TRUE(leer());
    EXPECT_FALSE(übernehmenAktiv());
    // Previous on a new entry shows the last one in table order.
    drücken(QStringLiteral("cmdVoriger"));
    EXPECT_EQ(id(), QString::number(nr));
    drücken(QStringLiteral("cmdErster"));
    EXPECT_EQ(id(), QString::number(nr));
    drücken(QStringLiteral("cmdLetzter"));
    EXPECT_EQ(id(), QString::number(nr));

    // Save and next on the last entry opens a new one without asking.
    antworten.clear();
    schreiben(QStringLiteral("txtBedeutung"), QStringLiteral("für Nichtraucher"));
    drücken(QStringLiteral("cmdNächsterZusatz"));
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(eintrag(nr, QStringLiteral("Bedeutung")).toString(), QStringLiteral("für Nichtraucher"));
    EXPECT_TRUE(leer());
    EXPECT_EQ(einträge(), 2);

    // A step with changes asks first.
    schreiben(QStringLiteral("txtBeschriftung"), QStringLiteral("KAT"));
    antworten.answer(plat::vbYes);
    drücken(QStringLiteral("cmdErster"));
    EXPECT_EQ(antworten.messageTexts(), QStringList{QStringLiteral("Änderungen speichern?")});
    EXPECT_EQ(einträge(), 3);
    EXPECT_EQ(text(QStringLiteral("txtBeschriftung")), QStringLiteral("KAT"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Zusatzseite, DieBeschriftungNimmtDreiZeichen)
{
    öffnen(frmParameter::Zusatzspalten);
    auto *beschriftung = qobject_cast<QLineEdit *>(c(QStringLiteral("txtBeschriftung")));
    beschriftung->setFocus();
    beschriftung->setText(QStringLiteral("PG"));
    beschriftung->end(false);
    QTest::keyClicks(beschriftung, QStringLiteral("1;2"));
    EXPECT_EQ(beschriftung->text(), QStringLiteral("PG1"));
    beschriftung->setSelection(1, 2);
    QTest::keyClicks(beschriftung, QStringLiteral("X"));
    EXPECT_EQ(beschriftung->text(), QStringLiteral("PG1"));
    beschriftung->selectAll();
    QTest::keyClicks(beschriftung, QStringLiteral("Z"));
    EXPECT_EQ(beschriftung->text(), QStringLiteral("Z"));
    QTest::keyClick(beschriftung, Qt::Key_Backspace);
    EXPECT_EQ(beschriftung->text(), QString());
}

TEST_F(Zusatzseite, GenutzteEinträgeBleibenUngenutzteGehenNachFrage)
{
    ausführen(kHaupt, QStringLiteral("UPDATE tbZimmernummern SET Zusatz1 = ? WHERE Zimmernummer = 1"), {pg1});
    ausführen(kHaupt, QStringLiteral("UPDATE tbZimmernummern SET Zusatz2 = ? WHERE Zimmernummer = 2"), {nr});
    ausführen(kHaupt, QStringLiteral("INSERT INTO tbZusätze (Beschriftung, Bedeutung, Farbe, Spalte) VALUES "
                                     "('AA', 'frei', 1, '1')"));
    const qint32 frei = abfrage(kHaupt, QStringLiteral("SELECT ZusatzFeld FROM tbZusätze WHERE Beschriftung = 'AA'")).toInt();
    öffnen(frmParameter::Zusatzspalten);
    const QString verwendet = QStringLiteral("Der Datensatz kann nicht gelöscht werden. Er wird noch verwendet.");
    for (qint32 schlüssel : {pg1, nr}) {
        SCOPED_TRACE(schlüssel);
        schreiben(QStringLiteral("txtID"), QString::number(schlüssel));
        antworten.clear();
        antworten.answer(plat::vbOK);
        drücken(QStringLiteral("cmdLöschen"));
        EXPECT_EQ(antworten.messageTexts(), QStringList{verwendet});
        EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::OK);
        EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Exclamation);
        EXPECT_EQ(einträge(), 3);
    }

    // An unused entry goes after the question, No keeps it.
    drücken(QStringLiteral("cmdErster"));
    ASSERT_EQ(id(), QString::number(frei));
    antworten.clear();
    antworten.answer(plat::vbNo);
    drücken(QStringLiteral("cmdLöschen"));
    EXPECT_EQ(antworten.messageTexts(), QStringList{QStringLiteral("Diesen Datensatz Löschen?")});
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::YesNo);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Question);
    EXPECT_EQ(einträge(), 3);

    // A room on another workstation takes it while the question is open.
    {
        AnswererMitHaken zweiter;
        plat::ScopedDialogs aktiv(zweiter);
        zweiter.answer(plat::vbYes).answer(plat::vbOK);
        zweiter.haken = [&](const plat::DialogRecord &r) {
            if (r.text == QStringLiteral("Diesen Datensatz Löschen?"))
                ausführen(kHaupt, QStringLiteral("UPDATE tbZimmernummern SET Zusatz1 = ? WHERE Zimmernummer = 3"),
                          {frei});
        };
        drücken(QStringLiteral("cmdLöschen"));
        EXPECT_EQ(zweiter.messageTexts(), (QStringList{QStringLiteral("Diesen Datensatz Löschen?"), verwendet}));
        EXPECT_EQ(einträge(), 3);
    }

    ausführen(kHaupt, QStringLiteral("UPDATE tbZimmernummern SET Zusatz1 = NULL WHERE Zimmernummer = 3"));
    antworten.clear();
    antworten.answer(plat::vbYes);
    drücken(QStringLiteral("cmdLöschen"));
    EXPECT_EQ(einträge(), 2);
    EXPECT_TRUE(eintrag(frei, QStringLiteral("ZusatzFeld")).isNull());
    EXPECT_EQ(id(), QString::number(nr)) << "the first by caption is shown";
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Zusatzseite, DieFarbwahlAbbrechenÄndertNichts)
{
    öffnen(frmParameter::Zusatzspalten);
    QWidget *farbe = c(QStringLiteral("fldColorZusatz"));
    antworten.cancelColor();
    drücken(QStringLiteral("cmdFarbeSpalten"));
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(antworten.records()[0].color, 65280) << "starts from the entry's colour";
    EXPECT_TRUE(antworten.messages().isEmpty());
    EXPECT_EQ(plat::backColor(farbe), 65280);
    EXPECT_FALSE(übernehmenAktiv());

    antworten.answerColor(0x00FFFF);
    drücken(QStringLiteral("cmdFarbeSpalten"));
    EXPECT_EQ(plat::backColor(farbe), 0x00FFFF);
    EXPECT_TRUE(übernehmenAktiv());
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(eintrag(nr, QStringLiteral("Farbe")).toInt(), 0x00FFFF);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Zusatzseite, AlteZeilenMitLeerenFeldernZeigenLeer)
{
    ausführen(kHaupt, QStringLiteral("DELETE FROM tbZusätze"));
    ausführen(kHaupt, QStringLiteral("INSERT INTO tbZusätze (Beschriftung) VALUES (NULL)"));
    const qint32 alt = abfrage(kHaupt, QStringLiteral("SELECT ZusatzFeld FROM tbZusätze")).toInt();
    öffnen(frmParameter::Zusatzspalten);
    EXPECT_EQ(id(), QString::number(alt));
    EXPECT_EQ(text(QStringLiteral("txtBeschriftung")), QString());
    EXPECT_EQ(text(QStringLiteral("txtBedeutung")), QString());
    EXPECT_EQ(text(QStringLiteral("cboSpalten")), QStringLiteral("Spalte rechts"));
    EXPECT_EQ(plat::backColor(c(QStringLiteral("fldColorZusatz"))), 0xFFFFFF);
    schreiben(QStringLiteral("txtBedeutung"), QStringLiteral("alt"));
    drücken(QStringLiteral("cmdÜbernehmen"));
    EXPECT_EQ(eintrag(alt, QStringLiteral("Beschriftung")).toString(), QString());
    EXPECT_EQ(eintrag(alt, QStringLiteral("Farbe")).toInt(), 0xFFFFFF);
    EXPECT_EQ(eintrag(alt, QStringLiteral("Spalte")).toString(), QStringLiteral("2"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Zusatzseite, EinGespeicherterEintragBautDenPlanAuchNachAbbrechenNeuAuf)
{
    öffnen(frmParameter::Zusatzspalten);
    schreiben(QStringLiteral("txtBedeutung"), QStringLiteral("Nichtraucherzimmer"));
    drücken(QStringLiteral("cmdNächsterZusatz"));
    drücken(QStringLiteral("cmdAbbrechen"));
    EXPECT_EQ(neuAufgebaut, 1);
    EXPECT_EQ(stavenor::EinstellungenStatus, 1);
    EXPECT_EQ(eintrag(nr, QStringLiteral("Bedeutung")).toString(), QStringLiteral("Nichtraucherzimmer"));
}

TEST_F(Zusatzseite, HilfetexteDerZusatzseite)
{
    frmParameter &f = öffnen(frmParameter::Zusatzspalten);
    if (const QByteArray ziel = qgetenv("VELMORA_ZUSATZSEITE_BILD"); !ziel.isEmpty()) {
        EXPECT_TRUE(f.grab().save(QString::fromLocal8Bit(ziel)));
    }
    EXPECT_EQ(hilfeÜber(c(QStringLiteral("cmdNeu"))), QStringLiteral("Leert die Eingabfelder neue Daten aufzunehmen."));
    EXPECT_EQ(hilfeÜber(c(QStringLiteral("fldColorZusatz"))), QStringLiteral("Kontrollfeld für die gewählte Farbe."));
    EXPECT_EQ(c(QStringLiteral("cboSpalten"))->toolTip(), QStringLiteral("kann in dieser Spalte erscheinen"));
}

TEST(Zusatzeinträge, DieSpalteIstIhrWert)
{
    const struct {
        QVariant spalte;
        bool links;
    } fälle[] = {{QStringLiteral("1"), true},  {QStringLiteral(" 1"), true}, {QStringLiteral("2"), false},
                 {QStringLiteral("01"), true}, {QStringLiteral("11"), false}, {QVariant(), false}};
    for (const auto &f : fälle)
        EXPECT_EQ(stavenor::SpalteIstLinks(f.spalte), f.links) << f.spalte.toString().toStdString();
}

TEST_F(Zusatzseite, DerFokusBeginntBeiDerBeschriftungUndGehtVomLöschenZumStandard)
{
    frmParameter &f = öffnen();
    f.activateWindow();
    QApplication::processEvents();
    f.SeiteWählen(frmParameter::Zusatzspalten);
    EXPECT_EQ(QApplication::focusWidget(), c(QStringLiteral("txtBeschriftung")));
    c(QStringLiteral("cmdLöschen"))->setFocus();
    c(QStringLiteral("txtBedeutung"))->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), c(QStringLiteral("cmdStandard")));
}
