// The benchmarks' guard: what it does when a benchmark meets a dialog it did
// not script, an untrapped run-time error or a failed check of its result,
// and that a benchmark that meets none of them runs to its end.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>

namespace {

struct Lauf {
    int exitCode = -1;
    QString ausgabe, fehler;
};

Lauf probe(const QString &was, bool schnell = false)
{
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("VELMORA_BENCH_SCHNELL"));
    if (schnell)
        umgebung.insert(QStringLiteral("VELMORA_BENCH_SCHNELL"), QStringLiteral("1"));
    p.setProcessEnvironment(umgebung);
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

// A figure beside a bare side: a warm-up pair, then the pairs with the
// program's side first and the bare side first in turn, each run between
// its steps before and after; the ratio the median of the pairs' with its
// lowest and highest. The quick pass runs one pair, without the warm-up.
TEST(Paarmessung, WechseltDieSeitenUndNenntMedianUndSpanne)
{
    const struct {
        bool schnell;
        const char *reihe;
        int paare;
    } fälle[] = {
        {false, "<P>R" "<P>R" "R<P>" "<P>R" "R<P>", 4},
        {true, "<P>R", 1},
    };
    for (const auto &f : fälle) {
        const Lauf l = probe(QStringLiteral("paare"), f.schnell);
        ASSERT_EQ(l.exitCode, 0) << l.fehler.toStdString();
        EXPECT_TRUE(l.ausgabe.contains(QStringLiteral("order %1\n").arg(QLatin1String(f.reihe))))
            << l.ausgabe.toStdString();
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("pairs (\\d+) raw 1 ratio=([0-9.]+) spread=([0-9.]+)\\.\\.([0-9.]+)\n"))
                .match(l.ausgabe);
        ASSERT_TRUE(m.hasMatch()) << l.ausgabe.toStdString();
        EXPECT_EQ(m.captured(1).toInt(), f.paare);
        const double median = m.captured(2).toDouble(), niedrigst = m.captured(3).toDouble(),
                     höchst = m.captured(4).toDouble();
        EXPECT_LE(niedrigst, median);
        EXPECT_LE(median, höchst);
        if (f.schnell) {
            EXPECT_EQ(niedrigst, median);
            EXPECT_EQ(höchst, median);
        }
    }
}

} // namespace
