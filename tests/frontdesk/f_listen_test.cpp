// The lists of the day on the day's two stays: the reservation list window
// opened from the plan's search entry prints the arrivals and departures, the
// day list, the breakfast, lunch and dinner lists and the laundry list of the
// days the stays meet; each list's data file holds the stays with their
// guests, rooms and meal counts, and the printed lists render in LibreOffice
// with them. Then the reservation list finds each stay by its guest's name
// and exports exactly the rows it shows.
//
// The day runs on the sample data, where the window hides its print and
// export menus; their entries are run as the menus would run them.
#include "tests/frontdesk/tag_listen.h"
#include "tests/frontdesk/tag_support.h"

#include "main/lists/frmsuchen.h"
#include "main/lists/listendatei.h"
#include "main/plan/frmmain.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/reservation/reservierungspeichern.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/programmwerte.h"
#include "platform/core/textfile.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/formbuilder.h"
#include "platform/word/engine.h"
#include "tests/documents/druckbild.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <functional>

using namespace stavenor;

namespace frontdesk {
namespace {

QString tagText(const QDate &tag)
{
    return tag.toString(QStringLiteral("dd.MM.yyyy"));
}

class Listen : public ::testing::Test {
protected:
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    // Every printed list, copied under its own name as it was shown.
    QTemporaryDir drucke;
    QStringList gezeigt;
    QString druckName;

