// The shared text rules of the document body.
#include "main/invoicing/detailtexte.h"

#include "main/invoicing/druckoptionen.h"

#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"

#include <optional>

namespace stavenor {

namespace {

const QChar kAnführung = QLatin1Char('"');
const QChar kZeilenumbruch = QLatin1Char('\n');

// A yes/no field: Null is neither True nor False.
std::optional<bool> flagge(const QVariant &wert)
{
    if (wert.isNull())
        return std::nullopt;
    return plat::CLng(wert) != 0;
}

bool istWahr(const std::optional<bool> &f)
{
    return f.has_value() && *f;
}

bool istFalsch(const std::optional<bool> &f)
{
    return f.has_value() && !*f;
}

// A whole number as text, "" for Null.
QString zahlText(const QVariant &wert)
{
    return wert.isNull() ? QString() : QString::number(plat::CLng(wert));
}

} // namespace

QString TextOderLeer(const QVariant &wert)
{
    return wert.isNull() ? QString() : wert.toString();
}

QString DatumText(const QVariant &wert)
{
    return wert.isNull() ? QString() : plat::Format(wert.toDateTime(), QStringLiteral("dd.mm.yyyy"));
}

QString ZeileInAnführung(const QString &text)
{
    return QString(kAnführung) + kZeilenumbruch + text + kAnführung;
}

QString Gästezahltext(const QVariant &AnzahlGäste, const QVariant &Anz_Kinder)
{
    const qint32 kinder = Anz_Kinder.isNull() ? 0 : plat::CLng(Anz_Kinder);
    if (kinder > 0) {
        const QString erwachsene =
            AnzahlGäste.isNull() ? QString() : QString::number(qint64(plat::CLng(AnzahlGäste)) - kinder);
        return ZeileInAnführung(QStringLiteral("Gästezahl: ") + erwachsene + QStringLiteral(" Erw./ ") +
                                QString::number(kinder) + QLatin1Char(' ') +
                                (kinder > 1 ? QStringLiteral("Kinder") : QStringLiteral("Kind")));
    }
    return ZeileInAnführung(QStringLiteral("Gästezahl: ") + zahlText(AnzahlGäste));
}

QString GästezahltextPosten(const QVariant &AnzGästePo)
{
    return ZeileInAnführung(QStringLiteral("Gästezahl: ") +
                            (AnzGästePo.isNull() ? QStringLiteral("1") : zahlText(AnzGästePo)));
}

QString MitBlockkategorie(const QString &text, const QString &kategorie)
{
    QString ohne = text;
    ohne.remove(kAnführung);
    return QString(kAnführung) + ohne + kZeilenumbruch + kategorie + kAnführung;
}

QString Verpflegungstext(const QVariant &Frühstück, const QVariant &Mittag, const QVariant &Abendessen)
{
    const auto m = flagge(Mittag);
    const auto a = flagge(Abendessen);
    if (istWahr(flagge(Frühstück))) {
        if (istWahr(m) && istWahr(a))
            return QStringLiteral("mit Vollpension");
        if (istFalsch(m) && istWahr(a))
            return QStringLiteral("mit Halbpension");
        if (istWahr(m) && istFalsch(a))
            return QStringLiteral("mit Frühstück und Mittagessen");
        return QStringLiteral("mit Frühstück");
    }
    if (istWahr(m) && istWahr(a))
        return QStringLiteral("mit Mittag- und Abendessen");
    if (istFalsch(m) && istWahr(a))
        return QStringLiteral("mit Abendessen");
    if (istWahr(m) && istFalsch(a))
        return QStringLiteral("mit Mittagessen");
    return QString();
}

void Gastzeile(DetailZeile &zeile, const QVariant &rechnungsadresse, const QVariant &GastID, const QVariant &FirstName,
               const QVariant &LastName, const QVariant &City, const QVariant &Adressnummer)
{
    const bool abweichend =
        !rechnungsadresse.isNull() && !GastID.isNull() && plat::CLng(rechnungsadresse) != plat::CLng(GastID);
    zeile.GastNachname.clear();
    zeile.GastVorname.clear();
    zeile.GastOrt.clear();
    zeile.GastAdressNr.clear();
    if (!abweichend)
        return;
    if (OptionAn(strAktGastname)) {
        zeile.GastNachname = TextOderLeer(LastName);
        zeile.GastVorname = ZeileInAnführung(QStringLiteral("Gast: ") +
                                             (FirstName.isNull() ? QString() : FirstName.toString() + QLatin1Char(' ')));
    }
    zeile.GastOrt = TextOderLeer(City);
    zeile.GastAdressNr = TextOderLeer(Adressnummer);
}

} // namespace stavenor
