// Every window the day shows is looked at as it goes, and the plan at the
// end: each label, command button, check box, option button and grid heading
// whose text does not show whole in its control is noted, and the day's last
// step lists them by window, control and text. The day runs in the
// programs' interface font, as the user sees the windows.
#include "tests/frontdesk/tag_fenster.h"
#include "tests/frontdesk/tag_support.h"

#include "main/plan/frmmain.h"
#include "tests/support/textschau.h"

#include <QWidget>

#include <iostream>

namespace frontdesk {
namespace {

// The look lives through the whole day: every window shown is looked at as
// it shows and as it goes.
testsupport::Textschau &schau()
{
    static testsupport::Textschau *s = new testsupport::Textschau;
    return *s;
}

class Schrift : public ::testing::Environment {
public:
    void SetUp() override { schau(); }
};

[[maybe_unused]] const ::testing::Environment *const schrift = ::testing::AddGlobalTestEnvironment(new Schrift);

// Grid headings cut at the column widths the windows set on purpose: a
// new grid starts at these widths, and the user widens a column and the
// window stores its widths. Named as the check names them, without the
// pixels.
const QStringList &gewollteSpaltenbreiten()
{
    static const QStringList liste{
        // The invoice window's item grid: the room column is 1300 twips.
        QStringLiteral("frmRechnungPo / ctrPosten[9]: \"Zimmer/Reservierungsnummer\""),
        // The account window's stays: 1200 and 800 twips until the user's
        // widths are stored.
        QStringLiteral("frmZahlungAdr / ctrFlexBelegung[3]: \"Reservierungsnummer\""),
        QStringLiteral("frmZahlungAdr / ctrFlexBelegung[4]: \"Abgerechnet\""),
        QStringLiteral("frmZahlungAdr / ctrFlexBelegung[7]: \"Reserviert von\""),
        // Its open items: 1000 twips until the user's widths are stored;
        // the columns after 12 are hidden as soon as the grid holds a row.
        QStringLiteral("frmZahlungAdr / flexOffene[3]: \"Reservierungsnummer\""),
        QStringLiteral("frmZahlungAdr / flexOffene[5]: \"Reserviert von\""),
        QStringLiteral("frmZahlungAdr / flexOffene[6]: \"Rechnungsadresse\""),
        QStringLiteral("frmZahlungAdr / flexOffene[13]: \"PreisProNacht\""),
        // The reservation list: 1200 twips for a column without a stored
        // width.
        QStringLiteral("frmSuchen / MSFlexSuchen[2]: \"Reservierungsnummer\""),
        QStringLiteral("frmSuchen / MSFlexSuchen[15]: \"Adressbemerkung\""),
        QStringLiteral("frmSuchen / MSFlexSuchen[17]: \"Telefon(geschäftl)\""),
        QStringLiteral("frmSuchen / MSFlexSuchen[20]: \"Zusatzspalte links\""),
        QStringLiteral("frmSuchen / MSFlexSuchen[21]: \"Zusatzspalte rechts\""),
        QStringLiteral("frmSuchen / MSFlexSuchen[22]: \"Vovizu Bemerkungen\""),
        QStringLiteral("frmSuchen / MSFlexSuchen[23]: \"Res. Bemerkungen\""),
        QStringLiteral("frmSuchen / MSFlexSuchen[27]: \"Anzahl der Tage\""),
        QStringLiteral("frmSuchen / MSFlexSuchen[28]: \"vorläufige Reservierung\""),
    };
    return liste;
}

TEST(Tagesende, Z_JederTextDesTagesPasstInSeinSteuerelement)
{
    ASSERT_TRUE(bereit());
    if (const QWidget *plan = planfenster())
        schau().ansehen(plan);
    std::cout << "[ Textschau ] " << schau().fenster().size() << " windows: "
              << schau().fenster().join(QStringLiteral(", ")).toStdString() << std::endl;
    const QStringList abgeschnitten = schau().befunde(gewollteSpaltenbreiten());
    QStringList gewollt = schau().befunde();
    for (const QString &zeile : abgeschnitten)
        gewollt.removeAll(zeile);
    std::cout << "[ Textschau ] at the windows' own column widths:\n"
              << gewollt.join(QLatin1Char('\n')).toStdString() << std::endl;
    EXPECT_TRUE(abgeschnitten.isEmpty()) << abgeschnitten.size() << " cut texts:\n"
                                         << abgeschnitten.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace frontdesk
