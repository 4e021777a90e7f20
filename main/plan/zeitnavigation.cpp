// Date buttons, start-date prompt and refresh timer of the plan.
#include "main/plan/zeitnavigation.h"

#include "main/startup/datumpruefen.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/vbdate.h"

#include <array>

namespace stavenor {

bool AktualisierenTick(const std::function<void()> &aktualisieren)
{
    try {
        if (AktualisierenZähler != 5) {
            ++AktualisierenZähler;
            return false;
        }
        if (aktualisieren)
            aktualisieren();
        AktualisierenZähler = 1;
        return true;
    } catch (...) {
        // The timer ignores every error of its tick; the count is reset as
        // the reload was begun.
        AktualisierenZähler = 1;
        return false;
    }
}

namespace {

struct Schrittdaten {
    const char *knopf;
    const char *hilfe;
    const char *intervall;
    int anzahl;
};

const std::array<Schrittdaten, 9> &schritte()
{
    static const std::array<Schrittdaten, 9> s{{
        {"cmdPrev3Months", "Verschiebt das Zeitfenster um 3 Monate zurück", "m", -3},
        {"cmdPrevMonth", "Verschiebt das Zeitfenster um 1 Monat zurück", "m", -1},
        {"cmdPrevWeek", "Verschiebt das Zeitfenster um 1 Woche zurück", "ww", -1},
        {"cmdPrevDay", "Verschiebt das Zeitfenster um 1 Tag zurück", "d", -1},
        {"cmdHeute", "Setzt Beginn des Zeitfensters auf das heutige Datum.", "d", -2},
        {"cmdNextDay", "Verschiebt das Zeitfenster um 1 Tag vor", "d", 1},
        {"cmdNextWeek", "Verschiebt das Zeitfenster um 1 Woche vor", "ww", 1},
        {"cmdNextMonth", "Verschiebt das Zeitfenster um 1 Monat vor", "m", 1},
        {"cmdNext3Months", "Verschiebt das Zeitfenster um 3 Monate vor", "m", 3},
    }};
    return s;
}

} // namespace

QString ZeitschrittKnopf(Zeitschritt schritt)
{
    return QString::fromUtf8(schritte()[static_cast<size_t>(schritt)].knopf);
}

QString ZeitschrittHilfe(Zeitschritt schritt)
{
    return QString::fromUtf8(schritte()[static_cast<size_t>(schritt)].hilfe);
}

QDateTime ZeitschrittAnfang(Zeitschritt schritt, const QDateTime &anfang, const QDateTime &jetzt)
{
    const Schrittdaten &s = schritte()[static_cast<size_t>(schritt)];
    const QDateTime &von = schritt == Zeitschritt::Heute ? jetzt : anfang;
    return plat::DateAdd(QString::fromLatin1(s.intervall), s.anzahl, von);
}

void ZeitleisteVerschieben(const std::function<void(const QDateTime &)> &zeigen)
{
    for (;;) {
        QString text = plat::inputBox(QStringLiteral("Geben Sie das Anfangsdatum der Darstellung ein:"),
                                      QStringLiteral("Zeitleiste verschieben"));
        if (DatumPrüfen(text)) {
            if (zeigen)
                zeigen(plat::CDate(text));
            return;
        }
        if (text.isEmpty())
            return;
        const int a = plat::msgBox(QStringLiteral("Bitte wiederholen Sie die Eingabe."),
                                   plat::vbExclamation + plat::vbOKCancel, FensterTitel);
        if (a != plat::vbOK)
            return;
    }
}

} // namespace stavenor
