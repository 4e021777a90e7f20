// The house's lists: in the reservation list window from the plan's search
// entry, whose print menu the house's own data show, the arrival list of the
// first guest's day of arrival and the day list of the night after; each
// list's data file holds the stay with guest and room, and the printed list
// renders in LibreOffice with them.
#include "tests/frontdesk/haus/haus_support.h"
#include "tests/frontdesk/tag_listen.h"

#include "main/lists/frmsuchen.h"
#include "main/lists/listendatei.h"
#include "main/reservation/frmreservierung.h"
#include "main/startup/hauptfenster.h"
#include "platform/gui/formbuilder.h"
#include "platform/word/engine.h"
#include "tests/documents/druckbild.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

using namespace stavenor;

namespace frontdesk {
namespace {

class Listen : public HausSchritt {
protected:
    QTemporaryDir drucke;
    QStringList gezeigt;
    QString druckName;

    void SetUp() override
    {
        HausSchritt::SetUp();
        if (HasFatalFailure())
            return;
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

TEST_F(Listen, G_AnreiseUndTageslisteWerdenGedruckt)
{
    const Aufenthalt erste = aufenthalt(kHausdaten, tagWerte().ersteBuchung);
    const Aufenthalt zweite = aufenthalt(kHausdaten, tagWerte().zweiteBuchung);
    ASSERT_GT(erste.id, 0);
    const struct {
        const char *eintrag;
        QDate tag;
        QString titel;
    } listen[] = {
        {"mnuAnreiseDruck", erste.von, QStringLiteral("Anreise")},
        {"mnuTagesliste", erste.von.addDays(1), QStringLiteral("Tagesliste")},
    };
    QStringList druckdateien;
    reservierungsliste([&](SuchenFenster &f) {
        EXPECT_FALSE(GeladenesHauptfenster()->BeispieldatenAngehakt());
        QAction *druckmenü = plat::findMenuEntry(&f, QStringLiteral("mnuDruckenAllg"));
        ASSERT_NE(druckmenü, nullptr);
        EXPECT_TRUE(druckmenü->isVisible()) << "the house's own data show the print menu";
        for (const auto &l : listen) {
            SCOPED_TRACE(l.eintrag);
            antworten.clear();
            gezeigt.clear();
            druckName = QString::fromUtf8(l.eintrag);
            antworten.answerInput(l.tag.toString(QStringLiteral("dd.MM.yyyy")));
            wählen(f, l.eintrag);
            EXPECT_TRUE(antworten.messages().isEmpty()) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
            ASSERT_EQ(gezeigt, QStringList{testsupport::TestEnvironment::workingFile(QStringLiteral("AusdruckErg.docx"))});
            druckdateien << drucke.filePath(druckName + QStringLiteral(".docx"));
            const Listendatei d = Listendatei::lesen();
            EXPECT_EQ(d.feld(d.kopf, "WasDrucken"), l.titel);
            const QStringList z = d.zeile(erste.id);
            ASSERT_FALSE(z.isEmpty());
            EXPECT_EQ(d.feld(z, "Nachname"), erste.nachname);
            EXPECT_EQ(d.feld(z, "Zimmer"), erste.zimmer);
            // The guest's later stay is on neither day.
            EXPECT_TRUE(d.zeile(zweite.id).isEmpty());
        }
    });

    druckbild::Drucker drucker;
    if (!drucker.vorhanden())
        GTEST_SKIP() << "LibreOffice (soffice) oder pdftotext ist nicht installiert";
    const QStringList texte = druckbilder(drucker, druckdateien);
    ASSERT_EQ(texte.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(listen[i].eintrag);
        const QStringList zeilen = texte[i].split(QLatin1Char('\n'));
        const auto z = std::find_if(zeilen.begin(), zeilen.end(),
                                    [&](const QString &t) { return t.contains(erste.nachname); });
        ASSERT_NE(z, zeilen.end()) << texte[i].toStdString();
        EXPECT_EQ(z->simplified().section(QLatin1Char(' '), 0, 0), erste.zimmer) << z->toStdString();
        EXPECT_TRUE(texte[i].contains(listen[i].titel)) << texte[i].toStdString();
    }
}

} // namespace
} // namespace frontdesk
