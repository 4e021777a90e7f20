// The lists of a day as the front desk prints them.
#include "tests/frontdesk/tag_listen.h"

#include "main/lists/frmsuchen.h"
#include "main/lists/listendatei.h"
#include "main/plan/frmmain.h"
#include "main/startup/hauptfenster.h"
#include "platform/core/textfile.h"
#include "platform/db/recordset.h"
#include "platform/gui/formbuilder.h"
#include "tests/documents/druckbild.h"
#include "tests/frontdesk/tag_support.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

using namespace stavenor;

namespace frontdesk {

Aufenthalt aufenthalt(const QString &dateiname, qint32 id)
{
    plat::db::Database db = plat::db::Database::open(datei(dateiname), plat::db::passwordConnect());
    plat::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT b.Von, b.Bis, z.NeueNummer, a.LastName FROM (tblBelegung b INNER JOIN tbZimmernummern z "
                       "ON z.Zimmernummer = b.Zimmernummer) INNER JOIN Address a ON a.ID = b.GastID WHERE b.ID = ?"),
        {id});
    Aufenthalt a;
    if (rs.eof())
        return a;
    a.id = id;
    a.von = rs.value(0).toDateTime().date();
    a.bis = rs.value(1).toDateTime().date();
    a.zimmer = rs.value(2).toString();
    a.nachname = rs.value(3).toString();
    return a;
}

Listendatei Listendatei::lesen()
{
    Listendatei d;
    QFile f(ListenDateiPfad());
    if (!f.open(QIODevice::ReadOnly))
        return d;
    QStringList zeilen = plat::fromWindows1252(f.readAll()).split(QStringLiteral("\r\n"));
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    d.namen = zeilen.value(0).split(QLatin1Char(';'));
    d.kopf = zeilen.value(1).split(QLatin1Char(';'));
    for (qsizetype i = 2; i < zeilen.size(); ++i)
        d.zeilen << zeilen[i].split(QLatin1Char(';'));
    return d;
}

QStringList druckbilder(druckbild::Drucker &drucker, const QStringList &dokumente)
{
    QByteArray log;
    EXPECT_TRUE(testsupport::runProgram(drucker.soffice,
                                        QStringList{QStringLiteral("-env:UserInstallation=") +
                                                        QUrl::fromLocalFile(drucker.arbeit.filePath(QStringLiteral("profil"))).toString(),
                                                    QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                                    QStringLiteral("pdf"), QStringLiteral("--outdir"), drucker.arbeit.path()}
                                            + dokumente,
                                        &log))
        << log.constData();
    QStringList texte;
    for (const QString &dokument : dokumente) {
        const QString pdf = drucker.arbeit.filePath(QFileInfo(dokument).completeBaseName() + QStringLiteral(".pdf"));
        QByteArray ausgabe;
        EXPECT_TRUE(testsupport::runProgram(drucker.pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                                QStringLiteral("-layout"), pdf, QStringLiteral("-")},
                                            &ausgabe))
            << pdf.toStdString();
        texte << QString::fromUtf8(ausgabe);
    }
    return texte;
}

void reservierungsliste(const std::function<void(SuchenFenster &)> &schritte)
{
    auto *plan = dynamic_cast<frmMain *>(GeladenesHauptfenster());
    ASSERT_NE(plan, nullptr);
    QAction *suchen = plan->Menüeintrag(QStringLiteral("mnuSuchen"));
    ASSERT_NE(suchen, nullptr);
    bool gezeigtesFenster = false;
    frmSuchen::BeimZeigen() = [&](SuchenFenster &f) {
        gezeigtesFenster = true;
        schritte(f);
    };
    suchen->trigger();
    frmSuchen::BeimZeigen() = nullptr;
    EXPECT_TRUE(gezeigtesFenster);
}

void wählen(SuchenFenster &f, const char *eintrag)
{
    QAction *a = plat::findMenuEntry(&f, QString::fromUtf8(eintrag));
    ASSERT_NE(a, nullptr) << eintrag;
    a->trigger();
}

} // namespace frontdesk
