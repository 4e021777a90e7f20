// The shared part of the two number-format windows.
#include "main/invoicing/nummernfenster.h"

#include "main/startup/einstellungsregeln.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"

#include "platform/core/error.h"
#include "platform/core/heute.h"
#include "platform/core/vbformat.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace stavenor {

namespace {

const QString kAlle = QStringLiteral("Alle");
const QString kFreilassen = QStringLiteral("Freilassen");

QString feldText(const plat::db::Recordset &rs, const QString &feld)
{
    const QVariant wert = rs.value(feld);
    return wert.isNull() ? QString() : wert.toString();
}

} // namespace

const QList<Datumsteil> &Datumsteile()
{
    static const QList<Datumsteil> teile = {
        {QStringLiteral("Jahr zweistellig (02)"), QStringLiteral("yy")},
        {QStringLiteral("Jahr vierstellig (2002)"), QStringLiteral("yyyy")},
        {QStringLiteral("Monatsabkürzung + Jahr (Jan 02)"), QStringLiteral("mmm yy")},
        {QStringLiteral("Monatsabkürzung + Jahr (Jan 2002)"), QStringLiteral("mmm yyyy")},
        {QStringLiteral("Monat + Jahr (01 2002)"), QStringLiteral("mm yyyy")},
        {QStringLiteral("Monat + Jahr (01 02)"), QStringLiteral("mm yy")},
        {QStringLiteral("Datum vollständig (13 01 02)"), QStringLiteral("dd mm yy")},
        {QStringLiteral("Kalenderwoche + Jahr (34 02)"), QStringLiteral("ww yy")},
        {QStringLiteral("Kalenderwoche + Jahr (34 2002)"), QStringLiteral("ww yyyy")},
    };
    return teile;
}

int DatumsteilPosition(const QVariant &F3, const QVariant &F2)
{
    bool zahl = false;
    const int position = F3.isNull() ? 0 : F3.toString().trimmed().toInt(&zahl);
    if (zahl && position >= -1 && position < Datumsteile().size())
        return position;
    const QString format = F2.isNull() ? QString() : F2.toString();
    if (format.isEmpty())
        return -1;
    for (int i = 0; i < Datumsteile().size(); ++i)
        if (Datumsteile().at(i).Format == format)
            return i;
    return -1;
}