    void SetUp() override
    {
        ASSERT_TRUE(bereit());
        ASSERT_TRUE(stavenorLäuft(antworten));
        ASSERT_GT(tagWerte().zweiteBuchung, 0) << "the booking step did not run";
        ASSERT_TRUE(drucke.isValid());
        plat::word::setShowFunction([this](const QString &pfad) {
            gezeigt << pfad;
            QFile::copy(pfad, drucke.filePath(druckName + QStringLiteral(".docx")));
        });
    }
    void TearDown() override
    {
        plat::word::setShowFunction(nullptr);
        frmSuchen::BeimZeigen() = nullptr;
        frmReservierung::Instanz().Schließen();
    }

};

// The second guest takes lunch and dinner, booked in the reservation dialog;
// then every list of the two days the stays meet holds them.
TEST_F(Listen, G_DieListenDerTageHaltenDieGaesteZimmerUndEssen)
{
    const Aufenthalt erste = aufenthalt(kBeispieldaten, tagWerte().ersteBuchung);
    const Aufenthalt zweite = aufenthalt(kBeispieldaten, tagWerte().zweiteBuchung);
    ASSERT_GT(erste.id, 0);
    ASSERT_GT(zweite.id, 0);
    // The second guest arrives the night before the first one leaves.
    ASSERT_EQ(zweite.von, erste.bis.addDays(-1));

    NeueReservierung = false;
    frmReservierung::Instanz().lnIdBelegung = zweite.id;
    ReservierungsFenster *dialog = frmReservierung::Instanz().Öffnen();
    ASSERT_NE(dialog, nullptr);
    for (const char *box : {"chMittag", "chAbend"})
        plat::setCheckValue(dialog->Steuerelement(QString::fromUtf8(box)), 1);
    antworten.clear();
    ASSERT_TRUE(dialog->Speicher().Reserv()) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
    frmReservierung::Instanz().Schließen();
    EXPECT_TRUE(wert(kBeispieldaten, QStringLiteral("SELECT Mittag FROM tblBelegung WHERE ID = ?"), {zweite.id}).toBool());
    EXPECT_TRUE(wert(kBeispieldaten, QStringLiteral("SELECT Abendessen FROM tblBelegung WHERE ID = ?"), {zweite.id}).toBool());

    // A meal list counts the guests and children of the stays it holds.
    const auto essen = [](const Listendatei &d) {
        int gäste = 0, kinder = 0;
        for (qint32 id : d.ids()) {
            gäste += wert(kBeispieldaten, QStringLiteral("SELECT AnzahlGäste FROM tblBelegung WHERE ID = ?"), {id}).toInt();
            kinder += wert(kBeispieldaten, QStringLiteral("SELECT Anz_Kinder FROM tblBelegung WHERE ID = ?"), {id}).toInt();
        }
        EXPECT_TRUE(d.feld(d.kopf, "BisWann")
                        .startsWith(QStringLiteral("Gäste insgesamt: %1 (davon %2 Kind(er))\r").arg(gäste).arg(kinder)))
            << d.feld(d.kopf, "BisWann").toStdString();
    };
    const QDate ankunft = zweite.von; // the second guest arrives, the first stays over
    const QDate abreise = erste.bis;  // the first guest leaves, the second stays over
    const struct {
        const char *eintrag;
        QDate tag;
        QString ergebnis;
        QString titel;
        QList<Aufenthalt> darin;
        QList<Aufenthalt> nicht;
        std::function<void(const Listendatei &)> mehr = {};
        QString druckzeile = {}; // what the printed line of the first stay it holds shows, when given
    } listen[] = {
        {"mnuAnreiseDruck", ankunft, QStringLiteral("AusdruckErg"), QStringLiteral("Anreise"), {zweite}, {erste}},
        {"mnuAbreisedruck", abreise, QStringLiteral("AusdruckErg"), QStringLiteral("Abreise"), {erste}, {zweite}},
        {"mnuTagesliste", abreise, QStringLiteral("AusdruckErg"), QStringLiteral("Tagesliste"), {erste, zweite}, {},
         [&](const Listendatei &d) {
             // The meals booked: breakfast for both, lunch and dinner for the second guest.
             const QStringList e = d.zeile(erste.id), z = d.zeile(zweite.id);
             EXPECT_EQ((QStringList{d.feld(e, "Frühstück"), d.feld(e, "Mittag"), d.feld(e, "Abendessen")}),
                       (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Nein")}));
             EXPECT_EQ((QStringList{d.feld(z, "Frühstück"), d.feld(z, "Mittag"), d.feld(z, "Abendessen")}),
                       (QStringList{QStringLiteral("Ja"), QStringLiteral("Ja"), QStringLiteral("Ja")}));
         },
         // guests, children, breakfast, lunch, dinner, waiting position
         QStringLiteral("2 0 Ja Nein Nein Nein")},
        {"mnuFrühstück", abreise, QStringLiteral("frueherg"), QStringLiteral("Frühstücksliste"), {erste, zweite}, {}, essen},
        {"mnuHalpension", ankunft, QStringLiteral("frueherg"), QStringLiteral("Mittagessen"), {zweite}, {erste}, essen},
        {"mnuVollpension", abreise, QStringLiteral("frueherg"), QStringLiteral("Abendessen"), {zweite}, {erste}, essen},
        {"mnuWäsche1", abreise, QStringLiteral("wascherg"), QStringLiteral("Wäschewechsel: am ") + tagText(abreise),
         {erste}, {zweite},
         [&](const Listendatei &d) {
             // Both items change on the departure day.
             const QStringList e = d.zeile(erste.id);
             EXPECT_EQ((QStringList{d.feld(e, "Wäsche1"), d.feld(e, "Wäsche2")}),
                       (QStringList{QStringLiteral("XX"), QStringLiteral("XX")}));
         },
         erste.bis.toString(QStringLiteral("dd.MM.yy")) + QStringLiteral(" XX XX")},
    };
    QStringList druckdateien;
    QStringList gesamt; // the guests' total of each meal list
    reservierungsliste([&](SuchenFenster &f) {
        EXPECT_TRUE(GeladenesHauptfenster()->BeispieldatenAngehakt());
        EXPECT_FALSE(plat::findMenuEntry(&f, QStringLiteral("mnuDruckenAllg"))->isVisible());
        for (const auto &l : listen) {
            SCOPED_TRACE(l.eintrag);
            antworten.clear();
            gezeigt.clear();
            druckName = QString::fromUtf8(l.eintrag);
            antworten.answerInput(tagText(l.tag));
            wählen(f, l.eintrag);
            EXPECT_TRUE(antworten.messages().isEmpty()) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
            EXPECT_FALSE(antworten.unexpected()) << antworten.failures().join(QLatin1Char('\n')).toStdString();
            ASSERT_EQ(gezeigt, QStringList{testsupport::TestEnvironment::workingFile(l.ergebnis + QStringLiteral(".docx"))});
            druckdateien << drucke.filePath(druckName + QStringLiteral(".docx"));

            const Listendatei d = Listendatei::lesen();
            const QString zusatz = d.feld(d.kopf, "BisWann");
            gesamt << (zusatz.startsWith(QStringLiteral("Gäste insgesamt")) ? zusatz.section(QLatin1Char('\r'), 0, 0) : QString());
            EXPECT_EQ(d.feld(d.kopf, "WasDrucken"), l.titel);
            for (const Aufenthalt &a : l.darin) {
                const QStringList z = d.zeile(a.id);
                ASSERT_FALSE(z.isEmpty()) << a.nachname.toStdString();
                EXPECT_EQ(d.feld(z, "Nachname"), a.nachname);
                EXPECT_EQ(d.feld(z, "Zimmer"), a.zimmer);
            }
            for (const Aufenthalt &a : l.nicht)
                EXPECT_TRUE(d.zeile(a.id).isEmpty()) << a.nachname.toStdString();

            if (l.mehr)
                l.mehr(d);
        }
    });

    // What LibreOffice prints of each list: the guests it holds, each on
    // the line of its room, none of those it does not, and the meal counts.
    druckbild::Drucker drucker;
    if (!drucker.vorhanden())
        GTEST_SKIP() << "LibreOffice (soffice) oder pdftotext ist nicht installiert";
    const QStringList texte = druckbilder(drucker, druckdateien);
    ASSERT_EQ(texte.size(), druckdateien.size());
    int i = 0;
    for (const auto &l : listen) {
        SCOPED_TRACE(l.eintrag);
        const QString &text = texte[i++];
        const QStringList zeilen = text.split(QLatin1Char('\n'));
        for (const Aufenthalt &a : l.darin) {
            const auto z = std::find_if(zeilen.begin(), zeilen.end(),
                                        [&](const QString &t) { return t.contains(a.nachname); });
            ASSERT_NE(z, zeilen.end()) << a.nachname.toStdString() << "\n" << text.toStdString();
            EXPECT_EQ(z->simplified().section(QLatin1Char(' '), 0, 0), a.zimmer) << z->toStdString();
            if (a.id == l.darin.first().id && !l.druckzeile.isEmpty()) {
                EXPECT_TRUE(z->simplified().contains(l.druckzeile)) << l.druckzeile.toStdString() << "\n" << text.toStdString();
            }
        }
        for (const Aufenthalt &a : l.nicht)
            EXPECT_FALSE(text.contains(a.nachname)) << a.nachname.toStdString() << "\n" << text.toStdString();
        // The footer: the list's title with its day once, and the page count.
        QString fuß;
        for (const QString &z : zeilen)
            if (!z.trimmed().isEmpty())
                fuß = z.simplified();
        EXPECT_TRUE(fuß.startsWith(l.titel)) << fuß.toStdString();
        EXPECT_TRUE(fuß.endsWith(QStringLiteral("Seite 1 von 1"))) << fuß.toStdString();
        EXPECT_EQ(fuß.count(tagText(l.tag)), 1) << fuß.toStdString();
        EXPECT_TRUE(gesamt[i - 1].isEmpty() || text.contains(gesamt[i - 1])) << gesamt[i - 1].toStdString() << "\n" << text.toStdString();
    }
}

// The reservation list finds each of the day's stays by its guest's name typed
// into the filter row, and its export writes exactly the rows it then shows.
TEST_F(Listen, H_DieReservierungslisteFindetDieGaesteUndExportiertIhreZeilen)
{
    const Aufenthalt erste = aufenthalt(kBeispieldaten, tagWerte().ersteBuchung);
    const Aufenthalt zweite = aufenthalt(kBeispieldaten, tagWerte().zweiteBuchung);
    ASSERT_GT(erste.id, 0);
    ASSERT_GT(zweite.id, 0);
    reservierungsliste([&](SuchenFenster &f) {
        int nachname = -1;
        for (int c = 1; c <= 28; ++c)
            if (f.Zelle(0, c) == QLatin1String("Nachname"))
                nachname = c;
        ASSERT_GT(nachname, 0);
        const int alle = f.Gitter().Rows() - 2;
        for (const Aufenthalt &a : {erste, zweite}) {
            SCOPED_TRACE(a.nachname.toStdString());
            antworten.clear();
            f.AlleFilterEntfernen(true);
            ASSERT_EQ(f.Gitter().Rows() - 2, alle);
            // Typed on the grid in the last-name column, Enter applies it.
            f.Gitter().setCol(nachname);
            QTest::keyClicks(&f.Gitter(), a.nachname);
            QTest::keyClick(&f.Gitter(), Qt::Key_Return);
            EXPECT_EQ(f.Zelle(1, nachname), a.nachname);
            QList<qint32> gezeigteIds;
            for (int r = 2; r < f.Gitter().Rows(); ++r)
                gezeigteIds << f.Zelle(r, 29).toInt();
            ASSERT_EQ(gezeigteIds, QList<qint32>{a.id});
            EXPECT_EQ(f.Zelle(2, nachname), a.nachname);

            QFile::remove(ListenDateiPfad());
            antworten.answer(plat::vbOK);
            wählen(f, "mnuDatenMitFilterExport");
            EXPECT_EQ(antworten.messageTexts(),
                      QStringList{QStringLiteral("Die Daten wurden exportiert nach ") + ListenDateiPfad() + QStringLiteral(".")});
            EXPECT_TRUE(gezeigt.isEmpty());
            const Listendatei d = Listendatei::lesen();
            EXPECT_EQ(d.ids(), gezeigteIds);
            EXPECT_EQ(d.feld(d.kopf, "WasDrucken"), QStringLiteral("Belegungsdaten"));
            EXPECT_EQ(d.feld(d.kopf, "BisWann"), QStringLiteral("Gesetzte Filter: Nachname: ") + a.nachname);
            const QStringList z = d.zeile(a.id);
            EXPECT_EQ(d.feld(z, "Nachname"), a.nachname);
            EXPECT_EQ(d.feld(z, "Zimmer"), a.zimmer);
            EXPECT_EQ(d.feld(z, "Von"), a.von.toString(QStringLiteral("dd.MM.yy")));
            EXPECT_EQ(d.feld(z, "Bis"), a.bis.toString(QStringLiteral("dd.MM.yy")));
        }
    });
}

} // namespace
} // namespace frontdesk
