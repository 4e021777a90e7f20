// The benchmarks' guard: what it does when a benchmark meets a dialog it did
// not script, an untrapped run-time error or a failed check of its result,
// and that a benchmark that meets none of them runs to its end.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

namespace {

struct Lauf {
    int exitCode = -1;
    QString ausgabe, fehler;
};

Lauf probe(const QString &was)
{
    QProcess p;
    p.start(QStringLiteral(VELMORA_TEST_BIN_DIR "/waechterprobe"), {was});
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

TEST(Benchmarkwaechter, EndetMitExitCode1UndNenntWasKam)
{
    const struct {
        const char *was;
        const char *meldung;
    } fälle[] = {
        {"meldung", "bench failure: unexpected message box \"Kein aktueller Datensatz.\""},
        {"eingabe", "bench failure: unexpected input box \"Datum:\""},
        {"laufzeitfehler", "bench failure: Laufzeitfehler '91':"},
        {"pruefung", "bench failure: the list did not load"},
    };
    for (const auto &f : fälle) {
        const Lauf l = probe(QString::fromLatin1(f.was));
        EXPECT_EQ(l.exitCode, 1) << f.was;
        EXPECT_TRUE(l.fehler.contains(QString::fromUtf8(f.meldung))) << f.was << ": " << l.fehler.toStdString();
        // The figure taken before is out, none after it.
        EXPECT_TRUE(l.ausgabe.contains(QStringLiteral("bench probe_before"))) << f.was;
        EXPECT_FALSE(l.ausgabe.contains(QStringLiteral("bench probe_after"))) << f.was;
    }
}

TEST(Benchmarkwaechter, GeskripteteDialogeUndFensterLaufenDurch)
{
    const Lauf l = probe(QStringLiteral("geskriptet"));
    EXPECT_EQ(l.exitCode, 0);
    EXPECT_TRUE(l.ausgabe.contains(QStringLiteral("bench probe_after")));
    EXPECT_TRUE(l.fehler.isEmpty()) << l.fehler.toStdString();
}

} // namespace
