// The run frame of the printed lists.
#include "main/lists/listenlauf.h"

#include "main/lists/listendatei.h"
#include "main/startup/datumpruefen.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/core/vbrt.h"
#include "platform/word/engine.h"

#include <QCursor>
#include <QGuiApplication>

namespace stavenor {

namespace {

// The hourglass of a run, on the screen and on the grid, from its creation
// to its end. The screen pointer is one setting, not a stack: normal means
// no hourglass at all.
class Sanduhr {
public:
    explicit Sanduhr(Listenfenster &fenster) : fenster_(fenster)
    {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        fenster_.GitterSanduhr(true);
    }
    ~Sanduhr()
    {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        fenster_.GitterSanduhr(false);
    }
    Sanduhr(const Sanduhr &) = delete;
    Sanduhr &operator=(const Sanduhr &) = delete;

private:
    Listenfenster &fenster_;
};

} // namespace

void ListenlaufAusführen(Listenfenster &fenster, const std::function<void()> &lauf)
{
    const Sanduhr sanduhr(fenster);
    try {
        lauf();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    } catch (const std::exception &e) {
        plat::msgBox(QString::fromUtf8(e.what()), plat::vbInformation, FensterTitel);
    }
}

std::optional<QDate> ListendatumErfragen(const QString &titel, const QDate &vorschlag)
{
    const QString vorgeschlagen = plat::Format(vorschlag, QStringLiteral("dd.mm.yyyy"));
    for (;;) {
        QString antwort = plat::inputBox(QStringLiteral("Datum:"), titel, vorgeschlagen);
        if (antwort.isEmpty())
            return std::nullopt;
        if (DatumPrüfen(antwort))
            return plat::CDate(antwort).date();
    }
}

void KeineDatenMelden(const QString &text)
{
    plat::msgBox(text);
}

void ListeAusgeben(const QString &gesammelt, bool Drucken, const QString &vorlage, const QString &ergebnis)
{
    ListenDateiSchreiben(gesammelt);
    if (Drucken) {
        plat::word::mergeAndShow(plat::files::joinPath(plat::programFolder(), vorlage), QString(), ListenDateiPfad(),
                                 ergebnis);
        return;
    }
    plat::msgBox(QStringLiteral("Die Daten wurden exportiert nach ") + ListenDateiPfad() + QStringLiteral("."));
}

} // namespace stavenor
