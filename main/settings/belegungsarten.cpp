// The booking types and the plan's colours.
#include "main/settings/belegungsarten.h"

#include "common/transaktion.h"
#include "main/startup/datumpruefen.h"
#include "main/startup/einstellungsregeln.h"
#include "main/startup/einstellungswerte.h"
#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

const QString kFarben = QStringLiteral("Farben");
const QString kBelegungsartenZeile = QStringLiteral("Belegungsarten");

QString feldname(int k)
{
    return QStringLiteral("F%1").arg(k);
}

// The fields F1 to F9 of a row: the values of entries 0 to 8.
std::array<QVariant, kFarbeinträge> eintragsfelder(const plat::db::Recordset &rs)
{
    std::array<QVariant, kFarbeinträge> werte;
    for (int i = 0; i < kFarbeinträge; ++i)
        werte[size_t(i)] = rs.value(feldname(i + 1));
    return werte;
}

// The row `satz`, created with its Satz when missing, positioned for editing.
plat::db::Recordset zeileZumSchreiben(plat::db::Database &db, const QString &satz)
{
    plat::db::Recordset rs = parameterZeile(db, satz);
    if (rs.eof()) {
        parameterZeileAnlegen(db, satz, {});
        rs = parameterZeile(db, satz);
    }
    rs.edit();
    return rs;
}

} // namespace

std::optional<FarbenZeile> FarbenZeileLesen(plat::db::Database &haupt)
{
    plat::db::Recordset rs = parameterZeile(haupt, kFarben);
    if (rs.eof())
        return std::nullopt;
    FarbenZeile z;
    const std::array<QVariant, kFarbeinträge> werte = eintragsfelder(rs);
    for (int i = 0; i < kFarbeinträge; ++i)
        if (!werte[size_t(i)].isNull())
            z.farben[size_t(i)] = plat::numberToLong(werte[size_t(i)]);
    const QVariant f10 = rs.value(QStringLiteral("F10"));
    const QVariant f11 = rs.value(QStringLiteral("F11"));
    if (f10.isNull() || f11.isNull()) {
        const qint32 hintergrund = plat::numberToLong(rs.value(QStringLiteral("F1")));
        rs.edit();
        if (f10.isNull())
            rs.setValue(QStringLiteral("F10"), QString::number(FarbeVerschieben(hintergrund, 60)));
        if (f11.isNull())
            rs.setValue(QStringLiteral("F11"), QString::number(FarbeVerschieben(hintergrund, 30)));
        rs.update();
    }
    z.Freitag = f10.isNull() ? plat::numberToLong(rs.value(QStringLiteral("F10"))) : plat::numberToLong(f10);
    z.Samstag = f11.isNull() ? plat::numberToLong(rs.value(QStringLiteral("F11"))) : plat::numberToLong(f11);
    return z;
}

std::optional<BelegungsartenZeile> BelegungsartenZeileLesen(plat::db::Database &haupt)
{
    plat::db::Recordset rs = parameterZeile(haupt, kBelegungsartenZeile);
    if (rs.eof())
        return std::nullopt;
    BelegungsartenZeile z;
    const std::array<QVariant, kFarbeinträge> werte = eintragsfelder(rs);
    for (int i = 0; i < kFarbeinträge; ++i)
        if (!werte[size_t(i)].isNull())
            z[size_t(i)] = werte[size_t(i)].toString();
    return z;
}

bool BelegungsartenVorhanden(plat::db::Database &haupt)
{
    return !parameterZeile(haupt, kBelegungsartenZeile).eof();
}

void BelegungsartenStandardAnlegen(plat::db::Database &haupt)
{
    parameterZeileAnlegen(haupt, kBelegungsartenZeile,
                          {{QStringLiteral("F1"), QStringLiteral("Nicht belegt")},
                           {QStringLiteral("F2"), QStringLiteral("Einzel")},
                           {QStringLiteral("F3"), QStringLiteral("Doppel")}});
    if (parameterZeile(haupt, kFarben).eof())
        parameterZeileAnlegen(haupt, kFarben,
                              {{QStringLiteral("F1"), QStringLiteral("8388613")},
                               {QStringLiteral("F2"), QStringLiteral("16742405")},
                               {QStringLiteral("F3"), QStringLiteral("16762112")}});
}

void BelegungsartUmbenennen(plat::db::Database &haupt, int eintrag, const QString &name)
{
    plat::db::Recordset rs = parameterZeile(haupt, kBelegungsartenZeile);
    if (rs.eof())
        throw plat::VbError(plat::err::NoCurrentRecord);
    rs.edit();
    rs.setValue(feldname(eintrag + 1), name);
    rs.update();
}

void FarbenAngleichen(std::array<qint32, kFarbfelder> &felder, const std::array<bool, kFarbeinträge> &gezeigt)
{
    auto angleichen = [&felder](int i) {
        const qint32 farbe = felder[size_t(i)];
        for (int j = 0; j < kFarbfelder; ++j)
            if (j != i && felder[size_t(j)] == farbe)
                felder[size_t(j)] = farbe == 0 ? 1 : farbe - 1;
    };
    for (int i = 0; i < kFarbeinträge; ++i)
        if (gezeigt[size_t(i)])
            angleichen(i);
    angleichen(9);
    angleichen(10);
}

void FarbseiteSchreiben(plat::db::Database &haupt, const std::array<qint32, kFarbfelder> &felder,
                        const std::array<bool, kFarbeinträge> &gezeigt,
                        const std::array<QString, kFarbeinträge> &namen)
{
    {
        plat::db::Recordset rs = zeileZumSchreiben(haupt, kFarben);
        for (int i = 0; i < kFarbeinträge; ++i)
            if (gezeigt[size_t(i)])
                rs.setValue(feldname(i + 1), QString::number(felder[size_t(i)]));
        rs.setValue(QStringLiteral("F10"), QString::number(felder[9]));
        rs.setValue(QStringLiteral("F11"), QString::number(felder[10]));
        rs.update();
    }
    plat::db::Recordset rs = zeileZumSchreiben(haupt, kBelegungsartenZeile);
    for (int i = 0; i < kFarbeinträge; ++i)
        rs.setValue(feldname(i + 1),
                    gezeigt[size_t(i)] ? namen[size_t(i)]
                                             .left(kBelegungsartNameLaenge)
                                             .leftJustified(kBelegungsartNameLaenge, QLatin1Char(' '))
                                       : QString());
    rs.update();
}

void BelegArtenNeuAufbauen(plat::db::Database &haupt)
{
    const std::optional<BelegungsartenZeile> zeile = BelegungsartenZeileLesen(haupt);
    if (!zeile)
        return;
    InEinerTransaktion(haupt, [&] {
        for (int k = 0; k < kFarbeinträge; ++k) {
            const std::optional<QString> &name = (*zeile)[size_t(k)];
            const QVariant wert = name ? QVariant(name->trimmed()) : QVariant();
            haupt.execute(QStringLiteral("UPDATE tbBelegArten SET BelegungsArt = ? WHERE BelegungsID = ?"), {wert, k});
            if (haupt.recordsAffected() == 0)
                haupt.execute(QStringLiteral("INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (?, ?)"),
                              {k, wert});
        }
    });
}

} // namespace stavenor
