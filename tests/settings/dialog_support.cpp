// The settings dialog tests' fixture.
#include "tests/settings/dialog_support.h"

#include "main/settings/einstellungsstatus.h"
#include "tests/support/aufzeichnendeladefenster.h"
#include "main/startup/parametereinlesen.h"
#include "main/startup/programmwerte.h"
#include "platform/db/recordset.h"
#include "platform/core/dialogs.h"
#include "platform/gui/controlevents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>

namespace einstellungstest {

namespace {
QString b(bool w)
{
    return w ? QStringLiteral("True") : QStringLiteral("False");
}
} // namespace

void AufzeichnendesHauptfenster::ScrollbalkenAktivieren(bool aktiv)
{
    aufrufe << QStringLiteral("ScrollbalkenAktivieren(%1)").arg(b(aktiv));
}
void AufzeichnendesHauptfenster::ScrollbereichSetzen(qint32 maximum, qint32 klein, qint32 groß)
{
    aufrufe << QStringLiteral("ScrollbereichSetzen(%1, %2, %3)").arg(maximum).arg(klein).arg(groß);
}
void AufzeichnendesHauptfenster::ScrollpositionSetzen(qint32 wert)
{
    aufrufe << QStringLiteral("ScrollpositionSetzen(%1)").arg(wert);
}
void AufzeichnendesHauptfenster::SprungknöpfeZeigen(bool sichtbar)
{
    aufrufe << QStringLiteral("SprungknöpfeZeigen(%1)").arg(b(sichtbar));
}
void AufzeichnendesHauptfenster::ErstesZimmerSetzen(const QString &text)
{
    aufrufe << QStringLiteral("ErstesZimmerSetzen(%1)").arg(text);
}
void AufzeichnendesHauptfenster::LetztesZimmerSetzen(const QString &text)
{
    aufrufe << QStringLiteral("LetztesZimmerSetzen(%1)").arg(text);
}

void Einstellungsdialog::SetUp()
{
    HauptfensterTest::SetUp();
    plat::setApplicationTitle(QStringLiteral("Stavenor"));
    stavenor::BildschirmVorgabe() = stavenor::Bildschirmmaße{15360, 11520};
    stavenor::EinstellungenStatus = 0;
    stavenor::EinstellungenGespeichert = false;
}

void Einstellungsdialog::TearDown()
{
    if (stavenor::frmParameter *f = stavenor::frmParameter::Geladen()) {
        antworten.clear();
        f->deleteLater();
    }
    aufräumen();
    stavenor::BildschirmVorgabe().reset();
    plat::setApplicationTitle(QString());
    stavenor::EinstellungenStatus = 0;
    stavenor::EinstellungenGespeichert = false;
    HauptfensterTest::TearDown();
}

void Einstellungsdialog::einlesen()
{
    stavenor::RecordingLoaderWindows fenster;
    ASSERT_TRUE(stavenor::ParameterEinlesen(fenster));
    antworten.clear();
}

stavenor::frmParameter &Einstellungsdialog::öffnen(std::optional<int> seite)
{
    stavenor::EinstellungenDienste d;
    d.plan = &plan;
    d.planNeuAufbauen = [this] { ++neuAufgebaut; };
    d.programmEnde = [this] { ++programmBeendet; };
    stavenor::frmParameter &f = stavenor::frmParameter::Laden(d);
    if (seite)
        f.SeiteWählen(*seite);
    f.show();
    return f;
}

QWidget *Einstellungsdialog::c(const QString &name, int index) const
{
    stavenor::frmParameter *f = stavenor::frmParameter::Geladen();
    QWidget *w = f ? f->Steuerelement(name, index) : nullptr;
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

void Einstellungsdialog::schreiben(const QString &name, const QString &text, int index)
{
    if (QWidget *w = c(name, index))
        plat::setText(w, text);
}

bool Einstellungsdialog::verlassen(const QString &name)
{
    QWidget *w = c(name);
    return w ? plat::validateControl(w) : false;
}

void Einstellungsdialog::drücken(const QString &name)
{
    if (auto *knopf = qobject_cast<QAbstractButton *>(c(name)))
        plat::press(knopf);
}

bool Einstellungsdialog::übernehmenAktiv() const
{
    QWidget *w = c(QStringLiteral("cmdÜbernehmen"));
    return w && w->isEnabled();
}

QString Einstellungsdialog::hilfeÜber(QWidget *w)
{
    static quint64 zeit = 1000;
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    e.setTimestamp(++zeit);
    QApplication::sendEvent(w, &e);
    return plat::text(c(QStringLiteral("lbHilfe")));
}

void Einstellungsdialog::aufräumen()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QVariant Einstellungsdialog::parameter(const QString &datei, const QString &satz, const QString &feld)
{
    return abfrage(datei, QStringLiteral("SELECT %1 FROM tblParameter WHERE Satz = ?").arg(feld), {satz});
}

void Einstellungsdialog::parameterSetzen(const QString &datei, const QString &satz, const QString &feld,
                                         const QVariant &wert)
{
    if (abfrage(datei, QStringLiteral("SELECT Satz FROM tblParameter WHERE Satz = ?"), {satz}).isNull())
        ausführen(datei, QStringLiteral("INSERT INTO tblParameter (Satz) VALUES (?)"), {satz});
    ausführen(datei, QStringLiteral("UPDATE tblParameter SET %1 = ? WHERE Satz = ?").arg(feld), {wert, satz});
}

void Einstellungsdialog::parameterLöschen(const QString &datei, const QString &satz)
{
    ausführen(datei, QStringLiteral("DELETE FROM tblParameter WHERE Satz = ?"), {satz});
}

QStringList Einstellungsdialog::zeilen(const QString &sql, const QVariantList &werte)
{
    QStringList z;
    plat::db::Recordset rs = stavenor::Hauptdatenbank.openRecordset(sql, werte);
    for (; !rs.eof(); rs.moveNext()) {
        QStringList spalten;
        for (int i = 0; i < rs.fieldCount(); ++i)
            spalten << (rs.value(i).isNull() ? QStringLiteral("<Null>") : rs.value(i).toString());
        z << spalten.join(QLatin1Char('|'));
    }
    return z;
}

void MitZusatzeinträgen::SetUp()
{
    Einstellungsdialog::SetUp();
    const QString haupt = QStringLiteral("Lokal.mdb");
    ausführen(haupt, QStringLiteral("INSERT INTO tbZusätze (Beschriftung, Bedeutung, Farbe, Spalte) VALUES "
                                    "('PG1', 'Preisgruppe 1', 255, '1'), ('NR', 'Nichtraucher', 65280, '2')"));
    pg1 = abfrage(haupt, QStringLiteral("SELECT ZusatzFeld FROM tbZusätze WHERE Beschriftung = 'PG1'")).toInt();
    nr = abfrage(haupt, QStringLiteral("SELECT ZusatzFeld FROM tbZusätze WHERE Beschriftung = 'NR'")).toInt();
    einlesen();
}

} // namespace einstellungstest
