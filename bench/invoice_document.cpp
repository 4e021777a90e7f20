// How long the Word document of one invoice takes: DruckenRechnung (the
// sender switch, the sender block, the recipient, the body with both detail
// files, Rechn.doc) and then RechnungsvorlageZeigen with "rechnung" and a
// recorder as show function, for the 30-line invoice of benchrechnung.h on
// the benchmark installation with 100,000 reservations, 300,000 items,
// 60,000 documents and 150,000 payments, and for comparison on one with a
// tenth of the documents, lines and payments. The median of 20 runs.
//
// Prints "bench invoice_document ms=<x>" with its two parts
// ("bench invoice_document_data", "bench invoice_document_merge") and
// "bench invoice_document_tenth ms=<x>" with its two parts.
#include "bench/benchrechnung.h"

#include "data/databasefiles.h"
#include "main/documents/rechnungsdaten.h"
#include "main/startup/installation.h"

#include "platform/core/dialogs.h"
#include "platform/core/heute.h"
#include "platform/word/engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace stavenor;

namespace {

struct Zeiten {
    double gesamt = 0, daten = 0, mischen = 0;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

Zeiten messen(benchdaten::Umfang u)
{
    QTemporaryDir ordner;
    qputenv("STAVENOR_PROGRAMMORDNER", QFile::encodeName(ordner.path()));
    Hauptdatenbank = benchdaten::bauen(ordner.path(), QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv"), u);
    const qint32 dokument = benchrechnung::rechnungAnlegen(Hauptdatenbank, u);
    Hauptdatenbank.beginTrans();
    for (const char *name : {"Absender1", "Absender2", "Absender3", "Absender4", "Absender5", "Grußformel", "Brieftext",
                             "Betreff", "Adresse", "Anrede", "PLZ", "EMAIL", "FAX", "Internet", "Telefon", "Bank",
                             "DruckAnzahl", "WordProgramm", "Steuernummer"})
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tblTexte (Textbaustein, Inhalt) VALUES (?, ?)"),
                               {QString::fromUtf8(name), QStringLiteral("Text %1").arg(QString::fromUtf8(name))});
    Hauptdatenbank.commitTrans();
    benchdaten::arbeitsplatzdateiAnlegen(ordner.path());
    const QString vorlage = QDir(ordner.path()).filePath(QStringLiteral("rechnung.docx"));
    QFile::copy(QStringLiteral(VELMORA_AUSGELIEFERT_DIR "/rechnung.docx"), vorlage);
    QFile::setPermissions(vorlage, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    int gezeigt = 0;
    plat::word::setShowFunction([&gezeigt](const QString &) { ++gezeigt; });
    std::vector<double> gesamt, daten, mischen;
    bool ok = true;
    for (int n = 0; n < 25; ++n) {
        QElapsedTimer uhr;
        uhr.start();
        cldWordSchnittstelle wort;
        ok = wort.DruckenRechnung(false, false, dokument) == Belegdaten::Geschrieben && ok;
        const double d = double(uhr.nsecsElapsed()) / 1e6;
        RechnungsvorlageZeigen(QStringLiteral("\\rechnung.doc"));
        const double g = double(uhr.nsecsElapsed()) / 1e6;
        if (n >= 5) {
            gesamt.push_back(g);
            daten.push_back(d);
            mischen.push_back(g - d);
        }
    }
    plat::word::setShowFunction(nullptr);
    Hauptdatenbank.close();
    DBBeispielDokumente.close();
    if (!ok || gezeigt != 25)
        benchlauf::fehlschlag(QStringLiteral("the document was not written or shown (%1 shown)").arg(gezeigt));
    return {median(gesamt), median(daten), median(mischen)};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge(antworten);
    plat::FesteUhr uhr(QDate(2026, 3, 1));
    InstallationsnamenSetzen(0);
    benchrechnung::werteSetzen();
    benchdaten::Umfang gross = benchrechnung::grosserUmfang();
    benchdaten::Umfang zehntel = gross;
    zehntel.dokumente /= 10;
    zehntel.zeilen /= 10;
    zehntel.zahlungen /= 10;
    const Zeiten klein = messen(zehntel);
    const Zeiten voll = messen(gross);
    std::printf("bench invoice_document ms=%.2f\n", voll.gesamt);
    std::printf("bench invoice_document_data ms=%.2f\n", voll.daten);
    std::printf("bench invoice_document_merge ms=%.2f\n", voll.mischen);
    std::printf("bench invoice_document_tenth ms=%.2f\n", klein.gesamt);
    std::printf("bench invoice_document_tenth_data ms=%.2f\n", klein.daten);
    std::printf("bench invoice_document_tenth_merge ms=%.2f\n", klein.mischen);
    if (antworten.unexpected())
        benchlauf::fehlschlag(antworten.failures().join(QLatin1Char('\n')));
    return 0;
}