NummernFenster::NummernFenster(const Werte &werte, QWidget *parent) : QDialog(parent), w_(werte)
{
    setObjectName(w_.Fenster);
    setWindowTitle(QStringLiteral("Einstellungen"));
    setModal(true);
    plat::setTwipsRect(this, {0, 0, 8520, 6360});

    SSTab1_ = new QTabWidget(this);
    SSTab1_->setObjectName(QStringLiteral("SSTab1"));
    plat::setTwipsRect(SSTab1_, {120, 120, 8280, 5040});
    auto *seite = new QWidget;
    SSTab1_->addTab(seite, w_.Tab);

    using K = plat::ControlKind;
    QList<plat::ControlSpec> tab = {
        {"Label1", K::Label, "Vor der laufenden Nummer", {240, 240, 2500, 255}},
        {"txtVor", K::TextBox, "", {240, 480, 2400, 315}, 0},
        {"Label2", K::Label, "Laufende Nummer", {2760, 240, 1680, 255}},
        {w_.Musterfeld, K::TextBox, w_.Muster, {2760, 480, 1680, 315}, 1},
        {"Label3", K::Label, "Nach der laufenden Nummer", {4560, 240, 3480, 255}},
        {"cboDatum", K::ListCombo, "", {4560, 480, 3480, 315}, 2},
        {"Label4", K::Label, w_.Beispielbeschriftung, {240, 960, 4200, 255}},
        {w_.Beispielfeld, K::TextBox, "", {240, 1200, 7800, 315}, 3},
        {"Frame1", K::Frame, w_.Frame1, {240, 1680, 5400, 1080}},
        {"opFreie", K::OptionButton, "wieder vergeben", {120, 300, 5000, 255}, 4, "", "Frame1", 0},
        {"opFreie", K::OptionButton, "frei lassen", {120, 660, 5000, 255}, 5, "", "Frame1", 1},
    };
    if (w_.MitAngebot)
        tab += QList<plat::ControlSpec>{
            {"Frame3", K::Frame, "Fehlende Nummern für Angebote und Bestätigungen", {240, 2880, 5400, 1080}},
            {"opFreieAngebot", K::OptionButton, "wieder vergeben", {120, 300, 5000, 255}, 6, "", "Frame3", 0},
            {"opFreieAngebot", K::OptionButton, "frei lassen", {120, 660, 5000, 255}, 7, "", "Frame3", 1},
        };
    tab += QList<plat::ControlSpec>{{"cmdSpeichern", K::CommandButton, "&Speichern", {240, 4140, 1500, 375}, 8}};
    form_ = plat::buildForm(seite, tab);
    const plat::Form außen = plat::buildForm(this, {
                                                       {"lbHilfe", K::Label, "", {120, 5280, 7680, 960}},
                                                       {"cmdSchliessen", K::PictureButton, "", {7920, 5280, 480, 480}, 9},
                                                   });
    lbHilfe_ = außen.get<QLabel>(QStringLiteral("lbHilfe"));
    lbHilfe_->setWordWrap(true);
    lbHilfe_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdSchliessen_ = außen.control(QStringLiteral("cmdSchliessen"));
    static_cast<QToolButton *>(cmdSchliessen_)->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    // The sample number is shown, not edited; the date part is chosen from
    // the list only (typed characters are discarded).
    static_cast<QLineEdit *>(control(w_.Musterfeld))->setReadOnly(true);
    static_cast<QLineEdit *>(control(w_.Beispielfeld))->setReadOnly(true);
    QComboBox *datum = cboDatum();
    datum->setToolTip(QStringLiteral("Diese Auswahl erscheint nach der laufenden Nummer."));
    plat::onKeyPress(datum, [](int &taste) { taste = 0; });

    QWidget *txtVor = control(QStringLiteral("txtVor"));
    plat::onChange(txtVor, [this] {
        Falle([this] {
            Geändert_ = true;
            BeispielZeigen();
        });
    });
    plat::onLostFocus(txtVor, [this] { Falle([this] { BeispielZeigen(); }); });
    plat::onClick(datum, [this] {
        Falle([this] {
            Geändert_ = true;
            BeispielZeigen();
        });
    });
    plat::onLostFocus(datum, [this] { Falle([this] { BeispielZeigen(); }); });
    plat::onLostFocus(control(w_.Musterfeld), [this] { Falle([this] { BeispielZeigen(); }); });
    for (const char *gruppe : {"opFreie", "opFreieAngebot"})
        for (int i = 0; i < 2; ++i)
            if (QWidget *option = control(QString::fromLatin1(gruppe), i))
                plat::onClick(option, [this] { Geändert_ = true; });
    plat::onClick(control(QStringLiteral("cmdSpeichern")), [this] { cmdSpeichern_Click(); });

    plat::setWindowSurface(this, lbHilfe_);
    plat::setHelpLine(SSTab1_, lbHilfe_, QString());
    plat::setHelpLine(SSTab1_->tabBar(), lbHilfe_, QString());
    plat::setHelpLine(seite, lbHilfe_, QString());
    Hilfe(control(QStringLiteral("cmdSpeichern")), QStringLiteral("Speichert die gewählten Einstellungen."));
}

NummernFenster::~NummernFenster() = default;

QComboBox *NummernFenster::cboDatum() const
{
    return form_.get<QComboBox>(QStringLiteral("cboDatum"));
}

bool NummernFenster::Falle(const std::function<void()> &f)
{
    return MitFehlerfalle(f);
}

void NummernFenster::Hilfe(QWidget *w, const QString &text)
{
    plat::setHelpLine(w, lbHilfe_, text);
}

void NummernFenster::NummernLaden()
{
    WirdGeladen_ = true;
    Falle([this] {
        QComboBox *datum = cboDatum();
        datum->clear();
        for (int i = 0; i < Datumsteile().size(); ++i)
            datum->addItem(Datumsteile().at(i).Text, i + 1);
        datum->setCurrentIndex(-1);
        {
            plat::db::Recordset rs = parameterZeile(Hauptdatenbank, w_.Satz);
            if (rs.eof()) {
                QList<std::pair<QString, QString>> felder = {{QStringLiteral("F1"), QString()},
                                                            {QStringLiteral("F2"), QString()},
                                                            {QStringLiteral("F3"), QStringLiteral("-1")},
                                                            {QStringLiteral("F4"), kAlle}};
                if (w_.MitAngebot)
                    felder.append({QStringLiteral("F5"), kAlle});
                parameterZeileAnlegen(Hauptdatenbank, w_.Satz, felder);
            } else if (w_.MitAngebot && rs.value(QStringLiteral("F5")).isNull()) {
                rs.edit();
                rs.setValue(QStringLiteral("F5"), kAlle);
                rs.update();
            }
        }
        plat::db::Recordset rs = parameterZeile(Hauptdatenbank, w_.Satz);
        plat::setText(control(QStringLiteral("txtVor")), feldText(rs, QStringLiteral("F1")));
        plat::setListIndex(datum, DatumsteilPosition(rs.value(QStringLiteral("F3")), rs.value(QStringLiteral("F2"))));
        plat::setCheckValue(control(QStringLiteral("opFreie"), feldText(rs, QStringLiteral("F4")) == kAlle ? 0 : 1), 1);
        if (w_.MitAngebot)
            plat::setCheckValue(
                control(QStringLiteral("opFreieAngebot"), feldText(rs, QStringLiteral("F5")) == kAlle ? 0 : 1), 1);
        Geändert_ = false;
    });
    WirdGeladen_ = false;
}

void NummernFenster::BeispielZeigen()
{
    QComboBox *datum = cboDatum();
    const QString muster = plat::text(control(w_.Musterfeld));
    QString beispiel = (w_.MitBuchstabe ? QStringLiteral("R ") : QString()) + plat::text(control(QStringLiteral("txtVor"))) +
                       QLatin1Char(' ') + (w_.MitBuchstabe ? plat::Format(muster, QStringLiteral("0000")) : muster);
    if (!datum->currentText().isEmpty()) {
        const int n = datum->currentData().toInt();
        beispiel += QLatin1Char(' ') + plat::Format(plat::Heute(), Datumsteile().value(n - 1).Format);
    }
    plat::setText(control(w_.Beispielfeld), beispiel);
}

void NummernFenster::cmdSpeichern_Click()
{
    Falle([this] {
        plat::db::Recordset rs = parameterZeile(Hauptdatenbank, w_.Satz);
        if (rs.eof()) {
            rs.addNew();
            rs.setValue(QStringLiteral("Satz"), w_.Satz);
        } else {
            rs.edit();
        }
        const QString F1 = plat::text(control(QStringLiteral("txtVor")));
        QComboBox *datum = cboDatum();
        QString F2;
        int F3 = -1;
        if (!datum->currentText().isEmpty()) {
            F2 = Datumsteile().value(datum->currentData().toInt() - 1).Format;
            F3 = datum->currentIndex();
        }
        const auto regel = [this](const char *gruppe) {
            return plat::checkValue(control(QString::fromLatin1(gruppe), 0)) ? kAlle : kFreilassen;
        };
        const QString F4 = regel("opFreie");
        const QString F5 = w_.MitAngebot ? regel("opFreieAngebot") : QString();
        rs.setValue(QStringLiteral("F1"), F1);
        rs.setValue(QStringLiteral("F2"), F2);
        rs.setValue(QStringLiteral("F3"), QString::number(F3));
        rs.setValue(QStringLiteral("F4"), F4);
        if (w_.MitAngebot)
            rs.setValue(QStringLiteral("F5"), F5);
        Übernehmen(F1, F2, F4, F5);
        rs.update();
        Geändert_ = false;
    });
}

void NummernFenster::reject()
{
    close();
}

void NummernFenster::closeEvent(QCloseEvent *event)
{
    event->accept();
    QDialog::done(QDialog::Rejected);
}

} // namespace stavenor
